/*
 * Holds the references through which the HUD is driven, split into plain structs by area so that
 * each part of the interface can be handled on its own. The structs carry almost no behaviour:
 * each passes its members to a field list through Fields, and the code that fills texts, bars and
 * buttons lives with Gameplay_UI. References start out unset, and the methods that use them
 * dereference them without checks, so they have to be assigned before the HUD runs.
 */
#pragma once

#include "platform/ui/Controls.h"

// The widgets that Gameplay_UI drives, grouped by the part of the HUD that they are on.
namespace ct {

// A forward declaration is enough to hold references. Code that calls Activate or Disable has to
// include the class itself, as the reward screens do.
class ExpiringButton;

/// One object for each screen, panel and set of controls.
struct HudScreens {
    Ref<SceneObject> canvasParent, gameplayScreen, mapScreen, chatScreen, missionOverviewScreen, missionResultScreen,
        misionFailedScreen, businessOverviewScreen, interactionScreen, tutorialScreen, onlineRaceFinishScreen,
        inventoryScreen, taxiResultScreen, speedTrapResultScreen, moneyCaseScreen, secretRewardScreen;
    Ref<SceneObject> missionPanel, onlineRacePanel, taxiPanel, rushHourElements, chatParent;
    Ref<SceneObject> carControls, characterControls, muscleTrainerControls;
    // Typed as Button and not as plain objects, which gives access to button properties such as
    // interactable.
    Ref<Button> photoModeButton, bigMapButton, chatButton, inventoryButton;

    void Fields(FieldList& fields);
};

// Controls that exist in several variants, such as the shifters, the brake pedals and the three
// ways of steering, have one object per variant, so a choice is made by switching objects.
struct HudCarControls {
    Ref<Button> exitVehicleButton, recoverVehicleButton;
    Ref<SceneObject> automaticShifter, manualShifter;
    Ref<SceneObject> startStopButtonLight, lockClosedIcon, lockOpenIcon, policeFlasherButton;
    Ref<Graphic> cruiseControlImage, sportModeText;
    Ref<SceneObject> gasPedal, brakePedalRight, brakePedalLeft;
    Ref<SceneObject> arrowSteerControls, steeringWheelSteerControls, tiltSteerControls;
    Ref<Image> emergencyLightBlinkingImage, leftTurnLightBlinkingImage, rightTurnLightBlinkingImage, headlightsImage;
    Ref<SceneObject> bottomCarButtons, engineStartFingerButton, extraCarButtonsParent;
    // The pair LightColor chooses from. They are data and not constants, so the look can change
    // without touching code.
    Color headlightsIconOnColor, headlightsIconOffColor;
    Sprite headlightsCloseIcon, heaedlightsFarIcon;

    // Gives callers one place to turn a light's state into a colour, so they need not know the two
    // fields.
    Color LightColor(bool on) const { return on ? headlightsIconOnColor : headlightsIconOffColor; }

    void Fields(FieldList& fields);
};

// Actions offered to a character on foot. Most are plain objects that can be shown or hidden as a
// whole.
struct HudWalkingControls {
    Ref<SceneObject> enterVehicleButton, toggleHoodButton, fixEngineButton, enterMuscleTrainerButton;
    Ref<SceneObject> purchaseBusinessButton, openShopButton;
    Ref<SceneObject> enterHouseButton, exitHouseButton, lockUnlockHouseButton, lockedHouseIcon, unlockedHouseIcon;
    Ref<Button> teleportToCarButton;

    void Fields(FieldList& fields);
};

// Window and buttons for services to the car. refuelForAdsButton is a Button, the other service
// buttons plain objects.
struct HudServiceButtons {
    Ref<SceneObject> getFuelWindow, refuelButton, repairButton, washButton, startTaxiMissionButton;
    Ref<Button> refuelForAdsButton;
    Ref<Label> getToFuelStationPriceText;

    void Fields(FieldList& fields);
};

struct HudNeeds {
    Ref<SceneObject> characterNeedsPanelsParent;
    Ref<Image> characterStaminaFill, characterHungerFill, characterThirstFill;
    // A group has one alpha for everything in it, so the whole overlay fades with a single value.
    Ref<CanvasGroup> hungerVignetteOverlay;
    Ref<SceneObject> hungerOverlayIcon, thirstOverlayIcon, youAreHungryMessage, youAreThirstyMessage;
    Ref<Button> getFoodForAdsButton, getWaterForAdsButton;
    float minHungerOverlayValue = 0.8f;  ///< The need, 0..1, at which the warnings begin.
    // The need at which the vignette is at full strength. Keep it above the minimum, as the fade
    // is measured across the gap between them: 0.85 lies a quarter of the way from 0.8 to 1.
    float maxHungerOverlayValue = 1;

