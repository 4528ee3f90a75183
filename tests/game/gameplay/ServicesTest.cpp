/*
 * Checks what the paid and ad-funded services of free play charge and deliver. The fixture starts
 * free play, and its helpers bring the car to a service bay and try a purchase twice, once short
 * of money and once with the exact price. Tests set the need directly in the live car or character
 * data, let a few frames pass so the screen can follow, press the offered button and read the same
 * data back. The balance lives in SaveManager, so a test that needs a known sum after a purchase
 * sets it again.
 */
#include "support/MapGame.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterInventory.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarResources.h"
#include "game/world/Business.h"
#include "game/world/FuelStation.h"
#include "game/world/ResquePoint.h"
#include "platform/render/Effects.h"

namespace ct {
namespace {

class Services : public MapTest {
protected:
    Services() { StartFreePlay(); }

    /// First with a coin too few, which must change nothing, and then with exactly the price.
    void Buy(std::string_view button, int price, const std::function<bool()>& delivered) {
        SCOPED_TRACE(button);
        SaveManager::SetMoney(price - 1);
        Agree(button);
        EXPECT_EQ(Money(), price - 1);
        EXPECT_FALSE(delivered());
        EXPECT_TRUE(Shows("enough"));
        // The refusal message has to be closed before the same button can be tried again.
        Press("Ok");
        Frames(2);

        SaveManager::SetMoney(price);
        Agree(button);
        // Starting from exactly the price, a balance of zero shows that the charge was neither
        // more nor less than expected.
        EXPECT_EQ(Money(), 0);
        EXPECT_TRUE(delivered());
        // Some purchases end with a message and others do not, so it is closed only where there is
        // one.
        if (CanPress("Ok")) Press("Ok");
    }
    void StopIn(std::string_view tag) {
        const SceneObject& bay = Tagged(tag);
        Controller().EnterCar();
        PutCar(bay.Position(), bay.Rotation());
    }

    const CarResources& prices = CarResources::Shared();
};

TEST_F(Services, FuelRepairAndWashCostTheShareThatIsNeeded) {
    Car().carState()->data.fuel = 0.25f;
    StopIn("FuelStation");
    Screenshot("refuel");
    // A tank at 0.25 lacks three quarters. Multiplying before dividing loses less to whole-number
    // rounding: 50 * 3 / 4 is 37, but 50 / 4 * 3 is 36.
    Buy("Refuel", prices.refuelPrice * 3 / 4, [] { return Car().carState()->data.fuel == 1; });
    EXPECT_FALSE(CanPress("Refuel"));

    StopIn("CarRepair");
    // The three values average (0.25 + 0 + 0.5) / 3 = 0.25, which agrees with the quarter of the
    // repair price expected below.
    Car().carDamage()->data = {0.25f, 0, 0.5f};
    Frames(2);
    Buy("Repair", prices.repairPrice / 4, [] { return Car().carDamage()->GetTotalDamageRatio() == 0; });

    StopIn("CarWash");
    Car().carBody()->data.dirtiness = 0.5f;
    Frames(2);
    Buy("Wash", prices.washPrice / 2, [] { return Car().carBody()->data.dirtiness == 0; });
}

TEST_F(Services, AnEmptyTankOffersATowOrAnAd) {
    Car().carState()->data.fuel = 0;
    Controller().EnterCar();
    Run(0.5f);
    Screenshot("out-of-fuel");
    EXPECT_FALSE(CanPress("Engine"));
    Buy("Tow", prices.getToFuelStationPrice,
        [] { return Distance(Car().Position(), Tagged("FuelStation").Position()) < 5; });
    WatchAd("FreeFuel");
    EXPECT_EQ(Car().carState()->data.fuel, 1);
}

TEST_F(Services, TeleportAndRescueMoveThePlayerAndNoPointMeansNoCharge) {
    PutCharacter(Controller().resquePoints.front()->Position());
    Buy("ToCar", prices.characterTeleportPrice, [] { return Distance(Character().Position(), Car().Position()) < 3; });
    Frames(2);
    EXPECT_TRUE(CanPress("GetIn"));  // Paid to reach the car: the door is in reach without another step.

    Controller().EnterCar();
    Run(0.5f);
    Buy("Rescue", prices.carResquePrice, [] {
        return std::ranges::any_of(Controller().resquePoints,
                                   [](const auto& it) { return Distance(it->Position(), Car().Position()) < 1; });
    });
    // With no point left to move to, the call must return without taking money. It is made
    // directly, without going through the button.
    Controller().resquePoints.clear();
    SaveManager::SetMoney(kMoney);
    Controller().ResqueCar();
    EXPECT_EQ(Money(), kMoney);
}

TEST_F(Services, AdsStillHungerAndThirstAndBringAGift) {
    // A reference to the live data, so the checks below see what the ads change. Each ad must
    // still its own need and leave the other one alone.
    CharacterCustomizationData& body = Character().characterCustomization()->data;
    body.hunger = body.thirst = 0.95f;
    Frames(2);
    Screenshot("needs");
    WatchAd("Hungry/Free");
    Press("Ok");
    EXPECT_LT(body.hunger, 0.01f);
    EXPECT_GT(body.thirst, 0.9f);
    WatchAd("Thirsty/Free");
    Press("Ok");
    EXPECT_LT(body.thirst, 0.01f);
    Run(1);
    WatchAd("Gift");
    EXPECT_EQ(Money(), kMoney + 1000);
}

TEST_F(Services, ABusinessThatTheCatalogueLacksIsNotOffered) {
    Business& business = *World::FindFirst<Business>();
    // Only the object in the world gets the unknown guid. The purchase must then offer no Yes and
    // leave the guid in the log.
    business.info.guid = "unlisted";
    PutCharacter(business.Position());
    Press("BuyBusiness");
    Frames(2);
    EXPECT_FALSE(CanPress("Yes"));
    EXPECT_TRUE(Logged("unlisted"));
}

TEST_F(Services, AnEngineIsFixedUnderTheOpenHoodWithOneKit) {
    Car().carDamage()->data.engineDamage = 0.8f;
    const Vec3 plate = Car().carBody()->frontPlateText->Position();
    // The spot is 0.6 ahead of the front plate at the car's own height, within reach of the hood
    // and the engine behind it.
    PutCharacter(Vec3{plate.x, Car().Position().y, plate.z} + Car().Object().Forward() * 0.6f);
    EXPECT_FALSE(CanPress("FixEngine"));
    Press("Hood");
    Run(0.5f);
    Press("FixEngine");
    Frames(2);
    EXPECT_TRUE(Shows("You need a repair kit"));
    Press("Ok");

    // Bound to the live inventory, so the final comparison sees the kit being used up: two kits
    // before, one after, and the water untouched.
    std::vector<std::string>& items = *Character().characterInventory()->data.entries;
    items = {"Water", "RepairKit", "RepairKit"};
    Frames(2);
    Press("FixEngine");
    EXPECT_EQ(Car().carDamage()->data.engineDamage, 0);
    EXPECT_EQ(items, (std::vector<std::string>{"Water", "RepairKit"}));
}

}  // namespace

}  // namespace ct
