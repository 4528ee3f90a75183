/*
 * Passes the suspension data on to the wheel colliders and the controller, and poses the visible
 * wheels each frame. Start, import and editing all lead to ApplyValues. OnFrame takes steering and
 * wheel speeds from the controller and colliders if the car has a controller, and otherwise from
 * the last FeedInput; from there both kinds of car are posed in the same way.
 */
#include "game/vehicle/CarSuspension.h"

#include "game/vehicle/CarController.h"
#include "game/vehicle/SuspensionOffroad.h"
#include "game/vehicle/SuspensionWheel.h"

namespace ct {
namespace {

constexpr float kSpringPerDamper = 10;
constexpr float kSteerEasing = 10;  // Per second.

}  // namespace

void CarSuspension::Fields(FieldList& fields) {
    CT_FIELDS(fields, wcs, wheelHolders, suspensionWheels, stockData, data);
    CT_OPTIONAL_FIELDS(fields, suspensionOffroad);
}

void CarSuspension::OnStart() {
    // An import may already have applied the values before the start.
    if (!appliedValues) ApplyValues();
}

void CarSuspension::OnEdited() { ApplyValues(); }

void CarSuspension::ImportData(const SuspensionData& other) {
    data.Inherit(other);
    // A fifth level was once on sale: a car that has it keeps the best level there is now. Other wild levels are stock.
    if (data.brakesLevel == kBrakesLevels) data.brakesLevel = kBrakesLevels - 1;
    if (data.brakesLevel < 0 || data.brakesLevel >= kBrakesLevels) data.brakesLevel = stockData.brakesLevel;
    ApplyValues();
}

void CarSuspension::SetStockModification() { ImportData(stockData); }

float CarSuspension::GetBrakeForce(int brakesLevel) const {
    // Level 0 gives the base torque alone, level 2 adds two increments.
    return physicsSettings->baseBrakeTorque + physicsSettings->brakeTorqueIncrement * brakesLevel;
}

Vec3 CarSuspension::GetGroundHitPoint(int wheelId) const { return wcs.at(wheelId)->hitPoint; }

void CarSuspension::ApplyValues() {
    appliedValues = true;
    // A car without a controller still gets its springs and materials below.
    if (const Ref<CarController> controller = components()->carController()) {
        controller->maxSteerAngle = data.maxSteerAngle;
        controller->maxBrakeTorque = GetBrakeForce(data.brakesLevel);
    }
    for (int i = 0; i < kWheelCount; ++i) {
        const SuspensionSettings& axle = data.OfWheel(i);
        WheelColliderNew& wheel = *wcs[i];
        wheel.SetTravel(axle.travel);
        wheel.springForce = axle.springForce;
        // The damper follows the spring, so a stiffer spring is damped more: 30000 gives 3000.
        wheel.damper = axle.springForce / kSpringPerDamper;
        // Opposite signs let one axle value move both wheels symmetrically.
        wheel.sideOffset = IsLeftWheel(i) ? -axle.offset : axle.offset;
    }
    UpdateSuspensionMaterials();
}

void CarSuspension::UpdateSuspensionMaterials() {
    // A level without a material leaves the present ones in place.
    if (!IsListed(carResources->suspensionMaterials, data.brakesLevel)) return;
    for (const Ref<SuspensionWheel>& wheel : suspensionWheels)
        wheel->SetMaterial(carResources->suspensionMaterials[data.brakesLevel]);
}

void CarSuspension::FeedInput(float frontAngVel, float rearAngVel, float fedSteerAngle) {
    // One speed per axle, spread over the order front left, front right, rear left, rear right.
    angularVelocities = {frontAngVel, frontAngVel, rearAngVel, rearAngVel};
    steerAngle = fedSteerAngle;
}

void CarSuspension::OnFrame() {
    if (const Ref<CarController> controller = components()->carController()) {
        steerAngle = controller->steerAngle;
        for (int i = 0; i < kWheelCount; ++i) angularVelocities[i] = wcs[i]->angularVelocity;
    }
    // Closes a share of the gap each frame: at 0.02 s that is 20%, so a target of 30 degrees gives
    // 6, then 10.8. Only the visible parts use the eased angle; the controller's own is untouched.
    smoothSteerAngle = Lerp(smoothSteerAngle, steerAngle, Time::Delta() * kSteerEasing);
    for (int i = 0; i < kWheelCount; ++i) {
        angularPositions[i] += angularVelocities[i] * Time::Delta();
        const float steer = IsFrontWheel(i) ? smoothSteerAngle : 0, camber = data.OfWheel(i).camber;
        // The sign flips by side so that the two wheels of an axle lean as mirror images.
        const Quat leaning = Euler(0, steer, IsLeftWheel(i) ? camber : -camber);
        // The order of the rotations matters: spin is innermost, so the wheel turns about its own
        // steered and cambered axle, and the car's rotation is applied outermost.
        wheelHolders[i]->SetPose(wcs[i]->GetWorldWheelPos(),
                                 Rotation() * leaning * AngleAxis(angularPositions[i] * kRadToDeg, kRight));
        if (IsListed(suspensionWheels, i)) suspensionWheels[i]->FeedValues(steer, angularPositions[i], camber);
    }
    if (!suspensionOffroad) return;
    suspensionOffroad->FeedValues(smoothSteerAngle, data.frontData->camber, data.rearData->camber,
                                  data.frontData->offset, data.rearData->offset, angularPositions);
}

}  // namespace ct
