/*
 * Builds cars, characters and houses from templates and fills them from saved records.
 * SpawnGarageCar looks up a record and passes it to SpawnCar, which makes the object, applies the
 * record or the stock parts, and then stands the car on the ground. In multiplayer the car is made
 * through the room, together with the data that SpawnData gathers. The house functions narrow down
 * in the same way: selected house, then house id, then SpawnHouse with a record or none.
 */
#include "game/foundation/ToolsSpawn.h"

#include "game/character/CharacterDataHolder.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseDataHolder.h"
#include "game/foundation/GameData.h"
#include "game/foundation/SaveManager.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarWheels.h"
#include "platform/net/Rooms.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Resources.h"

namespace ct::Tools {
namespace {

// The ray starts 1 m above the middle of the wheels, so ground slightly above that point is still
// found.
constexpr float kLookFromAbove = 1, kLookDown = 500;  // m.

/// What the other players need to build this player's car, driver and house.
Json SpawnData(const CarData* car, int spawnPositionId) {
    const std::optional<HouseData> house = SaveManager::LoadHouseData(SaveManager::LoadHousesData().selectedHouseId);
    // A missing car or house leaves an empty text in its place, so that the entries after it keep
    // their index.
    return Json::Array({car ? car->Serialize() : "", ToJsonText(SaveManager::LoadCharacterData()),
                        house ? ToJsonText(*house) : "", spawnPositionId});
}

/// `id` if "<prefix><id>" is a template, and otherwise the default, 0.
int KnownId(std::string_view prefix, int id) { return Resources::Template(Format("{}{}", prefix, id)) ? id : 0; }

/// How high above the ground an axle's wheel objects are put.
float RestHeight(const CarComponents& car, int wheel) {
    const float travel = car.carSuspension()->data.OfWheel(wheel).travel;
    // The radius counts with the car's multiplier: 0.3 m at 1.1 is 0.33 m, so bigger wheels lift
    // the car.
    const float radius = car.carWheels()->data.OfWheel(wheel).radius * car.carWheels()->wheelsRadiusMult;
    return travel + radius + travel * car.carSuspension()->wcs[wheel]->CompressionAtRest();
}

}  // namespace

Ref<CarComponents> SpawnGarageCar(int carId, Vec3 position, Quat rotation, bool /*isGameplayScene*/, bool isMultiplayer,
                                  int spawnPositionId) {
    const CarGuids owned = SaveManager::GetCarGuids();
    // `carId` is an index into the owned list, not a lasting id, and must be checked before it is
    // used below.
    if (!IsListed(owned.list, carId)) return {};
    const std::optional<CarData> data = FromJsonText<CarData>(SaveManager::GetCarJson(owned.list[carId]));
    if (!data) {
        Log::Error("The record of the car \"{}\" cannot be read", owned.list[carId]);
        return {};
    }
    return SpawnCar(data->prefabName, &*data, position, rotation, false, isMultiplayer, spawnPositionId);
}

Ref<CarComponents> SpawnCar(std::string_view prefabName, const CarData* dataToApply, Vec3 position, Quat rotation,
                            bool /*isGameplayScene*/, bool isMultiplayer, int spawnPositionId) {
    const Ref<SceneObject> model = Resources::Template(prefabName);
    // The template must carry CarComponents, because the copy's components are used below without
    // another check.
    if (!model || !model->Get<CarComponents>()) {
        Log::Error("Could not find prefab {}", prefabName);
        return {};
    }
    // A room is given the template's name and the spawn data; a local car is copied straight from
    // the template.
    const Ref<SceneObject> made =
        isMultiplayer ? Rooms::Instantiate(prefabName, position, rotation, SpawnData(dataToApply, spawnPositionId))
                      : Instantiate(*model, position, rotation);
    if (!made) return {};
    const Ref<CarComponents> car = made->Get<CarComponents>();
    car->carDataHolder()->AssignPrefabName(std::string(prefabName));
    dataToApply ? ApplyDataToCar(car, *dataToApply, false) : car->carDataHolder()->SetStockModification();
    // This comes after the record is applied, because RestHeight measures the suspension and
    // wheels as they are at that moment.
    PutCarOnGround(car, position, rotation, false);
    return car;
}

void ApplyDataToCar(Ref<CarComponents> car, const CarData& data, bool networkedCar) {
    car->carDataHolder()->ImportData(data, networkedCar);
}

void PutCarOnGround(Ref<CarComponents> car, Vec3 position, Quat rotation, bool makeKinematic) {
    SceneObject& object = car->Object();
    // The pose is set first, since the wheel positions read below must belong to the new place.
    object.SetPose(position, rotation);
    car->rb()->SetVelocity({});
    car->rb()->SetAngularVelocity({});
    if (const Ref<CarController> controller = car->carController()) controller->CalmDown(makeKinematic);

    const auto& wheels = car->carSuspension()->wcs;
    // Wheels 0 and 1 are the front axle, 2 and 3 the rear one.
    const Vec3 front = (wheels[0]->Position() + wheels[1]->Position()) / 2.f;
    const Vec3 rear = (wheels[2]->Position() + wheels[3]->Position()) / 2.f;
    const Vec3 middle = (front + rear) / 2.f, inCar = object.InverseTransformPoint(middle);

    object.SetActive(false);  // So that the ray cannot meet the car itself.
    const std::optional<CastHit> ground =
        Physics::Raycast(middle + kUp * kLookFromAbove, kDown, kLookDown, ~MaskOf(Layer::kPedestrian));
    // A collider with a body, such as another car, is no fixed ground. The car then keeps the pose
    // it was given, as it does when the ray meets nothing.
    if (ground && !ground->collider->AttachedBody()) {
        const float frontHeight = RestHeight(*car, 0), rearHeight = RestHeight(*car, 2);
        // The car looks from the raised rear axle to the raised front one, so it keeps its heading
        // and tilts with the difference in rest height. Heights of 0.5 and 0.6 m average 0.55 m;
        // on a level car whose wheel objects sit 0.2 m above its origin, the origin then goes 0.35
        // m above the ground.
        const Quat upright = LookRotation(front + kUp * frontHeight - (rear + kUp * rearHeight));
        // The offset takes the upright rotation, or a car that lay on its roof would be left hanging in the air.
        object.SetPose(
            ground->point + kUp * ((frontHeight + rearHeight) / 2) + upright * Vec3{0, -inCar.y, -2 * inCar.z},
            upright);
    }
    // Reached with or without ground, so the car ends up active in both cases.
    object.SetActive(true);
}

Ref<CharacterComponents> SpawnCharacter(Vec3 position, Quat rotation, const CharacterData& dataToApply) {
    constexpr std::string_view kPrefix = "Characters/Character";
    // KnownId does not test the default itself, so the template with id 0 has to exist.
    const int characterId = KnownId(kPrefix, dataToApply.characterId);
    const auto character =
        Resources::Spawn(Format("{}{}", kPrefix, characterId), position, rotation).Get<CharacterComponents>();
    character->dataHolder()->ImportData(dataToApply);  // Its inventory then holds the very list of the record.
    return character;
}

Ref<HouseComponents> SpawnHouse(int houseId, Vec3 position, Quat rotation, const HouseData* dataToApply) {
    constexpr std::string_view kPrefix = "Houses/House";
    // House 0 gets no ImportData call, so a record that comes with an unknown id is not applied
    // either.
    const int id = KnownId(kPrefix, houseId);
    const auto house = Resources::Spawn(Format("{}{}", kPrefix, id), position, rotation).Get<HouseComponents>();
    // In a map the furniture waits until somebody enters.
    if (id != 0) house->dataHolder()->ImportData(dataToApply, !GameData::IsGameplayScene());
    return house;
}

Ref<HouseComponents> SpawnPlayerHouse(int houseId, Vec3 position, Quat rotation) {
    const std::optional<HouseData> data = SaveManager::LoadHouseData(houseId);
    // A house without a saved record is still spawned, with a null record.
    return SpawnHouse(houseId, position, rotation, data ? &*data : nullptr);
}

Ref<HouseComponents> SpawnSelectedPlayerHouse(Vec3 position, Quat rotation) {
    return SpawnPlayerHouse(SaveManager::LoadHousesData().selectedHouseId, position, rotation);
}

Ref<SceneObject> SpawnDummyHouse(Vec3 position, Quat rotation) {
    return Resources::Spawn("Houses/DummyHouse", position, rotation);
}

}  // namespace ct::Tools
