#pragma once

#include "game/character/CharacterComponents.h"

namespace ct {

/// Walks, runs and jumps a character in a map, relative to the camera, and spends its stamina. Another player's
/// character is placed by the network, and only animated here.
class CharacterMovementController : public CharacterPart {
public:
    static constexpr float gravityValue = -9.81f;
    static constexpr int kGestureCount = 5;

    Ref<SceneObject> headBone;
    float jumpHeight = 1;       ///< The speed of the take-off, m/s.
    float minJumpInterval = 0;  ///< s.
    Curve movementSpeedCurve;   ///< m/s over the input, 0..1.
    float rotationSpeed = 0;    ///< Per second.
    LayerMask sphereCastLayerMask = MaskOf(Layer::kTraffic);
    /// Per second, for a fitness of 0 and of 1.
    float badStaminaDecreaseRate = 0, goodStaminaDecreaseRate = 0;
    float badStaminaRecoveryRate = 0, goodStaminaRecoveryRate = 0;
    bool walkForwardDebug = false;
    float walkForwardDebugSpeed = 0.5f;

    bool networked = false;
    float xInput = 0, yInput = 0;  ///< -1..1.
    bool jumpInput = false;
    float headX = 0, headY = 0;  ///< Where the player looks, in degrees, for the network.
    Vec3 moveVectorSmooth;       ///< The eased input, in the camera's space.
    float moveVectorMag = 0;     ///< 0..1.
    float currentStamina = 1;    ///< 0..1.

    void Jump();
    /// The take-off frame of the animation.
    void OnJumpStarted();
    void ResetInput();
    void ShowGesture(int id);
    void ShowRandomGesture();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void ReadInput();
    void UpdateStamina();
    void UpdateHeadLook();
    void Move();
    Vec3 StepAlongTraffic(Vec3 step) const;
    void Animate(float speed, bool moving) const;

    Vec3 velocity;
    std::optional<Vec3> towardTrafficCar;
    float networkedMoveMag = 0;
    float lastJumpTime = -kInfinity;
    bool jumped = false;
    bool exhausted = false;
    bool inMap = false;
};

}  // namespace ct
