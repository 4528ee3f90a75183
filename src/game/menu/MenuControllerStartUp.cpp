/*
 * Brings the menu up and handles what is due on arrival: first-launch gifts, the changelog, the
 * review question, daily rewards, business profits and the notice of a newer version. StartUp runs
 * as a routine from OnStart and spreads its work over several frames, while the day check and the
 * version check wait for the global time and the remote config to report in. Static flags such as
 * businessProfitsDue and limitedOfferAvailable carry unfinished business from one menu scene to
 * the next, since a map may be played in between.
 */
#include <charconv>

#include "game/character/CharacterData.h"
#include "game/foundation/GameData.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/GlobalTime.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/menu/BusinessRewardScreen.h"
#include "game/menu/ChangelogScreenController.h"
#include "game/menu/DailyRewardScreenController.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuShellLines.h"
#include "game/menu/MenuUI.h"
#include "game/menu/SettingsController.h"
#include "game/menu/TutorialController_Menu.h"
#include "game/services/AdsController.h"
#include "game/services/LimitedOfferButton.h"
#include "game/services/RemoteConfigController.h"
#include "platform/core/Build.h"
#include "platform/core/Random.h"
#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"

namespace ct {
namespace {

namespace Lines = MenuShellLines;

constexpr int kFirstLaunchGrant = 25000;
constexpr int kStartingOutfits = 5;
constexpr int kVisitThatAsksForReview = 6;
constexpr float kNativeAdDelaySeconds = 2;

// Reads the leading decimal number of the version text: "2.5.1" would give 2.5. Text that does not
// begin with a number leaves the result at 0.
double VersionNumber() {
    double version = 0;
    std::from_chars(kGameVersion.data(), kGameVersion.data() + kGameVersion.size(), version);
    return version;
}

}  // namespace

Routine MenuController::StartUp() {
    Time::SetScale(1);
    RemoteConfigController::OnRemoteConfigLoaded.Subscribe(this, &MenuController::OnRemoteConfigLoaded);
    // After a map the day is not checked again; the static flags still hold what the earlier check
    // found.
    if (!GameData::beenInMap) GlobalTime::OnGlobalTimeInitialized.Subscribe(this, &MenuController::OnGlobalTimeLoaded);
    // Must come before LoadCharacter below, because on a first launch it creates the character
    // save that is loaded there.
    GreetPlayer();
    SettingsController::ApplySettings();
    // MenuUI subscribes to OnMenuStateChanged in its own OnStart; this frame leaves room for that
    // before ChangeState raises the event.
    co_await NextFrame();

    if (limitedOfferAvailable && !watchedLimitedOfferToday) limitedOfferButton->Toggle(true);
    // The flag starts out false in a new menu, and EnterHome spawns no car unless it is up.
    needToLoadGarageCar = true;
    // EnterHome passes only a position to the camera, so the opening angle and distance have to be
    // set here.
    MenuCamera::Instance->SetOrbitValues(garageCameraTarget->Position(), startCameraAngle.x, startCameraAngle.y,
                                         startCameraAngle.dist, true);
    // Precedes ChangeState, which places the character and decides whether it is shown.
    LoadCharacter();
    ChangeState(MenuState::Home);
    // Pays what an earlier menu still owed when the player left it.
    if (businessProfitsDue) StartRoutine(PayBusinessProfits());
    co_await NextFrame();

    // The exchange reads the old value and sets the flag in one step: the first menu of the run
    // gets true here, later ones false.
    const bool firstMenu = !std::exchange(initialized, true);
    ShowAdsOnSceneStart(firstMenu);
    if (firstMenu) {
        Analytics::StartResourceTracking();
        Ads::Initialize({this, [this] { adsInitialized = true; }});
        co_await Seconds(kNativeAdDelaySeconds);
        AdsController::LoadNativeAd();
    }
    Analytics::LogResourceFlow("Sink", "Money", static_cast<float>(SaveManager::Money()), "InGameMoney", "0");
}

void MenuController::GreetPlayer() {
    // The flag is still up from the menu that began the tutorial, so coming back to a menu is what
    // marks the tutorial as done.
    if (std::exchange(GameData::isTutorial, false)) SaveManager::SetTutorialDone(true);
    if (SaveManager::FirstGameLaunch()) {
        SaveManager::SetFirstGameLaunch(false);
        GameFinances::AddFinances(kFirstLaunchGrant, false);
        InitializeCharacter();
        if (!SaveManager::TutorialDone()) {
            TutorialController_Menu::Instance->ActivateTutorial();
            GameData::isTutorial = true;
        }
    } else if (SaveManager::LastPlayedVersion() != kGameVersion) {
        // Stored as the changelog opens, so the same version does not open it on the next visit.
        SaveManager::SetLastPlayedVersion(kGameVersion);
        OpenChangelog();
    }
    // Counts up without overflow: 5 becomes 6, and a counter already at the largest int is first
    // lowered by one and so stays there.
    SaveManager::SetMenuEnterTimes(std::min(SaveManager::MenuEnterTimes(), std::numeric_limits<int>::max() - 1) + 1);
    // Tested for equality, so the question comes at one visit and not at those after it.
    if (SaveManager::MenuEnterTimes() == kVisitThatAsksForReview) DisplayDoYouLikeThisGameMessage();
}

void MenuController::InitializeCharacter() {
    CharacterCustomizationData look;
    look.bottomId = Random::Shared().Range(0, kStartingOutfits);
    look.topId = Random::Shared().Range(0, kStartingOutfits);
    look.hairId = Random::Shared().Range(0, kStartingOutfits);
    look.hairColor = characterDefaultHairColor;
    // What the character wears is also entered as purchased, so the player owns the random
    // starting outfit.
    look.purchasedBottoms = {look.bottomId};
    look.purchasedHairs = {look.hairId};
    look.purchasedTops = {look.topId};
    SaveManager::SaveCharacterData({.characterId = 0, .customizationData = look, .inventoryData = InventoryData()});
    SaveManager::SetCharacterPurchased(0);
}

Routine MenuController::CheckDay() {
    const int today = GlobalTime::launchDateTime.Day();
    const int lastDay = SaveManager::LastPlayDate().Day();
    // The old date was read just above; storing the new one first would make the two days equal
    // and hide the change.
    SaveManager::SetLastPlayDate(GlobalTime::launchDateTime);
    if (today != lastDay) {
        const bool inARow = today - lastDay == 1;
        // The streak grows when the two Day() values differ by exactly one, as 14 after 13; any
        // other difference sets it back to 0.
        SaveManager::SetPlayDaysInRow(inARow ? SaveManager::PlayDaysInRow() + 1 : 0);
        if (inARow) DailyRewardScreenController::Instance->Initialize();
        while (DailyRewardScreenController::Instance->IsActive()) co_await NextFrame();
        // Set before the routine starts, because the player may leave for a map before it gets to
        // pay; the next StartUp then finds the debt.
        businessProfitsDue = true;
        StartRoutine(PayBusinessProfits());
    }
    // Kept in a static, so a menu entered after a map can show the button without a new day check.
    limitedOfferAvailable = today != SaveManager::LastLimitedOfferWatchedDate().Day();
    limitedOfferButton->Toggle(limitedOfferAvailable);
}

/// The profits screen takes the menu's state, so it waits until the player is back on the home screen, in this
/// menu or, after a map, in the next.
Routine MenuController::PayBusinessProfits() {
    while (menuState != MenuState::Home) co_await NextFrame();
    // Lowered as the payment begins, so that the next menu does not pay a second time.
    businessProfitsDue = false;
    BusinessRewardScreen::Instance->CheckBusinesses();
}

void MenuController::OpenChangelog() { ChangelogScreenController::Instance->Initialize(); }

// First of two questions: a yes leads to AskToLeaveReview, and a yes there opens the store page.
void MenuController::DisplayDoYouLikeThisGameMessage() {
    MessageController::Ask(Lines::kReviewCaption, Lines::kDoYouLikeIt, {this, &MenuController::AskToLeaveReview});
}

void MenuController::AskToLeaveReview() {
    MessageController::Ask(Lines::kReviewCaption, Lines::kLeaveReview, {this, &MenuController::OpenGameInStore});
}

void MenuController::OpenGameInStore() {
    MessageController::Tell(Lines::kReviewCaption, Lines::kThanksForReview);
    if (MenuUI::Instance) MenuUI::Instance->OpenPage(Services::Settings().storeUrl);
}

void MenuController::OnRemoteConfigLoaded() {
    // Strictly greater, so a player on the latest version is not asked.
    if (RemoteConfigController::GetLatestGameVersion() > VersionNumber())
        MessageController::ShowYesNoMessage(
            "", LanguageManager::GetString(Lines::kNewVersion), LanguageManager::GetString(FoundationLines::kYes),
            LanguageManager::GetString(FoundationLines::kNo), {}, {this, &MenuController::OpenGameInStore});
}

}  // namespace ct
