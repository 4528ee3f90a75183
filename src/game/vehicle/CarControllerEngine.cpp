/*
 * Models engine speed, drive torque and gear changes. UpdateEngine lets the engine rev freely or
 * ties it to the driven wheels, depending on the gear and on whether a shift is under way.
 * UpdateGearbox then picks gears from that rpm or from the driver's requests, and times the shift
 * during which the next frames' drive is cut.
 */
#include "game/vehicle/CarController.h"

namespace ct {
namespace {

constexpr float kLaunchRpm = 3000;
constexpr float kLaunchGas = 0.2f;
constexpr float kFullGasDampingShare = 0.05f;
constexpr float kSecondsBeforeShiftUp = 1;
constexpr float kSecondsBeforeShiftDown = 0.5f;
constexpr float kMostSlipForShiftUp = 2;  // m/s.
constexpr float kCrawlKmh = 5;

}  // namespace

void CarController::UpdateEngine() {
    const float range = redlineRpm - idleRpm;
    if (gear == 0 || shifting || handbrakeInput || allowOnlyRevving) {
        // Gas makes the engine livelier: with the default damping of 0.6 s, the smoothing time
        // shrinks to 0.03 s at full gas.
        const float smoothing = Lerp(engineRpmFreeDamping, kFullGasDampingShare * engineRpmFreeDamping, smoothGasInput);
        const float fastest = Lerp(engineRpmFreeDownMaxSpeed, engineRpmFreeUpMaxSpeed, smoothGasInput);
        engineRpm =
            SmoothDamp(engineRpm, idleRpm + smoothGasInput * range, engineVel, smoothing, Time::Delta(), fastest);
        engineRpm = Clamp(engineRpm, idleRpm, redlineRpm);
        // No torque reaches the wheels while the engine runs free.
        driveForce = maxWheelsAngVel = 0;
    } else {
        // Reverse shares the ratio of first gear through abs.
        const float ratio = gearRatios.at(std::abs(gear)) * topGearRatio;
        // Standing wheels mean idle rpm. At 50 rad/s and a total ratio of 8.25, the target is 900
        // + 50 * 8.25 * 9.549, about 4839 rpm.
        float target = idleRpm + drivenWheelsAverageAngVel * ratio * AngVelToRPM;
        // Keeps the revs up when pulling away, where the slow wheels would hold the engine near
        // idle.
        if (gear == 1 && gasInput > kLaunchGas) target = std::max(target, kLaunchRpm);
        engineRpm = Clamp(Lerp(engineRpm, target, Time::Delta() * engineRpmLoadDamping), idleRpm, redlineRpm);
        // The reverse of the target formula: the wheel speed at which the target reaches the
        // redline.
        maxWheelsAngVel = range * RpmToAngVel / ratio;
        const float torque = physicsSettings->enginePowerCurve.Evaluate(engineRpmRatio()) * maxMotorTorque;
        // The torque is shared among the driven wheels, with at least 1 as divisor, and Sign turns
        // it round in reverse.
        driveForce = torque * smoothGasInput / std::max(drivenWheels, 1) * ratio * Sign(gear);
    }
    if (!EngineIsOn()) engineRpm = 0;
}

void CarController::BeginShift(int step) {
    shifting = true;
    // The gear number changes at once; the shifting flag is what interrupts the drive until the
    // shift time is over.
    gear += step;
    OnGearChanged(step > 0);
}

void CarController::ShiftAutomatically() {
    if (!reverse && !shifting) {
        const float upRpm = sportMode ? shiftUpRpmSport : shiftUpRpmNormal;
        const float downRpm = sportMode ? shiftDownRpmSport : shiftDownRpmNormal;
        const bool gripping = !handbrakeInput && drivenWheelsSlipVel < kMostSlipForShiftUp && groundedWheels > 0;
        // Entry 0 is neutral, so six ratios make 5 the top gear. Wheelspin or a car in the air
        // would raise the rpm without real speed, hence the grip condition.
        if ((engineRpm > upRpm || gear == 0) && gear < std::ssize(gearRatios) - 1 &&
            timeSinceShifting > kSecondsBeforeShiftUp && gripping)
            BeginShift(1);
        // Stops at first gear, so the automatic does not drop into neutral by itself.
        if ((engineRpm < downRpm || speedKmh < kCrawlKmh) && gear >= 2 && timeSinceShifting > kSecondsBeforeShiftDown)
            BeginShift(-1);
    }
    // True when the lever and the gear disagree. The change jumps straight between reverse and
    // first, without a timed shift.
    if (reverse != (gear == -1)) {
        gear = reverse ? -1 : 1;
        OnGearChanged(false);
    }
}

void CarController::UpdateGearbox() {
    if (automatic && !allowOnlyRevving) {
        ShiftAutomatically();
    } else if (!shifting) {
        shiftTimer = 0;
        if (shiftInput > 0 && gear < std::ssize(gearRatios) - 1) BeginShift(1);
        if (shiftInput < 0 && gear >= 0) BeginShift(-1);
    }

    if (shifting) {
        shiftTimer += Time::Delta();
        timeSinceShifting = 0;
        shifting = shiftTimer < shiftTime;
    } else {
        shiftTimer = 0;
        timeSinceShifting += Time::Delta();
    }
    // Neutral keeps UpdateEngine in its free-revving branch.
    if (allowOnlyRevving) gear = 0;
}

}  // namespace ct
