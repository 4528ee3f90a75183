/*
 * Carries out what the garage's buttons offer in return for a rewarded ad, along with a few tools
 * for the development build. A button's method hands AdsController a callback and a placement
 * name; the callback then adds cash or calls Restore with the stats to reset and the message to
 * show. Restore changes the live car and character, saves them and raises
 * OnRecoveredCarCharacterStats, on which MenuUI works out its stat bars again.
 */
#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterDataHolder.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuShellLines.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarState.h"

namespace ct {
namespace {

namespace Lines = MenuShellLines;

constexpr double kSecondsPerDay = 24 * 60 * 60;

// Spells a flag out for the status box in CheckAds.
std::string_view Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// Nothing is restored here; the effect waits in the callback, which the ad controller holds until
// the ad was watched.
void MenuController::RecoverAllStats() {
    AdsController::ShowRewarded({this, &MenuController::RecoverAllStatsRewardedAdWatched}, "GarageRecoverAll");
}
void MenuController::RefuelCar() {
    AdsController::ShowRewarded({this, &MenuController::RefuelAdWatched}, "GarageRefuel");
}
void MenuController::RepairCar() {
    AdsController::ShowRewarded({this, &MenuController::RepairAdWatched}, "GarageRepair");
}
void MenuController::WashCar() { AdsController::ShowRewarded({this, &MenuController::WashAdWatched}, "GarageWash"); }
void MenuController::Eat() { AdsController::ShowRewarded({this, &MenuController::EatAdWatched}, "GarageEat"); }
void MenuController::Drink() { AdsController::ShowRewarded({this, &MenuController::DrinkAdWatched}, "GarageDrink"); }

// kEverything is 31, the sum of the five bits 1, 2, 4, 8 and 16, so this one call passes both
// tests in Restore.
void MenuController::RecoverAllStatsRewardedAdWatched() { Restore(kEverything, Lines::kAllRecovered); }
void MenuController::RefuelAdWatched() { Restore(kFuel, Lines::kCarRefuelled); }
void MenuController::RepairAdWatched() { Restore(kDamage, Lines::kCarRepaired); }
void MenuController::WashAdWatched() { Restore(kDirt, Lines::kCarWashed); }
void MenuController::EatAdWatched() { Restore(kHunger, Lines::kHungerStilled); }
void MenuController::DrinkAdWatched() { Restore(kThirst, Lines::kThirstQuenched); }

void MenuController::GetFreeCash() {
    AdsController::ShowRewarded({this, &MenuController::GiveFreeCash}, "GarageFreeCash");
}

void MenuController::GiveFreeCash() { GameFinances::AddFinances(kFreeCash, true); }

// Takes a sum of Stat bits. Eating passes 8, which shares no bit with the car's 1, 2 and 4, so the
// car is neither touched nor saved.
void MenuController::Restore(int stats, Line message) {
    if (car && (stats & (kFuel | kDirt | kDamage))) {
        // Fuel is a share of a full tank, so 1 fills it, while dirtiness, hunger and thirst count
        // upwards from 0 at their best.
        if (stats & kFuel) car->carState()->data.fuel = 1;
        if (stats & kDirt) {
            car->carBody()->data.dirtiness = 0;
            // Setting the number alone leaves the body as it was; this call brings it in line with
            // the new value.
            car->carBody()->UpdateDirtiness(true);
        }
        if (stats & kDamage) car->carDamage()->ResetAllDamage();
        // One save after all the car's changes, so that a full recovery writes the car once.
        car->carDataHolder()->SaveCar();
    }
    if (character && (stats & (kHunger | kThirst))) {
        CharacterCustomizationData& body = character->characterCustomization()->data;
        if (stats & kHunger) body.hunger = 0;
        if (stats & kThirst) body.thirst = 0;
        character->dataHolder()->Save();
    }
    MessageController::Tell(FoundationLines::kSuccess, message);
    // Comes after the new values are in place, because the listener reads them straight from the
    // car and the character.
    OnRecoveredCarCharacterStats();
}

void MenuController::ShowAdsOnSceneStart(bool appOpenAd) {
    appOpenAd ? AdsController::ShowAppOpenAd() : AdsController::ShowInterstitial({});
}

void MenuController::LoadAd() {
    AdsController::LoadInterstitial();
    AdsController::LoadRewarded();
}

void MenuController::OpenAdsInspector() { AdsController::OpenAdsInspector(); }

void MenuController::CheckAds() {
    MessageController::ShowOkMessage(
        "Ads status",
        Format("Initialized: {}\nInterstitial ready: {}\nRewarded ready: {}", Flag(adsInitialized),
               Flag(AdsController::InterstitialReady()), Flag(AdsController::RewardedReady())),
        "Ok", {}, true);
}

// Moves the saved date back by 86,400 seconds, so that the next CheckDay finds a day other than
// today's.
void MenuController::SetLastPlayDateYesterday() {
    SaveManager::SetLastPlayDate(DateTime::Now().AddSeconds(-kSecondsPerDay));
}

}  // namespace ct
