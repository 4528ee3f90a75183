/*
 * Steers the player with the stick until a place is reached or time runs out, and helps tests to
 * build obstacles and find tagged objects.
 */
#include "game/character/OnFoot.h"

#include "platform/input/VirtualInput.h"

namespace ct {

bool OnFoot::WalkTo(Vec3 place, float seconds) {
    const bool reached = RunUntil(
        [&] {
            // Height is left out, so a place on the floor above also counts as reached.
            const Vec3 way = ProjectOnPlane(place - Feet(), kUp);
            // The stick is relative to the camera, so the world direction is turned back by the
            // camera's yaw at each check.
            const Vec3 push = Euler(0, -GameplayCamera::Instance->Object().EulerAngles().y, 0) * Normalized(way) * 0.6f;
            VirtualInput::SetAxis("CharacterX", push.x);
            VirtualInput::SetAxis("CharacterY", push.z);
            return Length(way) < 0.2f;
        },
        seconds);
    VirtualInput::RemoveAxis("CharacterX");
    VirtualInput::RemoveAxis("CharacterY");
    Run(0.4f);
    return reached;
}

SceneObject& OnFoot::AddBlock(Vec3 center, Vec3 size) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetPosition(center);
    block.SetLocalScale(size);
    block.Add<BoxCollider>();
    return block;
}

Ref<SceneObject> OnFoot::FindTagged(SceneObject& top, std::string_view tag) {
    Ref<SceneObject> found;
    top.Walk([&](SceneObject& object) {
        if (!found && object.tag == tag) found = object;
    });
    return found;
}

}  // namespace ct
