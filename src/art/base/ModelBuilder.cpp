/*
 * Builds a ModelData node by node, turning poses given in model space into ones relative to the
 * parent. Add makes its node through Node and hangs a mesh on it; AddSkinned goes through Add and
 * then attaches a skin. Parents and joints are indices into the nodes, so they have to be added
 * first.
 */
#include "art/base/ModelBuilder.h"

namespace ct::art {

Mat4 ModelBuilder::ToModelSpace(int index) const {
    if (index == kRoot) return {};
    const ModelNode& node = model.nodes[index];
    return ToModelSpace(node.parent) * Compose(node.position, node.rotation, node.scale);
}

int ModelBuilder::Node(std::string name, Vec3 position, int parent, Quat rotation) {
    // With an unturned parent at x = 5, a node wanted at x = 7 is stored at x = 2.
    const Mat4 local = glm::inverse(ToModelSpace(parent)) * Compose(position, rotation);
    model.nodes.push_back({std::move(name), parent, Vec3(local[3]), glm::quat_cast(local)});
    return static_cast<int>(model.nodes.size()) - 1;
}

int ModelBuilder::Add(std::string name, Shape shape, Vec3 pivot, int parent, Quat rotation) {
    const int index = Node(name, pivot, parent, rotation);
    if (shape.faces.empty()) return index;
    ModelNode& node = model.nodes[index];
    node.mesh = static_cast<int>(model.meshes.size());
    // Moves the pivot to the origin, because the node's own pose will carry the mesh back to its
    // place.
    model.meshes.push_back(shape.Transform(glm::inverse(Compose(pivot, rotation))).ToMesh(std::move(name)));
    for (const std::string& material : shape.Materials()) {
        const auto found = std::ranges::find(model.materials, material, &MaterialData::name);
        if (found == model.materials.end()) throw std::runtime_error("the material " + material + " is not defined");
        node.materials.push_back(static_cast<int>(found - model.materials.begin()));
    }
    return index;
}

int ModelBuilder::AddSkinned(std::string name, const Shape& shape, const std::vector<int>& joints) {
    const int index = Add(std::move(name), shape);
    model.meshes.back().boneWeights.resize(model.meshes.back().positions.size());
    model.nodes[index].skin = static_cast<int>(model.skins.size());
    SkinData& skin = model.skins.emplace_back(SkinData{joints});
    // Takes a vertex from model space into the joint's space as the joint stands now, so joints
    // need their bind pose before this call.
    for (const int joint : joints) skin.inverseBind.push_back(glm::inverse(ToModelSpace(joint)));
    return index;
}

}  // namespace ct::art
