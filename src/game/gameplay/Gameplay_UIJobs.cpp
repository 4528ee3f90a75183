/*
 * Fills the mission and taxi panels from the GameplayController and hands their button presses
 * back to it. For a mission, FillMissionInfo writes what is fixed beforehand, UpdateMissionPanel
 * the running values and FillMissionResults the outcome; a taxi ride goes through the same stages.
 * Parking is scored by a share and the other missions by time, so much of the code chooses between
 * the two. Times, rewards and scores stay in the controller and the mission data, and are read
 * again at each call.
 */
#include "game/gameplay/Gameplay_UI.h"

#include "game/foundation/LanguageManager.h"
#include "game/gameplay/Dialogs.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/HudText.h"
#include "game/menu/ExpiringButton.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarState.h"
#include "game/world/MissionsList.h"

namespace ct {
namespace {

using enum MissionResult;

constexpr Color kLate{1, 0, 0};

// Text and colour are set together, so that a label used for several missions does not keep the
// colour of the last one.
void Show(Label& label, std::string_view text, Color color) {
    label.SetText(text);
    label.color = color;
}

void ShowParking(Label& label, float share) { Show(label, Tools::FormatPercentage(share), HudText::RedToGreen(share)); }

// The running panel and the result screen both use this, so a late ride is red on both.
void ShowRideTime(Label& label, const GameplayController& game) {
    Show(label, Tools::FormatRaceTime(game.taxiMissionTimer), game.failedTaxiGoalTime ? kLate : kWhite);
}

}  // namespace

void Gameplay_UI::FillMissionInfo() {
    const MissionInfo* info = Game().missionsList->GetMission(Game().gameConfig.missionGuid);
    // With no mission under this id the labels keep their former text.
    if (!info) return;
    const bool parking = info->missionGroup == MissionGroup::Parking;
    mission.missionNameText->SetText(MissionsList::GetMissionName(info->missionGroup));
    mission.missionDescriptionText->SetText(MissionsList::GetMissionDescription(info->missionGroup));
    // The overview names what three stars pay; a weaker result is not shown here.
    mission.missionOverviewRewardText->SetText(HudText::Money(info->GetMoneyReward(ThreeStars)));
    mission.missionOverviewXpText->SetText(HudText::Xp(info->GetXpReward(ThreeStars)));
    // Parking goals are fixed texts, so a parking mission's goal times are not asked for.
    mission.oneStarTimeText->SetText(parking ? "50%" : Tools::FormatRaceTime(info->GetGoalTime(OneStar)));
    mission.twoStarsTimeText->SetText(parking ? "75%" : Tools::FormatRaceTime(info->GetGoalTime(TwoStars)));
    mission.threeStarsTimeText->SetText(parking ? "100%" : Tools::FormatRaceTime(info->GetGoalTime(ThreeStars)));

    const float best = info->HighestScore();
    // The score is a share for parking and a time otherwise, and 0 stands for none yet. A parking
    // mission at 0 therefore takes the other branch too, where it gets a dash.
    if (parking && best != 0) {
        ShowParking(*mission.missionOverviewHighestScoreText, best);
    } else {
        Show(*mission.missionOverviewHighestScoreText, best == 0 ? "-" : Tools::FormatRaceTime(best), kWhite);
    }
    // FillMissionResults writes both labels without regard to the mission's kind. The choice made
    // here decides which one is seen, so this has to run before the results are shown.
    mission.resultParkingPercentageText->Object().SetActive(parking);
    mission.resultTimeText->Object().SetActive(!parking);
}

void Gameplay_UI::UpdateMissionPanel(const CarComponents& car) {
    const GameplayController& game = Game();
    // There must be a current mission: the pointer is followed without a test.
    const MissionInfo& info = *game.missionInfo;
    const bool parking = info.missionGroup == MissionGroup::Parking;
    mission.missionTimerText->SetText(Tools::FormatRaceTime(game.missionTime));
    if (!parking) {
        const auto inTime = [&](MissionResult stars) { return game.missionTime <= info.GetGoalTime(stars); };
        // Picks the best goal still within reach. With goals of 60, 80 and 100 s, a time of 70
        // shows 80 in the two-star colour, while 110 shows 100 in the no-star colour.
        const MissionResult goal = inTime(ThreeStars) ? ThreeStars : inTime(TwoStars) ? TwoStars : OneStar;
        // Indexed by the value of MissionResult, so the order has to be none, one, two, three
        // stars.
        const Color colors[] = {mission.missionGoalNoStarColor, mission.missionGoalOneStarColor,
                                mission.missionGoalTwoStarsColor, mission.missionGoalThreeStarsColor};
        Show(*mission.missionGoalText, Tools::FormatRaceTime(info.GetGoalTime(goal)),
             colors[static_cast<int>(inTime(goal) ? goal : None)]);
    }

    // An engine that is still starting does not count, so the start panel stays until the state is
    // On.
    const bool running = car.carState()->engineState == EngineState::On;
    // The rule makes way once the car is near its parking place, where the percentage is shown
    // instead.
    const bool underway = running && !game.nearParking;
    mission.parkingRule->SetActive(underway && parking);
    mission.racingRule->SetActive(underway && info.missionGroup == MissionGroup::Racing);
    mission.stuntRule->SetActive(underway && info.missionGroup == MissionGroup::Stunt);
    mission.startEnginePanel->SetActive(!running);
    mission.shutEnginePanel->SetActive(parking && game.nearParking);
    mission.missionTimersParent->SetActive(running && !parking);
    mission.parkingPercentageText->Object().SetActive(game.nearParking);
    if (game.nearParking) ShowParking(*mission.parkingPercentageText, game.parkingPercentage);
}

void Gameplay_UI::FillMissionResults(const MissionOutcome& outcome) {
    Offer(*mission.resultDoubleRewardButton,
          outcome.reward > 0 && AdsController::RewardedReady() && !GameData::isTutorial);
    mission.resultTimeText->SetText(Tools::FormatRaceTime(outcome.time));
    mission.resultRewardText->SetText(HudText::Money(outcome.reward));
    mission.resultXpText->SetText(HudText::Xp(outcome.xp));
    ShowParking(*mission.resultParkingPercentageText, outcome.percentage);
    mission.newHighestScoreLabel->SetActive(outcome.newHighestScore);
    // The result's number is the count of lit stars: two stars light indices 0 and 1.
    for (int star = 0; star < std::ssize(mission.resultStars); ++star)
        mission.resultStars[star]->color =
            star < static_cast<int>(outcome.result) ? mission.resultStarActiveColor : mission.resultStartInactiveColor;
    // The best result counts, not this run's, so failing a mission that was passed before does not
    // lock the next one. The last mission has no next one and keeps the button grey.
    mission.nextMissionButton->interactable =
        outcome.bestResult != None && Game().missionsList->GetNextMission(Game().gameConfig.missionGuid);
}

void Gameplay_UI::Retry() {
    Game().StartMissionLogic();
    SetNeedToShowInterstitial(true);
}

void Gameplay_UI::NextMission() {
    // A second ad would take the place of the one that the next mission is waiting behind.
    const bool showsAd = AdsController::IsInterstitialDue();
    // Has to be asked before NextMission(), because the answer can change once that call has shown
    // its ad.
    Game().NextMission();
    if (!showsAd) SetNeedToShowInterstitial(true);
}

void Gameplay_UI::StartMission() { Game().StartMission(); }
void Gameplay_UI::SkipMission() { Game().SkipMissionForAds(); }
void Gameplay_UI::DoubleMissionResults() { Game().DoubleMissionReward(); }

void Gameplay_UI::OnTaxiMissionStarted() {
    ShowNotification(LanguageManager::GetString(GameplayLines::kTaxiJobStarted));
    // The goal is written once at the start; UpdateTaxiPanel refreshes just the reward, the
    // comfort and the time.
    taxi.taxiGoalTimeText->SetText(Tools::FormatRaceTime(Game().currentTaxiMissionGoalTime));
}

void Gameplay_UI::UpdateTaxiPanel() {
    taxi.taxiRewardText->SetText(HudText::Money(Game().CurrentTaxiMissionReward()));
    taxi.taxiComfortText->SetText(HudText::WholePercent(Game().taxiComfortLevel));
    ShowRideTime(*taxi.taxiTimerText, Game());
}

void Gameplay_UI::FillTaxiResultScreen() {
    // Read once, so that the sum on the label and the test for the offer agree.
    const int reward = Game().CurrentTaxiMissionReward();
    taxi.taxiResultComfortText->SetText(HudText::WholePercent(Game().taxiComfortLevel));
    taxi.taxiResultGoalText->SetText(Tools::FormatRaceTime(Game().currentTaxiMissionGoalTime));
    ShowRideTime(*taxi.taxiResultTimeText, Game());
    taxi.taxiResultRewardText->SetText(HudText::Money(reward));
    Offer(*taxi.taxiResultDoubleRewardButton, reward > 0);
}

void Gameplay_UI::StartTaxiMission() {
    // Nothing starts yet: the dialog is given the controller and the method to call if the player
    // agrees.
    Dialogs::Confirm(LanguageManager::GetString(GameplayLines::kAskTaxiJob),
                     {&Game(), &GameplayController::StartTaxiMission});
}

void Gameplay_UI::QuitTaxiMission() { Game().QuitTaxiMission(); }
void Gameplay_UI::DoubleTaxiReward() { Game().DoubleTaxiReward(); }
void Gameplay_UI::LeaveTaxiFinishScreen() { Game().ChangeGameplayState(GameplayState::FreePlay); }

}  // namespace ct
