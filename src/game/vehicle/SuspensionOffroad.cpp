/*
 * Poses the visible axles, springs, brakes and driveshafts of an off-roader from the wheels'
 * state. FeedValues stores the angles and offsets, and OnLateFrame applies them together with the
 * positions read from the wheel colliders. Wheels are numbered in left and right pairs, the front
 * pair first, and PlaceAxle relies on that order.
 */
#include "game/vehicle/SuspensionOffroad.h"

#include "game/vehicle/WheelColliderNew.h"

namespace ct {
namespace {

// With 0.2 m of travel and 0.05 m of compression, the centre lies 0.15 m below the wheel's mount.
Vec3 CentreOf(const WheelColliderNew& wheel) {
    return wheel.Position() - wheel.Object().Up() * (wheel.travelSmooth - wheel.compression);
}

}  // namespace

void SuspensionOffroad::Fields(FieldList& fields) {
    CT_FIELDS(fields, wcs, frontAxleMiddle, rearAxleMiddle, knuckles, springBottoms, springUps, brakeDiskHolders,
              brakeDisks, frontDriveshaftStart, frontDriveshaftMiddleStart, frontDriveshaftMiddleEnd,
              frontDriveshaftGearboxStart, rearDriveshaftStart, rearDriveshaftMiddleStart, rearDriveshaftMiddleEnd,
              rearDriveshaftGearboxStart, axleEnds, camberHeightDeviation, minOffset, maxOffset);
}

void SuspensionOffroad::FeedValues(float steer, float fedFrontCamber, float fedRearCamber, float frontOffset,
                                   float rearOffset, const std::array<float, kWheelCount>& angularPositions) {
    steerAngle = steer;
    frontCamber = fedFrontCamber;
    rearCamber = fedRearCamber;
    frontAxleOffset = frontOffset;
    rearAxleOffset = rearOffset;
    rotationAngles = angularPositions;
}

void SuspensionOffroad::OnLateFrame() {
    PlaceAxle(*frontAxleMiddle, 0, frontCamber, frontAxleOffset);
    PlaceAxle(*rearAxleMiddle, 2, rearCamber, rearAxleOffset);
    for (int i = 0; i < kWheelCount; ++i) {
        // Camber has the opposite sign on the two sides, so that both wheels lean symmetrically.
        const float side = IsLeftWheel(i) ? 1 : -1;
        if (IsFrontWheel(i)) {
            // There are only two knuckles, so they may be indexed by front wheels alone.
            knuckles[i]->SetLocalEulerAngles({0, steerAngle, side * frontCamber});
        } else {
            brakeDiskHolders[i]->SetRotation(Rotation() * Euler(0, 0, side * rearCamber));
        }
        brakeDisks[i]->SetLocalEulerAngles({rotationAngles[i] * kRadToDeg, 0, 0});

        // The spring's direction is read after the axles have been placed, since moving them may
        // carry its ends along.
        const Vec3 spring = springUps[i]->Position() - springBottoms[i]->Position();
        springBottoms[i]->SetRotation(LookRotation(spring, -Object().Forward()));
        springUps[i]->SetRotation(LookRotation(IsFrontWheel(i) ? spring : -spring, -Object().Forward()));
    }
    TurnDriveshafts();
}

void SuspensionOffroad::PlaceAxle(SceneObject& beam, int leftWheel, float camber, float offset) const {
    const Vec3 left = CentreOf(*wcs[leftWheel]), right = CentreOf(*wcs[leftWheel + 1]), forward = Object().Forward();
    // At a radius of 0.4 m and 5 degrees of camber, the default deviation raises the beam by 0.002
    // * 0.4 * 5 = 0.004 m.
    const Vec3 middle =
        (left + right) / 2.f + Object().Up() * (camberHeightDeviation * wcs[leftWheel]->radius * std::abs(camber));
    Vec3 place = beam.LocalPosition();
    // Only the height is taken over; x and z keep the model's values. The beam must have a parent.
    place.y = beam.Parent()->InverseTransformPoint(middle).y;
    beam.SetLocalPosition(place);
    // The line from left to right wheel, turned 90 degrees about the forward axis, becomes the
    // beam's up direction, so the beam tilts when one wheel is higher.
    beam.SetRotation(LookRotation(forward, AngleAxis(90, forward) * (right - left)));

    // An offset of -0.5 gives 0.5 * minOffset, by default -0.5, which pulls the ends inward.
    // Beyond 1 m either way the shift no longer grows.
    const float outward = std::min(std::abs(offset), 1.f) * (offset > 0 ? maxOffset : minOffset);
    for (const int wheel : {leftWheel, leftWheel + 1}) {
        SceneObject& end = *axleEnds[wheel];
        // Dividing by the world scale keeps the shift in metres on a scaled axle.
        end.SetLocalPosition({(IsLeftWheel(wheel) ? -outward : outward) / end.WorldScale().x, 0, 0});
    }
}

void SuspensionOffroad::TurnDriveshafts() const {
    // A shaft turns by the mean of its two wheels, as behind a differential: 2 and 4 rad give 3
    // rad.
    const float front = (rotationAngles[0] + rotationAngles[1]) / 2 * kRadToDeg;
    const float rear = (rotationAngles[2] + rotationAngles[3]) / 2 * kRadToDeg;
    frontDriveshaftStart->SetLocalEulerAngles({0, 180, front});
    frontDriveshaftGearboxStart->SetLocalEulerAngles({90, 0, -front});
    rearDriveshaftStart->SetLocalEulerAngles({0, 0, rear});
    rearDriveshaftGearboxStart->SetLocalEulerAngles({-90, 0, 180 - rear});
    // The middle joints come last because they take their up directions from the shaft ends turned
    // above.
    frontDriveshaftMiddleStart->LookAt(frontDriveshaftMiddleEnd->Position(), frontDriveshaftStart->Up());
    frontDriveshaftMiddleEnd->LookAt(frontDriveshaftMiddleStart->Position(), frontDriveshaftGearboxStart->Up());
    rearDriveshaftMiddleStart->LookAt(rearDriveshaftMiddleEnd->Position(), rearDriveshaftStart->Up());
    rearDriveshaftMiddleEnd->LookAt(rearDriveshaftMiddleStart->Position(), rearDriveshaftGearboxStart->Up());
}

}  // namespace ct
