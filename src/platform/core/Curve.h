#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace ct {

/// A value over time (or over anything else), through keys (time, value) in rising time. It is smooth, never
/// overshoots its keys and holds its end values beyond them; two keys give a straight line. In JSON: [[0, 1], [2, 5]].
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> keys) : keys(keys) {}

    /// 0 without keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Length() const { return keys.empty() ? 0.f : keys.back().x; }

    Json ToJson() const;
    void FromJson(const Json& json);

    std::vector<Vec2> keys;

private:
    float SlopeAt(size_t key) const;
};

}  // namespace ct
