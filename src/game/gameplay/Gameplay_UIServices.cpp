/*
 * Handles the HUD buttons for paid services, business purchases, gifts and doubled rewards. Paid
 * actions first open a confirmation dialog that is given the price as text and a controller method
 * as its callback, so nothing is charged here. Rewarded ads are offered only when one is ready.
 * The remaining handlers are thin forwards to the gameplay controller, which does the work.
 */
#include "game/gameplay/Gameplay_UI.h"

#include "game/character/CharacterState.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/MessageController.h"
#include "game/gameplay/Dialogs.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/HudText.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/ExpiringButton.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarResources.h"
#include "game/world/Business.h"
#include "game/world/MoneyCaseManager.h"
#include "game/world/Secret.h"
#include "game/world/SpeedTrap.h"

namespace ct {
namespace {

using namespace GameplayLines;

// Used for both the payment and the message, so the two cannot disagree.
constexpr int kGiftMoney = 1000;

// The question's pattern is formatted with one value, the price. The service takes no arguments,
// so the price shown is not handed on to it; the controller has to work out the charge itself.
void AskToPay(Line question, int price, void (GameplayController::*service)()) {
    Dialogs::Confirm(Format(Dialogs::Pattern(question), HudText::Money(price)),
                     {GameplayController::Instance.Pointer(), service});
}

}  // namespace

void Gameplay_UI::ResqueCar() {
    AskToPay(kAskRescue, Game().carResources->carResquePrice, &GameplayController::ResqueCar);
}
void Gameplay_UI::TeleportToCar() {
    AskToPay(kAskTeleport, Game().carResources->characterTeleportPrice, &GameplayController::TeleportToCar);
}
void Gameplay_UI::GetToFuelStation() {
    AskToPay(kAskTow, Game().carResources->getToFuelStationPrice, &GameplayController::GetToFuelStation);
}
// For refuelling, repair and washing the controller computes the price at the moment of asking,
// while the three services above read fixed fields of the car's resources.
void Gameplay_UI::Refuel() { AskToPay(kAskRefuel, Game().RefuelPrice(), &GameplayController::Refuel); }
void Gameplay_UI::Repair() { AskToPay(kAskRepair, Game().RepairPrice(), &GameplayController::Repair); }
void Gameplay_UI::Wash() { AskToPay(kAskWash, Game().WashPrice(), &GameplayController::Wash); }

void Gameplay_UI::PurchaseBusiness() {
    const Ref<Business> business = Game().character()->characterState()->businessToPurchase;
    // No business on offer is a normal case and ends silently; a business without catalogue data
    // is logged as an error below. In both cases no dialog opens.
    if (!business) return;
    const BusinessInfo* info = business->LoadInfo();
    if (!info) return Log::Error("The map catalogue has no business \"{}\"", business->info.guid);
    // The pattern receives three values in this order: name, price, daily profit. A translated
    // question has to suit that order.
    Dialogs::Confirm(Format(Dialogs::Pattern(kAskBuyBusiness), info->name, HudText::Money(business->price),
                            HudText::Money(info->dailyProfit)),
                     {&Game(), &GameplayController::PurchaseBusiness});
}

// Needs lastPurchasedBusiness to be set and its info to be found, as both are dereferenced without
// a check. Call it only after a purchase.
void Gameplay_UI::FillBusinessOverview() {
    const BusinessInfo& info = *Game().lastPurchasedBusiness->LoadInfo();
    businessOverviewNameText->SetText(info.name);
    businessOverviewProfitText->SetText(HudText::Money(info.dailyProfit));
}

// Without a ready ad the tap does nothing. The money is added in OnGiftWatched, the callback given
// to the ad, and not here.
void Gameplay_UI::OpenGift() {
    if (AdsController::RewardedReady()) AdsController::ShowRewarded({this, &Gameplay_UI::OnGiftWatched}, "Gift");
}

void Gameplay_UI::OnGiftWatched() {
    GameFinances::AddFinances(kGiftMoney, true);
    MessageController::ShowOkMessage("", "+" + HudText::Money(kGiftMoney) + "!", "Ok");
}

// Disable is called explicitly when nothing is on offer, so a button left active by an earlier
// screen does not stay that way.
void Gameplay_UI::Offer(ExpiringButton& button, bool available) { available ? button.Activate() : button.Disable(); }

// Fills the screen that belongs to the state being entered; for any state other than the three
// below nothing changes. The amounts are static members of the world classes, so no particular
// trap, secret or case has to be passed in.
void Gameplay_UI::FillRewardScreen(GameplayState state) {
    const auto fill = [](Label& rewardText, Label& xpText, ExpiringButton& doubleRewardButton, int money, int xp) {
        rewardText.SetText(HudText::Money(money));
        xpText.SetText(HudText::Xp(xp));
        // Readiness is sampled once, when the screen is filled. An ad that becomes ready later
        // does not bring the button back by itself.
        Offer(doubleRewardButton, AdsController::RewardedReady());
    };
    if (state == GameplayState::SpeedTrapReward)
        fill(*rewards.speedTrapRewardText, *rewards.speedTrapXpText, *rewards.speedTrapDoubleRewardButton,
             SpeedTrap::speedTrapReward, SpeedTrap::speedTrapXp);
    if (state == GameplayState::SecretReward)
        fill(*rewards.secretRewardText, *rewards.secretXpText, *rewards.secretDoubleRewardButton, Secret::reward,
             Secret::xpReward);
    if (state == GameplayState::MoneyCaseReward)
        fill(*rewards.moneyCaseRewardText, *rewards.moneyCaseXpText, *rewards.moneyCaseDoubleRewardButton,
             MoneyCaseManager::moneyCaseReward, MoneyCaseManager::moneyCaseXpReward);
}

void Gameplay_UI::RefuelForAds() { Game().RefuelForAds(); }
void Gameplay_UI::GetWaterForAds() { Game().GetWaterForAds(); }
void Gameplay_UI::GetFoodForAds() { Game().GetFoodForAds(); }
void Gameplay_UI::DoubleSpeedTrapReward() { Game().DoubleSpeedTrapReward(); }
void Gameplay_UI::DoubleSecretReward() { Game().DoubleSecretReward(); }
void Gameplay_UI::DoubleMoneyCaseReward() { Game().DoubleMoneyCaseReward(); }
// The three reward screens are all overlays, so leaving any of them is the same call.
void Gameplay_UI::LeaveSpeedTrapScreen() { Game().CloseOverlay(); }
void Gameplay_UI::LeaveSecretRewardScreen() { Game().CloseOverlay(); }
void Gameplay_UI::LeaveMoneyCaseScreen() { Game().CloseOverlay(); }

}  // namespace ct
