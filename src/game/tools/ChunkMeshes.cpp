/*
 * Maps positions to chunk keys, appends simple shapes to a mesh under construction, and wraps
 * finished meshes in child objects. The shape functions add to whatever the caller's MeshData
 * already holds and number their corners from its current vertex count, so many trees can share
 * one mesh. No state is kept between calls.
 */
#include "game/tools/ChunkMeshes.h"

#include "platform/physics/Physics.h"

namespace ct::ChunkMeshes {
namespace {

constexpr float kTrunkRadiusMetres = 0.2f;
constexpr float kProbeMetres = 10000;
constexpr size_t kIndicesPerQuad = 6;

void AppendQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    mesh.indices.resize(mesh.indices.size() + kIndicesPerQuad);
    SetQuad(mesh.indices, mesh.indices.size() - kIndicesPerQuad, a, b, c, d);
}

}  // namespace

glm::ivec2 KeyAt(Vec3 position, int chunkSize) {
    // The conversion to int cuts towards zero, which equals rounding down only because the offset
    // makes the sum positive. With chunks of 500 m, x = -30 gives 99970 / 500, so key 199, and x =
    // 30 gives key 200.
    return (Vec2(position.x, position.z) + kKeyOffsetMetres) / static_cast<float>(std::max(chunkSize, 1));
}

void SetQuad(std::vector<uint32_t>& arr, size_t index, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Overwrites six entries and does not grow the list, so the caller must have made room, as
    // AppendQuad does.
    for (const uint32_t corner : {a, b, c, c, d, a}) arr[index++] = corner;
}

void AddBillboard(MeshData& mesh, Vec3 position, Vec3 corner, Vec2 uvLow, Vec2 uvHigh) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec2& side : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        // The four corners coincide here, and only the normals tell them apart, so whatever draws
        // the mesh has to spread them.
        mesh.positions.push_back(position);
        mesh.normals.push_back(corner * Vec3(side, 1));
        mesh.uv.emplace_back(side.x < 0 ? uvLow.x : uvHigh.x, side.y < 0 ? uvLow.y : uvHigh.y);
    }
    AppendQuad(mesh, first, first + 1, first + 2, first + 3);
}

void AddTrunk(MeshData& mesh, Vec3 base, float height) {
    // Vertices 0 to 2 form the lower ring and 3 to 5 the upper. The last side wraps round to the
    // first, giving the quad (2, 0, 3, 5). The ends stay open.
    constexpr uint32_t kSides = 3;
    const auto bottom = static_cast<uint32_t>(mesh.positions.size()), top = bottom + kSides;
    for (const float y : {0.f, height}) {
        for (const float degrees : {0.f, 120.f, 240.f})
            mesh.positions.push_back(base + Euler(0, degrees, 0) * kForward * kTrunkRadiusMetres + kUp * y);
    }
    for (uint32_t side = 0; side < kSides; ++side) {
        const uint32_t next = (side + 1) % kSides;
        AppendQuad(mesh, bottom + side, bottom + next, top + next, top + side);
    }
}

bool IsOverGround(Vec3 position, LayerMask layers) {
    // The ray starts 10000 m above the position and runs 20000 m down, so it ends as far below it.
    return Physics::Raycast(position + kUp * kProbeMetres, kDown, 2 * kProbeMetres, layers).has_value();
}

SceneObject& AddAtOrigin(SceneObject& parent, std::string name) {
    SceneObject& child = SceneObject::Create(std::move(name));
    child.SetParent(parent);
    return child;
}

MeshRenderer& AddBillboardRenderer(SceneObject& parent, glm::ivec2 key, std::shared_ptr<Material> material) {
    auto& renderer = AddAtOrigin(parent, NameOf(key)).Add<MeshRenderer>();
    renderer.mesh = Mesh::Create();
    renderer.materials = {std::move(material)};
    renderer.castShadows = renderer.receiveShadows = false;
    return renderer;
}

SceneObject& AddCollider(SceneObject& parent, const std::string& chunkName, std::shared_ptr<Mesh> mesh) {
    SceneObject& object = AddAtOrigin(parent, chunkName + "_collider");
    object.SetActive(false);  // A collider reads its mesh as it wakes.
    object.Add<MeshCollider>().mesh = std::move(mesh);
    object.SetActive(true);
    return object;
}

std::string NameOf(glm::ivec2 key) { return Format("{}_{}", key.x, key.y); }

}  // namespace ct::ChunkMeshes
