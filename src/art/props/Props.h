#pragma once

#include "art/base/Shape.h"

namespace ct::art {

/// A thing for a house or its garden. It stands on the origin and faces +z.
struct Prop {
    std::string name;
    Shape shape;
    float snapLength = 0;  ///< A fence joins others at this length along x, m.
};

std::vector<Prop> Furniture();
std::vector<Prop> GardenProps();

constexpr Color kOak = Color::Hex(0xd2a46c);
constexpr Color kWalnut = Color::Hex(0x8a5a3a);
constexpr Color kIvory = Color::Hex(0xf6f3ec);
constexpr Color kCharcoal = Color::Hex(0x363a42);
constexpr Color kChrome = Color::Hex(0xbcc4cc);
constexpr Color kLeaf = Color::Hex(0x55a04a);
constexpr Color kTerracotta = Color::Hex(0xcc7248);
constexpr Color kPoolBlue = Color::Hex(0x5cc8e8);

/// A box that stands on `foot`.
inline Shape Slab(Vec3 foot, Vec3 size, Color color, float bevel = 0) {
    return Box(size, bevel).Move(foot + kUp * (size.y / 2)).Paint(color);
}

inline Shape Rod(Vec3 from, Vec3 to, float radius, Color color, int segments = 6) {
    return Cylinder(from, to, radius, segments).Paint(color);
}

/// Four, at the corners of `spread`.
inline Shape Legs(Vec2 spread, float height, float thickness, Color color) {
    Shape legs;
    for (const Vec2& at : RoundedRectangle(spread, 0))
        legs += Slab({at.x, 0, at.y}, {thickness, height, thickness}, color);
    return legs;
}

inline Shape Table(Vec2 size, float height, Color top, Color legs) {
    return Legs(size - 0.14f, height - 0.05f, 0.06f, legs) +=
           Slab({0, height - 0.05f, 0}, {size.x, 0.05f, size.y}, top, 0.012f);
}

/// A ball of leaves.
inline Shape Shrub(Vec3 middle, Vec3 radii, Color color = kLeaf) {
    return Sphere(radii, 8).Smooth(0).Turn({0, middle.x * 170 + middle.y * 90, 0}).Move(middle).Paint(color);
}

}  // namespace ct::art
