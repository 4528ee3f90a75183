#pragma once

#include "game/gameplay/GameplayTypes.h"
#include "game/gameplay/HudWidgets.h"

namespace ct {

class CarComponents;
class CharacterComponents;
class GameplayController;
class MapLegendElement;
class MapMarker;
class OnScreenNotification;
struct MissionOutcome;

/// The HUD of a map. It shows one screen for each gameplay state and one set of controls for each player state, and
/// decides each frame which buttons may be used: it is the only guard on most of the controller's actions.
class Gameplay_UI : public Component {
public:
    static inline Ref<Gameplay_UI> Instance;

    Ref<OnScreenNotification> notification;
    Ref<Label> moneyText;
    Ref<CanvasGroup> visiblityCanvasGroup;
    HudScreens screens;
    HudCarControls carUi;
    HudWalkingControls walkingUi;
    HudServiceButtons services;
    HudNeeds needs;
    HudTraining training;
    HudMaps maps;
    HudMission mission;
    HudTaxi taxi;
    HudRace race;
    HudRewards rewards;
    Ref<Label> businessOverviewNameText, businessOverviewProfitText;

    void ShowNotification(std::string text);
    void ToggleGameplayScreenFromOtherControllers(bool on);
    /// Shows an interstitial in the next frame, if one is due.
    void SetNeedToShowInterstitial(bool need);

    // Maps. A marker lasts as long as its object.
    Ref<MapMarker> AddMiniMapMarker(const Sprite& sprite, Color color, Ref<SceneObject> linked, bool keepZeroRotation,
                                    bool keepOnMapBorders, bool keepOnTop);
    Ref<MapMarker> AddBigMapMarker(const Sprite& sprite, Color color, Ref<SceneObject> linked, bool keepZeroRotation,
                                   bool addLegend, std::string_view legendCaption, bool keepOnTop);
    void DeleteMarkForMap(Ref<SceneObject> linked);
    Ref<SceneObject> nicknameBadgePrefab;
    void AddPlayerBadge(Ref<CharacterComponents> character, const std::string& nickname) const;
    void AddNetworkedPlayerMarks(Ref<CarComponents> car, Ref<CharacterComponents> character,
                                 std::string_view ownerName);
    /// Places the player's own mark at that pixel, or takes it away.
    void TappedOnMap(float x, float y);
    void SetBigMapSize(float size);

    // Buttons.
    void OpenPause();
    void OpenPhotoMode();
    void ToggleUiVisiblity();
    void OpenBigMap();
    void CloseBigMap();
    void OpenChat();
    void OpenShop();
    void OpenInventory();
    void CloseInventory();
    void FixEngine();
    void CloseInteractionMenu();
    void CloseTutorial();
    void LeaveToMenu();

    void StartMission();
    void Retry();
    void NextMission();
    void SkipMission();
    void DoubleMissionResults();
    void StartTaxiMission();
    void QuitTaxiMission();
    void DoubleTaxiReward();
    void LeaveTaxiFinishScreen();
    void LeaveOnlineRace();
    void ExitOnlineRaceFinish();
    void OfferOnlineRaceRestart();

    // Each of these names its price and asks first.
    void ResqueCar();
    void TeleportToCar();
    void GetToFuelStation();
    void Refuel();
    void Repair();
    void Wash();
    void PurchaseBusiness();

    void RefuelForAds();
    void GetWaterForAds();
    void GetFoodForAds();
    void OpenGift();
    void DoubleSpeedTrapReward();
    void DoubleSecretReward();
    void DoubleMoneyCaseReward();
    void LeaveSpeedTrapScreen();
    void LeaveSecretRewardScreen();
    void LeaveMoneyCaseScreen();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    static GameplayController& Game();
    /// Starts the countdown of an offer to double a reward, or does without it.
    static void Offer(ExpiringButton& button, bool available);

    void Subscribe();
    void ShowMoney();
    void SetUiVisiblity(float alpha);
    void OnGameplayStateChanged(GameplayState state);
    void FillScreen(GameplayState state);
    void OnPlayerStateChanged(PlayerState state);
    void UpdateForPlayer(const CarComponents& car, const CharacterComponents& character);

    void OnCarLoaded();
    void WatchCar(const CarComponents& car);
    void SetupCarControls();
    void ShowCruiseControl(bool on);
    void ShowSportMode(bool on);
    void ShowEngineLight();
    void ShowDoorLock();
    void ShowTurnSignals(bool lit);
    void ShowHeadlights();
    void UpdateVehicleButtons(const CarComponents& car, const CharacterComponents& character);
    void UpdateHoodButtons(const CarComponents& car, const CharacterComponents& character);
    void UpdateCarActions(const CarComponents& car);
    void UpdateWalkingActions(const CharacterComponents& character);

    void StartMaps();
    void AddOwnMarks(Ref<CarComponents> car, Ref<CharacterComponents> character);
    void FollowWithMiniMap(const CarComponents& car, const CharacterComponents& character);
    /// Markers that lie under the player's arrow on either map, the car's too, show through faintly, so that the
    /// arrow stays readable.
    void FadeMarkersUnderArrow();
    void KeepOwnMarkersOnTop();

    void UpdateNeeds(const CharacterComponents& character);
    void UpdateTraining(const CharacterComponents& character);
    void OnGotTired();

    void FillMissionInfo();
    void UpdateMissionPanel(const CarComponents& car);
    void FillMissionResults(const MissionOutcome& outcome);

    void OnTaxiMissionStarted();
    void UpdateTaxiPanel();
    void FillTaxiResultScreen();

    void UpdateRacePanel();
    void FillRaceFinishPlayerNames();
    void SetupRaceFinishScreen();
    void FillMyFinishInfo();
    void OnGotOpponentFinishInfo();
    void OnRaceWinnerCalculated(bool playerWon);

    void FillBusinessOverview();
    void FillRewardScreen(GameplayState state);
    void OnGiftWatched();

    Ref<CarComponents> watchedCar;
    std::vector<Ref<MapLegendElement>> spawnedMapLegends;
    bool customMarkPlaced = false;
    Ref<SceneObject> customMarkGO;
    /// The player's car and arrow on both maps: nothing is drawn over them.
    std::vector<Ref<MapMarker>> ownMarkers;
    Ref<MapMarker> miniMapArrow, bigMapArrow;
    float bigMapSize = 0.5f;  ///< 0..1.
    float uiVisiblity = 1;
    bool engineWasWorking = false;
    bool needToShowInterstitial = false;
};

}  // namespace ct
