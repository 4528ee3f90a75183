#pragma once

#include "game/vehicle/CarTypes.h"
#include "platform/scene/Component.h"

namespace ct {

class WheelColliderNew;

/// The solid axles, springs and driveshafts that one sees under an off-roader.
class SuspensionOffroad : public Component {
public:
    using PerWheel = std::array<Ref<SceneObject>, kWheelCount>;

    std::array<Ref<WheelColliderNew>, kWheelCount> wcs;
    Ref<SceneObject> frontAxleMiddle, rearAxleMiddle;
    std::array<Ref<SceneObject>, 2> knuckles;
    PerWheel springBottoms, springUps, brakeDiskHolders, brakeDisks, axleEnds;
    Ref<SceneObject> frontDriveshaftStart, frontDriveshaftMiddleStart, frontDriveshaftMiddleEnd,
        frontDriveshaftGearboxStart;
    Ref<SceneObject> rearDriveshaftStart, rearDriveshaftMiddleStart, rearDriveshaftMiddleEnd,
        rearDriveshaftGearboxStart;
    float camberHeightDeviation = 0.002f;  ///< Wheel radii by which an axle rises for each degree of camber.
    float minOffset = -1, maxOffset = 1;   ///< How far the axle ends follow a narrower and a wider track.

    /// Angles are degrees, offsets metres, and the wheels' positions radians.
    void FeedValues(float steer, float fedFrontCamber, float fedRearCamber, float frontOffset, float rearOffset,
                    const std::array<float, kWheelCount>& angularPositions);

    void Fields(FieldList& fields) override;
    void OnLateFrame() override;

private:
    void PlaceAxle(SceneObject& beam, int leftWheel, float camber, float offset) const;
    void TurnDriveshafts() const;

    float steerAngle = 0;
    float frontCamber = 0, rearCamber = 0;
    float frontAxleOffset = 0, rearAxleOffset = 0;
    std::array<float, kWheelCount> rotationAngles{};
};

}  // namespace ct
