/*
 * Shows the state of the game on the map's screens and passes the player's choices on to
 * GameplayController. Changes come in through events from the controller, the spawner, the
 * settings and the saves, while values that move constantly are refreshed in OnFrame. On a change
 * of gameplay state the matching screens are switched on first and then filled. The short methods
 * at the end mostly forward a request to the controller, whose state change then comes back as an
 * event.
 */
#include "game/gameplay/Gameplay_UI.h"

#include "game/character/CharacterComponents.h"
#include "game/character/InventorySettings.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/SaveManager.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/HudText.h"
#include "game/gameplay/OnScreenNotification.h"
#include "game/gameplay/PauseScreen.h"
#include "game/gameplay/PlayerBadge.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/menu/ExpiringButton.h"
#include "game/menu/SettingsController.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/CarState.h"

namespace ct {
namespace {

using enum GameplayState;

bool IsAnyOf(GameplayState state, std::initializer_list<GameplayState> states) {
    return std::ranges::count(states, state) > 0;
}

}  // namespace

// Dereferences Instance unchecked, so it can be used only after the controller's OnCreate has set
// it.
GameplayController& Gameplay_UI::Game() { return *GameplayController::Instance; }

void Gameplay_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, notification, moneyText, visiblityCanvasGroup, screens, carUi, walkingUi, services, needs,
              training, maps, mission, taxi, race, rewards, businessOverviewNameText, businessOverviewProfitText,
              nicknameBadgePrefab);
    CT_STATE_FIELDS(fields, uiVisiblity, engineWasWorking);
}

void Gameplay_UI::OnStart() {
    Subscribe();
    StartMaps();
    SetUiVisiblity(1);
    ShowMoney();
    training.muscleTrainingElements->SetActive(true);
    training.youreTiredScreen->SetActive(false);
    services.getToFuelStationPriceText->SetText(HudText::Money(Game().carResources->getToFuelStationPrice));

    const GameConfig& config = GameData::gameConfig;
    // Also true in single player and missions, which run as FreePlay. Chat depends on the game
    // mode instead, because only a room has others to talk to.
    const bool freePlay = config.onlineGameMode == OnlineGameMode::FreePlay;
    const bool rushHour = config.onlineGameMode == OnlineGameMode::RushHour;
    screens.chatParent->SetActive(config.gameMode == GameMode::Multiplayer);
    carUi.exitVehicleButton->Object().SetActive(freePlay);
    carUi.extraCarButtonsParent->SetActive(freePlay);
    needs.characterNeedsPanelsParent->SetActive(freePlay);
    maps.miniMapParent->SetActive(!rushHour);
    screens.rushHourElements->SetActive(rushHour);
}

void Gameplay_UI::Subscribe() {
    GameplayController& game = Game();
    game.OnPlayerStateChanged.Subscribe(this, &Gameplay_UI::OnPlayerStateChanged);
    game.OnGameplayStateChanged.Subscribe(this, &Gameplay_UI::OnGameplayStateChanged);
    game.OnFinishedMission.Subscribe(this, &Gameplay_UI::FillMissionResults);
    game.OnRaceOpponentLeft.Subscribe(this, &Gameplay_UI::FillRaceFinishPlayerNames);
    game.OnGotOpponentFinishInfo.Subscribe(this, &Gameplay_UI::OnGotOpponentFinishInfo);
    game.OnRaceWinnerCalculated.Subscribe(this, &Gameplay_UI::OnRaceWinnerCalculated);
    game.OnTaxiMissionStarted.Subscribe(this, &Gameplay_UI::OnTaxiMissionStarted);

    // Ties a doubling event to its reward text and button. The text gets the total, not the extra
    // payment, and the button is disabled so that the reward is not doubled again.
    const auto showDoubled = [this](Event<int>& doubled, Ref<Label> text, Ref<ExpiringButton> button) {
        // The label and button are captured by value, since the handler outlives this function's
        // parameters.
        doubled.Subscribe(this, [text, button](int amount) {
            text->SetText(HudText::Money(amount));
            button->Disable();
        });
    };
    showDoubled(game.OnDoubledMissionReward, mission.resultRewardText, mission.resultDoubleRewardButton);
    showDoubled(game.OnDoubledTaxiReward, taxi.taxiResultRewardText, taxi.taxiResultDoubleRewardButton);
    showDoubled(game.OnDoubledSpeedTrapReward, rewards.speedTrapRewardText, rewards.speedTrapDoubleRewardButton);
    showDoubled(game.OnDoubledSecretReward, rewards.secretRewardText, rewards.secretDoubleRewardButton);
    showDoubled(game.OnDoubledMoneyCaseReward, rewards.moneyCaseRewardText, rewards.moneyCaseDoubleRewardButton);

    SettingsController::OnSettingsChanged.Subscribe(this, &Gameplay_UI::SetupCarControls);
    PlayerSpawner::Instance->OnPlayerSpawned.Subscribe(this, &Gameplay_UI::OnCarLoaded);
    SaveManager::OnMoneyChanged.Subscribe(this, &Gameplay_UI::ShowMoney);
}

