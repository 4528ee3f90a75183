#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>

#include "platform/core/Fields.h"
#include "platform/render/Effects.h"
#include "platform/render/Model.h"

namespace ct {
namespace {

enum Attribute { kPosition, kNormal, kUv, kUv2, kColor, kJoints, kWeights, kUv3, kUv4 };

/// Calls `use` with each list that a saved mesh holds, seen as plain numbers.
template <class Data, class Use>
void EachList(Data& data, Use use) {
    use("positions", data.positions, float{});
    use("normals", data.normals, float{});
    use("uv", data.uv, float{});
    use("uv2", data.uv2, float{});
    use("uv3", data.uv3, float{});
    use("uv4", data.uv4, float{});
    use("colors", data.colors, uint8_t{});
    use("indices", data.indices, uint32_t{});
    use("subMeshes", data.subMeshes, uint32_t{});
}

bool IsSound(const MeshData& data) {
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == data.positions.size(); };
    return fits(data.normals) && fits(data.uv) && fits(data.uv2) && fits(data.uv3) && fits(data.uv4) &&
           fits(data.colors) &&
           std::ranges::all_of(data.indices, [&](uint32_t index) { return index < data.positions.size(); }) &&
           std::ranges::all_of(data.subMeshes, [&](SubMesh it) {
               return size_t{it.firstIndex} + it.indexCount <= data.indices.size();
           });
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->data = std::move(data);
    // Most keep their lists for life, and many were made a corner at a time, in lists that grew to up to twice that.
    EachList(mesh->data, [](const char*, auto& list, auto) { list.shrink_to_fit(); });
    mesh->data.boneWeights.shrink_to_fit();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    static const std::shared_ptr<Mesh> quad = [] {
        MeshData data;
        AddQuad(data, {{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}}, kWhite);
        data.RecalculateNormals();
        return Create(std::move(data));
    }();
    return quad;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    static const std::shared_ptr<Mesh> cube = [] {
        MeshData data;
        for (const Vec3& side : {kRight, -kRight, kUp, kDown, kForward, -kForward}) {
            std::array<Vec3, 4> corners;
            for (size_t i = 0; i < corners.size(); ++i)
                corners[i] = LookRotation(-side) * Quad()->Data().positions[i] + side / 2.f;
            AddQuad(data, corners, kWhite);
        }
        data.RecalculateNormals();
        return Create(std::move(data));
    }();
    return cube;
}

Json Mesh::Describe() const {
    if (!resourcePath.empty()) return resourcePath;
    Json json = Json::Object({{"bounds", ToJson(LocalBounds())}});
    EachList(data, [&]<class Number>(const char* name, const auto& list, Number) {
        Json& numbers = json.Set(name, Json::Array());
        for (const Number number :
             std::span(reinterpret_cast<const Number*>(list.data()), std::span(list).size_bytes() / sizeof(Number)))
            numbers.Add(number);
    });
    return json;
}

std::shared_ptr<Mesh> Mesh::Restore(const Json& description) {
    if (description.IsString()) return Model::FindPart(description.String(), &Model::meshes);
    auto mesh = Create();
    EachList(mesh->data, [&]<class Number>(const char* name, auto& list, Number) {
        const size_t perElement = sizeof(list[0]) / sizeof(Number);  // NOLINT(bugprone-sizeof-expression)
        list.resize(description[name].Size() / perElement);
        for (size_t i = 0; i < list.size() * perElement; ++i)
            ReadJson(description[name][i], reinterpret_cast<Number*>(list.data())[i]);
    });
    ReadJson(description["bounds"], mesh->bounds);
    if (IsSound(mesh->data)) return mesh;
    Log::Error("A saved mesh is damaged");
    return nullptr;
}

Mesh::~Mesh() {
    if (!vertexArray) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
}

MeshData& Mesh::Edit() {
    uploaded = false;
    bounds.reset(), following.reset();
    pieces.clear(), firstPieces.clear();  // They are cut again when next asked for.
    resourcePath.clear();
    return data;
}

Bounds Mesh::LocalBounds() const {
    if (!bounds) bounds = data.ComputeBounds();
    return *bounds;
}

Mesh::Following Mesh::BonesFollowed() const {
    if (following) return *following;
    following.emplace();
    const std::vector<BoneWeights>& weights = data.boneWeights;
    // Without weights the device gives every vertex the same default ones, which the blend still reads.
    if (weights.empty()) return *following;
    const auto whole = [](const BoneWeights& each) { return each.weights == Vec4{1, 0, 0, 0}; };
    const auto two = [](const BoneWeights& each) { return each.weights.z == 0 && each.weights.w == 0; };
    following->bonesEach = std::ranges::all_of(weights, whole) ? 1 : std::ranges::all_of(weights, two) ? 2 : 4;
    const uint8_t first = weights.front().joints[0];
    const bool opaque = std::ranges::all_of(data.colors, [](Color32 color) { return color.a == 255; });
    if (following->bonesEach == 1 && opaque &&
        std::ranges::all_of(weights, [&](const BoneWeights& each) { return each.joints[0] == first; }))
        following->onlyBone = first;
    return *following;
}

void Mesh::Bind() const {
    if (!vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        // What a mesh without these lists is drawn with.
        glVertexAttrib3f(kNormal, 0, 1, 0);
        glVertexAttrib4f(kColor, 1, 1, 1, 1);
    }
    glBindVertexArray(vertexArray);
    if (std::exchange(uploaded, true)) return;

    // Each list has a buffer of its own. In a shared one their offsets would differ from mesh to mesh, and a software
    // driver compiles the vertex shader anew for each such layout.
    uint32_t* next = buffers.data();
    const auto send = [&](GLenum kind, const auto& list) {
        uint32_t& buffer = *next++;
        if (list.empty()) return;
        if (!buffer) glGenBuffers(1, &buffer);
        glBindBuffer(kind, buffer);
        glBufferData(kind, static_cast<GLsizeiptr>(std::span(list).size_bytes()), list.data(), GL_STATIC_DRAW);
    };
    const auto point = [&](Attribute attribute, const auto& list, int count, GLenum type, size_t member = 0) {
        if (list.empty()) return glDisableVertexAttribArray(attribute);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, attribute == kColor, sizeof(list[0]),
                              reinterpret_cast<const void*>(member));
    };
    const auto upload = [&](Attribute attribute, const auto& list, int count, GLenum type) {
        send(GL_ARRAY_BUFFER, list);
        point(attribute, list, count, type);
    };
    // Half the memory for the indices of all but the largest meshes.
    constexpr size_t kMostShortIndexed = size_t{1} << 16;
    shortIndices = data.positions.size() <= kMostShortIndexed;
    if (shortIndices) {
        send(GL_ELEMENT_ARRAY_BUFFER, std::vector<uint16_t>(data.indices.begin(), data.indices.end()));
    } else {
        send(GL_ELEMENT_ARRAY_BUFFER, data.indices);
    }
    upload(kPosition, data.positions, 3, GL_FLOAT);
    upload(kNormal, data.normals, 3, GL_FLOAT);
    upload(kUv, data.uv, 2, GL_FLOAT);
    upload(kUv2, data.uv2, 2, GL_FLOAT);
    upload(kUv3, data.uv3, 2, GL_FLOAT);
    upload(kUv4, data.uv4, 2, GL_FLOAT);
    upload(kColor, data.colors, 4, GL_UNSIGNED_BYTE);
    upload(kJoints, data.boneWeights, 4, GL_UNSIGNED_BYTE);
    point(kWeights, data.boneWeights, 4, GL_FLOAT, offsetof(BoneWeights, weights));
    if (inPieces && firstPieces.empty()) CutIntoPieces();
    if (!deviceOnly) return;
    LocalBounds(), BonesFollowed();
    released = Uploaded();
    releasedIndices = data.indices.size();
    MeshData& kept = const_cast<MeshData&>(data);
    if (kept.subMeshes.empty()) kept.subMeshes.push_back(kept.Slot(0));  // A single slot was all of the triangles.
    const auto drop = [](auto& list) { std::remove_reference_t<decltype(list)>().swap(list); };
    drop(kept.positions), drop(kept.normals), drop(kept.uv), drop(kept.uv2), drop(kept.uv3), drop(kept.uv4);
    drop(kept.colors), drop(kept.boneWeights), drop(kept.indices);
}