    void Fields(FieldList& fields);
};

// commonStaminaFill and commonStaminaText show the same share, once as a bar and once as a whole
// percentage, so they have to be updated together.
struct HudTraining {
    Ref<Image> pumpRatioFill, tirednessFill, commonStaminaFill;
    Ref<Label> commonStaminaText;
    Ref<SceneObject> muscleTrainingElements, youreTiredScreen, leaveMuscleTrainerButton;

    void Fields(FieldList& fields);
};

/// The markers and the legend's lines are copies of the three hidden objects, beside them.
struct HudMaps {
    Ref<SceneObject> miniMapParent, mapParent;
    Ref<UiRect> miniMapRT, bigMapRT, mapArea;
    Ref<Image> mapImage, bigMapImage;
    Ref<SceneObject> miniMapMarkerPrefab, bigMapMarkerPrefab, mapLegendElementPrefab;
    Ref<Slider> bigMapSizeSlider;
    Sprite carMapSprite, playerMapSprite, customMarkerSprite;
    Color customMarkerColor;
    // At 0.7 a distance of 100 metres takes up 70 canvas units.
    float miniMapScale = 0.7f;  ///< Canvas units to a metre.

    void Fields(FieldList& fields);
};

/// The overview, the running panel and the result.
struct HudMission {
    Ref<Label> missionNameText, missionDescriptionText, oneStarTimeText, twoStarsTimeText, threeStarsTimeText;
    Ref<Label> missionOverviewHighestScoreText, missionOverviewRewardText, missionOverviewXpText;
    Ref<SceneObject> missionTimersParent, startEnginePanel, shutEnginePanel, parkingRule, racingRule, stuntRule;
    Ref<Label> parkingPercentageText, missionTimerText, missionGoalText;
    // An ExpiringButton has to be activated or disabled through its own methods, unlike the plain
    // buttons below.
    Ref<ExpiringButton> resultDoubleRewardButton;
    Ref<Label> resultTimeText, resultRewardText, resultXpText, resultParkingPercentageText;
    Ref<Button> nextMissionButton, skipMissionButton;
    Ref<SceneObject> newHighestScoreLabel;
    // The size is fixed at three, matching the one, two and three star times of the overview.
    std::array<Ref<Image>, 3> resultStars;
    // One colour for each possible outcome, including no star at all, so a lookup by stars needs
    // four and not three.
    Color missionGoalThreeStarsColor, missionGoalTwoStarsColor, missionGoalOneStarColor, missionGoalNoStarColor;
    Color resultStarActiveColor, resultStartInactiveColor;

    void Fields(FieldList& fields);
};

// The running panel and the result screen have separate labels, so filling the result leaves the
// panel's texts alone.
struct HudTaxi {
    Ref<Label> taxiRewardText, taxiComfortText, taxiGoalTimeText, taxiTimerText;
    Ref<Label> taxiResultComfortText, taxiResultTimeText, taxiResultGoalText, taxiResultRewardText;
    Ref<ExpiringButton> taxiResultDoubleRewardButton;

    void Fields(FieldList& fields);
};

// Names and times are stored by lane, not by player. Whoever writes them must first look at
// playerRaceSide to tell the player's own label from the opponent's.
struct HudRace {
    Ref<Label> onlineRaceTimeText, onlineRaceCaptionText, raceRewardText, raceXpText, raceBetBackText;
    Ref<Label> leftRacePlayerNameText, rightRacePlayerNameText, leftRaceTimeText, rightRaceTimeText;
    // raceWinner_LeftPos and raceWinner_RightPos are not shown for themselves: they are the
    // parents between which the outcome icon and the finish buttons are moved, always on opposite
    // sides.
    Ref<SceneObject> onlineRaceHurryLabel, raceWinnerIcon, finishRaceButtons, raceWinner_LeftPos, raceWinner_RightPos;
    Ref<SceneObject> noRaceWinnerIcon;  ///< Instead of the winner's, when nobody won.

    void Fields(FieldList& fields);
};

/// The screens of a speed trap, a secret and a money case.
struct HudRewards {
    Ref<Label> speedTrapRewardText, speedTrapXpText;
    // Each kind of reward has a doubling button of its own, so offering one does not affect the
    // other two.
    Ref<ExpiringButton> speedTrapDoubleRewardButton;
    Ref<Label> secretRewardText, secretXpText;
    Ref<ExpiringButton> secretDoubleRewardButton;
    Ref<Label> moneyCaseRewardText, moneyCaseXpText;
    Ref<ExpiringButton> moneyCaseDoubleRewardButton;

    void Fields(FieldList& fields);
};

}  // namespace ct
