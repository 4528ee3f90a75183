/*
 * Sorts the triangles of a mesh by material and by world grid square, then rebuilds each group as
 * one or more child renderers. Split checks every slot before it makes anything, because
 * FindSegments looks up materials by slot without a test and a refusal must leave the object
 * whole. The source renderer and this component go last.
 */
#include "game/tools/MeshSplit.h"

#include "game/foundation/Util.h"
#include "platform/render/Renderer.h"

namespace ct {
namespace {

// Conversion to whole numbers cuts toward zero, which would merge the squares on both sides of it:
// at 200 m, x = -150 and x = 150 would both give 0. Shifted, they give 49 and 50. This holds down
// to -10000 m.
constexpr float kKeyOffsetMetres = 10000;
// Must stay a multiple of 3, or a cut would fall inside a triangle.
constexpr size_t kMostIndicesPerPiece = 60000;

struct Segment {
    std::shared_ptr<Material> material;
    glm::ivec2 key;
    std::vector<uint32_t> indices;  ///< Of the source's vertices.
};

/// In the order of their first triangles.
std::vector<Segment> FindSegments(const MeshRenderer& source, int segmentSize) {
    const MeshData& data = source.mesh->Data();
    std::vector<Segment> segments;
    std::map<std::tuple<const Material*, int, int>, size_t> known;
    for (size_t slot = 0; slot < data.SlotCount(); ++slot) {
        const auto [first, count] = data.Slot(slot);
        for (size_t i = first; i + 3 <= first + count; i += 3) {
            const std::span<const uint32_t> triangle(&data.indices[i], 3);
            // A triangle goes whole to the square of its middle, so a piece can reach past the
            // edge of its square.
            const Vec3 middle = source.Object().TransformPoint(
                (data.positions[triangle[0]] + data.positions[triangle[1]] + data.positions[triangle[2]]) / 3.f);
            const glm::ivec2 key =
                (Vec2(middle.x, middle.z) + kKeyOffsetMetres) / static_cast<float>(std::max(segmentSize, 1));
            // A new key gets the index that the push below fills; a known key keeps its old one.
            const auto [entry, isNew] =
                known.try_emplace({source.materials[slot].get(), key.x, key.y}, segments.size());
            if (isNew) segments.push_back({source.materials[slot], key});
            std::ranges::copy(triangle, std::back_inserter(segments[entry->second].indices));
        }
    }
    return segments;
}

/// With only the vertices that the triangles use, in the order of first use.
MeshData Extract(const MeshData& source, std::span<const uint32_t> indices) {
    MeshData piece{.name = "_MeshSplit_" + source.name};
    std::unordered_map<uint32_t, uint32_t> newIndices;
    for (const uint32_t old : indices) {
        // The next free index is the count of vertices copied so far: old indices 7, 9, 7 become
        // 0, 1, 0.
        const auto [entry, isNew] = newIndices.try_emplace(old, static_cast<uint32_t>(piece.positions.size()));
        piece.indices.push_back(entry->second);
        if (!isNew) continue;
        piece.positions.push_back(source.positions[old]);
        piece.normals.push_back(source.normals.empty() ? Vec3{} : source.normals[old]);
        if (!source.uv.empty()) piece.uv.push_back(source.uv[old]);
        if (!source.uv2.empty()) piece.uv2.push_back(source.uv2[old]);
        if (!source.colors.empty()) piece.colors.push_back(source.colors[old]);
    }
    return piece;
}

}  // namespace

void MeshSplit::Fields(FieldList& fields) {
    CT_FIELDS(fields, segmentSize);
    fields.Button("Split", [this] { Split(); });
}

void MeshSplit::Split() {
    const Ref<MeshRenderer> source = Get<MeshRenderer>();
    if (!source || !source->mesh) return DestroyNow(this);
    const MeshData& data = source->mesh->Data();
    for (size_t slot = 0; slot < data.SlotCount(); ++slot) {
        if (slot >= source->materials.size()) return;
        if (!source->materials[slot]) return Log::Error("{} have NULL material, please fix.", Object().name);
    }
    for (const Segment& segment : FindSegments(*source, segmentSize)) {
        // 150000 indices make three pieces, of 60000, 60000 and 30000. Vertices used by two pieces
        // are copied into both.
        for (size_t first = 0; first < segment.indices.size(); first += kMostIndicesPerPiece) {
            const size_t count = std::min(kMostIndicesPerPiece, segment.indices.size() - first);
            MeshData mesh = Extract(data, std::span(segment.indices).subspan(first, count));
            auto& piece = Object().AddChild(mesh.name).Add<MeshRenderer>();
            piece.mesh = Mesh::Create(std::move(mesh));
            piece.materials = {segment.material};
            piece.castShadows = source->castShadows;
            piece.receiveShadows = source->receiveShadows;
        }
    }
    // Only after the last piece, since `data` and the shadow settings are read from the source
    // until then.
    Util::DestroyImmediateIfNotNull(source);
    DestroyNow(this);
}

}  // namespace ct
