#pragma once

#include <limits>
#include <map>

#include "game/foundation/Delegates.h"
#include "platform/net/Rooms.h"

namespace ct {

class CarComponents;
class CharacterComponents;
struct InventoryProp;

enum class InteractionMenuState { Home, GiveMoney, GiveFuel, InviteToRace, BuyCar, ArmWrestling, GiveItem };

/// What one player of a room can do for another: gifts, and the invitation to a race. It holds both sides of each.
class InteractionScreenController : public Component {
public:
    static constexpr int kHighestBet = 50000;
    static constexpr float kActionPauseSeconds = 10;  ///< Between two actions of one player.
    static inline Ref<InteractionScreenController> Instance;

    InteractionMenuState state = InteractionMenuState::Home;
    float lastActionTime = 0;  ///< Game time; 0 until the first.
    Ref<CharacterComponents> otherPlayer;
    Ref<CharacterComponents> otherPlayerToRaceWith;  ///< Invited, and has not yet answered.
    bool showingRaceOfferWindow = false;
    DelegateNoArgument OnStateChanged, OnInitialized;

    void Initialize(Ref<CharacterComponents> player);
    void ChangeState(InteractionMenuState newState);
    /// Both are empty once the other player has left.
    Ref<CarComponents> OtherCar() const;
    Ref<NetPlayer> OtherOwner() const;

    void GiveMoney(int amount);
    /// A share of a full tank.
    void GiveFuel(float amount);
    void GiveItem(const InventoryProp* prop);
    void GotMoneyFromPlayer(Ref<NetPlayer> fromPlayer, int amount);
    void GotFuelFromPlayer(Ref<NetPlayer> fromPlayer, float amount);
    void GotItemFromPlayer(Ref<NetPlayer> fromPlayer, const std::string& propName);

    static bool IsValidBet(int bet) { return bet >= 0 && bet <= kHighestBet; }
    /// Whether the car, the character and the start line exist.
    static bool IsReadyForRaces();
    void SendRaceInvitation(int bet);
    void SendRaceDecline(Ref<NetPlayer> sender);
    void AgreeRaceInvitation(Ref<NetPlayer> sender, int bet);
    void GotRaceDecline(Ref<NetPlayer> playerWhoDeclined);
    void GotRaceAccept(Ref<CarComponents> carWhoAgreed, int bet);
    /// True once, for exactly the race that this player agreed to, while they can still drive it.
    bool TakeAgreedRace(Ref<CarComponents> leftCar, Ref<CarComponents> rightCar, int bet);

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }

private:
    struct AgreedRace {
        Ref<CarComponents> leftCar, rightCar;
        int bet = 0;

        bool operator==(const AgreedRace&) const = default;
    };

    /// What has lately come from one other player. His own menu lets him give once a pause, so whatever comes faster
    /// is not his menu's doing and is turned away unseen; and he holds no more than one box on this screen.
    struct GiftsFrom {
        double lastTaken = -std::numeric_limits<double>::infinity();  ///< Real seconds.
        bool boxWaiting = false;
    };

    /// False, with the menu closed, when the other player has left.
    bool OtherIsHere() const;
    void FinishAction(const std::string& notice);
    /// Whether a gift from this player comes at a pace his menu allows; if so, it counts as taken now.
    bool TakesGiftFrom(const Ref<NetPlayer>& giver);
    /// In a box, or on the notification line while his last box still waits for its Ok.
    void AnnounceGift(const Ref<NetPlayer>& giver, std::string caption, const std::string& message);

    int offeredBet = 0;
    std::optional<AgreedRace> agreedRace;
    std::map<int, GiftsFrom> giftsFrom;  ///< By the giver's player number.
};

}  // namespace ct
