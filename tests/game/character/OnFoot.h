#pragma once

#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterMovementController.h"
#include "game/gameplay/GameplayCamera.h"
#include "platform/physics/Collider.h"
#include "support/MapGame.h"

namespace ct {

/// The player stands on the city's flat, empty lot, and looks along +z.
class OnFoot : public testing::Test, public MapGame {
protected:
    using TestGame::Run;

    static constexpr Vec3 kLot{250, 0.12f, -570};

    void SetUp() override {
        StartFreePlay();
        StandAt(kLot);
    }

    void StandAt(Vec3 place, Quat facing = {}) {
        Character().Object().SetPose(place + kUp * 0.02f, facing);
        Run(0.5f);
    }
    /// Steers by the stick's axes, whichever way the camera looks. False when the place is not reached in time.
    [[nodiscard]] bool WalkTo(Vec3 place, float seconds = 20);

    static CharacterMovementController& Movement() { return *Character().charMoveController(); }
    static CharacterCustomizationData& Look() { return Character().characterCustomization()->data; }
    static Vec3 Feet() { return Character().Position(); }
    static SceneObject& AddBlock(Vec3 center, Vec3 size);
    /// The first object at or below `top` with that tag.
    static Ref<SceneObject> FindTagged(SceneObject& top, std::string_view tag);
};

}  // namespace ct
