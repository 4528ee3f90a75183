#pragma once

#include "platform/scene/Component.h"

namespace ct {

class CarComponents;
class CharacterComponents;
class HouseComponents;
struct CarData;
struct CharacterData;
struct HouseData;

/// Makes cars, characters and houses from their templates and saved records.
namespace Tools {

/// By its place among the owned cars; empty for a place that there is not.
Ref<CarComponents> SpawnGarageCar(int carId, Vec3 position, Quat rotation, bool isGameplayScene = false,
                                  bool isMultiplayer = false, int spawnPositionId = 0);
/// Stock, without a record. An unknown template is logged and makes no car.
Ref<CarComponents> SpawnCar(std::string_view prefabName, const CarData* dataToApply, Vec3 position, Quat rotation,
                            bool isGameplayScene = false, bool isMultiplayer = false, int spawnPositionId = 0);
void ApplyDataToCar(Ref<CarComponents> car, const CarData& data, bool networkedCar);
/// Stops the car and stands it on its wheels on the fixed ground below `position`, if there is any.
void PutCarOnGround(Ref<CarComponents> car, Vec3 position, Quat rotation, bool makeKinematic);

/// An id without a template gives the default character, or the default house.
Ref<CharacterComponents> SpawnCharacter(Vec3 position, Quat rotation, const CharacterData& dataToApply);
Ref<HouseComponents> SpawnHouse(int houseId, Vec3 position, Quat rotation, const HouseData* dataToApply);
Ref<HouseComponents> SpawnPlayerHouse(int houseId, Vec3 position, Quat rotation);
Ref<HouseComponents> SpawnSelectedPlayerHouse(Vec3 position, Quat rotation);
Ref<SceneObject> SpawnDummyHouse(Vec3 position, Quat rotation);

}  // namespace Tools
}  // namespace ct
