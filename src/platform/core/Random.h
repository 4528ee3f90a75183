#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/Color.h"

namespace ct {

/// A random generator whose sequence depends on its seed alone, on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state(seed) {}
    /// The generator that the whole game draws from.
    static Random& Shared();

    void Seed(uint64_t seed) { state = seed; }
    uint32_t Next();
    /// 0..1.
    float Value();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();
    /// Hue, saturation and value are each drawn from their (low, high) pair.
    Color ColorHsv(Vec2 hue = {0, 1}, Vec2 saturation = {0, 1}, Vec2 value = {0, 1});

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    uint64_t state;
};

}  // namespace ct
