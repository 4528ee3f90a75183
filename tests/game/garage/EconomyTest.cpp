/*
 * Checks the balance of prices and rewards in the shipped data, without playing. The first test
 * adds up the money and experience of the missions in three groups and compares them with the
 * dealer's cars, the tutorial's purchases and the first engine upgrade. The second makes sure that
 * no two dealer cars share a number plate.
 */
#include "game/character/CharacterScreenController.h"
#include "game/foundation/PrefabList.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarResources.h"
#include "game/world/MissionsList.h"
#include "support/TestGame.h"

namespace ct {
namespace {

TEST(Economy, TheFirstCarComesAtOnceAnUpgradeSoonAndTheSupercarLate) {
    constexpr int kGrant = 25000;
    TestGame game;
    const CarResources& parts = CarResources::Shared();
    const MissionsList& missions = MissionsList::Shared();
    int missionMoney = 0, missionXp = 0;
    for (const auto* group : {&missions.parkingMissions, &missions.racingMissions, &missions.stuntMissions}) {
        for (const MissionInfo& mission : *group) missionMoney += mission.moneyReward, missionXp += mission.xpReward;
    }

    const int tutorial = parts.bodyPaintPrice + CharacterResources::Shared().topPrice;
    int firstCars = 0, dearest = 0, mostXp = 0;
    for (const PrefabData& model : Resources::Data<PrefabList>("DealerCars").prefabs) {
        const CarDataHolder& car = *model.GetPrefab()->Get<CarDataHolder>();
        // exchange hands back the previous car's price while storing this one, so prices must rise
        // strictly along the list. Required experience may repeat but not fall. After the loop
        // both variables hold the last car's values.
        EXPECT_GT(car.price, std::exchange(dearest, car.price)) << model.path;
        EXPECT_GE(car.xpRequired, std::exchange(mostXp, car.xpRequired)) << model.path;
        if (car.xpRequired > 0 || car.price > kGrant) continue;
        ++firstCars;
        EXPECT_LE(car.price + tutorial, kGrant) << model.path << " leaves too little for the tutorial";
    }
    EXPECT_GE(firstCars, 2);

    const int twoMissions = missions.parkingMissions.at(0).moneyReward + missions.parkingMissions.at(1).moneyReward;
    EXPECT_LE(parts.GetEngineUpgradePrice(EngineType::i6, 0), twoMissions);
    // Even the starting grant plus one reward from every counted mission must not pay for the
    // dearest car, while the experience from them must be enough to unlock it.
    EXPECT_GT(dearest, kGrant + missionMoney);
    EXPECT_LE(mostXp, missionXp);
}

TEST(Economy, EachCarAtTheDealerWearsAPlateOfItsOwn) {
    TestGame game;
    std::set<std::string> plates;
    for (const PrefabData& model : Resources::Data<PrefabList>("DealerCars").prefabs) {
        const std::string& plate = model.GetPrefab()->Get<CarBody>()->stockData.plateText;
        EXPECT_FALSE(plate.empty()) << model.path;
        EXPECT_TRUE(plates.insert(plate).second) << model.path << " wears " << plate << " like another";
    }
}

}  // namespace
}  // namespace ct
