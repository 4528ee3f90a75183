#pragma once

#include <gtest/gtest.h>

#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/PlayerSpawner.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ct {

/// Counts the frames in which the walking camera shows what it should not: the far side of a wall or trunk, the
/// inside of one, or the inside of the player's own body. Measured on the real colliders.
struct CameraFaults {
    int throughSolid = 0, inBody = 0, frames = 0;

    void Judge() {
        constexpr float kNearReach = 0.12f;  // m around the eye in which nothing solid may be.
        constexpr float kCapsuleRadius = 0.28f, kCapsuleHeight = 1.76f, kOutsideBody = 0.1f;
        const LayerMask solid = MaskOf(Layer::kDefault, Layer::kGround, Layer::kHouseInterior);
        const Vec3 eye = GameplayCamera::Instance->cam()->Object().Position();
        const Vec3 feet = PlayerSpawner::Character()->Position();
        const Vec3 head = feet + kUp * 1.5f;
        ++frames;
        throughSolid += Physics::Raycast(head, eye - head, Distance(head, eye), solid).has_value() ||
                        !Physics::OverlapSphere(eye, kNearReach, solid, Triggers::Ignore).empty();
        const float alongAxis = std::clamp(eye.y - feet.y, kCapsuleRadius, kCapsuleHeight - kCapsuleRadius);
        inBody += Distance(eye, feet + kUp * alongAxis) < kCapsuleRadius + kOutsideBody;
    }
    void ExpectNone() const {
        EXPECT_GT(frames, 0);
        EXPECT_EQ(throughSolid, 0) << "of " << frames << " frames the camera looked from behind or inside a solid";
        EXPECT_EQ(inBody, 0) << "of " << frames << " frames the camera looked from inside the player";
    }
};

}  // namespace ct
