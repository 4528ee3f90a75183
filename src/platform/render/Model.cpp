#include "platform/render/Model.h"

#include "platform/core/Background.h"
#include "platform/scene/AssetCache.h"
#include "platform/scene/Scenes.h"

namespace ct {
namespace {

/// A model file that another thread reads for a scene soon to be built.
struct ReadingAhead {
    std::string path;
    std::future<std::optional<ModelData>> data;
};

/// Held by the scenes until the next one has been built, and by nothing else.
std::vector<std::weak_ptr<ReadingAhead>> readingAhead;
/// Those loaded, so as not to read one ahead that is.
std::map<std::string, std::weak_ptr<Model>, std::less<>> held;

/// The reading of `path` that the scenes still hold, if any.
std::shared_ptr<ReadingAhead> FindReadingAhead(std::string_view path) {
    std::erase_if(readingAhead, [](const std::weak_ptr<ReadingAhead>& it) { return it.expired(); });
    for (const std::weak_ptr<ReadingAhead>& entry : readingAhead) {
        if (std::shared_ptr<ReadingAhead> reading = entry.lock(); reading->path == path) return reading;
    }
    return nullptr;
}

/// What was read ahead of `path`; nothing when it was not, or when it could not be read, which the caller then reads
/// again itself, so that the error is logged where it is heard.
std::optional<ModelData> TakeReadAhead(std::string_view path) {
    const std::shared_ptr<ReadingAhead> reading = FindReadingAhead(path);
    return reading && reading->data.valid() ? reading->data.get() : std::nullopt;
}

}  // namespace

std::shared_ptr<Model> Model::Load(std::string_view path) {
    std::shared_ptr<Model> model =
        LoadShared<Model>("Models", path, ".glb", [&](const Path& file) -> std::shared_ptr<Model> {
            std::optional<ModelData> data = TakeReadAhead(path);
            if (!data) data = ReadModel(file);
            if (!data) return nullptr;
            auto made = std::make_shared<Model>();
            const auto add = [&](auto& list, auto part) {
                part->resourcePath = Format("{}#{}", path, list.size());
                list.push_back(std::move(part));
            };
            for (MeshData& mesh : std::exchange(data->meshes, {})) add(made->meshes, Mesh::Create(std::move(mesh)));
            for (const MaterialData& material : data->materials) add(made->materials, Material::Create(material));
            made->data = std::move(*data);
            return made;
        });
    if (const auto found = held.find(path); model && found != held.end()) {
        found->second = model;
    } else if (model) {
        held.emplace(path, model);
    }
    return model;
}

void Model::ReadAhead(std::string_view path) {
    if (const auto found = held.find(path); found != held.end() && !found->second.expired()) return;
    if (FindReadingAhead(path)) return;
    const std::optional<Path> file = Resources::File(Format("Models/{}.glb", path));
    if (!file) return;  // Load says what is missing.
    auto reading = std::make_shared<ReadingAhead>(ReadingAhead{
        std::string(path), Background::Run<std::optional<ModelData>>([file = *file] { return ReadModel(file); })});
    readingAhead.push_back(reading);
    Scenes::KeepForNextScene(std::move(reading));
}

std::shared_ptr<Model> Model::Require(std::string_view path) {
    std::shared_ptr<Model> model = Load(path);
    if (!model) throw TracedError(Format("There is no model \"{}\"", path));
    return model;
}

std::shared_ptr<Model> Model::Restore(const Json& description) { return Load(description.String()); }

std::vector<Ref<SceneObject>> Model::AddTo(SceneObject& parent) const {
    std::vector<Ref<SceneObject>> objects;
    for (const ModelNode& node : data.nodes) {
        SceneObject& object =
            (node.parent < 0 ? parent : *objects.at(node.parent)).AddChild(node.name, node.position, node.rotation);
        object.SetLocalScale(node.scale);
        objects.emplace_back(object);
    }
    for (size_t i = 0; i < data.nodes.size(); ++i) {
        const ModelNode& node = data.nodes[i];
        if (node.mesh < 0) continue;
        MeshRenderer& renderer = node.skin < 0 ? objects[i]->Add<MeshRenderer>() : objects[i]->Add<SkinnedRenderer>();
        renderer.mesh = meshes.at(node.mesh);
        for (const int material : node.materials) renderer.materials.push_back(materials.at(material));
        if (node.skin < 0) continue;
        auto& skinned = static_cast<SkinnedRenderer&>(renderer);
        skinned.inverseBind = data.skins.at(node.skin).inverseBind;
        for (const int joint : data.skins[node.skin].joints) skinned.bones.push_back(objects.at(joint));
    }
    return objects;
}

std::shared_ptr<Mesh> Model::FindMesh(std::string_view name) const {
    const auto found = std::ranges::find_if(meshes, [&](const auto& mesh) { return mesh->Data().name == name; });
    return found == meshes.end() ? nullptr : *found;
}

std::shared_ptr<Material> Model::FindMaterial(std::string_view name) const {
    const auto found = std::ranges::find_if(materials, [&](const auto& material) { return material->name == name; });
    return found == materials.end() ? nullptr : *found;
}

}  // namespace ct
