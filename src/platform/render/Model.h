#pragma once

#include "platform/core/ModelData.h"
#include "platform/render/Renderer.h"

namespace ct {

/// A model file, loaded. What is made from it shares its meshes and materials.
class Model : public Asset {
public:
    /// "Models/<path>.glb", read once and shared while it is in use. Null when there is none.
    static std::shared_ptr<Model> Load(std::string_view path);
    /// As Load, but a missing one is an error that names it.
    static std::shared_ptr<Model> Require(std::string_view path);
    static std::shared_ptr<Model> Restore(const Json& description);
    /// Starts reading "Models/<path>.glb" on another thread, for a Load before the next scene has been built, which
    /// then waits only for what is left of the reading. Nothing is read twice: not a model that is loaded already.
    static void ReadAhead(std::string_view path);

    /// Makes an object below `parent` for each node, with a MeshRenderer or SkinnedRenderer where it has a mesh.
    /// Returns them in the order of the nodes.
    std::vector<Ref<SceneObject>> AddTo(SceneObject& parent) const;
    std::shared_ptr<Mesh> FindMesh(std::string_view name) const;
    std::shared_ptr<Material> FindMaterial(std::string_view name) const;
    /// A mesh or material by its own resource path, which is its model's, "#" and its index.
    template <class T>
    static std::shared_ptr<T> FindPart(const std::string& path, std::vector<std::shared_ptr<T>> Model::*list) {
        const std::shared_ptr<Model> model = Load(path.substr(0, path.find('#')));
        const size_t index = std::strtoul(path.c_str() + path.find('#') + 1, nullptr, 10);
        return model && index < (*model.*list).size() ? (*model.*list)[index] : nullptr;
    }

    ModelData data;  ///< Without its meshes, which have moved to `meshes`.
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace ct