void Gameplay_UI::OnFrame() {
    // The spawn takes place some frames after the scene starts, so both parts of the player have
    // to be present before the panels read them.
    if (PlayerSpawner::Car() && PlayerSpawner::Character())
        UpdateForPlayer(*PlayerSpawner::Car(), *PlayerSpawner::Character());
    if (needToShowInterstitial) {
        // Cleared before the advert is requested, so that one request shows one advert and not one
        // per frame.
        SetNeedToShowInterstitial(false);
        AdsController::ShowInterstitial({});
    }
    // Photo mode holds the time itself, and has its own use for the key.
    if (Input::KeyHeld(Key::Escape) && !PauseScreen::IsShown() && Game().gameplayState != PhotoMode) OpenPause();
}

void Gameplay_UI::UpdateForPlayer(const CarComponents& car, const CharacterComponents& character) {
    const GameplayState state = Game().gameplayState;
    UpdateVehicleButtons(car, character);
    FollowWithMiniMap(car, character);
    UpdateCarActions(car);
    UpdateWalkingActions(character);
    UpdateNeeds(character);
    // Only ever set in this method, so it remembers that the engine has run even after it is
    // switched off.
    if (car.carState()->engineState == EngineState::On) engineWasWorking = true;
    if (Game().playerState == PlayerState::MuscleTraining) UpdateTraining(character);

    // Waiting for the throttle counts as being in the mission, so the panel is already up to date
    // before the run begins.
    const bool inMission = IsAnyOf(state, {Mission, MissionWaitingForThrottle});
    const bool racing = IsAnyOf(state, {OnlineRacing_Countdown, OnlineRacing_Racing});
    if (inMission) UpdateMissionPanel(car);
    if (state == TaxiDriving) UpdateTaxiPanel();
    if (racing) UpdateRacePanel();
    // Asked again each frame, because a rewarded advert can become ready while the screen is open.
    if (state == MissionFailed) mission.skipMissionButton->interactable = AdsController::RewardedReady();
    screens.photoModeButton->interactable = state == FreePlay;
    // Under any of these three screens a finish line would go unnoticed, and a reward on show would be lost.
    const bool rewarded = state == SpeedTrapReward;
    screens.bigMapButton->interactable = screens.chatButton->interactable = !racing && !rewarded;
    // Stricter than the line above, as a mission also locks the inventory. The map button stays
    // lit in a mission, but OpenBigMap ignores the press there.
    screens.inventoryButton->interactable = !racing && !inMission && !rewarded;
}

void Gameplay_UI::OnGameplayStateChanged(GameplayState state) {
    // Each screen is on exactly when the state is in its list, and is switched off otherwise.
    // Lists may overlap: TaxiDriving shows both the gameplay screen and the taxi panel. A new
    // state has to be added to the list of each screen it should show.
    const auto show = [state](const Ref<SceneObject>& screen, std::initializer_list<GameplayState> states) {
        screen->SetActive(IsAnyOf(state, states));
    };
    // Photo mode hides the whole canvas, whatever the individual screens are set to.
    screens.canvasParent->SetActive(state != PhotoMode);
    // The world only slows under the speed trap's reward, and the car in it stays in the player's hands.
    show(screens.gameplayScreen, {FreePlay, MissionWaitingForThrottle, Mission, TaxiDriving, OnlineRacing_Countdown,
                                  OnlineRacing_Racing, SpeedTrapReward});
    show(screens.mapScreen, {Map});
    show(screens.chatScreen, {Chat});
    show(screens.missionOverviewScreen, {MissionOverview});
    show(screens.missionResultScreen, {GameplayState::MissionResult});
    show(screens.missionPanel, {MissionWaitingForThrottle, Mission});
    show(screens.misionFailedScreen, {MissionFailed});
    show(screens.businessOverviewScreen, {BusinessOverview});
    show(screens.interactionScreen, {PlayerInteractionMenu});
    show(screens.tutorialScreen, {Tutorial});
    show(screens.onlineRaceFinishScreen, {OnlineRacing_Finish});
    show(screens.onlineRacePanel, {OnlineRacing_Countdown, OnlineRacing_Racing});
    // One screen serves both the inventory and the shop.
    show(screens.inventoryScreen, {Inventory, Shop});
    show(screens.taxiResultScreen, {TaxiResult});
    show(screens.speedTrapResultScreen, {SpeedTrapReward});
    show(screens.moneyCaseScreen, {MoneyCaseReward});
    show(screens.secretRewardScreen, {SecretReward});
    show(screens.taxiPanel, {TaxiDriving});
    // Comes after the switching, so the contents are written to screens that are already active.
    FillScreen(state);
}

