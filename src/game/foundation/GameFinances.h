#pragma once

#include "game/foundation/Delegates.h"

namespace ct {

/// The only way to earn and to spend. The balance stops at the limits of an int, and can go below 0.
class GameFinances {
public:
    static inline DelegateNoArgument OnMonedAdded, OnMoneyRemoved;

    /// False, with a message to the player, when the money does not suffice.
    [[nodiscard]] static bool MakePurchase(int price);
    /// The effects are the sound, the analytics event and the event above.
    static void AddFinances(int amount, bool playEffects);
    static void RemoveFinances(int amount, bool playEffects);
};

}  // namespace ct
