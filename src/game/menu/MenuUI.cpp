/*
 * Shows the menu's state on screen and turns button presses into calls on MenuController. Events
 * drive most of it: a state change swaps the screens, a recovery refreshes the stat bars, and
 * changes of money, XP, name or language rewrite their labels. Polled each frame are the readiness
 * of a rewarded ad, the money label's count, the native ad's timer and the Escape key.
 * MenuController::Instance must exist before OnStart, which subscribes to its events at once.
 */
#include "game/menu/MenuUI.h"

#include "game/character/CharacterCustomization.h"
#include "game/foundation/CloudSaveManager.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/menu/CircleProgressBar.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuShellLines.h"
#include "game/menu/SettingsController.h"
#include "game/services/AdsController.h"
#include "game/services/NativeAdLoader.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarState.h"
#include "platform/app/Application.h"
#include "platform/core/Build.h"
#include "platform/services/Services.h"

namespace ct {
namespace {

namespace Lines = MenuShellLines;

constexpr int kBlackFrames = 2;
// Beyond these a stat is bad enough to offer its service.
constexpr float kLowFuel = 0.5f, kDented = 0.05f, kDirty = 0.25f, kNeedy = 0.5f;
constexpr float kUnavailableAlpha = 0.3f;
/// The money label closes this share of its gap each frame, and never less than that share of the smallest gap.
constexpr double kMoneyStepShare = 0.1, kSmallestMoneyGap = 20;
constexpr int kTestMoney = 100000, kTestXp = 100, kLastMission = 23;

MenuController& Menu() { return *MenuController::Instance; }

// The value is set for a hidden bar too, so it is current whenever the bar appears.
void ShowStat(CircleProgressBar& bar, bool shown, float value) {
    bar.Object().SetActive(shown);
    bar.SetValue(value);
}

}  // namespace

void MenuUI::Fields(FieldList& fields) {
    CT_FIELDS(fields, homeScreen, carsScreen, tuningScreen, characterScreen, houseScreen, playScreen, adWatchScreen,
              moneyText, xpText, playerNameText, gameVersionText, notLoggedInWarningIcon, backButton, exitButton,
              carLightsButtons);
    CT_FIELDS(fields, fuelProgressBar, washProgressBar, repairProgressBar, hungerProgressBar, thirstProgressBar,
              freeMoneyButton, recoverAllButton, refuelButton, washButton, repairButton, eatButton, drinkButton);
    CT_STATE_FIELDS(fields, moneyAmountTarget, displayedMoneyAmount);
}

void MenuUI::OnStart() {
    Menu().OnMenuStateChanged.Subscribe(this, &MenuUI::OnMenuStateChanged);
    Menu().OnRecoveredCarCharacterStats.Subscribe(this, &MenuUI::UpdateRepairRefuelWashButtons);
    UpdateXp();
    UpdateMoney();
    // Puts the label at the saved amount straight away; otherwise it would count up to it at the
    // start of the menu.
    DoMoneyLabels(true);
    SaveManager::OnMoneyChanged.Subscribe(this, &MenuUI::UpdateMoney);
    SaveManager::OnXpChanged.Subscribe(this, &MenuUI::UpdateXp);
    FadeScreenController::ActivateWithDelay(kBlackFrames, 1);
    SettingsController::OnNameChanged.Subscribe(this, &MenuUI::UpdateNickname);
    UpdateTexts();
    LanguageManager::OnNeedToUpdateLanguageTexts.Subscribe(this, &MenuUI::UpdateTexts);
    // Looked up once, so a later sign-in does not change the icon by itself.
    notLoggedInWarningIcon->SetActive(!CloudSaveManager::authenticated);
}

void MenuUI::OnFrame() {
    // The services are paid for with a rewarded ad, so without one ready their buttons cannot be
    // pressed and the bars fade to 0.3.
    const bool adReady = AdsController::RewardedReady();
    for (const auto& button :
         {freeMoneyButton, recoverAllButton, refuelButton, washButton, repairButton, eatButton, drinkButton})
        button->interactable = adReady;
    for (const auto& bar : {fuelProgressBar, washProgressBar, repairProgressBar, hungerProgressBar, thirstProgressBar})
        bar->canvasGroup->alpha = adReady ? 1 : kUnavailableAlpha;
    DoMoneyLabels(false);

    // A negative timer is switched off. One that runs out is reloaded from the remote setting and
    // refreshes the ad; if that setting is negative, this refresh is the last.
    if (nativeAdTimer >= 0) {
        nativeAdTimer -= Time::Delta();
        if (nativeAdTimer < 0) {
            nativeAdTimer = static_cast<float>(AdsController::nativeRemoteConfigCounter);
            FillNativeAdContent();
        }
    }
    // The press alone counts: the box opens a frame later, and a held key would queue a second one meanwhile.
    if (Input::KeyPressed(Key::Escape) && !MessageController::IsShown()) ExitGame();
}

// A state without a screen here, such as BusinessReward, hides all seven and leaves the back
// button showing.
void MenuUI::OnMenuStateChanged(MenuState state) {
    homeScreen->SetActive(state == MenuState::Home);
    carsScreen->SetActive(state == MenuState::Cars);
    tuningScreen->SetActive(state == MenuState::Tuning);
    characterScreen->SetActive(state == MenuState::Character);
    playScreen->SetActive(state == MenuState::Play);
    houseScreen->SetActive(state == MenuState::House);
    adWatchScreen->SetActive(state == MenuState::WatchAdLevels);
    backButton->Object().SetActive(state != MenuState::Home);
    exitButton->Object().SetActive(state == MenuState::Home);
    // On the way into Cars the garage car is already destroyed when this runs, so the buttons go
    // as well.
    carLightsButtons->SetActive(static_cast<bool>(Menu().car));
    UpdateRepairRefuelWashButtons();
    if (state == MenuState::Home) UpdateNickname();
}

// Offers a service only where the stat is bad enough, and needs both car and character: if either
// is absent, all five bars are hidden.
void MenuUI::UpdateRepairRefuelWashButtons() {
    const auto bars = {fuelProgressBar, washProgressBar, repairProgressBar, hungerProgressBar, thirstProgressBar};
    if (const Ref<CarComponents> car = Menu().car; car && Menu().character) {
        const float fuel = car->carState()->data.fuel;
        const float dirt = car->carBody()->data.dirtiness;
        const DamageData& damage = car->carDamage()->data;
        const CharacterCustomizationData& body = Menu().character->characterCustomization()->data;
        ShowStat(*fuelProgressBar, fuel < kLowFuel, fuel);
        // Either end alone can call up the bar, which then shows the mean of the two: 0.4 in front
        // and 0 behind gives 0.2.
        ShowStat(*repairProgressBar, damage.frontDamage > kDented || damage.rearDamage > kDented,
                 (damage.frontDamage + damage.rearDamage) * 0.5f);
        ShowStat(*washProgressBar, dirt > kDirty, dirt);
        // Hunger grows from 0 while the bar shows what is left, so a hunger of 0.7 fills it to
        // 0.3. Thirst works the same way.
        ShowStat(*hungerProgressBar, body.hunger > kNeedy, 1 - body.hunger);
        ShowStat(*thirstProgressBar, body.thirst > kNeedy, 1 - body.thirst);
    } else {
        for (const auto& bar : bars) bar->Object().SetActive(false);
    }
    // Reads the switches set just above, so it must come last: recovering everything is offered
    // when at least one stat needs it.
    recoverAllButton->Object().SetActive(
        std::ranges::any_of(bars, [](const auto& bar) { return bar->Object().ActiveSelf(); }));
}

void MenuUI::UpdateNickname() { playerNameText->SetText(SaveManager::PlayerName()); }
// Runs at the start and again after a language change, since both labels hold translated text.
void MenuUI::UpdateTexts() {
    gameVersionText->SetText(LanguageManager::GetString(Lines::kVersion, kGameVersion));
    freeMoneyButton->Object().GetInChildren<Label>()->SetText(
        LanguageManager::GetString(Lines::kQuickCash, Tools::FormatMoney(MenuController::kFreeCash, true)));
}

void MenuUI::UpdateXp() { xpText->SetText(Tools::FormatXp(static_cast<int>(SaveManager::XP()))); }
// Moves only the target; DoMoneyLabels brings the shown amount there over the next frames.
void MenuUI::UpdateMoney() { moneyAmountTarget = SaveManager::Money(); }

void MenuUI::DoMoneyLabels(bool immediately) {
    // Once the amounts agree, the text is not formatted again each frame.
    if (!immediately && displayedMoneyAmount == moneyAmountTarget) return;
    const double gap = static_cast<double>(moneyAmountTarget) - displayedMoneyAmount;
    // From 0 towards 1200 the first step is 120 and the next 108. For gaps under 20 the step stays
    // at 2; a tenth of a gap of 5 would be lost when the sum is cut to an int, and the label would
    // stop short.
    const double step = std::max(std::abs(gap), kSmallestMoneyGap) * kMoneyStepShare;
    // A gap no larger than the step is closed exactly, so the label ends on the target and does
    // not swing around it.
    displayedMoneyAmount = immediately || std::abs(gap) <= step
                               ? moneyAmountTarget
                               : static_cast<int>(displayedMoneyAmount + std::copysign(step, gap));
    moneyText->SetText(Tools::FormatMoney(displayedMoneyAmount, true));
}

void MenuUI::FillNativeAdContent() {
    // Found on first use and then kept. The search takes in inactive objects, since the ad's panel
    // may be hidden at that moment.
    if (!nativeAdUI) nativeAdUI = homeScreen->GetInChildren<NativeAdUI>(Inactive::Include);
    if (nativeAdUI) nativeAdUI->Refresh();
}

void MenuUI::OpenHome() { Menu().ChangeState(MenuState::Home); }
void MenuUI::OpenCarsMenu() { Menu().ChangeState(MenuState::Cars); }
void MenuUI::OpenHouseMenu() { Menu().ChangeState(MenuState::House); }
// ChangeState records the state being left, so going back twice returns to where the player began:
// Tuning, Home, Tuning.
void MenuUI::OpenPrevMenu() { Menu().ChangeState(Menu().prevState); }
void MenuUI::OpenSettings() { SettingsController::ShowUp(SettingsScreenState::Home); }
void MenuUI::OpenChangelog() { Menu().OpenChangelog(); }
void MenuUI::OpenStorePage() { OpenPage(Services::Settings().storeUrl); }
void MenuUI::OpenSocialPage() { OpenPage(Services::Settings().socialUrl); }

// The callback holds its own copy of the address, because the reference may be gone by the time
// the browser's failure is reported.
void MenuUI::OpenPage(const std::string& url) {
    // Where no browser takes it, the player is given the address to open elsewhere.
    Application::OpenUrl(url, {this, [url] {
                                   MessageController::ShowOkMessage(
                                       LanguageManager::GetString(Lines::kNoBrowser),
                                       Format(LanguageManager::GetString(Lines::kOpenThePageYourself), url), "Ok", {},
                                       false);
                               }});
}

// For screens that need a car: without one the player gets an error and the state stays as it is.
void MenuUI::OpenWithCar(MenuState state) {
    Menu().car ? Menu().ChangeState(state) : MessageController::ShowError(Lines::kNeedACar);
}

void MenuUI::OpenAdWatchScreen() {
    // Entering the state twice would make it its own predecessor, and the back button would lead
    // to the same screen.
    if (Menu().menuState != MenuState::WatchAdLevels) Menu().ChangeState(MenuState::WatchAdLevels);
}

void MenuUI::ExitGame() {
    // Quits only once the player has agreed.
    MessageController::Ask(Lines::kExitCaption, Lines::kExitQuestion, {this, &Application::Quit});
}

void MenuUI::AddMoneyTest() { GameFinances::AddFinances(kTestMoney, true); }
void MenuUI::AddXpTest() { SaveManager::SetXP(SaveManager::XP() + kTestXp); }

// Marks mission 23 as the last one finished in the parking, racing and stunt groups.
void MenuUI::UnlockAllLevelsTest() {
    for (const MissionGroup group : {MissionGroup::Parking, MissionGroup::Racing, MissionGroup::Stunt})
        SaveManager::SetLastFinishedMission(group, kLastMission);
    MessageController::ShowOkMessage("Done", "Unlocked :)", "Ok", {}, true);
}

}  // namespace ct
