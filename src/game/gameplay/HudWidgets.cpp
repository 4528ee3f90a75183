/*
 * Hands the members of the HUD's widget groups to a field list, one function for each struct in
 * the header. The lists cover every data member, so a member added to a struct has to be added
 * here too, or the field list will not learn of it. The names must match the header letter for
 * letter, unusual spellings included, as they refer to the members themselves. No widget is
 * changed here.
 */
#include "game/gameplay/HudWidgets.h"

namespace ct {

// Scene objects and buttons share one list, so the macro has to accept members of different types
// in a single call.
void HudScreens::Fields(FieldList& fields) {
    CT_FIELDS(fields, canvasParent, gameplayScreen, mapScreen, chatScreen, missionOverviewScreen, missionResultScreen,
              misionFailedScreen, businessOverviewScreen, interactionScreen, tutorialScreen, onlineRaceFinishScreen,
              inventoryScreen, taxiResultScreen, speedTrapResultScreen, moneyCaseScreen, secretRewardScreen,
              missionPanel, onlineRacePanel, taxiPanel, rushHourElements, chatParent, carControls, characterControls,
              muscleTrainerControls, photoModeButton, bigMapButton, chatButton, inventoryButton);
}

// The two headlight colours and two sprites are values and not references to widgets. LightColor
// is absent because it is computed from the colours.
void HudCarControls::Fields(FieldList& fields) {
    CT_FIELDS(fields, exitVehicleButton, recoverVehicleButton, automaticShifter, manualShifter, startStopButtonLight,
              lockClosedIcon, lockOpenIcon, policeFlasherButton, cruiseControlImage, sportModeText, gasPedal,
              brakePedalRight, brakePedalLeft, arrowSteerControls, steeringWheelSteerControls, tiltSteerControls,
              emergencyLightBlinkingImage, leftTurnLightBlinkingImage, rightTurnLightBlinkingImage, headlightsImage,
              bottomCarButtons, engineStartFingerButton, extraCarButtonsParent, headlightsIconOnColor,
              headlightsIconOffColor, headlightsCloseIcon, heaedlightsFarIcon);
}

// All are scene objects except teleportToCarButton, which is a Button.
void HudWalkingControls::Fields(FieldList& fields) {
    CT_FIELDS(fields, enterVehicleButton, toggleHoodButton, fixEngineButton, enterMuscleTrainerButton,
              purchaseBusinessButton, openShopButton, enterHouseButton, exitHouseButton, lockUnlockHouseButton,
              lockedHouseIcon, unlockedHouseIcon, teleportToCarButton);
}

// Five scene objects, one button and one label. The label is for the fuel station's price; the
// other prices are put into the dialogs' questions.
void HudServiceButtons::Fields(FieldList& fields) {
    CT_FIELDS(fields, getFuelWindow, refuelButton, repairButton, washButton, startTaxiMissionButton, refuelForAdsButton,
              getToFuelStationPriceText);
}

// Besides the widgets this passes the two limits that UpdateNeeds compares hunger and thirst
// against, so a change to them moves the warnings and the vignette together.
void HudNeeds::Fields(FieldList& fields) {
    CT_FIELDS(fields, characterNeedsPanelsParent, characterStaminaFill, characterHungerFill, characterThirstFill,
              hungerVignetteOverlay, hungerOverlayIcon, thirstOverlayIcon, youAreHungryMessage, youAreThirstyMessage,
              getFoodForAdsButton, getWaterForAdsButton, minHungerOverlayValue, maxHungerOverlayValue);
}

// The fills and the text are rewritten by each UpdateTraining, while OnGotTired swaps
// youreTiredScreen in for muscleTrainingElements.
void HudTraining::Fields(FieldList& fields) {
    CT_FIELDS(fields, pumpRatioFill, tirednessFill, commonStaminaFill, commonStaminaText, muscleTrainingElements,
              youreTiredScreen, leaveMuscleTrainerButton);
}

// The three prefabs are listed like ordinary widgets because they are objects in the scene, from
// which the markers and legend lines are copied.
void HudMaps::Fields(FieldList& fields) {
    CT_FIELDS(fields, miniMapParent, mapParent, miniMapRT, bigMapRT, mapArea, mapImage, bigMapImage,
              miniMapMarkerPrefab, bigMapMarkerPrefab, mapLegendElementPrefab, bigMapSizeSlider, carMapSprite,
              playerMapSprite, customMarkerSprite, customMarkerColor, miniMapScale);
}

// Covers the overview, the running panel and the result in one list. resultStars is an array and
// goes in as a single field, so its three images are not named one by one.
void HudMission::Fields(FieldList& fields) {
    CT_FIELDS(fields, missionNameText, missionDescriptionText, oneStarTimeText, twoStarsTimeText, threeStarsTimeText,
              missionOverviewHighestScoreText, missionOverviewRewardText, missionOverviewXpText, missionTimersParent,
              startEnginePanel, shutEnginePanel, parkingRule, racingRule, stuntRule, parkingPercentageText,
              missionTimerText, missionGoalText, resultDoubleRewardButton, resultTimeText, resultRewardText,
              resultXpText, resultParkingPercentageText, nextMissionButton, skipMissionButton, newHighestScoreLabel,
              resultStars, missionGoalThreeStarsColor, missionGoalTwoStarsColor, missionGoalOneStarColor,
              missionGoalNoStarColor, resultStarActiveColor, resultStartInactiveColor);
}

// The names with Result belong to the screen after the ride; the first four are their counterparts
// during it.
void HudTaxi::Fields(FieldList& fields) {
    CT_FIELDS(fields, taxiRewardText, taxiComfortText, taxiGoalTimeText, taxiTimerText, taxiResultComfortText,
              taxiResultTimeText, taxiResultGoalText, taxiResultRewardText, taxiResultDoubleRewardButton);
}

// The two positions are listed with the widgets because the winner's icon and the buttons are
// moved under them. raceBetBackText comes last here, although the header declares it beside the
// other labels.
void HudRace::Fields(FieldList& fields) {
    CT_FIELDS(fields, onlineRaceTimeText, onlineRaceCaptionText, raceRewardText, raceXpText, leftRacePlayerNameText,
              rightRacePlayerNameText, leftRaceTimeText, rightRaceTimeText, onlineRaceHurryLabel, raceWinnerIcon,
              finishRaceButtons, raceWinner_LeftPos, raceWinner_RightPos, noRaceWinnerIcon, raceBetBackText);
}

// A text for the reward, one for the XP and a doubling button, three times over. FillRewardScreen
// uses one such set at a time.
void HudRewards::Fields(FieldList& fields) {
    CT_FIELDS(fields, speedTrapRewardText, speedTrapXpText, speedTrapDoubleRewardButton, secretRewardText, secretXpText,
              secretDoubleRewardButton, moneyCaseRewardText, moneyCaseXpText, moneyCaseDoubleRewardButton);
}

}  // namespace ct
