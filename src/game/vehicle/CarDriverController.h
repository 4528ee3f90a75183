#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/DriverBoneTransformInfo.h"

namespace ct {

class CharacterComponents;
class HouseComponents;

/// Binds a character to the car: seats it with its hands on the wheel, lets it out beside the door, and matches the
/// interior to the map's driving side. The driver and the owner's house go when the car goes.
class CarDriverController : public CarPart {
public:
    Ref<SceneObject> leftHandTarget, rightHandTarget;
    Ref<SceneObject> leftHandPole, rightHandPole;
    Ref<SceneObject> leftSeatPelvisPos, rightSeatPelvisPos;
    Ref<SceneObject> leftSteeringWheelPos, rightSteeringWheelPos;
    Ref<SceneObject> steeringWheelParent;
    Ref<SceneObject> interior_LeftHanded, interior_RightHanded;
    std::vector<DriverBoneTransformInfo> boneInfos;  ///< The seated pose.

    bool characterInSeat = false;
    Ref<CharacterComponents> character;  ///< The driver, seated or walking.
    Ref<HouseComponents> house;
    Event<bool> OnEnteredLeftCar;  ///< True for entered.

    SideLat steeringWheelSide() const;
    Vec3 DriverSeatWorldPos() const;

    /// Without seating it.
    void AssignCharacter(Ref<CharacterComponents> driver);
    void AssignHouse(Ref<HouseComponents> ownersHouse) { house = ownersHouse; }
    void PutCharacterOnSeat();
    void ExtractCharacterFromSeat();
    void UpdateInteriorOrientation();
    void UpdateCharacterVisiblity();

    // For authoring, with a character placed below the car.
    void ReadBoneInfos();
    void PutDriverOnSeat();
    void TestSpawnDriver();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CacheBones();
    void PlaceBesideDoor(SceneObject& driver) const;
};

}  // namespace ct
