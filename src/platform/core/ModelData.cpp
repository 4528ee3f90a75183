/*
 * Saves a model as a binary glTF file and loads it back. Writing builds a tinygltf model in
 * memory, appending each list to its one buffer, and serialises it at the end. Reading parses the
 * JSON through GlbFile and copies lists out of the mapped file; a bad size, type or index throws,
 * and ReadModel turns that into a log line and an empty result. The reader takes just the layout
 * that the writer makes, tightly packed with one buffer view to a list, so the two sides must
 * change together.
 */
#include "platform/core/ModelData.h"

#include <tiny_gltf.h>

#include <span>

#include "platform/core/Fields.h"
#include "platform/core/Log.h"

// glTF is right-handed and counts v from the top. Every conversion below is its own inverse, so that writing and
// reading share them. What glTF has no place for travels in "extras", as JSON text.
namespace ct {
namespace {

namespace gltf = tinygltf;

// Negating x mirrors space, which swaps left-handed and right-handed.
Vec3 Converted(Vec3 v) { return {-v.x, v.y, v.z}; }
Vec2 Converted(Vec2 uv) { return {uv.x, 1.f - uv.y}; }
// A rotation's axis flips the opposite way to a position under a mirror: x stays, while y and z
// change sign. The constructor takes w first.
Quat Converted(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
// Mirrored on both sides, because the matrix now receives mirrored points and must return mirrored
// points.
Mat4 Converted(const Mat4& m) { return Compose({}, {}, {-1, 1, 1}) * m * Compose({}, {}, {-1, 1, 1}); }

template <class T>
std::vector<T> Converted(std::vector<T> values) {
    for (T& value : values) value = Converted(value);
    return values;
}

// The mirror reverses the winding, so the last two corners of each triangle trade places: 0, 1, 2
// becomes 0, 2, 1. Without this, faces would show their backs.
std::vector<uint32_t> Converted(std::vector<uint32_t> indices) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

gltf::Value ToExtras(const Json& json) {
    return gltf::Value(gltf::Value::Object{{"crosstown", gltf::Value(json.Dump())}});
}
// A value that is no string, or text that does not parse, gives a default Json rather than an
// error, so the readers go on with their fallback values.
Json FromExtras(const Json& extras) {
    const Json& text = extras["crosstown"];
    return text.IsString() ? Json::Parse(text.String()).value_or(Json()) : Json();
}

template <class T>
Json TableToJson(const std::map<std::string, T>& table) {
    Json json = Json::Object();
    for (const auto& [name, value] : table) json.Set(name, ToJson(value));
    return json;
}

template <class T>
void TableFromJson(const Json& json, std::map<std::string, T>& table) {
    for (const std::string& name : json.Keys()) ReadJson(json[name], table[name]);
}

using Joints = std::array<uint8_t, 4>;

/// How glTF names the layout of a list of T: the type of each value, and that of its components.
template <class T>
constexpr std::pair<std::string_view, int> LayoutOf() {
    // A type with no branch here runs off the end of the function, which is no constant
    // expression, so List refuses to compile for it rather than reading bytes under a wrong
    // layout.
    constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT, kByte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    if constexpr (std::is_same_v<T, float>) return {"SCALAR", kFloat};
    if constexpr (std::is_same_v<T, uint32_t>) return {"SCALAR", TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT};
    if constexpr (std::is_same_v<T, Vec2>) return {"VEC2", kFloat};
    if constexpr (std::is_same_v<T, Vec3>) return {"VEC3", kFloat};
    if constexpr (std::is_same_v<T, Vec4> || std::is_same_v<T, Quat>) return {"VEC4", kFloat};
    if constexpr (std::is_same_v<T, Color32> || std::is_same_v<T, Joints>) return {"VEC4", kByte};
    if constexpr (std::is_same_v<T, Mat4>) return {"MAT4", kFloat};
}

/// A binary glTF file as it is read: its JSON, parsed, and its binary chunk, in the system's mapped copy of the file,
/// from which each list is copied once, straight into the model. The glTF library, which writes the files, would copy
/// the whole chunk into a buffer of its own first, and turn the JSON into objects of its own before ours.
class GlbFile {
public:
    // Checks the file from the outside in: a 12-byte header, then chunks that each start with 8
    // bytes of length and type. With 100 bytes of JSON, the text starts at 20, the binary chunk's
    // header at 120 and its data at 128. Throws when a part does not fit, so a constructed GlbFile
    // has parsed JSON and a `binary` within the mapping.
    explicit GlbFile(const Path& path) : bytes(path) {
        // "glTF", "JSON" and "BIN", read as little-endian words.
        constexpr uint32_t kMagic = 0x46546C67, kJsonChunk = 0x4E4F534A, kBinaryChunk = 0x004E4942;
        constexpr uint32_t kVersion = 2;
        constexpr size_t kHeader = 12, kChunkHeader = 8;
        if (!bytes) throw std::runtime_error("the file cannot be read");
        // The size is tested first because Word does not check its bounds.
        if (bytes.Size() < kHeader + kChunkHeader || Word(0) != kMagic || Word(4) != kVersion)
            throw std::runtime_error("it is no binary glTF");
        const size_t length = Word(8), jsonLength = Word(kHeader);
        // From here on the limit is the length that the header declares, so bytes after it are
        // ignored.
        if (length > bytes.Size() || Word(kHeader + 4) != kJsonChunk || kHeader + kChunkHeader + jsonLength > length)
            throw std::runtime_error("the file is cut short");
        std::optional<Json> parsed =
            Json::Parse({reinterpret_cast<const char*>(bytes.Data()) + kHeader + kChunkHeader, jsonLength});
        if (!parsed || !parsed->IsObject()) throw std::runtime_error("its JSON cannot be read");
        json = std::move(*parsed);
        std::span<const unsigned char> chunk;
        // The binary chunk is optional. Without one `chunk` stays empty, which passes as long as
        // the JSON declares no buffer or an empty one.
        if (const size_t at = kHeader + kChunkHeader + jsonLength; at + kChunkHeader <= length) {
            const size_t binaryLength = Word(at);
            if (Word(at + 4) != kBinaryChunk || at + kChunkHeader + binaryLength > length)
                throw std::runtime_error("its binary chunk is cut short");
            chunk = {bytes.Data() + at + kChunkHeader, binaryLength};
        }
        // The file's one buffer is the binary chunk, which may be padded beyond it.
        if (json["buffers"].Size() > 0) {
            const int64_t bufferLength = Entry("buffers", 0)["byteLength"].Int64(-1);
            if (bufferLength < 0 || static_cast<uint64_t>(bufferLength) > chunk.size())
                throw std::runtime_error("its buffer is larger than its binary chunk");
            binary = chunk.first(bufferLength);
        }
    }

    /// The entry `index` of the file's list `name`.
    const Json& Entry(std::string_view name, int64_t index) const { return At(json[name], index); }
    // Callers read a missing index as -1, so an absent reference and one past the end both fail
    // here.
    static const Json& At(const Json& list, int64_t index) {
        if (index < 0 || static_cast<uint64_t>(index) >= list.Size())
            throw std::runtime_error("an index is out of range");
        return list[index];
    }

    /// The values of an accessor, which are laid out one after another in its buffer view.
    template <class T>
    std::vector<T> List(int64_t accessorIndex) const {
        const Json& accessor = Entry("accessors", accessorIndex);
        const Json& view = Entry("bufferViews", accessor["bufferView"].Int64(-1));
        constexpr std::pair<std::string_view, int> kLayout = LayoutOf<T>();
        // The bytes are copied without conversion, so the declared type must match T exactly.
        if (accessor["type"].String() != kLayout.first || accessor["componentType"].Int64(-1) != kLayout.second)
            throw std::runtime_error("a list holds values of another type");
        const int64_t count = accessor["count"].Int64(-1), offset = view["byteOffset"].Int64(0);
        // Comparing the count with the buffer's size first keeps the multiplications below from
        // overflowing. The view must be exactly as long as the list, 36 bytes for three Vec3, so
        // interleaved or shared views are turned down.
        if (view["buffer"].Int64(-1) != 0 || count < 0 || offset < 0 || static_cast<uint64_t>(count) > binary.size() ||
            static_cast<int64_t>(count * sizeof(T)) != view["byteLength"].Int64(-1) ||
            static_cast<uint64_t>(offset) + count * sizeof(T) > binary.size())
            throw std::runtime_error("a list does not fit its buffer");
        std::vector<T> values(count);
        // Copied bytewise because nothing here ensures that the offset is aligned for T.
        std::memcpy(static_cast<void*>(values.data()), binary.data() + offset, count * sizeof(T));
        return values;
    }

    Json json;

private:
    uint32_t Word(size_t at) const {
        uint32_t word = 0;
        std::memcpy(&word, bytes.Data() + at, sizeof word);
        return word;  // Little-endian, as glTF is and as the machines that the game runs on are.
    }

    const MappedFile bytes;
    // Points into the mapping held by `bytes`, so it lasts only as long as this object. The
    // vectors from List are copies and may outlive it.
    std::span<const unsigned char> binary;
};

// Appends the values to the file's one buffer, gives them a view and an accessor of their own, and
// returns the accessor's index. A list of three Vec2 added after 36 bytes gets offset 36 and
// length 24. The buffer must exist already. The element types written here are whole multiples of
// four bytes, so offsets keep the alignment that glTF asks for.
template <class T>
int WriteList(gltf::Model& file, const std::vector<T>& values, int type,
              int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<unsigned char>& bytes = file.buffers[0].data;
    gltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    // Taken before the buffer grows, as this is where the new bytes begin.
    view.byteOffset = bytes.size();
    view.byteLength = values.size() * sizeof(T);
    bytes.resize(bytes.size() + view.byteLength);
    // glm's types are plain floats; only the zeroing constructor that the build asks for makes them non-trivial.
    // NOLINTNEXTLINE(bugprone-undefined-memory-manipulation)
    std::memcpy(bytes.data() + view.byteOffset, values.data(), view.byteLength);
    gltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = component;
    // Colour bytes stand for 0..1, while joint bytes are plain indices.
    accessor.normalized = std::is_same_v<T, Color32>;
    accessor.count = values.size();
    return static_cast<int>(file.accessors.size()) - 1;
}

void WriteMesh(gltf::Model& file, const MeshData& mesh) {
    gltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    const auto attribute = [&](const char* name, const auto& values, int type,
                               int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // An empty list leaves its attribute out, and ReadMesh turns that back into an empty list.
        if (!values.empty()) primitive.attributes[name] = WriteList(file, values, type, component);
    };
    attribute("POSITION", Converted(mesh.positions), TINYGLTF_TYPE_VEC3);
    // glTF requires the extent of positions. This must directly follow POSITION, while the last
    // accessor is still that one; a box that is not empty proves it was written. Mirroring swaps
    // the x limits: 1..3 becomes -3..-1.
    if (const Bounds box = mesh.ComputeBounds(); !box.Empty()) {
        file.accessors.back().minValues = {-box.max.x, box.min.y, box.min.z};
        file.accessors.back().maxValues = {-box.min.x, box.max.y, box.max.z};
    }
    attribute("NORMAL", Converted(mesh.normals), TINYGLTF_TYPE_VEC3);
    attribute("TEXCOORD_0", Converted(mesh.uv), TINYGLTF_TYPE_VEC2);
    attribute("TEXCOORD_1", Converted(mesh.uv2), TINYGLTF_TYPE_VEC2);
    attribute("COLOR_0", mesh.colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    std::vector<Joints> joints;
    std::vector<Vec4> weights;
    for (const BoneWeights& it : mesh.boneWeights) joints.push_back(it.joints), weights.push_back(it.weights);
    attribute("JOINTS_0", joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    attribute("WEIGHTS_0", weights, TINYGLTF_TYPE_VEC4);

    gltf::Mesh& written = file.meshes.emplace_back();
    written.name = mesh.name;
    // Each slot becomes a primitive with its own indices, while the copied attributes refer to the
    // same vertex lists, so vertices are stored once. A mesh without submeshes writes one
    // primitive and comes back with one submesh that covers everything.
    for (size_t slot = 0; slot < mesh.SlotCount(); ++slot) {
        const auto first = mesh.indices.begin() + mesh.Slot(slot).firstIndex;
        primitive.indices = WriteList(file, Converted(std::vector(first, first + mesh.Slot(slot).indexCount)),
                                      TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        written.primitives.push_back(primitive);
    }
}

MeshData ReadMesh(const GlbFile& file, const Json& source) {
    const Json& primitives = source["primitives"];
    // The first primitive speaks for all of them, since WriteMesh gives them the same attributes.
    // A mesh without primitives throws here.
    const Json& attributes = GlbFile::At(primitives, 0)["attributes"];
    MeshData mesh{.name = source["name"].String()};
    // The second argument only tells the lambda which T to read.
    const auto attribute = [&]<class T>(const char* name, T) {
        std::vector<T> values = attributes.Has(name) ? file.List<T>(attributes[name].Int64(-1)) : std::vector<T>();
        if (!values.empty() && !mesh.positions.empty() && values.size() != mesh.positions.size())
            throw std::runtime_error("vertex lists differ in length");
        return values;
    };
    // Positions come first because the lambda measures the later lists against them.
    mesh.positions = Converted(attribute("POSITION", Vec3()));
    mesh.normals = Converted(attribute("NORMAL", Vec3()));
    mesh.uv = Converted(attribute("TEXCOORD_0", Vec2()));
    mesh.uv2 = Converted(attribute("TEXCOORD_1", Vec2()));
    mesh.colors = attribute("COLOR_0", Color32());
    const std::vector<Vec4> weights = attribute("WEIGHTS_0", Vec4());
    const std::vector<Joints> joints = attribute("JOINTS_0", Joints());
    // Lists that a mesh may keep for its life are made to measure: grown as they are filled, they would hold up to
    // twice what they need.
    mesh.boneWeights.reserve(joints.size());
    // The size before the push is the index of the vertex being added. If there are fewer weights
    // than joints, `at` throws and the whole model is refused.
    for (const Joints& each : joints) mesh.boneWeights.push_back({each, weights.at(mesh.boneWeights.size())});
    size_t indexCount = 0;
    // Adds up the counts beforehand so that the indices are allocated once. A primitive without
    // indices counts as 0 here and throws in the next loop.
    for (const Json& primitive : primitives)
        indexCount +=
            primitive.Has("indices") ? file.Entry("accessors", primitive["indices"].Int64(-1))["count"].Int64() : 0;
    mesh.indices.reserve(indexCount);
    for (const Json& primitive : primitives) {
        const std::vector<uint32_t> indices = Converted(file.List<uint32_t>(primitive["indices"].Int64(-1)));
        if (!indices.empty() && std::ranges::max(indices) >= mesh.positions.size())
            throw std::runtime_error("an index has no vertex");
        // Recorded before the indices are appended, so the current size is where this run starts.
        // Primitives of 6 and 3 indices give {0, 6} and {6, 3}.
        mesh.subMeshes.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size())});
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    }
    return mesh;
}

void WriteMaterial(gltf::Model& file, const MaterialData& material) {
    gltf::Material& written = file.materials.emplace_back();
    written.name = material.name;
    // The base colour is there for other glTF readers; ReadMaterial takes its colours from the
    // extras alone.
    const Color color = material.colors.contains("_Color") ? material.colors.at("_Color") : kWhite;
    written.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
    written.pbrMetallicRoughness.metallicFactor = 0;
    written.extras = ToExtras(Json::Object({{"shader", material.shader},
                                            {"colors", TableToJson(material.colors)},
                                            {"floats", TableToJson(material.floats)},
                                            {"textures", TableToJson(material.textures)}}));
}

MaterialData ReadMaterial(const Json& source) {
    const Json extras = FromExtras(source["extras"]);
    // Without extras the material gets the shader "Lit" and empty tables.
    MaterialData material{source["name"].String(), extras["shader"].String("Lit")};
    TableFromJson(extras["colors"], material.colors);
    TableFromJson(extras["floats"], material.floats);
    TableFromJson(extras["textures"], material.textures);
    return material;
}

// Links the node to its parent, or to the scene when the parent is negative, by the index it is
// about to receive. So the link comes before the node is added, and a parent must stand earlier in
// the model's list than its children.
void WriteNode(gltf::Model& file, const ModelNode& node) {
    (node.parent < 0 ? file.scenes[0].nodes : file.nodes[node.parent].children)
        .push_back(static_cast<int>(file.nodes.size()));
    gltf::Node& written = file.nodes.emplace_back();
    const Vec3 position = Converted(node.position);
    const Quat rotation = Converted(node.rotation);
    written.name = node.name;
    written.translation = {position.x, position.y, position.z};
    written.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    // Scale needs no conversion: the mirror is applied twice along x and cancels out.
    written.scale = {node.scale.x, node.scale.y, node.scale.z};
    written.mesh = node.mesh;
    written.skin = node.skin;
    // glTF nodes list their children, not their parent, so the parent's index travels here and
    // ReadNode need not search for it.
    written.extras = ToExtras(
        Json::Object({{"parent", node.parent}, {"materials", ToJson(node.materials)}, {"extras", node.extras}}));
    // glTF keeps materials on a mesh's primitives rather than on nodes. When nodes share a mesh
    // the last one written sets them there, but ReadNode restores each node's own list from the
    // extras. A node with materials needs a mesh with at least as many slots.
    for (size_t slot = 0; slot < node.materials.size(); ++slot)
        file.meshes[node.mesh].primitives.at(slot).material = node.materials[slot];
}

ModelNode ReadNode(const Json& source) {
    const Json extras = FromExtras(source["extras"]);
    // glTF allows a node to leave out parts of its pose or to give a matrix, but here all three
    // lists must be present in full, as WriteNode writes them.
    const auto numbers = [&](const char* name, size_t count) -> const Json& {
        const Json& list = source[name];
        if (list.Size() < count || !std::ranges::all_of(list, &Json::IsNumber))
            throw std::runtime_error("a node's pose is not whole");
        return list;
    };
    const Json &translation = numbers("translation", 3), &rotation = numbers("rotation", 4),
               &scale = numbers("scale", 3);
    const auto vector = [](const Json& it) { return Vec3(it[0].Double(), it[1].Double(), it[2].Double()); };
    // The file stores a rotation as x, y, z, w, while the constructor wants w first. A node whose
    // extras name no parent becomes a root, with -1.
    ModelNode node{source["name"].String(),
                   extras["parent"].Int(-1),
                   Converted(vector(translation)),
                   Converted(Quat(static_cast<float>(rotation[3].Double()), vector(rotation))),
                   vector(scale),
                   source["mesh"].Int(-1),
                   {},
                   source["skin"].Int(-1),
                   extras["extras"]};
    ReadJson(extras["materials"], node.materials);
    return node;
}

void WriteClip(gltf::Model& file, const ClipData& clip) {
    gltf::Animation& written = file.animations.emplace_back();
    written.name = clip.name;
    Json events = Json::Array();
    for (const ClipEvent& event : clip.events) events.Add(Json::Array({event.time, event.name}));
    written.extras = ToExtras(Json::Object({{"length", clip.length}, {"loop", clip.loop}, {"events", events}}));
    for (const ClipTrack& track : clip.tracks) {
        // One list of times serves all of a track's channels: a track with positions and rotations
        // writes two channels and two samplers that share this accessor.
        const int times = WriteList(file, track.times, TINYGLTF_TYPE_SCALAR);
        // glTF requires the range of a sampler's input. It must be set before a channel adds
        // another accessor; the first and last keys give it, so a track needs at least one key and
        // ascending times.
        file.accessors.back().minValues = {track.times.front()};
        file.accessors.back().maxValues = {track.times.back()};
        const auto channel = [&](const char* path, const auto& values, int type) {
            if (values.empty()) return;
            gltf::AnimationChannel& added = written.channels.emplace_back();
            // Taken before the sampler is added, so the size is the index that it will get.
            added.sampler = static_cast<int>(written.samplers.size());
            added.target_node = track.node;
            added.target_path = path;
            written.samplers.emplace_back().input = times;
            written.samplers.back().output = WriteList(file, values, type);
        };
        channel("translation", Converted(track.positions), TINYGLTF_TYPE_VEC3);
        channel("rotation", Converted(track.rotations), TINYGLTF_TYPE_VEC4);
        channel("scale", track.scales, TINYGLTF_TYPE_VEC3);
    }
}

ClipData ReadClip(const GlbFile& file, const Json& source) {
    const Json extras = FromExtras(source["extras"]);
    ClipData clip{source["name"].String(), extras["length"].Float(), extras["loop"].Bool()};
    for (const Json& event : extras["events"]) clip.events.push_back({event[0].Float(), event[1].String()});
    for (const Json& channel : source["channels"]) {
        const Json& sampler = GlbFile::At(source["samplers"], channel["sampler"].Int64(-1));
        const int node = channel["target"]["node"].Int(-1);
        // Consecutive channels of one node are gathered into one track, which relies on WriteClip
        // writing them side by side: channels for nodes 3, 3, 5 make two tracks. The times are
        // read from the first channel of each track.
        if (clip.tracks.empty() || clip.tracks.back().node != node) {
            std::vector<float> times = file.List<float>(sampler["input"].Int64(-1));
            // Compared before the push, while the last track is still the previous one and `times`
            // has not been moved away.
            const bool asBefore = !clip.tracks.empty() && clip.tracks.back().times == times;
            clip.tracks.push_back({node, std::move(times)});
            clip.tracks.back().timesAsBefore = asBefore;
        }
        ClipTrack& track = clip.tracks.back();
        const std::string& path = channel["target"]["path"].String();
        const int64_t output = sampler["output"].Int64(-1);
        // Channels with another path, such as morph weights, add no keys.
        if (path == "translation") track.positions = Converted(file.List<Vec3>(output));
        if (path == "rotation") track.rotations = Converted(file.List<Quat>(output));
        if (path == "scale") track.scales = file.List<Vec3>(output);
    }
    return clip;
}

}  // namespace

bool WriteModel(const Path& path, const ModelData& model) {
    gltf::Model file;
    file.asset.version = "2.0";
    // WriteList appends to buffer 0 and WriteNode adds roots to scene 0, so both must exist before
    // anything else is written.
    file.buffers.emplace_back();
    file.scenes.emplace_back().extras = ToExtras(model.extras);
    file.defaultScene = 0;
    // Meshes go before nodes because WriteNode sets materials on primitives that are already
    // there.
    for (const MeshData& mesh : model.meshes) WriteMesh(file, mesh);
    for (const MaterialData& material : model.materials) WriteMaterial(file, material);
    for (const ModelNode& node : model.nodes) WriteNode(file, node);
    for (const ClipData& clip : model.clips) WriteClip(file, clip);
    for (const SkinData& skin : model.skins) {
        file.skins.emplace_back().joints = skin.joints;
        file.skins.back().inverseBindMatrices = WriteList(file, Converted(skin.inverseBind), TINYGLTF_TYPE_MAT4);
    }
    std::ostringstream bytes;
    // The two flags ask for compact JSON and the binary container. The file is composed in memory
    // first, so if that fails, WriteFile is not called.
    if (gltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true) && WriteFile(path, bytes.view()))
        return true;
    Log::Error("Cannot write the model {}", path.string());
    return false;
}

// The try block spans the whole function, so a standard exception from any reader discards the
// half-built model and returns nothing. The mapping ends with `file`, which the model does not
// depend on because its lists are copies.
std::optional<ModelData> ReadModel(const Path& path) try {
    const GlbFile file(path);
    // The model's own extras sit on the first scene, so a file without a scene is refused.
    ModelData model{.extras = FromExtras(file.Entry("scenes", 0)["extras"])};
    for (const Json& mesh : file.json["meshes"]) model.meshes.push_back(ReadMesh(file, mesh));
    for (const Json& material : file.json["materials"]) model.materials.push_back(ReadMaterial(material));
    for (const Json& node : file.json["nodes"]) model.nodes.push_back(ReadNode(node));
    for (const Json& clip : file.json["animations"]) model.clips.push_back(ReadClip(file, clip));
    for (const Json& skin : file.json["skins"]) {
        SkinData& read = model.skins.emplace_back();
        ReadJson(skin["joints"], read.joints);
        read.inverseBind = Converted(file.List<Mat4>(skin["inverseBindMatrices"].Int64(-1)));
    }
    return model;
} catch (const std::exception& error) {
    Log::Error("Cannot read the model {}: {}", path.string(), error.what());
    return std::nullopt;
}

}  // namespace ct
