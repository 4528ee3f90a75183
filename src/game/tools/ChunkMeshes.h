#pragma once

#include "platform/render/Renderer.h"

/// What the forest, flare and trunk tools share: the grid of chunks, and how their meshes are laid out.
namespace ct::ChunkMeshes {

constexpr float kKeyOffsetMetres = 100000;  ///< Keeps the keys positive.
constexpr size_t kMostPerChunk = 10000;
constexpr size_t kVerticesPerBillboard = 4;

/// Column along x and row along z.
glm::ivec2 KeyAt(Vec3 position, int chunkSize);
/// Writes the triangles (a, b, c) and (c, d, a) from `index` on.
void SetQuad(std::vector<uint32_t>& arr, size_t index, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
/// Four vertices at `position`, clockwise from the top left. Their normals hold (±corner.x, ±corner.y, corner.z), and
/// their texture runs from `uvLow` at the bottom left to `uvHigh`.
void AddBillboard(MeshData& mesh, Vec3 position, Vec3 corner, Vec2 uvLow, Vec2 uvHigh);
/// A thin prism of three sides.
void AddTrunk(MeshData& mesh, Vec3 base, float height);
/// Whether a collider of `layers` lies anywhere above or below.
bool IsOverGround(Vec3 position, LayerMask layers);

/// A child at the world's origin, so that its mesh is in world space.
SceneObject& AddAtOrigin(SceneObject& parent, std::string name);
/// A child with a renderer that takes no part in shadows.
MeshRenderer& AddBillboardRenderer(SceneObject& parent, glm::ivec2 key, std::shared_ptr<Material> material);
SceneObject& AddCollider(SceneObject& parent, const std::string& chunkName, std::shared_ptr<Mesh> mesh);
std::string NameOf(glm::ivec2 key);

}  // namespace ct::ChunkMeshes
