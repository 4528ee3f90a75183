/*
 * Sells the player services for the car and the character, and pays for what is found or finished
 * along the way. Refuelling, repair and washing are priced from the car's condition at that
 * moment, and the money is taken before the condition changes, so a refused purchase leaves the
 * car as it was. Services and doublings earned by an advert are split in two: one method asks
 * AdsController for the advert, and the callback it passes does the work. First payments go
 * through PayReward and doublings through PayAgain, while the change of gameplay state brings up
 * the matching reward screen.
 */
#include "game/gameplay/GameplayController.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterInventory.h"
#include "game/character/CharacterState.h"
#include "game/character/InventorySettings.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/foundation/ToolsSpawn.h"
#include "game/gameplay/Dialogs.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/MapsInfo.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarState.h"
#include "game/world/Business.h"
#include "game/world/FuelStation.h"
#include "game/world/MoneyCaseManager.h"
#include "game/world/ResquePoint.h"
#include "game/world/Secret.h"
#include "game/world/SpeedTrap.h"
#include "platform/physics/Physics.h"

namespace ct {
namespace {

using namespace GameplayLines;

// How long the camera rests on a bought business before BusinessOverviewCor returns to free play.
constexpr float kOverviewSeconds = 5;

/// The first, of several that are equally near.
template <class Point>
Ref<Point> Nearest(const std::vector<Ref<Point>>& points, Vec3 position) {
    // std::ranges::min needs at least one element, so an empty list is answered here with a null
    // reference, which the callers test before they charge anything.
    if (points.empty()) return {};
    return std::ranges::min(points, {}, [&](const Ref<Point>& point) { return Distance(point->Position(), position); });
}

// The cast drops the fraction instead of rounding. A price of 50 and a share of 0.01 give 0.5,
// which becomes 0, so a trace of wear costs nothing.
int ShareOf(int price, float share) { return static_cast<int>(share * static_cast<float>(price)); }

}  // namespace

// Fuel runs from 0 to 1, with 1 as a full tank, and only the missing part is charged. At 0.25 fuel
// and a full price of 200 the cost is 0.75 * 200 = 150.
int GameplayController::RefuelPrice() const {
    return ShareOf(carResources->refuelPrice, 1 - car()->carState()->data.fuel);
}
// Must be read before the damage is cleared, because the ratio is taken from the car as it stands.
int GameplayController::RepairPrice() const {
    return ShareOf(carResources->repairPrice, car()->carDamage()->GetTotalDamageRatio());
}
int GameplayController::WashPrice() const { return ShareOf(carResources->washPrice, car()->carBody()->data.dirtiness); }

void GameplayController::GetToFuelStation() {
    const Ref<FuelStation> station = Nearest(fuelStations, car()->Position());
    // The station is tested first, and || stops there when it is null, so a map without stations
    // takes no money.
    if (!station || !GameFinances::MakePurchase(carResources->getToFuelStationPrice)) return;
    FadeScreenController::Activate(kSlowFade);
    Tools::PutCarOnGround(car(), station->transferCarPos->Position(), station->transferCarPos->Rotation(), true);
}

void GameplayController::Refuel() {
    // The price depends on the fuel level, so it has to be worked out before the tank is set to 1;
    // afterwards it would be 0.
    if (!GameFinances::MakePurchase(RefuelPrice())) return;
    car()->carState()->data.fuel = 1;
    FadeScreenController::Activate(kQuickFade);
    Dialogs::Tell(kSuccess, kRefuelled);
}

void GameplayController::Repair() {
    if (!GameFinances::MakePurchase(RepairPrice())) return;
    car()->carDamage()->data = {};
    car()->carDamage()->UpdateAllDamage();
    // The stored damage is already reset above; these calls pass the same zeroes to the car's
    // network view, one for each part.
    CarNetworkView& network = *car()->carNetworkView();
    network.UpdateFrontDamage(0);
    network.UpdateRearDamage(0);
    network.UpdateEngineDamage(0);
    FadeScreenController::Activate(kQuickFade);
    Dialogs::Tell(kSuccess, kRepaired);
}

void GameplayController::Wash() {
    if (!GameFinances::MakePurchase(WashPrice())) return;
    car()->carBody()->data.dirtiness = 0;
    FadeScreenController::Activate(kQuickFade);
    Dialogs::Tell(kSuccess, kWashed);
}

void GameplayController::ResqueCar() {
    const Ref<ResquePoint> point = Nearest(resquePoints, car()->Position());
    if (!point) return;  // Never charge for a rescue that cannot happen.
    // CheckMoney decides whether the method goes on, and the removal below is a separate step, so
    // the check has to stay in front of it.
    if (!Dialogs::CheckMoney(carResources->carResquePrice)) return;
    GameFinances::RemoveFinances(carResources->carResquePrice, false);
    Tools::PutCarOnGround(car(), point->Position(), point->Rotation(), true);
}

void GameplayController::TeleportToCar() {
    // Close enough that the door is in reach on arrival, clear of even the widest body.
    constexpr float kFromDoor = 1.5f, kCastFromAbove = 3, kCastReach = 10;  // m.
    if (!Dialogs::CheckMoney(carResources->characterTeleportPrice)) return;
    GameFinances::RemoveFinances(carResources->characterTeleportPrice, false);
    const CarDriverController& driver = *car()->carDriverController();
    // Turns the steering wheel's side into a sign for the car's right-hand vector, so that the
    // character arrives beside the driver's door and not the passenger's.
    const float side = driver.steeringWheelSide() == SideLat::Right ? 1 : -1;
    // Flattening the side vector and normalizing it keeps the distance at 1.5 m along the ground
    // even if the car leans. At a 60 degree roll the flattened vector is only 0.5 long, and
    // normalizing brings it back to 1.
    const Vec3 point =
        driver.DriverSeatWorldPos() + Normalized(ProjectOnPlane(car()->Object().Right() * side, kUp)) * kFromDoor;
    // The ray starts 3 m above the point and is 10 m long, so it finds ground from 3 m above the
    // point to 7 m below it.
    const std::optional<CastHit> ground =
        Physics::Raycast(point + kUp * kCastFromAbove, kDown, kCastReach, MaskOf(Layer::kGround));
    // Without a hit the character is placed at the point itself, which is at the height of the
    // driver's seat.
    character()->Object().SetPosition(ground ? ground->point : point);
}

void GameplayController::FixEngine() {
    // A reference and not a copy, because the kit is erased from the inventory itself.
    std::vector<std::string>& items = *character()->characterInventory()->data.entries;
    // Entries are names, so each is looked up for its type; a name without a prop is passed over.
    const auto kit = std::ranges::find_if(items, [this](const std::string& name) {
        const InventoryProp* prop = inventorySettings->GetProp(name);
        return prop && prop->type == InventoryPropType::FixCarKit;
    });
    if (kit == items.end()) return Dialogs::Tell(kNotice, kNoRepairKit);
    // Uses up one kit, the first in the list. Only the engine is mended by it, and front and rear
    // damage stay.
    items.erase(kit);
    car()->carDamage()->data.engineDamage = 0;
    car()->carNetworkView()->UpdateEngineDamage(0);
    Dialogs::Tell(kSuccess, kEngineFixed);
}

void GameplayController::PurchaseBusiness() {
    const Ref<Business> business = character()->characterState()->businessToPurchase;
    // The order of the tests matters: the reference is checked before LoadInfo is called on it,
    // and the guid is read only after LoadInfo has succeeded. A business that is already owned
    // stops here, before any money is asked for.
    if (!business || !business->LoadInfo() || Business::IsPurchased(business->info.guid)) return;
    if (!GameFinances::MakePurchase(business->price)) return;
    // Ownership is recorded before the overview begins, so the purchase does not depend on the
    // routine reaching its end. lastPurchasedBusiness must also be set first, since the routine
    // reads it.
    Business::SetPurchased(business->info.guid);
    lastPurchasedBusiness = business;
    StartRoutine(BusinessOverviewCor());
}

Routine GameplayController::BusinessOverviewCor() {
    // Kept in a local, so that a change of lastPurchasedBusiness during the wait cannot switch the
    // routine to another business.
    const Ref<Business> business = lastPurchasedBusiness;
    const BusinessInfo& info = *business->LoadInfo();
    // Noted before SetStaticCamera is called, so that the player's own camera mode can be restored
    // afterwards.
    const GameplayCameraMode cameraMode = GameplayCamera::Instance->mode;
    FadeScreenController::Activate(kSlowFade);
    ChangeGameplayState(GameplayState::BusinessOverview);
    GameplayCamera::Instance->SetStaticCamera(business->overviewCamPos);
    co_await Seconds(kOverviewSeconds);

    ChangeGameplayState(GameplayState::FreePlay);
    GameplayCamera::Instance->SetCameraMode(cameraMode);
    Dialogs::Tell(kSuccess,
                  Format(Dialogs::Pattern(kBusinessBought), info.name, Tools::FormatMoney(info.dailyProfit, true)));
    business->Hide();
    FadeScreenController::Activate(kSlowFade);
}

// Nothing is given here. The tank is filled by the callback, and the water and food adverts below
// work the same way.
void GameplayController::RefuelForAds() {
    AdsController::ShowRewarded({this, &GameplayController::RefuelForAdsAdWatched}, "RefuelForAds");
}
void GameplayController::GetWaterForAds() {
    AdsController::ShowRewarded({this, &GameplayController::GetWaterforAdWatched}, "GetWater");
}
void GameplayController::GetFoodForAds() {
    AdsController::ShowRewarded({this, &GameplayController::GetFoodforAdWatched}, "GetFood");
}

void GameplayController::RefuelForAdsAdWatched() {
    car()->carState()->data.fuel = 1;
    Dialogs::Tell(kSuccess, kRefuelled);
}

void GameplayController::GetWaterforAdWatched() {
    // Thirst and hunger count upwards from 0, so 0 means the need is fully met.
    character()->characterCustomization()->data.thirst = 0;
    Dialogs::Tell(kSuccess, kThirstQuenched);
}

void GameplayController::GetFoodforAdWatched() {
    character()->characterCustomization()->data.hunger = 0;
    Dialogs::Tell(kSuccess, kHungerStilled);
}

void GameplayController::PayReward(int money, int xp) {
    GameFinances::AddFinances(money, true);
    SaveManager::SetXP(SaveManager::XP() + xp);
}

void GameplayController::PlayerEnteredSecret(Ref<Secret> secret) {
    // A secret that was found before is ignored, so driving or walking into it again cannot pay
    // twice. SetFound below is what makes this test hold.
    if (!secret || Secret::IsFound(secret->info.guid)) return;
    ChangeGameplayState(GameplayState::SecretReward);
    PayReward(Secret::reward, Secret::xpReward);
    Secret::SetFound(secret->info.guid);
    secret->Hide();
}

void GameplayController::FinishedSpeedTrap(Ref<SpeedTrap> speedTrap) {
    SpeedTrap::SetCompleted(speedTrap->info.guid);
    speedTrap->Object().SetActive(false);
    PayReward(SpeedTrap::speedTrapReward, SpeedTrap::speedTrapXp);
    // The guid and the object are used before this point; nothing may read speedTrap after its
    // object is destroyed.
    Destroy(&speedTrap->Object());
    ChangeGameplayState(GameplayState::SpeedTrapReward);
}

void GameplayController::PlayerPickedUpMoneyCase() {
    PayReward(MoneyCaseManager::moneyCaseReward, MoneyCaseManager::moneyCaseXpReward);
    // In a room the shared state of the case is replaced by an empty one; outside a room there is
    // nothing to share.
    if (MultiplayerManager::InRoom()) MultiplayerManager::UpdateMoneyCaseState({});
    ChangeGameplayState(GameplayState::MoneyCaseReward);
}

// Pays the base reward a second time but announces the total. For a reward of 500 it adds 500 and
// raises the event with 1000, which is the figure to be displayed. Experience is not paid again.
void GameplayController::PayAgain(int reward, Event<int>& doubled) {
    GameFinances::AddFinances(reward, true);
    doubled(2 * reward);
}

void GameplayController::DoubleSecretReward() {
    AdsController::ShowRewarded({this, &GameplayController::DoubleSecretRewardAdWatched}, "DoubleSecret");
}
void GameplayController::DoubleSpeedTrapReward() {
    AdsController::ShowRewarded({this, &GameplayController::DoubleSpeedTrapRewardAdWatched}, "DoubleSpeed");
}
void GameplayController::DoubleMoneyCaseReward() {
    AdsController::ShowRewarded({this, &GameplayController::DoubleMoneyCaseRewardAdWatched}, "DoubleMoneyCase");
}

void GameplayController::DoubleSecretRewardAdWatched() { PayAgain(Secret::reward, OnDoubledSecretReward); }
void GameplayController::DoubleSpeedTrapRewardAdWatched() {
    PayAgain(SpeedTrap::speedTrapReward, OnDoubledSpeedTrapReward);
}
void GameplayController::DoubleMoneyCaseRewardAdWatched() {
    PayAgain(MoneyCaseManager::moneyCaseReward, OnDoubledMoneyCaseReward);
}

}  // namespace ct
