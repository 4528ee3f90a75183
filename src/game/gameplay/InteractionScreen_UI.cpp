/*
 * Shows the interaction menu's state and passes the player's choices to
 * InteractionScreenController, which holds that state. Two subscriptions made in OnStart react to
 * the controller: one resets the inputs, the other picks the panel. OnFrame works apart from them:
 * it polls both players, their cars and the start line to decide which buttons answer, and closes
 * the menu when the other car is gone.
 */
#include "game/gameplay/InteractionScreen_UI.h"

#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarState.h"
#include "game/world/RaceStartPosition.h"

namespace ct {
namespace {

constexpr float kPauseSeconds = InteractionScreenController::kActionPauseSeconds;
// Shares of a full tank. The giver keeps 0.1, and sharing is offered only above 0.11, where the
// slider's top, (fuel - 0.1) * 100, exceeds its bottom of 1.
constexpr float kFuelKept = 0.1f, kLeastFuelToShare = 0.11f;

// Needs the player's car to exist, so OnFrame asks for it only once `bothDriving` holds.
float OwnFuel() { return PlayerSpawner::Car()->carState()->data.fuel; }
int Typed(const InputField& field) { return Tools::ParseInt(field.Text()).value_or(0); }

}  // namespace

void InteractionScreen_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, otherPlayerNameText, buttonsCanvasGroup, lastActionTimerText, giveMoneyPanel, giveFuelPanel,
              raceInvitePanel, buyCarPanel, wrestlingPanel, selectGiveFuelButton, selectInviteToRaceButton,
              onlyInCarLabels, giveMoneyInputField, raceBetField, fuelSlider, fuelAmountText, inviteToRaceButtonBlock,
              inviteToRaceButtonNormal);
}

void InteractionScreen_UI::Close() { GameplayController::Instance->CloseInteractionMenu(); }
void InteractionScreen_UI::GiveMoney() { Menu().GiveMoney(Typed(*giveMoneyInputField)); }
void InteractionScreen_UI::SendRaceInvitation() { Menu().SendRaceInvitation(Typed(*raceBetField)); }

void InteractionScreen_UI::OnStart() {
    Menu().OnInitialized.Subscribe(this, &InteractionScreen_UI::OnInitialized);
    Menu().OnStateChanged.Subscribe(this, &InteractionScreen_UI::OnStateChanged);
}

void InteractionScreen_UI::OnInitialized() {
    otherPlayerNameText->SetText(Menu().OtherOwner() ? Menu().OtherOwner()->nickName : "");
    giveMoneyInputField->SetText("0");
    raceBetField->SetText("0");
}

void InteractionScreen_UI::OnStateChanged() {
    const InteractionMenuState state = Menu().state;
    // Home and GiveItem have no panel here, so they leave all five off.
    giveMoneyPanel->SetActive(state == InteractionMenuState::GiveMoney);
    giveFuelPanel->SetActive(state == InteractionMenuState::GiveFuel);
    raceInvitePanel->SetActive(state == InteractionMenuState::InviteToRace);
    buyCarPanel->SetActive(state == InteractionMenuState::BuyCar);
    wrestlingPanel->SetActive(state == InteractionMenuState::ArmWrestling);
    if (state != InteractionMenuState::GiveFuel) return;
    // In percent: with 0.6 of a tank the slider runs from 1 to 50, a top that leaves the kept 0.1.
    fuelSlider->SetRange(1, (OwnFuel() - kFuelKept) * 100);
    fuelSlider->SetValue(1);
}

void InteractionScreen_UI::OnFrame() {
    GameplayController& game = *GameplayController::Instance;
    if (game.gameplayState != GameplayState::PlayerInteractionMenu) return;
    // Must come before the lines below, which reach through the other car.
    if (!Menu().OtherCar()) return game.CloseInteractionMenu();

    const float elapsed = Time::Now() - Menu().lastActionTime;
    // A last action at 0 means that there was none, so no wait applies. After one at 100 s, the
    // buttons come back once the clock is past 110 s.
    const bool ready = Menu().lastActionTime == 0 || elapsed > kPauseSeconds;
    buttonsCanvasGroup->interactable = ready;
    buttonsCanvasGroup->alpha = ready ? 1 : 0.5f;
    lastActionTimerText->Object().SetActive(!ready);
    if (!ready)
        lastActionTimerText->SetText(Format("Wait till next action: {}", Tools::Truncate(kPauseSeconds - elapsed)));

    const bool bothDriving = Menu().OtherCar()->carNetworkView()->webData.state == PlayerState::Driving &&
                             game.playerState == PlayerState::Driving;
    const Ref<RaceStartPosition> start = RaceStartPosition::Instance;
    // Without a start line the normal button is shown but cannot be pressed; the block replaces it
    // only when a line exists and is taken.
    const bool startTaken = start && !start->IsFree();
    selectInviteToRaceButton->interactable = bothDriving && start && !startTaken;
    inviteToRaceButtonBlock->SetActive(startTaken);
    inviteToRaceButtonNormal->SetActive(!startTaken);
    selectGiveFuelButton->interactable = bothDriving && OwnFuel() > kLeastFuelToShare;
    fuelAmountText->SetText(Format("{}%", Tools::Truncate(fuelSlider->Value())));
    for (const Ref<SceneObject>& label : onlyInCarLabels) label->SetActive(!bothDriving);
}

}  // namespace ct
