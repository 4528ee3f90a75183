#pragma once

#include "art/base/Shape.h"

namespace ct::art {

/// A level cut through a body or limb.
struct Section {
    float y;
    float halfWidth;
    float halfDepth;
    float x = 0;
    float z = 0;
};

/// Sections from the bottom up.
using Profile = std::vector<Section>;

Section SectionAt(const Profile& profile, float y);
/// A closed skin over the profile. `squareness` is 0 for ellipses, and nears 1 for boxes.
Shape Wrap(const Profile& profile, int segments, float squareness = 0);
/// The piece of the profile between two heights, `ease` metres wider all round.
Profile Stretch(const Profile& profile, float from, float to, float ease = 0);

/// A convex outline, seen from the front, laid on the front of `surface` and `lift` metres above it.
Shape Patch(const Shape& surface, const Outline& outline, Color color, float lift = 0.003f, float grain = 0.02f);
Outline Oval(Vec2 center, Vec2 radii, int segments = 12);
Outline Bar(Vec2 from, Vec2 to, float width);

}  // namespace ct::art
