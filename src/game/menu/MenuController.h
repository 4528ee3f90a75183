#pragma once

#include "game/menu/MenuState.h"
#include "platform/scene/Component.h"

namespace ct {

class CarComponents;
class CharacterComponents;
class LimitedOfferButton;

/// A place on the menu camera's orbit.
struct CameraAngle {
    float x = 0;     ///< Yaw, degrees.
    float y = 0;     ///< Pitch, degrees.
    float dist = 0;  ///< m.

    void Fields(FieldList& fields) { CT_FIELDS(fields, x, y, dist); }
};

/// Runs the menu scene: which screen is open, the car in the garage and the character beside it, the start-up sequence
/// with the once-a-day check, and the services that a watched ad pays for. MenuUI draws it.
class MenuController : public Component {
public:
    static constexpr int kFreeCash = 1200;  ///< What the quick-cash ad pays.

    static inline Ref<MenuController> Instance;
    static inline bool initialized = false;  ///< The first menu of the run has started the ads and analytics.
    static inline bool limitedOfferAvailable = false;
    static inline bool watchedLimitedOfferToday = false;
    /// The day check found a new day, and the businesses have not paid for it yet in this run.
    static inline bool businessProfitsDue = false;

    MenuState menuState = MenuState::Home;
    MenuState prevState = MenuState::Home;
    Ref<CarComponents> car;  ///< Empty at the dealer, and while no car is owned.
    Ref<CharacterComponents> character;

    Ref<SceneObject> garageCarPosition, characterMenuPosition, garageCameraTarget;
    Ref<LimitedOfferButton> limitedOfferButton;
    Color characterDefaultHairColor;
    CameraAngle startCameraAngle;
    bool needToLoadGarageCar = false;

    Event<MenuState> OnMenuStateChanged;
    Event<> OnRecoveredCarCharacterStats;

    void ChangeState(MenuState newState);
    void LoadGarageCar();
    void DestroyGarageCar();
    void LoadCharacter();

    // The garage's services: each shows an ad, and has its effect once that was watched.
    void RecoverAllStats();
    void GetFreeCash();
    void RefuelCar();
    void RepairCar();
    void WashCar();
    void Eat();
    void Drink();

    void OpenChangelog();
    void OpenGameInStore();

    // For the development build's buttons.
    void ShowAdsOnSceneStart(bool appOpenAd);
    void LoadAd();
    void OpenAdsInspector();
    void CheckAds();
    void SetLastPlayDateYesterday();

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnStart() override { StartRoutine(StartUp()); }

private:
    /// What a service restores; one bit each.
    enum Stat { kFuel = 1, kDamage = 2, kDirt = 4, kHunger = 8, kThirst = 16, kEverything = 31 };

    void EnterHome();

    Routine StartUp();
    void GreetPlayer();
    void InitializeCharacter();
    void DisplayDoYouLikeThisGameMessage();
    void AskToLeaveReview();
    void OnRemoteConfigLoaded();
    void OnGlobalTimeLoaded() { StartRoutine(CheckDay()); }
    Routine CheckDay();
    Routine PayBusinessProfits();

    // What a watched ad pays for each garage service.
    void RecoverAllStatsRewardedAdWatched();
    void GiveFreeCash();
    void RefuelAdWatched();
    void RepairAdWatched();
    void WashAdWatched();
    void EatAdWatched();
    void DrinkAdWatched();
    void Restore(int stats, Line message);

    bool adsInitialized = false;
};

}  // namespace ct
