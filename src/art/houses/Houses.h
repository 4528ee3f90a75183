#pragma once

#include "art/base/Generator.h"
#include "art/base/ModelBuilder.h"
#include "art/props/Props.h"

namespace ct::art {

constexpr float kGroundFloorMetres = 0.2f;
constexpr float kStoreyMetres = 3.1f;
constexpr float kOuterWallMetres = 0.15f;  ///< How far the outside lies beyond a plan's lines.
constexpr float kTextureMetres = 2.4f;
constexpr int kFinishesPerList = 6;
constexpr Color kWindowGlass = Color::Hex(0x4d7399);
constexpr Color kDaylight = Color::Hex(0xcfe8ff);

/// Places are (x, z) from the middle of the house. Its door is in its +z side.
struct HousePlan {
    struct Room {
        int floor;
        Vec2 from, to;
    };
    struct Doorway {
        int floor;
        Vec2 at;
    };
    enum class Roof { Gable, GableToFront, Hipped };

    Vec2 size;
    int floors;
    std::vector<Room> rooms;  ///< They fill each floor.
    std::vector<Doorway> doorways;
    float doorX;
    Roof roof;
    float roofHeight;
    float porchWidth;
    Color door;
    std::optional<Room> stairs;  ///< They climb towards -z.
};

/// A place on an outer wall, on the floor.
struct Opening {
    Vec3 at;
    float yaw;  ///< Of the way out.
};

std::vector<Opening> WindowsOf(const HousePlan& plan);
/// With the materials "Walls" and "Roof" for what the owner chooses.
Shape HouseExterior(const HousePlan& plan);
Shape HouseExteriorCollider(const HousePlan& plan);
/// Adds "Floor0", "Floor1" and their colliders, with a material "Wall<n>" and "Floor<n>" for each room n, and lists the
/// rooms and what furniture must keep clear of in the model's extras.
void AddHouseInterior(ModelBuilder& builder, const HousePlan& plan, int parent);

/// The pictures of one of "ExteriorWall", "Roof", "InteriorWall" and "Floor".
std::vector<ImageData> Finishes(std::string_view list);

void WriteShopAndGym(const Generator& generator);

/// A flat, convex polygon whose front is the side that `towards` points to, with a texture that lies level on it.
Shape Surface(const Ring& corners, Vec3 towards, const std::string& material, Color color = kWhite);
/// A window in a wall that faces +z, with its sill `sill` metres up.
Shape Window(Vec2 size, float sill, Color glass, const std::string& glassMaterial);
Shape Door(Color color);
void DefineCommonMaterials(ModelBuilder& builder);

}  // namespace ct::art
