/*
 * Runs the menu that one player opens on another, and answers the same messages when they come in
 * from others. Outgoing gifts and invitations go through the player's own car view, then
 * FinishAction closes the menu. Incoming gifts are checked and paced by giver before anything is
 * added. For a race, both sides record the same agreement, inviter's car first, and TakeAgreedRace
 * uses it up once.
 */
#include "game/gameplay/InteractionScreenController.h"

#include "game/character/CharacterInfo.h"
#include "game/character/CharacterInventory.h"
#include "game/character/InventorySettings.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/multiplayer/MultiplayerLines.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/vehicle/CarState.h"
#include "game/world/RaceStartPosition.h"

namespace ct {
namespace {

using namespace MultiplayerLines;

CarNetworkView& OwnView() { return *PlayerSpawner::Car()->carNetworkView(); }
float& OwnFuel() { return PlayerSpawner::Car()->carState()->data.fuel; }
InventoryData& OwnItems() { return PlayerSpawner::Character()->characterInventory()->data; }
// Own car and character are dereferenced freely by the helpers above, so message handlers ask this
// first.
bool HasSpawned() { return PlayerSpawner::Car() && PlayerSpawner::Character(); }
int Percent(float share) { return Tools::Truncate(share * 100); }
Ref<CarComponents> CarOf(const Ref<CharacterComponents>& character) {
    return character ? character->characterInfo()->ownedCar : nullptr;
}

// Not a silent test: it also shows the error. Use it for something the player has just asked for.
bool CanAfford(int amount) {
    if (amount > SaveManager::Money()) MessageController::ShowError(FoundationLines::kNotEnoughMoney);
    return amount <= SaveManager::Money();
}

// The player must be driving and in one of the listed states. The finish screen of an earlier race
// is among them, so a new race can be agreed from there.
bool IsFreeToRace() {
    using enum GameplayState;
    constexpr GameplayState kIdle[] = {FreePlay,
                                       Map,
                                       Chat,
                                       PlayerInteractionMenu,
                                       OnlineRacing_Finish,
                                       Inventory,
                                       Shop,
                                       PickInventoryItem,
                                       SpeedTrapReward,
                                       MoneyCaseReward,
                                       SecretReward};
    const GameplayController& game = *GameplayController::Instance;
    return game.playerState == PlayerState::Driving && std::ranges::count(kIdle, game.gameplayState) > 0;
}

/// Gifts sent a pause apart may arrive a little closer, as the network delays one more than the other.
constexpr double kDeliverySlackSeconds = 1;

}  // namespace

// offeredBet, agreedRace and giftsFrom are not in this list.
void InteractionScreenController::Fields(FieldList& fields) {
    CT_STATE_FIELDS(fields, state, lastActionTime, otherPlayer, otherPlayerToRaceWith, showingRaceOfferWindow);
}
Ref<CarComponents> InteractionScreenController::OtherCar() const { return CarOf(otherPlayer); }
// Ownership is found through the car, so a character without an owned car has no owner here and
// counts as gone.
Ref<NetPlayer> InteractionScreenController::OtherOwner() const {
    return OtherCar() ? OtherCar()->carNetworkView()->Owner() : nullptr;
}
bool InteractionScreenController::IsReadyForRaces() { return HasSpawned() && RaceStartPosition::Instance; }

void InteractionScreenController::Initialize(Ref<CharacterComponents> player) {
    otherPlayer = player;
    OnInitialized();
    ChangeState(InteractionMenuState::Home);
}

// The state is stored before the inventory opens, and OnStateChanged fires last. For an item the
// inventory is opened in picking mode and GiveItem is its callback.
void InteractionScreenController::ChangeState(InteractionMenuState newState) {
    state = newState;
    if (state == InteractionMenuState::GiveItem)
        GameplayController::Instance->OpenInventory(InventoryMode::PickItem,
                                                    {this, &InteractionScreenController::GiveItem});
    OnStateChanged();
}

// Closes the menu as a side effect when the other player is gone, so callers simply return on
// false.
bool InteractionScreenController::OtherIsHere() const {
    if (!OtherOwner()) GameplayController::Instance->CloseInteractionMenu();
    return static_cast<bool>(OtherOwner());
}

// The notice is a finished string, built by the caller before the menu closes, so it does not
// depend on the other player still being set.
void InteractionScreenController::FinishAction(const std::string& notice) {
    GameplayController::Instance->CloseInteractionMenu();
    lastActionTime = Time::Now();
    Gameplay_UI::Instance->ShowNotification(notice);
}

// Cheap checks come first: the amount, then the balance, then the other's presence. The money is
// removed only after all three pass and the gift has been sent.
void InteractionScreenController::GiveMoney(int amount) {
    if (amount <= 0) return MessageController::ShowError(kAmountTooSmall);
    if (!CanAfford(amount) || !OtherIsHere()) return;
    OwnView().GiveMoney(OtherOwner(), amount);
    GameFinances::RemoveFinances(amount, true);
    FinishAction(LanguageManager::GetString(kGave, Tools::FormatMoney(amount, true), OtherOwner()->nickName));
}

void InteractionScreenController::GiveFuel(float amount) {
    if (!OtherIsHere()) return;
    // Nobody can give more than is in the tank. Asking for 0.5 with 0.3 left sends 0.3 and leaves
    // 0, and the notice is built from the reduced amount.
    amount = std::min(amount, OwnFuel());
    OwnView().GiveFuel(OtherOwner(), amount);
    OwnFuel() -= amount;
    FinishAction(LanguageManager::GetString(kGaveFuel, Percent(amount), OtherOwner()->nickName));
}

// A null prop means there is nothing to give, and the menu is left as it is.
void InteractionScreenController::GiveItem(const InventoryProp* prop) {
    if (!prop || !OtherIsHere()) return;
    OwnView().GiveProp(OtherOwner(), prop->name);
    OwnItems().Remove(prop->name);
    FinishAction(LanguageManager::GetString(kGave, prop->DisplayedName(), OtherOwner()->nickName));
}

// Limits how often one giver's gifts are accepted, and records the time when it says yes. Because
// of that, callers test it last, so an invalid gift does not use up the giver's turn. A refused
// gift leaves lastTaken alone and so does not prolong the wait.
bool InteractionScreenController::TakesGiftFrom(const Ref<NetPlayer>& giver) {
    if (!giver) return false;
    GiftsFrom& from = giftsFrom[giver->number];
    const double now = Time::Real();
    if (now - from.lastTaken < kActionPauseSeconds - kDeliverySlackSeconds) return false;
    from.lastTaken = now;
    return true;
}

// The message holds another player's name, so it is never markup.
void InteractionScreenController::AnnounceGift(const Ref<NetPlayer>& giver, std::string caption,
                                               const std::string& message) {
    // One box per giver at a time: while it is open, further gifts from the same player appear as
    // notifications, so boxes cannot pile up.
    GiftsFrom& from = giftsFrom[giver->number];
    if (from.boxWaiting) return Gameplay_UI::Instance->ShowNotification(message);
    from.boxWaiting = true;
    // The callback runs after this method has returned, so it captures the number by value and not
    // the reference to the giver.
    const int number = giver->number;
    MessageController::ShowOkMessage(std::move(caption), message, "Ok",
                                     {this, [this, number] { giftsFrom[number].boxWaiting = false; }}, false);
}

void InteractionScreenController::GotMoneyFromPlayer(Ref<NetPlayer> fromPlayer, int amount) {
    if (amount < 1 || !HasSpawned() || !TakesGiftFrom(fromPlayer)) return;
    GameFinances::AddFinances(amount, true);
    AnnounceGift(fromPlayer, LanguageManager::GetString(kGotMoneyCaption),
                 LanguageManager::GetString(kGotMoney, Tools::FormatMoney(amount, true), fromPlayer->nickName));
}

void InteractionScreenController::GotFuelFromPlayer(Ref<NetPlayer> fromPlayer, float amount) {
    // Written as a negated range so that NaN, which fails every comparison, is refused along with
    // negative amounts and those above 1.
    if (!(amount >= 0 && amount <= 1) || !HasSpawned() || !TakesGiftFrom(fromPlayer)) return;
    // A full tank is the limit: 0.8 plus 0.5 ends at 1 and the rest is lost. The message still
    // states the amount that was sent.
    OwnFuel() = Clamp01(OwnFuel() + amount);
    AnnounceGift(fromPlayer, LanguageManager::GetString(kGotFuelCaption),
                 LanguageManager::GetString(kGotFuel, Percent(amount), fromPlayer->nickName));
}

void InteractionScreenController::GotItemFromPlayer(Ref<NetPlayer> fromPlayer, const std::string& propName) {
    // The name comes over the network, so it must be one that the inventory settings know before
    // it enters the player's items.
    if (!InventorySettings::Shared().GetProp(propName) || !HasSpawned() || !TakesGiftFrom(fromPlayer)) return;
    OwnItems().entries->push_back(propName);
    AnnounceGift(fromPlayer, LanguageManager::GetString(kGotItemCaption),
                 LanguageManager::GetString(kGotItem, propName, fromPlayer->nickName));
}

void InteractionScreenController::SendRaceInvitation(int bet) {
    // A negative bet becomes 0 and one that is too high becomes kHighestBet, before the balance is
    // checked.
    bet = std::clamp(bet, 0, kHighestBet);
    if (!CanAfford(bet) || !OtherIsHere()) return;
    // Player and bet are remembered so that a later answer can be matched against them. No money
    // is taken at this point.
    otherPlayerToRaceWith = otherPlayer;
    offeredBet = bet;
    OwnView().SendRaceInvitation(OtherOwner(), bet);
    FinishAction(LanguageManager::GetString(kInvited, OtherOwner()->nickName));
}

void InteractionScreenController::SendRaceDecline(Ref<NetPlayer> sender) {
    showingRaceOfferWindow = false;
    OwnView().SendRaceDecline(sender);
}

// The offer window counts as closed whatever follows. The agreement is stored before the
// acceptance is sent, with the sender's car first, the same order in which the inviter stores it.
void InteractionScreenController::AgreeRaceInvitation(Ref<NetPlayer> sender, int bet) {
    showingRaceOfferWindow = false;
    if (!sender || !IsFreeToRace() || !CanAfford(bet)) return;
    agreedRace = {MultiplayerManager::CarOf(sender), PlayerSpawner::Car(), bet};
    OwnView().SendRaceAccept(sender, bet);
}

void InteractionScreenController::GotRaceDecline(Ref<NetPlayer> playerWhoDeclined) {
    // Declines from anyone but the invited player are ignored, and so are those that arrive when
    // no invitation is open.
    if (!otherPlayerToRaceWith || CarOf(otherPlayerToRaceWith) != MultiplayerManager::CarOf(playerWhoDeclined)) return;
    otherPlayerToRaceWith = {};
    Gameplay_UI::Instance->ShowNotification(LanguageManager::GetString(kDeclined, playerWhoDeclined->nickName));
}

void InteractionScreenController::GotRaceAccept(Ref<CarComponents> carWhoAgreed, int bet) {
    // The answer must come from the invited car and name the bet that was offered; otherwise the
    // invitation stays open for the right one.
    if (CarOf(otherPlayerToRaceWith) != carWhoAgreed || bet != offeredBet || !IsReadyForRaces()) return;
    // Cleared before the remaining checks, so an accepted invitation is spent even if the player
    // is now busy or short of money.
    otherPlayerToRaceWith = {};
    if (!IsFreeToRace() || !CanAfford(bet)) return;
    agreedRace = {PlayerSpawner::Car(), carWhoAgreed, bet};
    GameplayController::Instance->StartRace(carWhoAgreed, bet);
}

// Cars, their order and the bet must all match; with no agreement stored the comparison fails too.
// A match is erased before the final checks, so it cannot be used twice. The balance is compared
// directly, which avoids the error message that CanAfford would show.
bool InteractionScreenController::TakeAgreedRace(Ref<CarComponents> leftCar, Ref<CarComponents> rightCar, int bet) {
    if (agreedRace != AgreedRace{leftCar, rightCar, bet}) return false;
    agreedRace.reset();
    return IsFreeToRace() && bet <= SaveManager::Money();
}

}  // namespace ct
