/*
 * Sets up the town and keeps the grid of claimed square metres that tells where things may still
 * be put. Claiming and asking both walk over a site in short steps and reach the grid through
 * CellOf, so a claim has to come before the questions it should affect. Pave gives the same
 * polygon to the drawn ground and to the colliders. The free functions at the end build simple
 * shapes and write points as JSON.
 */
#include "art/maps/Town.h"

namespace ct::art {
namespace {

constexpr float kPaintLiftMetres = 0.015f;

/// Calls `visit` for places less than a metre apart all over a site.
template <class Visit>
void Cover(const Site& site, float inset, Visit visit) {
    // The diagonal of a step is 0.99 m, so no cell well inside the area slips between places.
    constexpr float kStep = 0.7f;
    const Mat4 frame = site.Frame();
    const Vec2 half = site.size / 2.f - inset;
    for (float z = -half.y; z <= half.y; z += kStep) {
        for (float x = -half.x; x <= half.x; x += kStep) visit(Flat(TransformPoint(frame, {x, 0, z})));
    }
}

}  // namespace

Town::Town(Plan source) : plan(std::move(source)), roads(plan), terrain(plan), random(plan.seed) {
    const auto side = static_cast<size_t>(2 * plan.Extent());
    claimed.resize(side * side);
}

Json& Town::Mark(std::string_view kind, Vec3 at, float yaw) {
    return marks[std::string(kind)].Add(Json::Object({{"at", PointToJson(at)}, {"yaw", std::round(yaw * 10) / 10}}));
}

void Town::Pave(const Ring& corners, Color color, const std::string& surface, const std::string& material) {
    Shape piece = Facing(corners, kUp, color).Use(material);
    ground += piece.EachCorner([](Corner& it) { it.uv = Flat(it.position) / kGrainMetres; });
    floors[surface] += piece;
}

void Town::Stripe(Vec3 from, Vec3 to, float width, Color color) {
    const Vec3 side = Normalized(Cross(kUp, to - from)) * (width / 2);
    markings += Facing({from - side, from + side, to + side, to - side}, kUp, color).Move(kUp * kPaintLiftMetres);
}

std::optional<size_t> Town::CellOf(Vec2 place) const {
    const float extent = plan.Extent();
    // Off the map or in its outermost metre there is no cell, and such places never count as free.
    // With an extent of 100, (-98.5, 3.2) is row 103 and column 1, so cell 20601.
    if (std::abs(place.x) >= extent - 1 || std::abs(place.y) >= extent - 1) return std::nullopt;
    return static_cast<size_t>(place.y + extent) * static_cast<size_t>(2 * extent) +
           static_cast<size_t>(place.x + extent);
}

void Town::Claim(Vec2 center, float radius) {
    Cover({Lift(center, 0), 0, Vec2{2 * radius}}, 0, [&](Vec2 place) {
        if (const auto cell = CellOf(place); cell && Distance(place, center) <= radius) claimed[*cell] = true;
    });
}

void Town::Claim(const Site& site) {
    Cover(site, 0.4f, [&](Vec2 place) {
        if (const auto cell = CellOf(place)) claimed[*cell] = true;
    });
}

bool Town::IsFree(Vec2 place) const {
    const auto cell = CellOf(place);
    return cell && !claimed[*cell];
}

bool Town::IsFree(const Site& site) const {
    // A site narrower than 1.8 m has no places left after the inset, so its middle is tested by
    // itself.
    bool free = IsFree(Flat(site.at));
    if (free) Cover(site, 0.9f, [&](Vec2 place) { free = free && IsFree(place); });
    return free;
}

Shape Facing(Ring corners, Vec3 towards, Color color) {
    Shape shape;
    shape.AddPolygon(corners).Paint(color);
    // Corners may run either way round: faces that look away are taken out, flipped and put back.
    Shape backwards = shape.Take([&](const Face& face) { return Dot(face.AreaNormal(), towards) < 0; });
    return shape += backwards.Flip();
}

Shape Block(Vec3 foot, Vec3 size, Color color) {
    Shape block = Box(size).Move(foot + kUp * (size.y / 2)).Paint(color);
    block.Take([](const Face& face) { return face.corners[0].normal.y < -0.5f; });
    return block;
}

Shape Bar(Vec3 from, Vec3 to, float thickness, Color color) {
    // Within about 8 degrees of upright, kUp would leave the turn about the bar's own axis ill
    // defined.
    const Quat turn = LookRotation(to - from, std::abs(Normalized(to - from).y) > 0.99f ? kForward : kUp);
    std::vector<Ring> rings(2);
    for (const Vec2& corner : RoundedRectangle(Vec2{thickness}, 0)) {
        rings[0].push_back(from + turn * Vec3(corner, 0));
        rings[1].push_back(to + turn * Vec3(corner, 0));
    }
    return Loft(rings, true, false).Paint(color);
}

Json PointToJson(Vec3 point) {
    const Vec3 rounded = glm::round(point * 100.f) / 100.f;
    return Json::Array({rounded.x, rounded.y, rounded.z});
}

}  // namespace ct::art
