#pragma once

#include "art/base/ModelBuilder.h"
#include "art/missions/Course.h"

namespace ct::art {

/// Builds a course: its model, whose nodes and extras tell the game what to put where, and a likeness for its picture.
class Scenery {
public:
    explicit Scenery(const Course& course);

    ModelBuilder builder;
    Shape likeness;

private:
    /// Whether the route, at about that height, passes within `distance` of `point`.
    bool OnRoute(Vec3 point, float distance) const;
    void Solid(const Shape& shape);
    void Prop(const std::string& name, const Shape& shape, const Mat4& place);
    void ParkCar(Vec3 at, float yaw);

    void BuildDeck();
    void BuildEdges();
    void BuildEdgePiece(const std::string& kind, Vec3 from, Vec3 to, int number);
    void BuildPool();
    void BuildArrows();
    void BuildFixture(const Fixture& fixture);
    void BuildSpot(const Fixture& fixture);
    void BuildFinish(const Station& where);
    void BuildObstacle(const Fixture& fixture);
    void AddPosesAndRoute();

    const Course& course;
    Shape visible, floor, walls;
    int parkedCars = 0;
};

/// Each stands on its origin.
Shape Cone();
Shape Crate();

}  // namespace ct::art
