#pragma once

#include "game/menu/MenuState.h"
#include "platform/ui/Controls.h"

namespace ct {

class CircleProgressBar;
class NativeAdUI;

/// The shell around the menu's screens: it shows the one that MenuController has entered, the wallet, the garage's
/// service buttons, and the one back button, whose action each screen sets as it opens.
class MenuUI : public Component {
public:
    static inline Ref<MenuUI> Instance;

    Ref<SceneObject> homeScreen, carsScreen, tuningScreen, characterScreen, houseScreen, playScreen, adWatchScreen;
    Ref<Label> moneyText, xpText, playerNameText, gameVersionText;
    Ref<CircleProgressBar> fuelProgressBar, washProgressBar, repairProgressBar, hungerProgressBar, thirstProgressBar;
    Ref<Button> freeMoneyButton, recoverAllButton, refuelButton, washButton, repairButton, eatButton, drinkButton;
    Ref<SceneObject> notLoggedInWarningIcon;
    Ref<Button> backButton, exitButton;
    /// The buttons that show off the garage car's lamps; there is nothing for them to do without a car.
    Ref<SceneObject> carLightsButtons;

    void SetBackButtonOnClickAction(Action<> action) { backAction = std::move(action); }
    void TriggerBackButton() { backAction(); }

    void OpenHome();
    void OpenCarsMenu();
    void OpenHouseMenu();
    // These three refuse while there is no car in the garage.
    void OpenTuningMenu() { OpenWithCar(MenuState::Tuning); }
    void OpenCharacterMenu() { OpenWithCar(MenuState::Character); }
    void OpenPlayMenu() { OpenWithCar(MenuState::Play); }
    void OpenAdWatchScreen();
    void OpenPrevMenu();
    void OpenSettings();
    void OpenChangelog();
    void OpenStorePage();
    void OpenSocialPage();
    /// In the player's browser; where none takes it, a box gives the address.
    void OpenPage(const std::string& url);
    /// Asks first.
    void ExitGame();

    // For the development build's buttons.
    void AddMoneyTest();
    void AddXpTest();
    void UnlockAllLevelsTest();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void OpenWithCar(MenuState state);
    void OnMenuStateChanged(MenuState state);
    void UpdateRepairRefuelWashButtons();
    void UpdateNickname();
    /// The labels that are made of a line and a value.
    void UpdateTexts();
    void UpdateXp();
    void UpdateMoney();
    void DoMoneyLabels(bool immediately);
    void FillNativeAdContent();

    Action<> backAction;
    int moneyAmountTarget = 0;
    int displayedMoneyAmount = 0;
    float nativeAdTimer = 0;  ///< s to the next ad; below 0 there is none.
    Ref<NativeAdUI> nativeAdUI;
};

}  // namespace ct
