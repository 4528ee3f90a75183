/*
 * Turns each wheel's slip into a strength and lays a strip on the shared trail while it slips on a
 * surface that can be marked. The slips come from the controller if there is one, otherwise from
 * the last FeedInput.
 */
#include "game/vehicle/CarTireMarks.h"

#include "game/vehicle/CarController.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarWheels.h"
#include "game/vehicle/SharedEffects.h"
#include "platform/render/Effects.h"

namespace ct {

void CarTireMarks::Fields(FieldList& fields) {
    CT_FIELDS(fields, minLatSlip, maxLatSlip, minLongSlip, maxLongSlip, tireMarkWidth);
}

void CarTireMarks::FeedInput(float fLongSlip, float fLatSlip, float rLongSlip, float rLatSlip, float fAngVel,
                             float rAngVel, const WheelSurfaces& surfaceTypes) {
    wheels = WheelSlips::OfAxles({fLongSlip, fLatSlip, fAngVel}, {rLongSlip, rLatSlip, rAngVel}, surfaceTypes);
}

void CarTireMarks::OnFrame() {
    const CarComponents& car = *components();
    if (const Ref<CarController> controller = car.carController()) wheels = WheelSlips::Of(*controller);
    for (int i = 0; i < kWheelCount; ++i) {
        // The stronger of the two slips counts, whatever its sign. A long slip of 5.75 gives (5.75
        // - 2.5) / 6.5 = 0.5; with a lateral slip of 35 degrees the result is 1.
        const float intensity = std::max(InverseLerp(minLongSlip, maxLongSlip, std::abs(wheels.longSlips[i])),
                                         InverseLerp(minLatSlip, maxLatSlip, std::abs(wheels.latSlips[i])));
        if (intensity <= 0 || !physicsSettings->GetSurfaceType(wheels.surfaceTypes[i]).skidSmoke) {
            // Forgetting the mark ends the strip; otherwise the next skid would be joined to this
            // one across the gap.
            markIds[i] = -1;
            continue;
        }
        const float width = tireMarkWidth * car.carWheels()->data.OfWheel(i).width * car.carWheels()->wheelsRadiusMult;
        // The returned id goes back in on the next frame, which links the marks into one strip.
        markIds[i] = SharedTireMarks::Instance()->trail->AddMark(car.carSuspension()->GetGroundHitPoint(i),
                                                                 Object().Up(), intensity, markIds[i], width);
    }
}

}  // namespace ct