void Gameplay_UI::FillScreen(GameplayState state) {
    switch (state) {
        // Applies the size last stored, so the map opens as it was left.
        case Map: return SetBigMapSize(bigMapSize);
        case BusinessOverview: return FillBusinessOverview();
        // The finish screen is prepared during the countdown, well before it is shown; the
        // player's own result is added when the race ends.
        case OnlineRacing_Countdown: return SetupRaceFinishScreen();
        case OnlineRacing_Finish: return FillMyFinishInfo();
        case TaxiResult: return FillTaxiResultScreen();
        // Restores full visibility, so a player who had faded the interface out can still read the
        // mission's description.
        case MissionOverview: SetUiVisiblity(1); return FillMissionInfo();
        // Receives every state not named above, including those without a reward, so
        // FillRewardScreen has to accept any of them.
        default: return FillRewardScreen(state);
    }
}

void Gameplay_UI::OnPlayerStateChanged(PlayerState state) {
    constexpr float kFadeSpeed = 2;
    FadeScreenController::ActivateWithDelay(1, kFadeSpeed);
    // The three sets of controls exclude one another: each is on for a single player state.
    screens.carControls->SetActive(state == PlayerState::Driving);
    screens.characterControls->SetActive(state == PlayerState::Walking);
    screens.muscleTrainerControls->SetActive(state == PlayerState::MuscleTraining);
}

// Reads the balance afresh instead of being handed an amount, so the same method serves the start
// of the scene and each change of money.
void Gameplay_UI::ShowMoney() { moneyText->SetText(HudText::Money(SaveManager::Money())); }
void Gameplay_UI::ShowNotification(std::string text) { notification->Show(std::move(text)); }
// Lasts only until the next change of gameplay state, which sets this screen again from its list.
void Gameplay_UI::ToggleGameplayScreenFromOtherControllers(bool on) { screens.gameplayScreen->SetActive(on); }

void Gameplay_UI::SetNeedToShowInterstitial(bool need) {
    // A request counts only if AdsController agrees, while false always clears the flag. OnFrame
    // acts on it.
    needToShowInterstitial = need && AdsController::IsNeedToShowInterstitial();
    Log::Info("needToShowInterstitial: {}", needToShowInterstitial ? "True" : "False");
}

void Gameplay_UI::SetUiVisiblity(float alpha) { visiblityCanvasGroup->alpha = uiVisiblity = alpha; }
// Steps through 1, 0.5, 0 and back to 1. The exact comparison with 0 works because halves are
// stored exactly in a float; a starting value that is not a multiple of 0.5 would miss it.
void Gameplay_UI::ToggleUiVisiblity() { SetUiVisiblity(uiVisiblity == 0 ? 1 : uiVisiblity - 0.5f); }

void Gameplay_UI::OpenBigMap() {
    // A mission keeps its own state running, so the request is dropped there.
    if (GameData::gameConfig.gameMode != GameMode::Mission) Game().ChangeGameplayState(Map);
}

void Gameplay_UI::OpenPause() { PauseScreen::ShowUp(); }
void Gameplay_UI::OpenPhotoMode() { Game().OpenPhotoMode(); }
void Gameplay_UI::CloseBigMap() { Game().CloseOverlay(); }
void Gameplay_UI::OpenChat() { Game().ChangeGameplayState(Chat); }
void Gameplay_UI::OpenShop() { Game().OpenInventory(InventoryMode::Shop); }
void Gameplay_UI::OpenInventory() { Game().OpenInventory(InventoryMode::Inventory); }
void Gameplay_UI::CloseInventory() { Game().CloseOverlay(); }
void Gameplay_UI::FixEngine() { Game().FixEngine(); }
void Gameplay_UI::CloseInteractionMenu() { Game().CloseInteractionMenu(); }
void Gameplay_UI::CloseTutorial() { Game().CloseTutorial(); }
// Repeated presses do no harm, as ReturnToMenu acts on the first call alone.
void Gameplay_UI::LeaveToMenu() { Game().ReturnToMenu(); }

}  // namespace ct
