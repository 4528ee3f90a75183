#include "platform/core/ModelData.h"

#include <tiny_gltf.h>

#include "platform/core/Fields.h"
#include "platform/core/Log.h"

// glTF is right-handed and counts v from the top. Every conversion below is its own inverse, so that writing and
// reading share them. What glTF has no place for travels in "extras", as JSON text.
namespace ct {
namespace {

namespace gltf = tinygltf;

Vec3 Converted(Vec3 v) { return {-v.x, v.y, v.z}; }
Vec2 Converted(Vec2 uv) { return {uv.x, 1.f - uv.y}; }
Quat Converted(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
Mat4 Converted(const Mat4& m) { return Compose({}, {}, {-1, 1, 1}) * m * Compose({}, {}, {-1, 1, 1}); }

template <class T>
std::vector<T> Converted(std::vector<T> values) {
    for (T& value : values) value = Converted(value);
    return values;
}

std::vector<uint32_t> Converted(std::vector<uint32_t> indices) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

gltf::Value ToExtras(const Json& json) {
    return gltf::Value(gltf::Value::Object{{"crosstown", gltf::Value(json.Dump())}});
}
Json FromExtras(const gltf::Value& extras) {
    return extras.Has("crosstown") ? Json::Parse(extras.Get("crosstown").Get<std::string>()).value_or(Json()) : Json();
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

template <class T>
int WriteList(gltf::Model& file, const std::vector<T>& values, int type,
              int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<unsigned char>& bytes = file.buffers[0].data;
    gltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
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
    accessor.normalized = std::is_same_v<T, Color32>;
    accessor.count = values.size();
    return static_cast<int>(file.accessors.size()) - 1;
}

template <class T>
std::vector<T> ReadList(const gltf::Model& file, int accessorIndex) {
    const gltf::Accessor& accessor = file.accessors.at(accessorIndex);
    const gltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    if (accessor.count * sizeof(T) != view.byteLength || view.byteOffset + view.byteLength > bytes.size())
        throw std::runtime_error("a list does not fit its buffer");
    std::vector<T> values(accessor.count);
    std::memcpy(static_cast<void*>(values.data()), bytes.data() + view.byteOffset, view.byteLength);
    return values;
}

using Joints = std::array<uint8_t, 4>;

void WriteMesh(gltf::Model& file, const MeshData& mesh) {
    gltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    const auto attribute = [&](const char* name, const auto& values, int type,
                               int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        if (!values.empty()) primitive.attributes[name] = WriteList(file, values, type, component);
    };
    attribute("POSITION", Converted(mesh.positions), TINYGLTF_TYPE_VEC3);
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
    for (size_t slot = 0; slot < mesh.SlotCount(); ++slot) {
        const auto first = mesh.indices.begin() + mesh.Slot(slot).firstIndex;
        primitive.indices = WriteList(file, Converted(std::vector(first, first + mesh.Slot(slot).indexCount)),
                                      TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        written.primitives.push_back(primitive);
    }
}

MeshData ReadMesh(const gltf::Model& file, const gltf::Mesh& source) {
    const auto& attributes = source.primitives.at(0).attributes;
    MeshData mesh{.name = source.name};
    const auto attribute = [&]<class T>(const char* name, T) {
        std::vector<T> values = attributes.contains(name) ? ReadList<T>(file, attributes.at(name)) : std::vector<T>();
        if (!values.empty() && !mesh.positions.empty() && values.size() != mesh.positions.size())
            throw std::runtime_error("vertex lists differ in length");
        return values;
    };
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
    for (const Joints& each : joints) mesh.boneWeights.push_back({each, weights.at(mesh.boneWeights.size())});
    size_t indexCount = 0;
    for (const gltf::Primitive& primitive : source.primitives)
        indexCount += primitive.indices >= 0 ? file.accessors.at(primitive.indices).count : 0;
    mesh.indices.reserve(indexCount);
    for (const gltf::Primitive& primitive : source.primitives) {
        const std::vector<uint32_t> indices = Converted(ReadList<uint32_t>(file, primitive.indices));
        if (!indices.empty() && std::ranges::max(indices) >= mesh.positions.size())
            throw std::runtime_error("an index has no vertex");
        mesh.subMeshes.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size())});
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    }
    return mesh;
}

void WriteMaterial(gltf::Model& file, const MaterialData& material) {
    gltf::Material& written = file.materials.emplace_back();
    written.name = material.name;
    const Color color = material.colors.contains("_Color") ? material.colors.at("_Color") : kWhite;
    written.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
    written.pbrMetallicRoughness.metallicFactor = 0;
    written.extras = ToExtras(Json::Object({{"shader", material.shader},
                                            {"colors", TableToJson(material.colors)},
                                            {"floats", TableToJson(material.floats)},
                                            {"textures", TableToJson(material.textures)}}));
}

MaterialData ReadMaterial(const gltf::Material& source) {
    const Json extras = FromExtras(source.extras);
    MaterialData material{source.name, extras["shader"].String("Lit")};
    TableFromJson(extras["colors"], material.colors);
    TableFromJson(extras["floats"], material.floats);
    TableFromJson(extras["textures"], material.textures);
    return material;
}

void WriteNode(gltf::Model& file, const ModelNode& node) {
    (node.parent < 0 ? file.scenes[0].nodes : file.nodes[node.parent].children)
        .push_back(static_cast<int>(file.nodes.size()));
    gltf::Node& written = file.nodes.emplace_back();
    const Vec3 position = Converted(node.position);
    const Quat rotation = Converted(node.rotation);
    written.name = node.name;
    written.translation = {position.x, position.y, position.z};
    written.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    written.scale = {node.scale.x, node.scale.y, node.scale.z};
    written.mesh = node.mesh;
    written.skin = node.skin;
    written.extras = ToExtras(
        Json::Object({{"parent", node.parent}, {"materials", ToJson(node.materials)}, {"extras", node.extras}}));
    for (size_t slot = 0; slot < node.materials.size(); ++slot)
        file.meshes[node.mesh].primitives.at(slot).material = node.materials[slot];
}

ModelNode ReadNode(const gltf::Node& source) {
    const Json extras = FromExtras(source.extras);
    const auto vector = [](const std::vector<double>& it) { return Vec3(it.at(0), it.at(1), it.at(2)); };
    ModelNode node{source.name,
                   extras["parent"].Int(-1),
                   Converted(vector(source.translation)),
                   Converted(Quat(static_cast<float>(source.rotation.at(3)), vector(source.rotation))),
                   vector(source.scale),
                   source.mesh,
                   {},
                   source.skin,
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
        const int times = WriteList(file, track.times, TINYGLTF_TYPE_SCALAR);
        file.accessors.back().minValues = {track.times.front()};
        file.accessors.back().maxValues = {track.times.back()};
        const auto channel = [&](const char* path, const auto& values, int type) {
            if (values.empty()) return;
            gltf::AnimationChannel& added = written.channels.emplace_back();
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

ClipData ReadClip(const gltf::Model& file, const gltf::Animation& source) {
    const Json extras = FromExtras(source.extras);
    ClipData clip{source.name, extras["length"].Float(), extras["loop"].Bool()};
    for (const Json& event : extras["events"]) clip.events.push_back({event[0].Float(), event[1].String()});
    for (const gltf::AnimationChannel& channel : source.channels) {
        const gltf::AnimationSampler& sampler = source.samplers.at(channel.sampler);
        if (clip.tracks.empty() || clip.tracks.back().node != channel.target_node) {
            std::vector<float> times = ReadList<float>(file, sampler.input);
            const bool asBefore = !clip.tracks.empty() && clip.tracks.back().times == times;
            clip.tracks.push_back({channel.target_node, std::move(times)});
            clip.tracks.back().timesAsBefore = asBefore;
        }
        ClipTrack& track = clip.tracks.back();
        if (channel.target_path == "translation") track.positions = Converted(ReadList<Vec3>(file, sampler.output));
        if (channel.target_path == "rotation") track.rotations = Converted(ReadList<Quat>(file, sampler.output));
        if (channel.target_path == "scale") track.scales = ReadList<Vec3>(file, sampler.output);
    }
    return clip;
}

/// The file as tinygltf holds it. Its bytes are let go of before the meshes are made: tinygltf has copied what it
/// wants of them, and the map's three copies would be 60 MB at once.
gltf::Model ReadGltf(const Path& path) {
    const MappedFile bytes(path);
    if (!bytes) throw std::runtime_error("the file cannot be read");
    gltf::Model file;
    std::string error, warning;
    if (!gltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, bytes.Data(), bytes.Size()))
        throw std::runtime_error(error);
    return file;
}

}  // namespace

bool WriteModel(const Path& path, const ModelData& model) {
    gltf::Model file;
    file.asset.version = "2.0";
    file.buffers.emplace_back();
    file.scenes.emplace_back().extras = ToExtras(model.extras);
    file.defaultScene = 0;
    for (const MeshData& mesh : model.meshes) WriteMesh(file, mesh);
    for (const MaterialData& material : model.materials) WriteMaterial(file, material);
    for (const ModelNode& node : model.nodes) WriteNode(file, node);
    for (const ClipData& clip : model.clips) WriteClip(file, clip);
    for (const SkinData& skin : model.skins) {
        file.skins.emplace_back().joints = skin.joints;
        file.skins.back().inverseBindMatrices = WriteList(file, Converted(skin.inverseBind), TINYGLTF_TYPE_MAT4);
    }
    std::ostringstream bytes;
    if (gltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true) && WriteFile(path, bytes.view()))
        return true;
    Log::Error("Cannot write the model {}", path.string());
    return false;
}

std::optional<ModelData> ReadModel(const Path& path) try {
    const gltf::Model file = ReadGltf(path);
    ModelData model{.extras = FromExtras(file.scenes.at(0).extras)};
    for (const gltf::Mesh& mesh : file.meshes) model.meshes.push_back(ReadMesh(file, mesh));
    for (const gltf::Material& material : file.materials) model.materials.push_back(ReadMaterial(material));
    for (const gltf::Node& node : file.nodes) model.nodes.push_back(ReadNode(node));
    for (const gltf::Animation& clip : file.animations) model.clips.push_back(ReadClip(file, clip));
    for (const gltf::Skin& skin : file.skins)
        model.skins.push_back({skin.joints, Converted(ReadList<Mat4>(file, skin.inverseBindMatrices))});
    return model;
} catch (const std::exception& error) {
    Log::Error("Cannot read the model {}: {}", path.string(), error.what());
    return std::nullopt;
}

}  // namespace ct
