#pragma once

#include "art/maps/RoadNetwork.h"

namespace ct::art {

constexpr float kWaterLevel = -2;

/// A rectangle of ground for something to stand on. Its front is its +z side.
struct Site {
    Vec3 at;  ///< Its middle.
    float yaw = 0;
    Vec2 size;

    Mat4 Frame() const { return Compose(at, Euler(0, yaw, 0)); }
    Vec3 Point(Vec3 local) const { return at + Euler(0, yaw, 0) * local; }
    float DistanceTo(Vec2 place) const {
        return Length(glm::max(glm::abs(Flat(Euler(0, -yaw, 0) * Lift(place - Flat(at), 0))) - size / 2.f, 0.f));
    }
};

/// The lie of the land, as a grid of heights. It follows the roads, and rises into the plan's hills away from them.
class Terrain {
public:
    explicit Terrain(const Plan& plan);

    /// `level` are sites that must lie flat.
    void Form(const Plan& plan, const RoadNetwork& roads, const std::vector<Site>& level);
    float HeightAt(Vec2 place) const;
    Vec3 NormalAt(Vec2 place) const;
    Vec3 PointAt(Vec2 place) const { return Lift(place, HeightAt(place)); }
    std::vector<std::array<Vec3, 3>> Triangles() const;

private:
    struct Facet {
        std::array<size_t, 3> vertices;
        Vec3 shares;
    };

    Vec3 Vertex(size_t index) const;
    Facet FacetAt(Vec2 place) const;
    void KeepBelow(Vec3 point);

    float extent;
    float cell;
    size_t side;  ///< Vertices.
    std::vector<float> heights;
};

}  // namespace ct::art
