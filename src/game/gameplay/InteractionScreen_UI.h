/*
 * Turns button presses into calls on the one InteractionScreenController and holds the controls
 * that show its state. The Select methods only ask for another state; the panels change when the
 * controller's event reaches OnStateChanged. Typed sums are read when sent, not while they are
 * edited.
 */
#pragma once

#include "game/gameplay/InteractionScreenController.h"
#include "platform/ui/Controls.h"

namespace ct {

/// The interaction menu as the player sees it.
class InteractionScreen_UI : public Component {
public:
    Ref<Label> otherPlayerNameText, lastActionTimerText, fuelAmountText;
    Ref<CanvasGroup> buttonsCanvasGroup;
    Ref<SceneObject> giveMoneyPanel, giveFuelPanel, raceInvitePanel, buyCarPanel, wrestlingPanel;
    Ref<Button> selectGiveFuelButton, selectInviteToRaceButton;
    // Active while at least one of the two players is not driving.
    std::vector<Ref<SceneObject>> onlyInCarLabels;
    Ref<InputField> giveMoneyInputField, raceBetField;
    Ref<Slider> fuelSlider;
    // OnFrame keeps exactly one of the two active: the block while the start line is taken.
    Ref<SceneObject> inviteToRaceButtonBlock, inviteToRaceButtonNormal;

    void SelectGiveMoney() { Menu().ChangeState(InteractionMenuState::GiveMoney); }
    void SelectGiveFuel() { Menu().ChangeState(InteractionMenuState::GiveFuel); }
    void SelectGiveItem() { Menu().ChangeState(InteractionMenuState::GiveItem); }
    void SelectInviteToRace() { Menu().ChangeState(InteractionMenuState::InviteToRace); }
    void SelectBuyHisCar() { Menu().ChangeState(InteractionMenuState::BuyCar); }
    void SelectArmWrestling() { Menu().ChangeState(InteractionMenuState::ArmWrestling); }
    void Close();
    void GiveMoney();
    void GiveMoney200() { Menu().GiveMoney(200); }
    void GiveMoney500() { Menu().GiveMoney(500); }
    void GiveMoney1000() { Menu().GiveMoney(1000); }
    // The slider counts in percent, the controller in shares of a tank: 25 becomes 0.25.
    void GiveFuel() { Menu().GiveFuel(fuelSlider->Value() / 100); }
    void SendRaceInvitation();
    void SelectRaceBetOption(const std::string& text) { raceBetField->SetText(text); }

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    // The controller sets Instance in its OnCreate, which must have run before this is called.
    static InteractionScreenController& Menu() { return *InteractionScreenController::Instance; }
    void OnInitialized();
    void OnStateChanged();
};

}  // namespace ct
