#pragma once

#include "platform/render/Model.h"

namespace ct {

/// What can be seen and hit of a generated map: its light and air, ground, buildings, trees, lamps and signs. It needs
/// no gameplay rig. Returns the model, whose extras list the map's places.
std::shared_ptr<Model> AddMapWorld(const std::string& sceneName);
/// Starts reading the map's model, much the largest of its files, on another thread.
void ReadMapWorldAhead(const std::string& sceneName);

/// One entry of a list in a map's extras.
struct MapMark {
    explicit MapMark(const Json& entry);

    /// A new object at the mark, or at a place given from it.
    SceneObject& AddObject(std::string name, Vec3 offset = {}, float turn = 0) const;

    const Json& entry;
    Vec3 at;
    float yaw;
    Vec3 size;
};

std::vector<MapMark> MarksOf(const Model& map, std::string_view list);
Vec3 PointOf(const Json& numbers);

}  // namespace ct
