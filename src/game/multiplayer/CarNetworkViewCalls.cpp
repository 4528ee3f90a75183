/*
 * Sends one-off events between players' games as named remote calls and answers those that arrive.
 * Each sending method picks who gets the call: everyone, everyone but the sender, or one player.
 * The call arrives at the same car's view on the receiving side, where OnRemoteCall matches its
 * name and argument types against the RemoteCall constants and hands it to the character, the car
 * or a screen. A call that fits none of them is dropped silently.
 */
#include "game/character/CharacterComponents.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/EmotionsController.h"
#include "game/character/MuscleTrainer.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/InteractionScreenController.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/multiplayer/ChatController.h"
#include "game/multiplayer/MultiplayerLines.h"
#include "game/multiplayer/RushHourController.h"
#include "game/vehicle/CarBody.h"

namespace ct {
namespace {

/// A remote call's name, and its arguments' types as letters: i integer, n number, s text.
struct RemoteCall {
    std::string_view name;
    std::string_view shape;

    // The argument count must match too, as ranges of different length are not equal. With shape
    // "i", [500] fits, while [], ["500"] and [500, 1] do not.
    bool Fits(std::string_view calledName, const Json& arguments) const {
        return name == calledName && std::ranges::equal(shape, arguments, [](char type, const Json& value) {
                   return type == 's' ? value.IsString() : type == 'i' ? value.IsInteger() : value.IsNumber();
               });
    }
};

// Sender and receiver both rely on these, so after a change of name or shape, games with the old
// constant ignore the call.
constexpr RemoteCall kJumped{"PlayerJumpedRpc", ""}, kDirtiness{"UpdateDirtinessRpc", "n"},
    kChat{"GetChatMessage", "s"};
constexpr RemoteCall kEmotion{"ShowEmotionRpc", "i"}, kGesture{"ShowGestureRpc", "i"};
constexpr RemoteCall kOccupy{"GetOccupyTrainerEvent", "i"}, kDeoccupy{"GetDeoccupyTrainerEvent", "i"};
constexpr RemoteCall kMoneyCase{"GetPickedMoneyCaseMessage", "s"}, kMoney{"GetMoneyRPC", "i"}, kFuel{"GetFuelRPC", "n"},
    kProp{"GetPropRPC", "s"};
constexpr RemoteCall kInvitation{"GetRaceInvitation", "i"}, kDecline{"GetRaceDecline", ""},
    kAccept{"GetRaceAccept", "i"};
// The race start carries the start time, the view ids of the left and right car, and the bet.
constexpr RemoteCall kRaceStart{"GetInitRaceCountdownEvent", "niii"}, kFinish{"GetOtherFinishInfo", "s"};
constexpr RemoteCall kPickedTarget{"SomePlayerPickedRushHourTarget", "is"};

// Null when no bench has the id; empty entries in the list are skipped.
Ref<MuscleTrainer> FindBench(int id) {
    const auto& benches = GameplayController::Instance->muscleTrainers;
    const auto found = std::ranges::find_if(
        benches, [id](const Ref<MuscleTrainer>& bench) { return bench && bench->muscleTrainerId == id; });
    return found == benches.end() ? nullptr : *found;
}

// Null when this game has no view with the id, for example after that car has left.
Ref<CarComponents> CarWithView(const Json& viewId) {
    const Ref<NetView> view = NetView::Find(viewId.Int());
    return view ? view->Get<CarComponents>() : nullptr;
}

}  // namespace

void CarNetworkView::PlayerJumped() { View().CallOthers(kJumped.name); }
void CarNetworkView::UpdateDirtiness(float dirtiness) { View().CallOthers(kDirtiness.name, Json::Array({dirtiness})); }
// Goes to the sender as well, because the chat adds even one's own line to its log only when the
// call arrives.
void CarNetworkView::SendChatMesssage(const std::string& line) { View().CallAll(kChat.name, Json::Array({line})); }
void CarNetworkView::ShowEmotion(int id) { View().CallAll(kEmotion.name, Json::Array({id})); }
void CarNetworkView::ShowGesture(int id) { View().CallOthers(kGesture.name, Json::Array({id})); }
void CarNetworkView::SendOccupyTrainerEvent(int trainerId) {
    // An id stands for the bench, since each game has its own bench objects; FindBench turns it
    // back into one.
    View().CallOthers(kOccupy.name, Json::Array({trainerId}));
}
void CarNetworkView::SendDeoccupyTrainerEvent(int trainerId) {
    View().CallOthers(kDeoccupy.name, Json::Array({trainerId}));
}
void CarNetworkView::InformPlayersIPickedUpMoneyCase() {
    View().CallOthers(kMoneyCase.name, Json::Array({SaveManager::PlayerName()}));
}
void CarNetworkView::GiveMoney(Ref<NetPlayer> player, int amount) {
    View().CallPlayer(player, kMoney.name, Json::Array({amount}));
}
void CarNetworkView::GiveFuel(Ref<NetPlayer> player, float amount) {
    View().CallPlayer(player, kFuel.name, Json::Array({amount}));
}
void CarNetworkView::GiveProp(Ref<NetPlayer> player, const std::string& propName) {
    View().CallPlayer(player, kProp.name, Json::Array({propName}));
}
void CarNetworkView::SendRaceInvitation(Ref<NetPlayer> toPlayer, int bet) {
    View().CallPlayer(toPlayer, kInvitation.name, Json::Array({bet}));
}
void CarNetworkView::SendRaceDecline(Ref<NetPlayer> invitingPlayer) {
    View().CallPlayer(invitingPlayer, kDecline.name);
}
void CarNetworkView::SendRaceAccept(Ref<NetPlayer> invitingPlayer, int bet) {
    View().CallPlayer(invitingPlayer, kAccept.name, Json::Array({bet}));
}
void CarNetworkView::SendMyFinishInfo(const FinishInfo& info, Ref<NetPlayer> otherPlayer) {
    // The record travels as JSON text inside one text argument and is parsed again on arrival.
    View().CallPlayer(otherPlayer, kFinish.name, Json::Array({ToJsonText(info)}));
}
void CarNetworkView::SendEnteredRushHourTargetEvent(const std::string& guid) {
    // The shape needs both arguments, but the handler takes the player from Owner() and reads only
    // the guid.
    View().CallAll(kPickedTarget.name, Json::Array({View().ViewId(), guid}));
}

void CarNetworkView::InitRaceCountdown(float startTime, Ref<CarComponents> leftLaneCar, Ref<CarComponents> rightLaneCar,
                                       int bet) {
    // Cars travel as view ids, which each game looks up to find its own copies. Both cars are
    // dereferenced here, so neither may be null.
    View().CallAll(kRaceStart.name,
                   Json::Array({startTime, leftLaneCar->netView()->ViewId(), rightLaneCar->netView()->ViewId(), bet}));
}

// It runs on the sender's car, so the sender is this view's owner, whatever the arguments say.
void CarNetworkView::OnRemoteCall(const std::string& name, const Json& arguments) {
    // A call can come before the car has its driver or outside gameplay; it is then lost, not kept
    // for later.
    if (!GameplayController::Instance || !character()) return;
    const auto is = [&](const RemoteCall& call) { return call.Fits(name, arguments); };
    // Bound before the shape is known, even for a call without arguments, so use it only behind an
    // is() check.
    const Json& first = arguments[0];
    InteractionScreenController& interaction = *InteractionScreenController::Instance;

    // The names all differ, so at most one of these branches runs for a call.
    if (is(kJumped)) character()->charMoveController()->Jump();
    if (is(kDirtiness)) components()->carBody()->data.dirtiness = Clamp01(first.Float());
    if (is(kChat) && Owner())
        ChatController::Instance->OnGotMessage(ChatController::LineFrom(*Owner(), first.String()));
    if (is(kEmotion)) EmotionsController::Instance->OnGotShowEmotionRequest(first.Int(), character());
    if (is(kGesture)) character()->charMoveController()->ShowGesture(first.Int());
    if (is(kOccupy) && FindBench(first.Int())) FindBench(first.Int())->Occupy(character());
    if (is(kDeoccupy) && FindBench(first.Int())) FindBench(first.Int())->DeoccupyBy(character());
    if (is(kMoneyCase))
        Gameplay_UI::Instance->ShowNotification(
            LanguageManager::GetString(MultiplayerLines::kPickedMoneyCase, first.String()));
    if (is(kMoney)) interaction.GotMoneyFromPlayer(Owner(), first.Int());
    if (is(kFuel)) interaction.GotFuelFromPlayer(Owner(), first.Float());
    if (is(kProp)) interaction.GotItemFromPlayer(Owner(), first.String());
    if (is(kInvitation)) GetRaceInvitation(first.Int());
    if (is(kDecline)) interaction.GotRaceDecline(Owner());
    if (is(kAccept)) interaction.GotRaceAccept(components(), first.Int());
    if (is(kRaceStart)) GetInitRaceCountdownEvent(arguments);
    if (is(kPickedTarget)) RushHourController::Instance->SomePlayerPickedTarget(Owner(), arguments[1].String());
    // Parsed only for this call; text that cannot be read as a record leaves info empty, and
    // nothing happens.
    if (const auto info = is(kFinish) ? FromJsonText<FinishInfo>(first.String()) : std::nullopt)
        GameplayController::Instance->GetOtherPlayerFinishInfo(*info, components());
}

void CarNetworkView::GetRaceInvitation(int bet) {
    InteractionScreenController& interaction = *InteractionScreenController::Instance;
    // An invitation that meets an open offer, a player who is not ready or an invalid bet is
    // dropped, and no decline goes back.
    if (interaction.showingRaceOfferWindow || !InteractionScreenController::IsReadyForRaces() ||
        !InteractionScreenController::IsValidBet(bet))
        return;
    // Set before the window opens, so that a second invitation cannot stack another on top.
    interaction.showingRaceOfferWindow = true;
    // The answer may come after this car is gone, so the callbacks keep the inviter and the
    // interaction screen but not this view.
    const Ref<NetPlayer> inviter = Owner();
    MessageController::ShowYesNoMessage(
        LanguageManager::GetString(MultiplayerLines::kConfirm),
        Format("Player {0} invites you to race for {1}. Do you agree?", inviter->nickName,
               Tools::FormatMoney(bet, true)),
        LanguageManager::GetString(FoundationLines::kYes), LanguageManager::GetString(FoundationLines::kNo),
        {&interaction, [&interaction, inviter] { interaction.SendRaceDecline(inviter); }},
        {&interaction, [&interaction, inviter, bet] { interaction.AgreeRaceInvitation(inviter, bet); }}, false);
}

void CarNetworkView::GetInitRaceCountdownEvent(const Json& arguments) {
    const Ref<CarComponents> left = CarWithView(arguments[1]), right = CarWithView(arguments[2]);
    // Without both cars the race does not start on this side; the error is only logged.
    if (!left || !right) return Log::Error("One of cars is null");
    GameplayController::Instance->OnGotRaceStartEvent(arguments[0].Float(), left, right, arguments[3].Int(),
                                                      components());
}

}  // namespace ct
