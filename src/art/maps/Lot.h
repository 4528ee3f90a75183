#pragma once

#include "art/maps/Town.h"

namespace ct::art {

/// A wall texture of four bays by four storeys.
struct Facade {
    const char* material;
    float bay;     ///< m.
    float storey;  ///< m.
};

constexpr Facade kCurtainWall{"Curtain", 3, 3.6f};
constexpr Facade kOffices{"Offices", 3.2f, 3.6f};
constexpr Facade kBrick{"Brick", 3, 3.2f};
constexpr Facade kStucco{"Stucco", 3.1f, 3.2f};
constexpr Facade kBalconies{"Balconies", 3.8f, 3};
constexpr Facade kSiding{"Siding", 3.3f, 2.9f};
constexpr Facade kSheetMetal{"Metal", 5, 8};
constexpr float kShopHeight = 4.2f;
constexpr int kShopsAcross = 4;  ///< The shop fronts' texture holds this many by this many.

/// Builds on one site. Places are given from its middle on the ground, with +z towards its road.
class Lot {
public:
    Lot(Town& town, const Site& site) : town(town), site(site), frame(site.Frame()) {}

    /// Seen from afar.
    void Add(Shape shape) { town.buildings += shape.Transform(frame); }
    /// Seen only from nearby.
    void Detail(Shape shape) { town.details += shape.Transform(frame); }
    /// Not seen, but solid.
    void Collide(Shape shape) { town.walls += shape.Transform(frame); }
    void Solid(const Shape& shape) { Add(shape), Collide(shape); }
    void SolidDetail(const Shape& shape) { Detail(shape), Collide(shape); }

    /// Four solid walls with windows. Returns the middle of their top.
    Vec3 Storeys(Vec3 foot, Vec2 size, int count, const Facade& facade, Color color);
    /// A ground floor with shops all round.
    Vec3 Shops(Vec3 foot, Vec2 size, Color color);
    /// A flat roof with a cornice.
    Vec3 FlatRoof(Vec3 foot, Vec2 size, Color trim);
    /// With its ridge along x, or with `gableToFront` along z.
    void GableRoof(Vec3 foot, Vec2 size, float height, float eaves, Color tiles, Color gable,
                   bool gableToFront = false);
    /// Covers the whole site, with a slope down to the ground around it, or with `quay` a wall.
    void Pad(Color color, const std::string& surface = "Asphalt", const std::string& material = "Ground",
             bool quay = false);
    /// Paint on the pad.
    void Stripe(Vec2 from, Vec2 to, float width, Color color = kRoadPaint);
    /// Lettering that is read from the front, or from `yaw` degrees round.
    void Sign(const std::string& text, Vec3 at, float height, float width, Color color = kWhite, float yaw = 0);
    /// Whether the terrain there lies just below the site, as it does beside a level road.
    bool IsLevelAt(Vec2 place) const;
    void Tree(Vec2 place, bool conifer = false);
    void Spin(Shape shape, Vec3 at, Vec3 degreesPerSecond);
    Json& Mark(std::string_view kind, Vec3 at = {}, float yaw = 0) {
        return town.Mark(kind, site.Point(at), site.yaw + yaw);
    }

    Town& town;
    const Site site;

private:
    Mat4 frame;
};

/// One of a list of colours given as 0xrrggbb.
inline Color AnyOf(Random& random, std::initializer_list<uint32_t> colors) {
    return Color::Hex(colors.begin()[random.Range(0, static_cast<int>(colors.size()))]);
}

Shape Bench();
Shape Container(Color color);

/// Builds a landmark, and is false for a kind that is none.
bool BuildLandmark(Lot& lot, const Plan::Place& place);

}  // namespace ct::art
