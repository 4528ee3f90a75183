/*
 * Turns level sections of a body into meshes and lays flat outlines on them. SectionAt
 * interpolates within a profile, Stretch uses it to cut out a length, and Wrap lofts a profile
 * into a skin. Oval and Bar give outlines, which Patch cuts into a grid, drops onto a mesh from
 * the front and shades with that mesh's normals.
 */
#include "art/people/Tailoring.h"

namespace ct::art {
namespace {

/// A blend of the corners' normals in which the nearest count most.
Vec3 NormalNear(const Shape& surface, Vec3 point) {
    Vec3 sum;
    for (const Face& face : surface.faces) {
        for (const Corner& corner : face.corners) {
            // The added term keeps the weight finite when the point lies on a corner. A corner 1
            // cm away weighs 2.5e7, one 10 cm away about 9,800.
            const float squared = LengthSquared(corner.position - point) + 1e-4f;
            sum += corner.normal / (squared * squared);
        }
    }
    return Normalized(sum);
}

}  // namespace

Section SectionAt(const Profile& profile, float y) {
    // Needs at least two sections. A height beyond either end uses the nearest pair.
    size_t above = 1;
    while (above + 1 < profile.size() && profile[above].y < y) ++above;
    const Section &a = profile[above - 1], &b = profile[above];
    const float t = InverseLerp(a.y, b.y, y);
    return {y, Lerp(a.halfWidth, b.halfWidth, t), Lerp(a.halfDepth, b.halfDepth, t), Lerp(a.x, b.x, t),
            Lerp(a.z, b.z, t)};
}

Shape Wrap(const Profile& profile, int segments, float squareness) {
    const auto squared = [&](float v) {
        // In floats the sine of pi is about -9e-8, which a power of 0.1 would raise to 0.2 and
        // dent the ring, so tiny values become 0.
        return Sign(v) * std::pow(std::abs(v) < 1e-4f ? 0 : std::abs(v), 1 - squareness);
    };
    std::vector<Ring> rings;
    for (const Section& section : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < segments; ++i) {
            const float radians = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            ring.emplace_back(section.x + squared(std::sin(radians)) * section.halfWidth, section.y,
                              section.z + squared(std::cos(radians)) * section.halfDepth);
        }
    }
    return Loft(rings).Smooth(75);
}

Profile Stretch(const Profile& profile, float from, float to, float ease) {
    constexpr float kLeastGap = 0.004f;
    Profile piece{SectionAt(profile, from)};
    // Sections within 4 mm of a cut are dropped, since the interpolated end would make a sliver
    // band with them.
    std::ranges::copy_if(profile, std::back_inserter(piece),
                         [&](const Section& it) { return it.y > from + kLeastGap && it.y < to - kLeastGap; });
    piece.push_back(SectionAt(profile, to));
    for (Section& section : piece) section.halfWidth += ease, section.halfDepth += ease;
    return piece;
}

Shape Patch(const Shape& surface, const Outline& outline, Color color, float lift, float grain) {
    Ring flat;
    for (const Vec2& point : outline) flat.emplace_back(point, 1);
    Shape patch = Shape().AddPolygon(flat);
    if (patch.faces.front().AreaNormal().z < 0) patch.Flip();
    const Bounds bounds = patch.ComputeBounds();
    for (const int axis : {0, 1}) {
        // The cuts add inner corners, without which the patch could not follow a curve. `grain`
        // must be above 0.
        if (bounds.Size()[axis] < grain) continue;
        for (float at = std::ceil(bounds.min[axis] / grain) * grain; at < bounds.max[axis]; at += grain)
            patch.Cut(axis == 0 ? kRight : kUp, at);
    }
    patch.EachCorner([&](Corner& corner) {
        // Corners start at z = 1, so the surface must lie behind that. A hit after 0.9 leaves the
        // corner at 0.1 + lift; a miss leaves it at z = lift.
        corner.position.z += lift - surface.Hit({corner.position, -kForward}).value_or(1);
        corner.normal = NormalNear(surface, corner.position);
    });
    return patch.Paint(color);
}

Outline Oval(Vec2 center, Vec2 radii, int segments) {
    Outline outline;
    for (int i = 0; i < segments; ++i) {
        const float radians = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        outline.push_back(center + radii * Vec2{std::cos(radians), std::sin(radians)});
    }
    return outline;
}

Outline Bar(Vec2 from, Vec2 to, float width) {
    const Vec2 along = Normalized(to - from), aside = Vec2{-along.y, along.x} * (width / 2);
    return {from - aside, to - aside, to + aside, from + aside};
}

}  // namespace ct::art
