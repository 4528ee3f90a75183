#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/Effects.h"

/// The pieces that the marks in a map's world are put together from.
namespace ct::Props {

/// A child with the model "Activities/<name>", which is not drawn from afar.
SceneObject& AddModel(SceneObject& parent, std::string_view name, Vec3 place = {});
/// A ring of light on the ground.
SceneObject& AddHalo(SceneObject& parent, Color color, float radius, float height);
/// A slowly turning coin with an icon on both sides.
SceneObject& AddBadge(SceneObject& parent, std::string_view icon, Color color, Vec3 place, float radius);
/// Read from the parent's front.
TextMesh& AddText(SceneObject& parent, std::string text, Vec3 place, Vec2 size, Color color);
void AddTrigger(SceneObject& parent, std::string tag, float radius);
/// Standing on the parent's place.
BoxCollider& AddTrigger(SceneObject& parent, std::string tag, Vec3 size);

}  // namespace ct::Props
