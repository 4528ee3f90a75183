/*
 * Moves a character on foot and animates it. A local one reads input first and moves last, so that
 * Move sees this frame's input and exhaustion; a networked one is only animated, from a
 * moveVectorMag that others set. OnPhysicsStep leaves the direction of nearby traffic for Move to
 * take out of its step. A jump has two stages: Jump starts the animation, whose "JumpStarted"
 * event then gives the upward speed.
 */
#include "game/character/CharacterMovementController.h"

#include "game/character/CharacterCustomization.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarComponents.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/Physics.h"

namespace ct {
namespace {

constexpr float kDeadZone = 0.1f;
constexpr float kFullSpeedFrom = 0.15f;  // The speed fades in between the dead zone and this.
constexpr float kWalkInput = 0.5f;       // More than this is running.
constexpr float kInputEasing = 10;       // Per second.
constexpr float kRecoveredAbove = 0.1f;
constexpr float kWidestLook = 70;       // Degrees.
constexpr float kAirborneSpeed = 0.1f;  // m/s, up or down.

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void CharacterMovementController::Fields(FieldList& fields) {
    CT_FIELDS(fields, headBone, jumpHeight, minJumpInterval, movementSpeedCurve, rotationSpeed, sphereCastLayerMask,
              badStaminaDecreaseRate, goodStaminaDecreaseRate, badStaminaRecoveryRate, goodStaminaRecoveryRate,
              walkForwardDebug, walkForwardDebugSpeed);
    CT_STATE_FIELDS(fields, networked, xInput, yInput, headX, headY, moveVectorMag, currentStamina);
}

void CharacterMovementController::OnStart() {
    // The per-frame code follows GameplayController::Instance unchecked, so it depends on this
    // test.
    inMap = GameData::IsGameplayScene() && GameplayController::Instance;
    components()->characterController()->overlapRecovery = false;
    components()->animator()->onEvent.Subscribe(this, [this](const std::string& name) {
        if (name == "JumpStarted") OnJumpStarted();
    });
}

void CharacterMovementController::OnFrame() {
    if (!inMap) return;
    if (networked) {
        networkedMoveMag = Lerp(networkedMoveMag, moveVectorMag, Time::Delta() * kInputEasing);
        // The speed is eased, but the flag uses the raw value and so changes at once.
        Animate(networkedMoveMag, moveVectorMag > kDeadZone);
    } else {
        ReadInput();
        UpdateStamina();
        UpdateHeadLook();
        if (components()->characterController()->Enabled() && Time::Delta() > 0) Move();
    }
    if (jumpInput) Jump();
    jumpInput = false;
    // A pause must not swallow a take-off that has not been carried out yet.
    if (Time::Delta() > 0) jumped = false;
}

void CharacterMovementController::ReadInput() {
    if (GameplayController::Instance->playerState != PlayerState::Walking) return ResetInput();
    // Stick and keys add up, so 0.8 and 1 together must be cut back to 1.
    xInput = Clamp(VirtualInput::Axis("CharacterX") + Input::KeyAxis("Horizontal"), -1, 1);
    yInput = Clamp(VirtualInput::Axis("CharacterY") + Input::KeyAxis("Vertical"), -1, 1);
    jumpInput = Input::KeyPressed(Key::Space) || VirtualInput::Held("CharacterJump");
}

void CharacterMovementController::ResetInput() { xInput = yInput = moveVectorMag = 0; }

void CharacterMovementController::UpdateStamina() {
    // Uses the magnitude that the last Move left. Up to 0.5 stamina only recovers; at 0.75 half
    // the recovery and half the drain apply together.
    const float running = InverseLerp(kWalkInput, 1, moveVectorMag);
    const float fitness = components()->characterCustomization()->data.stamina;
    const float gain = (1 - running) * Lerp(badStaminaRecoveryRate, goodStaminaRecoveryRate, fitness);
    const float drain = running * Lerp(badStaminaDecreaseRate, goodStaminaDecreaseRate, fitness);
    currentStamina = Clamp01(currentStamina + (gain - drain) * Time::Delta());
    // Between 0 and 0.1 the flag keeps its value, so it does not flicker. While it is set, Move
    // holds the input to 0.5, which drains nothing.
    if (currentStamina == 0) exhausted = true;
    if (currentStamina > kRecoveredAbove) exhausted = false;
}

void CharacterMovementController::UpdateHeadLook() {
    const GameplayCamera& camera = *GameplayCamera::Instance;
    if (camera.mode == GameplayCameraMode::DrivingLookAt ||
        GameplayController::Instance->playerState == PlayerState::MuscleTraining) {
        headX = headY = 0;
        return;
    }
    const Vec3 view = camera.Object().EulerAngles();
    const float turn = Repeat(view.y - Object().EulerAngles().y, 360);
    headX = view.x;
    // Turns past 180 are looks to the other side: 340 is 20 degrees that way and stays, 260 is 100
    // degrees and is held at 290.
    headY = turn > 180 ? std::max(turn, 360 - kWidestLook) : std::min(turn, kWidestLook);
}

void CharacterMovementController::Move() {
    const float dt = Time::Delta();
    Vec3 input{xInput, 0, yInput};
    // Limiting the length keeps a diagonal of (1, 1) from being faster than straight ahead.
    input = Length(input) < kDeadZone ? Vec3{} : ClampLength(input, exhausted ? kWalkInput : 1);
    moveVectorSmooth = Lerp(moveVectorSmooth, input, dt * kInputEasing);
    moveVectorMag = Length(input);

    const SceneObject& camera = GameplayCamera::Instance->Object();
    const Vec3 facing = Flat(camera.TransformVector(input));
    Vec3 direction = Normalized(Flat(camera.TransformVector(moveVectorSmooth)));
    float push = moveVectorMag, easedPush = Length(moveVectorSmooth);
    if (walkForwardDebug) {
        xInput = 0;
        yInput = push = easedPush = walkForwardDebugSpeed;
        direction = Object().Forward();
    }

    CapsuleMover& capsule = *components()->characterController();
    // Read before the next line overwrites velocity. Grounded, the fall restarts at 0 so that
    // gravity does not pile up, except just after a take-off, whose upward speed would be lost.
    const float fall = capsule.IsGrounded() && !jumped ? 0 : velocity.y + dt * gravityValue;
    // The curve takes the eased input but the fade takes the raw one: 0.125 gives half speed, and
    // letting go stops the character at once.
    velocity = direction * movementSpeedCurve.Evaluate(easedPush) * InverseLerp(kDeadZone, kFullSpeedFrom, push);
    velocity.y = fall;
    if (Length(facing) > kDeadZone) Object().SetRotation(Lerp(Rotation(), LookRotation(facing), dt * rotationSpeed));
    capsule.Move(StepAlongTraffic(velocity * dt));
    Animate(easedPush, push > kDeadZone);
}

Vec3 CharacterMovementController::StepAlongTraffic(Vec3 step) const {
    if (!towardTrafficCar) return step;
    // Only the part toward the car goes: with the car along x, (3, 0, 4) becomes (0, 0, 4), while
    // (-3, 0, 4) stays.
    return step - *towardTrafficCar * std::max(Dot(step, *towardTrafficCar), 0.f);
}

void CharacterMovementController::Animate(float speed, bool moving) const {
    Animator& animator = *components()->animator();
    animator.SetFloat("MoveSpeed", speed);
    animator.SetBool("Moving", moving);
}

void CharacterMovementController::OnPhysicsStep() {
    constexpr float kBodyHeight = 2;
    if (!inMap || networked || !components()->characterController()->Enabled()) return;
    const float radius = 1.5f * components()->characterController()->radius;
    // Sweeps a sphere half as wide again as the capsule up along the body. A miss clears the
    // direction, which frees the step again.
    const std::optional<CastHit> hit =
        Physics::SphereCast(Position() - kUp * radius, radius, kUp, radius + kBodyHeight, sphereCastLayerMask);
    towardTrafficCar = hit ? std::optional(Normalized(Flat(hit->point - Position()))) : std::nullopt;
}

void CharacterMovementController::Jump() {
    // A held jump button asks every frame; these tests space the jumps out.
    if (jumped || std::abs(velocity.y) > kAirborneSpeed || Time::Now() - lastJumpTime < minJumpInterval) return;
    lastJumpTime = Time::Now();
    components()->animator()->SetTrigger("Jump");
    if (networked || !GameplayController::Instance) return;
    if (const Ref<CarComponents> car = GameplayController::Instance->car()) car->carNetworkView()->PlayerJumped();
}

void CharacterMovementController::OnJumpStarted() {
    jumped = true;
    // jumpHeight is added as a speed, not a height. A networked character never runs Move, so it
    // needs none.
    if (!networked) velocity.y += jumpHeight;
}

void CharacterMovementController::ShowGesture(int id) { components()->animator()->SetTrigger(Format("Gesture{}", id)); }

void CharacterMovementController::ShowRandomGesture() {
    const int id = Random::Shared().Range(0, kGestureCount);
    // About half of the calls show nothing.
    if (Random::Shared().Chance(0.5f)) ShowGesture(id);
}

}  // namespace ct
