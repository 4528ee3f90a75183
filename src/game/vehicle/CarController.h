#pragma once

#include "game/vehicle/WheelColliderNew.h"

namespace ct {

struct WheelSetup {
    Ref<WheelColliderNew> wc;
    Ref<SceneObject> wheelTransform;  ///< The visible wheel.
    bool drive = false;
    bool steer = false;
    bool handbrake = false;
    int surfaceTypeId = -1;  ///< Of the ground below, in PhysicsSettings::surfaces; -1 is the default surface.

    void Fields(FieldList& fields);
};

/// Drives the car of this device. Each frame it reads the player's input, runs engine, gearbox and steering, and hands
/// torques to the wheels; each physics step it adds air drag, anti-roll and the drift assist.
class CarController : public CarPart {
public:
    static constexpr float AngVelToRPM = 9.549296f;
    static constexpr float RpmToAngVel = 0.10471976f;
    static constexpr float airResist = 1;     ///< N at 1 m/s.
    static constexpr float rollResist = 500;  ///< N m of engine drag on each driven wheel.
    static constexpr float antiroll = 5000;   ///< N for a full travel's difference across an axle.

    // The template's values.
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    std::array<WheelSetup, kWheelCount> wheels;
    float cogHeight = 0;  ///< m above the wheel objects.
    float idleRpm = 900;
    float redlineRpm = 7000;
    std::vector<float> gearRatios;           ///< Entry 0 stands for neutral; reverse uses entry 1.
    float engineRpmLoadDamping = 12;         ///< Per second.
    float engineRpmFreeDamping = 0.6f;       ///< s.
    float engineRpmFreeUpMaxSpeed = 11000;   ///< rpm/s.
    float engineRpmFreeDownMaxSpeed = 7000;  ///< rpm/s.
    float shiftUpRpmNormal = 6000;
    float shiftDownRpmNormal = 2800;
    float shiftUpRpmSport = 6700;
    float shiftDownRpmSport = 3800;
    bool steerAssist = true;
    float steerAssistRatio = 0.5f;
    bool steerLimit = true;
    float steerLimitMaxSpeed = 80;    ///< km/h.
    float maxHandbrakeTorque = 5000;  ///< N m.
    float driftAssistMinSpeed = 5;    ///< km/h.
    float driftAssistMaxSpeed = 20;
    float driftAssistMinAngle = 40;  ///< Degrees.
    float driftAssistMaxAngle = 80;
    float driftAssistPower = 10000;  ///< N.
    bool debugDriveAt40kmh = false;

    // Written from the car's record.
    float cogPosition = 0.5f;  ///< 0 is on the rear axle, 1 on the front.
    float topGearRatio = 2.75f;
    float maxMotorTorque = 0;  ///< N m.
    bool automatic = true;
    float shiftTime = 0;       ///< s.
    float maxSteerAngle = 0;   ///< Degrees.
    float maxBrakeTorque = 0;  ///< N m.
    bool tractionControl = false;

    // Switched by the game.
    bool disableInput = false;
    bool allowOnlyRevving = false;
    bool autoGas = false;

    // This frame's input.
    float gasInput = 0;    ///< 0..1.
    float brakeInput = 0;  ///< 0..1.
    float steerInput = 0;  ///< -1..1.
    bool handbrakeInput = false;
    int shiftInput = 0;  ///< -1, 0 or 1.
    float smoothSteerInput = 0;
    float smoothGasInput = 0;
    bool cruiseControl = false;
    float cruiseControlSpeed = 0;  ///< km/h.
    bool sportMode = false;

    // Engine and gearbox.
    float engineRpm = 0;
    int gear = 0;          ///< -1 is reverse, 0 neutral.
    bool reverse = false;  ///< The automatic's lever.
    bool shifting = false;
    float shiftTimer = 0;
    float timeSinceShifting = 0;
    float maxWheelsAngVel = 0;  ///< rad/s at the redline in this gear.
    float driveForce = 0;       ///< N m on each driven wheel.
    float steerAngle = 0;       ///< Degrees to the right.

    // Readings.
    int groundedWheels = 0;
    int drivenWheels = 0;
    float drivenWheelsAverageAngVel = 0;  ///< rad/s.
    float drivenWheelsSlipVel = 0;        ///< m/s.
    Vec3 acceleration;                    ///< m/s².
    float linearAcceleration = 0;         ///< Forward and smoothed, m/s².
    float speedKmh = 0;
    float speedMph = 0;
    float speedLinear = 0;  ///< m/s; negative rolling backward.
    float maxLongSlip = 0;  ///< m/s.
    float maxLatSlip = 0;   ///< Degrees.
    float speedAngle = 0;   ///< Degrees from the nose to the direction of travel.
    bool calmingDown = false;

    Event<bool> OnGearChanged;  ///< True for up.
    Event<bool> OnCruiseControlChanged;
    Event<bool> OnSportModeChanged;

    bool ShouldGetInput() const;
    float engineRpmRatio() const { return engineRpm / redlineRpm; }
    /// The horsepower that the game shows for a torque.
    float CalculateMaxHP() const { return CalculateMaxHP(maxMotorTorque); }
    static float CalculateMaxHP(float torque) { return torque * 6000.f / 7127.f; }

    void ToggleCruiseControl(bool on);
    void ToggleSportMode(bool on);
    void ToggleReverse(bool on);
    void ResetSteering();
    /// Damps, or with `makeKinematic` holds, a car that was just put down.
    void CalmDown(bool makeKinematic);
    void SetCoG();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnEdited() override;
    void OnDrawGizmos() override;

private:
    bool EngineIsOn() const;
    Vec3 AxleMiddle(Side axle) const;
    float SlideAngle() const;
    void TakeReadings();
    void ReadInput();
    void SmoothInput();
    void UpdateCruiseControl();
    void UpdateEngine();
    void UpdateGearbox();
    void ShiftAutomatically();
    void BeginShift(int step);
    void UpdateSteering();
    void FeedWheels();
    void UpdateCalmDown();
    void RecoverFlippedCar();
    void ApplyAntiRoll(const WheelColliderNew& left, const WheelColliderNew& right);
    void ApplyDriftAssist();

    float engineVel = 0;
    float flippedCarTimer = 0;
    float calmDownTimer = 0;
    Vec3 lastVel;
};

}  // namespace ct
