/*
 * Runs the local car's frame: it measures the motion, turns keys and on-screen controls into pedal
 * and steering values, and then lets engine, gearbox and steering work on them. The steps share
 * their results through the controller's fields, so their order in OnFrame matters. Cruise
 * control, the settling of a freshly placed car and the righting of a flipped one are handled here
 * as well.
 */
#include "game/vehicle/CarController.h"

#include "game/foundation/ToolsSpawn.h"
#include "game/gameplay/GameplayController.h"
#include "game/vehicle/CarState.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/RigidBody.h"

namespace ct {
namespace {

constexpr float kMphPerMetrePerSecond = 2.23694f;
constexpr float kAccelerationEasing = 5;  // Per second, as are the next five.
constexpr float kIdleSteerEasing = 5;
constexpr float kSteerInEasing = 4;
constexpr float kSteerBackEasing = 20;
constexpr float kGasEasingInGear = 5;
constexpr float kGasEasingFree = 20;
constexpr float kCruiseFullGasShare = 0.9f;  // Of the set speed.
constexpr float kSlowestCruiseKmh = 2;
constexpr float kDebugCruiseKmh = 40;
constexpr float kCalmDownSeconds = 0.3f;
constexpr float kCalmDownDrag = 20;  // For each second that is left.
constexpr float kNormalAngularDrag = 0.05f;
constexpr float kFlippedSeconds = 3;

// Keyboard and on-screen controls add up and can exceed 1 together, so callers clamp the result.
float ReadAxis(std::string_view name) { return Input::KeyAxis(name) + VirtualInput::Axis(name); }

}  // namespace

void WheelSetup::Fields(FieldList& fields) {
    CT_FIELDS(fields, wc, drive, steer, handbrake);
    // The visible wheel may be absent; FeedWheels then skips placing it.
    CT_OPTIONAL_FIELDS(fields, wheelTransform);
    CT_STATE_FIELDS(fields, surfaceTypeId);
}

void CarController::Fields(FieldList& fields) {
    CT_FIELDS(fields, wheels, cogHeight, cogPosition, idleRpm, redlineRpm, gearRatios, topGearRatio, maxMotorTorque,
              engineRpmLoadDamping, engineRpmFreeDamping, engineRpmFreeUpMaxSpeed, engineRpmFreeDownMaxSpeed, automatic,
              shiftTime, shiftUpRpmNormal, shiftDownRpmNormal, shiftUpRpmSport, shiftDownRpmSport, maxSteerAngle,
              steerAssist, steerAssistRatio, steerLimit, steerLimitMaxSpeed, maxBrakeTorque, maxHandbrakeTorque,
              tractionControl, driftAssistMinSpeed, driftAssistMaxSpeed, driftAssistMinAngle, driftAssistMaxAngle,
              driftAssistPower, debugDriveAt40kmh);
    CT_STATE_FIELDS(fields, disableInput, allowOnlyRevving, autoGas, cruiseControl, sportMode, gasInput, brakeInput,
                    steerInput, handbrakeInput, gear, reverse, shifting, engineRpm, steerAngle, groundedWheels,
                    speedKmh, speedMph, speedLinear, speedAngle);
}

void CarController::OnStart() { SetCoG(); }
void CarController::OnEdited() { SetCoG(); }

void CarController::OnFrame() {
    // Readings come first because input, cruise control and gearbox use this frame's speed and
    // slip. Cruise control follows the input to see the brake and shift requests, the gearbox
    // follows the engine to judge its new rpm, and the wheels are fed once torque and steering
    // angle are settled.
    TakeReadings();
    ReadInput();
    UpdateCruiseControl();
    UpdateEngine();
    UpdateGearbox();
    UpdateSteering();
    FeedWheels();
    UpdateCalmDown();
    RecoverFlippedCar();
}

bool CarController::ShouldGetInput() const {
    const Ref<GameplayController> gameplay = GameplayController::Instance;
    return !disableInput && gameplay && gameplay->playerState == PlayerState::Driving &&
           gameplay->gameplayState != GameplayState::PhotoMode;
}

bool CarController::EngineIsOn() const { return components()->carState()->engineState == EngineState::On; }

void CarController::ToggleCruiseControl(bool on) {
    cruiseControl = on;
    // The speed held is the one at the moment of switching on, as TakeReadings last measured it.
    if (on) cruiseControlSpeed = speedKmh;
    OnCruiseControlChanged(on);
}

void CarController::ToggleSportMode(bool on) {
    sportMode = on;
    OnSportModeChanged(on);
}

void CarController::ToggleReverse(bool on) {
    // Moves only the lever. In an automatic, ShiftAutomatically changes the gear itself later.
    reverse = on;
    OnGearChanged(!on);
}

void CarController::ResetSteering() { steerInput = steerAngle = smoothSteerInput = smoothGasInput = 0; }

void CarController::CalmDown(bool makeKinematic) {
    calmingDown = true;
    // Calling this again while the car is still settling starts the time over.
    calmDownTimer = 0;
    if (makeKinematic) components()->rb()->SetKinematic(true);
    for (const WheelSetup& wheel : wheels) wheel.wc->Settle();
}

float CarController::SlideAngle() const {
    // Removing the part of the velocity along the car's up axis keeps bounces and falls from
    // counting as slide.
    const Vec3 travel = ProjectOnPlane(components()->rb()->Velocity(), Object().Up());
    // Angle has no sign, so the side is added: travel 30 degrees to the right of the nose gives
    // 30, to the left -30.
    return Angle(travel, Object().Forward()) * Sign(Dot(travel, Object().Right()));
}

void CarController::TakeReadings() {
    groundedWheels = drivenWheels = 0;
    maxLongSlip = maxLatSlip = drivenWheelsSlipVel = drivenWheelsAverageAngVel = 0;
    for (const WheelSetup& wheel : wheels) {
        const WheelColliderNew& wc = *wheel.wc;
        groundedWheels += wc.grounded;
        maxLongSlip = std::max(maxLongSlip, std::abs(wc.slipVelocity));
        maxLatSlip = std::max(maxLatSlip, std::abs(wc.slipAngle));
        if (!wheel.drive) continue;
        ++drivenWheels;
        drivenWheelsSlipVel = std::max(drivenWheelsSlipVel, std::abs(wc.slipVelocity));
        drivenWheelsAverageAngVel += std::abs(wc.angularVelocity);
    }
    if (drivenWheels > 0) drivenWheelsAverageAngVel /= drivenWheels;

    const Vec3 velocity = components()->rb()->Velocity(), forward = Object().Forward();
    speedLinear = Dot(velocity, forward);
    // This speed has no sign and includes sideways and vertical motion, unlike speedLinear.
    speedKmh = Length(velocity) * kKmhPerMetrePerSecond;
    speedMph = Length(velocity) * kMphPerMetrePerSecond;
    speedAngle = SlideAngle();
    // The exchange hands over the last frame's velocity and stores the new one in the same step.
    acceleration = (velocity - std::exchange(lastVel, velocity)) / Time::Delta();
    linearAcceleration = Lerp(linearAcceleration, Dot(acceleration, forward), Time::Delta() * kAccelerationEasing);
    // While time stands still, the division above is by zero. A NaN must not stay in
    // linearAcceleration, since each frame eases on from the previous value and would carry it
    // along for good.
    if (Time::Scale() == 0 || std::isnan(linearAcceleration)) {
        acceleration = {};
        linearAcceleration = 0;
    }
}

void CarController::ReadInput() {
    shiftInput = 0;
    if (!ShouldGetInput()) {
        gasInput = smoothGasInput = steerInput = 0;
        handbrakeInput = false;
        brakeInput = 1;  // A car that nobody drives holds its brakes.
        // The wheels straighten gradually here, because the early return skips SmoothInput.
        smoothSteerInput = Lerp(smoothSteerInput, 0, Time::Delta() * kIdleSteerEasing);
        return;
    }
    steerInput = Clamp(ReadAxis("Horizontal"), -1, 1);
    handbrakeInput = VirtualInput::Held("Handbrake") || Input::KeyHeld(Key::Space);
    const float pedals = ReadAxis("Vertical");
    // One axis serves both pedals: -0.6 means no gas and 0.6 brake.
    gasInput = Clamp01(pedals);
    brakeInput = Clamp01(-pedals);
    if (Input::KeyPressed(Key::LeftShift) || VirtualInput::Pressed("ShiftUp")) shiftInput = 1;
    // Read second, so a shift down wins when both are pressed in one frame.
    if (Input::KeyPressed(Key::LeftControl) || VirtualInput::Pressed("ShiftDown")) shiftInput = -1;
    if (VirtualInput::Pressed("CruiseControl")) ToggleCruiseControl(!cruiseControl);
    if (VirtualInput::Pressed("SportMode")) ToggleSportMode(!sportMode);
    if (VirtualInput::Pressed("AutomaticGearChangeDirection")) ToggleReverse(!reverse);

    // From here on, later lines override earlier ones, so cruise control replaces the driver's gas
    // and auto gas alike.
    if (autoGas) gasInput = 1;
    if (!EngineIsOn() || shifting) gasInput = 0;
    // Gas fades out over the last tenth below the set speed: with 100 km/h set, 90 gives full gas,
    // 95 half and 100 none.
    if (cruiseControl) gasInput = InverseLerp(cruiseControlSpeed, kCruiseFullGasShare * cruiseControlSpeed, speedKmh);
    // Holds the car on its foot brake and refuses shifts, but leaves the gas alone so that the
    // engine can still rev.
    if (allowOnlyRevving) {
        shiftInput = 0;
        brakeInput = 1;
        handbrakeInput = false;
    }
    SmoothInput();
}

void CarController::SmoothInput() {
    // Steering back towards the centre is eased five times faster than steering in. In a frame of
    // 0.02 s the value covers 40% of the remaining way instead of 8%.
    const bool centring = std::abs(steerInput) < std::abs(smoothSteerInput) || steerInput == 0;
    smoothSteerInput =
        Lerp(smoothSteerInput, steerInput, Time::Delta() * (centring ? kSteerBackEasing : kSteerInEasing));
    const bool pulling = gear != 0 && !handbrakeInput;
    smoothGasInput = Lerp(smoothGasInput, gasInput, Time::Delta() * (pulling ? kGasEasingInGear : kGasEasingFree));
    // Only pressing the gas is eased. When the pedal drops from 1 to 0.2, the smoothed value
    // follows at once.
    smoothGasInput = std::min(smoothGasInput, gasInput);
}

void CarController::UpdateCruiseControl() {
    // Returns before the checks below, so braking or shifting cannot end the debug cruise.
    if (debugDriveAt40kmh) {
        cruiseControl = true;
        cruiseControlSpeed = kDebugCruiseKmh;
        return;
    }
    if (!cruiseControl) return;
    const Ref<GameplayController> gameplay = GameplayController::Instance;
    const bool driverLeft = gameplay && gameplay->playerState != PlayerState::Driving;
    // The brake test also covers frames without player input, for which ReadInput sets the brake
    // to 1.
    if (speedKmh < kSlowestCruiseKmh || brakeInput > 0 || driverLeft || !EngineIsOn() || gear < 0 || reverse ||
        shiftInput != 0)
        ToggleCruiseControl(false);
}

void CarController::UpdateCalmDown() {
    if (!calmingDown) return;
    RigidBody& body = *components()->rb();
    calmDownTimer += Time::Delta();
    // Drag starts near 6 and falls evenly: after 0.1 s it is (0.3 - 0.1) * 20 = 4. The frame that
    // passes 0.3 s gets the normal values below instead.
    body.drag = body.angularDrag = (kCalmDownSeconds - calmDownTimer) * kCalmDownDrag;
    if (calmDownTimer <= kCalmDownSeconds) return;
    calmingDown = false;
    // Undoes the hold from CalmDown, and changes nothing if the body was not kinematic.
    body.SetKinematic(false);
    body.continuous = true;
    body.drag = 0;
    body.angularDrag = kNormalAngularDrag;
}

/// Rush hour has no rescue service, so a car on its roof rights itself.
void CarController::RecoverFlippedCar() {
    // Stranded means slower than 1 m/s and tipped by more than 90 degrees.
    const bool stranded = GameData::gameConfig.onlineGameMode == OnlineGameMode::RushHour &&
                          LengthSquared(components()->rb()->Velocity()) < 1 && Object().Up().y < 0;
    // The three seconds must be unbroken: one frame that fails the test starts the count again.
    flippedCarTimer = stranded ? flippedCarTimer + Time::Delta() : 0;
    if (flippedCarTimer <= kFlippedSeconds) return;
    Tools::PutCarOnGround(components(), Position(), Rotation(), false);
    // Gives the car another full three seconds before the next attempt.
    flippedCarTimer = 0;
}

}  // namespace ct
