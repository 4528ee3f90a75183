#pragma once

#include "game/character/InteractiveBuilding.h"
#include "platform/render/Model.h"

/// What houses, the shop and the gym have in common.
namespace ct::Buildings {

/// Adds a building's model, whose nodes called "Collider" become solid and unseen, and a shadow for its `footprint`.
void AddModel(SceneObject& root, const Model& model, Vec2 footprint);

/// Makes the building enterable through a door in its +z side, at `door` on its floor. The marks hold the triggers.
InteractiveBuilding& AddDoor(SceneObject& root, Vec3 door, Line legend, Sprite mapSprite);

}  // namespace ct::Buildings
