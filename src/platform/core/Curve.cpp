/*
 * Evaluates a smooth curve through its keys, one cubic piece between each two neighbours, and
 * turns the keys into JSON and back.
 */
#include "platform/core/Curve.h"

namespace ct {

float Curve::SlopeAt(size_t key) const {
    const auto slopeAfter = [&](size_t i) {
        const Vec2 step = keys[i + 1] - keys[i];
        return step.x > 0.f ? step.y / step.x : 0.f;
    };
    if (key == 0) return slopeAfter(0);
    if (key + 1 == keys.size()) return slopeAfter(key - 1);
    const float before = slopeAfter(key - 1), after = slopeAfter(key);
    // The harmonic mean, so slopes 1 and 3 give 1.5. At a peak, a dip or a flat stretch the slope
    // is 0, which prevents overshoot.
    return before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    // Negated so that a NaN time also ends here instead of reaching the search.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vec2 from = keys[next - 1], step = keys[next] - from;
    const float t = (time - from.x) / step.x;
    // How far the end slopes differ from the straight step; with two keys it is 0, which leaves a
    // line.
    const float bend = (1.f - t) * (SlopeAt(next - 1) * step.x - step.y) - t * (SlopeAt(next) * step.x - step.y);
    return from.y + t * step.y + t * (1.f - t) * bend;
}

Json Curve::ToJson() const {
    Json json = Json::Array();
    for (const Vec2& key : keys) json.Add(Json::Array({key.x, key.y}));
    return json;
}

void Curve::FromJson(const Json& json) {
    if (!json.IsArray()) return;
    keys.clear();
    for (const Json& key : json) keys.emplace_back(key[0].Float(), key[1].Float());
}

}  // namespace ct
