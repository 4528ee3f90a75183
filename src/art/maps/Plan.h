#pragma once

#include "platform/core/Fields.h"

namespace ct::art {

/// A place on a plan is (x, z): x runs east and z north, in metres.
inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
inline Vec3 Lift(Vec2 place, float height) { return {place.x, height, place.y}; }
inline float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

/// What a designer writes of a map: assets/maps/<scene>.json. Everything else is worked out from it.
struct Plan {
    /// A smooth line through its points. Junctions arise where roads cross; an open road must end at another.
    struct Road {
        std::string kind;          ///< "street", "avenue", "highway", "country" or "dirt".
        std::vector<Vec3> points;  ///< (x, z, height).
        bool closed = false;

        void Fields(FieldList& fields) { CT_FIELDS(fields, kind, points, closed); }
    };

    /// All within `radius` of the line from `at` to `to`, or of `at` alone.
    struct Patch {
        Vec2 at;
        std::optional<Vec2> to;
        float radius = 0;
        float height = 0;  ///< Of a hill.

        void Fields(FieldList& fields) { CT_FIELDS(fields, at, to, radius, height); }
        /// Negative inside.
        float DistanceTo(Vec2 place) const {
            const Vec2 run = to.value_or(at) - at;
            return Distance(place, Lerp(at, at + run, Dot(place - at, run) / std::max(Dot(run, run), 1.f))) - radius;
        }
    };

    /// Where two overlap, the earlier holds. What lies in none is woodland.
    struct District {
        std::string style;  ///< "downtown", "shopping", "flats", "suburb", "village", "harbour", "park" or "beach".
        Vec2 from, to;
        std::string name;  ///< For signposts and the map; not every district has one.

        Vec2 Middle() const { return (from + to) / 2.f; }

        void Fields(FieldList& fields) { CT_FIELDS(fields, style, from, to, name); }
    };

    /// Most kinds move to the side of the nearest road and face it; the others stand where they are put.
    struct Place {
        std::string kind;
        Vec2 at;
        Vec2 size;
        float yaw = 0;
        std::string name;
        std::string guid;
        int value = 0;  ///< A business's price, or a speed trap's km/h.

        void Fields(FieldList& fields) { CT_FIELDS(fields, kind, at, size, yaw, name, guid, value); }
    };

    /// A background loop, heard within its radius.
    struct Sound {
        std::string clip;
        Vec2 at;
        float radius = 0;

        void Fields(FieldList& fields) { CT_FIELDS(fields, clip, at, radius); }
    };

    int seed = 1;
    float reach = 750;  ///< From the middle to the boundary fence, m.
    float cell = 15;    ///< Of the terrain's grid, m. It must divide 150.
    float rimHeight = 60;
    float snowLine = 1000;
    bool driveOnLeft = false;
    std::vector<int> woodland;  ///< Kinds of the forest atlas; one named twice is twice as common.
    Vec3 postcard;              ///< (x, z, width) of what the map's picture in the menu shows.
    std::vector<Road> roads;
    std::vector<Patch> hills, waters, tunnels, bridges;
    std::vector<District> districts;
    std::vector<Place> places;
    std::vector<Sound> sounds;

    void Fields(FieldList& fields) {
        CT_FIELDS(fields, seed, reach, cell, rimHeight, snowLine, driveOnLeft, woodland, postcard, roads, hills, waters,
                  tunnels, bridges, districts, places, sounds);
    }

    /// From the middle to the end of the terrain, which goes on beyond the fence.
    float Extent() const { return reach + 150; }
    std::string_view StyleAt(Vec2 place) const {
        for (const District& it : districts) {
            if (glm::clamp(place, it.from, it.to) == place) return it.style;
        }
        return "woods";
    }
};

inline float DistanceToAny(const std::vector<Plan::Patch>& patches, Vec2 place) {
    float nearest = kInfinity;
    for (const Plan::Patch& patch : patches) nearest = std::min(nearest, patch.DistanceTo(place));
    return nearest;
}

}  // namespace ct::art