void Mesh::CutIntoPieces() const {
    // Enough triangles that a piece costs the renderer less than it saves, few enough to lie in a street or so.
    constexpr uint32_t kTrianglesPerPiece = 64;
    const auto piecesOf = [&](size_t slot) {
        return (data.Slot(slot).indexCount / 3 + kTrianglesPerPiece - 1) / kTrianglesPerPiece;
    };
    size_t count = 0;
    for (size_t slot = 0; slot < data.SlotCount(); ++slot) count += piecesOf(slot);
    // Kept for the mesh's life, so without room to grow.
    pieces = {}, firstPieces = {};
    pieces.reserve(count), firstPieces.reserve(data.SlotCount() + 1);
    for (size_t slot = 0; slot < data.SlotCount(); ++slot) {
        firstPieces.push_back(pieces.size());
        const SubMesh all = data.Slot(slot);
        for (uint32_t first = all.firstIndex; first < all.firstIndex + all.indexCount;
             first += 3 * kTrianglesPerPiece) {
            Piece& piece = pieces.emplace_back();
            piece.triangles = {first, std::min(3 * kTrianglesPerPiece, all.firstIndex + all.indexCount - first)};
            for (const uint32_t index : std::span(data.indices).subspan(first, piece.triangles.indexCount))
                piece.bounds.Add(data.positions[index]);
        }
    }
    firstPieces.push_back(pieces.size());
}

std::span<const Mesh::Piece> Mesh::Pieces(size_t slot) const {
    // A mesh that changes as it is drawn, as a trail does, is cut before it goes to the device again.
    if (inPieces && firstPieces.empty() && !data.positions.empty()) CutIntoPieces();
    if (slot + 1 >= firstPieces.size()) return {};
    return std::span(pieces).subspan(firstPieces[slot], firstPieces[slot + 1] - firstPieces[slot]);
}

Mesh::Lists Mesh::Uploaded() const {
    return released.value_or(Lists{!data.normals.empty(), !data.uv2.empty(), !data.colors.empty()});
}

}  // namespace ct
