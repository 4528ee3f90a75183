#pragma once

#include "art/base/Shape.h"
#include "platform/core/ModelData.h"

namespace ct::art {

/// Puts shapes together as the nodes of a model. The material "Lit" is always there; others are defined before use.
class ModelBuilder {
public:
    static constexpr int kRoot = -1;

    ModelBuilder() { model.materials.push_back({"Lit"}); }

    void Define(MaterialData material) { model.materials.push_back(std::move(material)); }
    /// Each returns the new node. Places and shapes are given in the model's space, whatever the parent.
    int Node(std::string name, Vec3 position = {}, int parent = kRoot, Quat rotation = {});
    /// `pivot` becomes the node's origin.
    int Add(std::string name, Shape shape, Vec3 pivot = {}, int parent = kRoot, Quat rotation = {});
    /// A mesh that follows `joints` from the poses that they have now.
    int AddSkinned(std::string name, const Shape& shape, const std::vector<int>& joints);

    ModelData model;

private:
    Mat4 ToModelSpace(int index) const;
};

}  // namespace ct::art
