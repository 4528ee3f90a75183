/*
 * Finishes shapes: it lays out their UVs, makes reduced copies and bakes shade into vertex
 * colours. PackUv groups faces into islands, turns each one flat, sorts them by height and shrinks
 * their common scale until they fit on shelves. Islands point into the shapes passed in, so those
 * face lists must not change before the UVs are written back. Simplified builds a new shape, while
 * the other two change theirs in place.
 */
#include "art/base/Finishing.h"

#include <meshoptimizer.h>

#include <map>
#include <numeric>
#include <stdexcept>

namespace ct::art {
namespace {

struct Island {
    std::vector<Face*> faces;
    Quat toPlane;
    Bounds bounds;
    Vec2 place;
};

// Picks the axis with the largest part, with ties going to x, then y. A normal of (0.2, -0.9, 0.3)
// gives (0, -1, 0).
Vec3 MainDirection(Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    Vec3 direction;
    direction[axis] = Sign(normal[axis]);
    return direction;
}

std::vector<Island> FindIslands(const std::vector<Shape*>& shapes) {
    std::vector<Face*> faces;
    for (Shape* shape : shapes) {
        for (Face& face : shape->faces) faces.push_back(&face);
    }
    std::vector<size_t> group(faces.size());
    std::iota(group.begin(), group.end(), 0);
    const auto leader = [&](size_t face) {
        while (group[face] != face) face = group[face] = group[group[face]];
        return face;
    };
    std::map<std::array<int, 4>, size_t> firstAt;
    for (size_t i = 0; i < faces.size(); ++i) {
        // Dotting with (1, 2, 3) gives each of the six directions its own number: +x is 1, -y is
        // -2, +z is 3.
        const int side = RoundToInt(Dot(MainDirection(faces[i]->AreaNormal()), Vec3{1, 2, 3}));
        for (const Corner& corner : faces[i]->corners) {
            const glm::ivec3 millimetres = glm::round(corner.position * 1000.f);
            // The first face to reach a corner on this side is recorded, and later ones join its
            // group. The side is part of the key, so faces that meet at an edge but look different
            // ways stay apart.
            group[leader(i)] =
                leader(firstAt.try_emplace({millimetres.x, millimetres.y, millimetres.z, side}, i).first->second);
        }
    }
    std::map<size_t, Island> islands;
    for (size_t i = 0; i < faces.size(); ++i) islands[leader(i)].faces.push_back(faces[i]);
    std::vector<Island> list;
    list.reserve(islands.size());
    for (auto& [key, island] : islands) list.push_back(std::move(island));
    return list;
}

/// Looks at the island from outside, with its longer side level.
void Flatten(Island& island) {
    const Quat facing = Inverse(LookRotation(-MainDirection(island.faces[0]->AreaNormal())));
    // A quarter turn swaps width and height, so if the first try is taller than it is wide, the
    // second is not.
    for (const float roll : {0.f, 90.f}) {
        island.toPlane = Euler(0, 0, roll) * facing;
        island.bounds = {};
        for (const Face* face : island.faces) {
            for (const Corner& corner : face->corners) island.bounds.Add(island.toPlane * corner.position);
        }
        if (island.bounds.Size().x >= island.bounds.Size().y) return;
    }
}

bool PlaceOnShelves(std::vector<Island>& islands, float scale, float margin) {
    Vec2 next{margin, margin};
    float shelfTop = 0;
    for (Island& island : islands) {
        // One margin is added here and one at the start, so neighbours share a gap. With margin
        // 0.01 and scale 1, a 0.6 by 0.3 island sits at (0.01, 0.01); a 0.5 by 0.2 one after it
        // would reach 1.13, so it opens a shelf at (0.01, 0.32).
        const Vec2 size = Vec2(island.bounds.Size()) * scale + margin;
        if (next.x + size.x > 1) next = {margin, shelfTop};
        island.place = next;
        next.x += size.x;
        shelfTop = std::max(shelfTop, next.y + size.y);
        if (next.x > 1 || shelfTop > 1) return false;
    }
    return true;
}

}  // namespace

void PackUv(const std::vector<Shape*>& shapes, float margin, Vec2 Corner::*layout) {
    std::vector<Island> islands = FindIslands(shapes);
    if (islands.empty()) return;
    std::ranges::for_each(islands, Flatten);
    std::ranges::stable_sort(islands, std::greater(), [](const Island& island) { return island.bounds.Size().y; });
    float scale = 1 / islands[0].bounds.Size().y;
    while (!PlaceOnShelves(islands, scale, margin)) {
        scale *= 0.98f;
        // Margins do not shrink with the scale, so with enough islands no scale fits, and this
        // ends the search.
        if (scale < 1e-6f) throw std::runtime_error("too many UV islands for this margin");
    }
    for (const Island& island : islands) {
        for (Face* face : island.faces) {
            for (Corner& corner : face->corners)
                corner.*layout = island.place + Vec2(island.toPlane * corner.position - island.bounds.min) * scale;
        }
    }
}

Shape Simplified(const Shape& shape, float share, float errorMetres) {
    const MeshData mesh = shape.ToMesh("");
    const std::vector<std::string> materials = shape.Materials();
    const float* positions = &mesh.positions.at(0).x;
    // The simplifier takes its error relative to the mesh's extent: at a scale of 20 m, 0.1 m
    // becomes 0.005.
    const float error = errorMetres / meshopt_simplifyScale(positions, mesh.positions.size(), sizeof(Vec3));
    Shape result;
    for (size_t slot = 0; slot < materials.size(); ++slot) {
        const auto [first, count] = mesh.Slot(slot);
        // Needs room for all the indices, since the simplifier may write that many; the resize
        // then cuts it to the count returned.
        std::vector<uint32_t> kept(count);
        kept.resize(meshopt_simplify(kept.data(), &mesh.indices[first], count, positions, mesh.positions.size(),
                                     sizeof(Vec3), static_cast<size_t>(static_cast<float>(count) * share), error, 0,
                                     nullptr));
        for (size_t i = 0; i < kept.size(); ++i) {
            if (i % 3 == 0) result.faces.push_back({{}, materials[slot]});
            const uint32_t at = kept[i];
            result.faces.back().corners[i % 3] = {
                mesh.positions[at], mesh.normals[at],
                mesh.uv[at],        mesh.uv2.empty() ? Vec2{} : mesh.uv2[at],
                mesh.colors[at],    mesh.boneWeights.empty() ? BoneWeights{} : mesh.boneWeights[at]};
        }
    }
    return result;
}

void BakeOcclusion(Shape& shape, const Shape& blockers, float reach, float strength) {
    constexpr int kRays = 16;
    constexpr float kGoldenAngle = 2.399963f, kLiftMetres = 0.004f;
    // Corners at the same millimetre with nearly the same normal share one result, which saves
    // rays and gives them equal shade.
    std::map<std::array<int, 6>, float> known;
    shape.EachCorner([&](Corner& corner) {
        const glm::ivec3 at = glm::round(corner.position * 1000.f), facing = glm::round(corner.normal * 4.f);
        const auto [entry, isNew] = known.try_emplace({at.x, at.y, at.z, facing.x, facing.y, facing.z}, 0.f);
        for (int i = 0; i < kRays && isNew; ++i) {
            const float spread = std::sqrt((static_cast<float>(i) + 0.5f) / kRays),
                        turn = static_cast<float>(i) * kGoldenAngle;
            const Vec3 direction = LookRotation(corner.normal) * Vec3{spread * std::cos(turn), spread * std::sin(turn),
                                                                      std::sqrt(1 - spread * spread)};
            // A hit at a quarter of the reach adds 0.75 / 16, and a miss adds nothing. The lift
            // keeps a ray from hitting the surface it starts on.
            entry->second +=
                Clamp01(1 - blockers.Hit({corner.position + corner.normal * kLiftMetres, direction}).value_or(reach) /
                                reach) /
                kRays;
        }
        corner.color = corner.color.ToColor().Shaded(1 - strength * entry->second);
    });
}

}  // namespace ct::art
