#include "game/vehicle/CarExtras.h"

#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarSuspension.h"

namespace ct {
namespace {

constexpr float kWingEasing = 4;  // Per second.

}  // namespace

void DynamicHandlingBias::OnFrame() {
    if (!components()->carController()) SetEnabled(false);
}

void ActiveWing::Fields(FieldList& fields) { CT_FIELDS(fields, lift, minSpeed, maxSpeed, brakingAngle); }

void ActiveWing::OnFrame() {
    // From the wheels' spin, which another player's car has too.
    const CarSuspension& suspension = *components()->carSuspension();
    const bool braking = components()->carBody()->brakeLights;
    const float kmh = suspension.angularVelocities[0] * suspension.wcs[0]->radius * kKmhPerMetrePerSecond;
    if (!braking) raised = Lerp(raised, InverseLerp(minSpeed, maxSpeed, kmh), Time::Delta() * kWingEasing);
    angle = Lerp(angle, braking ? brakingAngle * raised : 0, Time::Delta() * kWingEasing);
    Object().SetLocalPose(restPosition + lift * raised, Euler(angle, 0, 0));
}

}  // namespace ct
