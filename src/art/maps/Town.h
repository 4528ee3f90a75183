#pragma once

#include "art/base/Generator.h"
#include "art/base/Shape.h"
#include "art/maps/RoadNetwork.h"
#include "art/maps/Terrain.h"
#include "platform/core/Random.h"

namespace ct::art {

constexpr float kGrainMetres = 7;  ///< The side of the ground's texture.
constexpr Vec2 kSunPitchAndYaw{50, 35};

constexpr Color kAsphalt = Color::Hex(0x64676e);
constexpr Color kPaving = Color::Hex(0xcdc8be);
constexpr Color kConcrete = Color::Hex(0xb4b2ac);
constexpr Color kGrass = Color::Hex(0x7fb356);
constexpr Color kRoadPaint = Color::Hex(0xf6f4ea);
constexpr Color kSteel = Color::Hex(0x59626c);
constexpr Color kSignalRed = Color::Hex(0xd9483b);
constexpr Color kSignalYellow = Color::Hex(0xf2c230);

/// A map while it is being made. Its shapes are in world space, sorted by how they are drawn.
struct Town {
    /// Something that turns: its shape is given about its own origin.
    struct Spinner {
        Shape shape;
        Vec3 at;
        Quat rotation;
        Vec3 degreesPerSecond;
    };
    struct Tree {
        Vec3 at;
        int kind;  ///< Of the forest atlas, or kModelledTree.
    };
    static constexpr int kModelledTree = -1;

    explicit Town(Plan source);

    /// Adds a place to the list `kind` of what the map tells the game, and returns its entry.
    Json& Mark(std::string_view kind, Vec3 at, float yaw = 0);
    /// Adds a flat polygon to the ground, to be driven on as `surface`.
    void Pave(const Ring& corners, Color color, const std::string& surface = "Asphalt",
              const std::string& material = "Ground");
    /// A stripe of road paint.
    void Stripe(Vec3 from, Vec3 to, float width, Color color = kRoadPaint);

    /// Ground is claimed so that nothing else is put there.
    void Claim(Vec2 center, float radius);
    void Claim(const Site& site);
    bool IsFree(Vec2 place) const;
    bool IsFree(const Site& site) const;

    Plan plan;
    RoadNetwork roads;
    Terrain terrain;
    Random random;

    Shape ground;  ///< Lit by the lightmap.
    /// Where the terrain's own faces lie in `ground`: the first and how many. The map paints them anew.
    std::pair<size_t, size_t> landFaces;
    Shape markings;   ///< The same, but seen only from nearby.
    Shape buildings;  ///< Seen from afar; they cast the lightmap's shadows.
    Shape details;    ///< Seen only from nearby.
    Shape foliage;
    Shape water;
    std::map<std::string, Shape> floors;  ///< Colliders, by surface.
    Shape walls;                          ///< Colliders.
    std::vector<Spinner> spinners;
    std::vector<Tree> trees;
    std::vector<Vec2> footsteps;  ///< Places all along the footpaths.
    std::map<std::string, Json, std::less<>> marks;

private:
    std::optional<size_t> CellOf(Vec2 place) const;

    std::vector<bool> claimed;  ///< A square metre each.
};

/// A flat, convex polygon whose front is the side that `towards` points to.
Shape Facing(Ring corners, Vec3 towards, Color color = kWhite);
/// A box that stands on `foot`, without its underside.
Shape Block(Vec3 foot, Vec3 size, Color color);
/// A square bar, without ends.
Shape Bar(Vec3 from, Vec3 to, float thickness, Color color);
Json PointToJson(Vec3 point);

// The steps, in the order in which they are taken.

/// Finds the site of each of the plan's places, and levels the terrain for it.
std::vector<Site> SitePlaces(Town& town);
void BuildRoads(Town& town);
void BuildRoutes(Town& town);
void BuildPlaces(Town& town, const std::vector<Site>& sites);
void BuildLand(Town& town);
void BuildWayside(Town& town);
void BuildDistricts(Town& town);
void FurnishStreets(Town& town);
void PlantWoods(Town& town);
/// The light on the town's ground, from the open sky and from the sun, less what buildings and trees shade.
struct BakedLight {
    static constexpr Vec3 kSky{0.6f, 0.65f, 0.75f};
    static constexpr Vec3 kSun{0.56f, 0.5f, 0.37f};
    ImageData colors;  ///< At half strength, as the pictures that show the town from above are lit.
    ImageData shares;  ///< How much of the sky's light reaches each pixel, in red, and of the sun's, in green.
};
BakedLight BakeLight(const Town& town);

/// The pictures that facades and the ground are drawn with, by the name of their material.
using Textures = std::map<std::string, ImageData>;
Textures PaintTextures(const Generator& generator);
ImageData PaintMapPicture(const Town& town, const Textures& textures, const ImageData& light,
                          const Generator& generator);
ImageData PaintPostcard(const Town& town, const Textures& textures, const ImageData& light);
/// What car paint mirrors in the open, as a panorama: the sky, the town's roofs, and this map's own hills.
ImageData PaintReflection(const Town& town);
/// The same inside a tunnel.
ImageData PaintTunnelReflection();

Color LandColor(const Town& town, Vec3 point);
/// The land's colour as the map shows it, smooth across the terrain's grid.
Color LandColorFromAbove(const Town& town, Vec2 place);
/// A tree of a few faces, about 7 m high, standing on the origin.
Shape ModelledTree(Random& random, bool conifer = false);
Shape StreetLamp();

}  // namespace ct::art
