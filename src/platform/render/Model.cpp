#include "platform/render/Model.h"

#include "platform/scene/AssetCache.h"

namespace ct {
namespace {

AssetCache<Model>& Models() {
    static AssetCache<Model> models;
    return models;
}

/// The models that the next scene will want first.
ReadingAhead<ModelData>& ModelsAhead() {
    static ReadingAhead<ModelData> models;
    return models;
}

/// The meshes made from each model file, while anything draws them. A model that nothing holds but what was made from
/// it, as with each parked car and each marker, is read again by the next that wants it, which then shares them rather
/// than sending the device another copy.
std::map<std::string, std::vector<std::weak_ptr<Mesh>>, std::less<>>& MadeMeshes() {
    static std::map<std::string, std::vector<std::weak_ptr<Mesh>>, std::less<>> made;
    return made;
}

/// The mesh of `path` numbered `index`, as another reading of the file made it, or else one made of `read`.
std::shared_ptr<Mesh> MeshOf(std::string_view path, size_t index, MeshData read) {
    const auto before = MadeMeshes().find(path);
    std::shared_ptr<Mesh> alive =
        before != MadeMeshes().end() && index < before->second.size() ? before->second[index].lock() : nullptr;
    // One that was changed since is no longer the file's, and says so; one that has let go of its vertices would not
    // give them to whoever reads the model for them.
    if (alive && alive->resourcePath == Format("{}#{}", path, index) &&
        alive->Data().positions.size() == read.positions.size())
        return alive;
    return Mesh::Create(std::move(read));
}

}  // namespace

std::shared_ptr<Model> Model::Load(std::string_view path) {
    return Models().Load("Models", path, ".glb", [&](const Path& file) -> std::shared_ptr<Model> {
        std::optional<ModelData> data = ModelsAhead().Take(path);
        if (!data) data = ReadModel(file);
        if (!data) return nullptr;
        auto made = std::make_shared<Model>();
        const auto add = [&](auto& list, auto part) {
            part->resourcePath = Format("{}#{}", path, list.size());
            list.push_back(std::move(part));
        };
        for (MeshData& mesh : std::exchange(data->meshes, {}))
            add(made->meshes, MeshOf(path, made->meshes.size(), std::move(mesh)));
        for (const MaterialData& material : data->materials) add(made->materials, Material::Create(material));
        made->data = std::move(*data);
        std::erase_if(MadeMeshes(), [](const auto& entry) {
            return std::ranges::all_of(entry.second, &std::weak_ptr<Mesh>::expired);
        });
        MadeMeshes()[std::string(path)] = {made->meshes.begin(), made->meshes.end()};
        return made;
    });
}

void Model::ReadAhead(std::string_view path) {
    if (Models().Held(path)) return;
    const std::optional<Path> file = Resources::File(Format("Models/{}.glb", path));
    if (!file) return;  // Load says what is missing.
    ModelsAhead().Start(path, [file = *file] { return ReadModel(file); });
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
