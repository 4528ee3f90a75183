/*
 * Changes the saved balance, then plays the sound and tells the subscribers. Every change goes
 * through ChangeBalance, so subscribers already find the new balance when an event fires.
 */
#include "game/foundation/GameFinances.h"

#include "game/foundation/CashSoundPlayer.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/services/AnalyticsEventsController.h"

namespace ct {
namespace {

void ChangeBalance(int64_t by) {
    // Added in 64 bits, so the sum cannot wrap before it is clamped: 2147483000 + 1000 gives
    // 2147483647.
    SaveManager::SetMoney(static_cast<int>(std::clamp<int64_t>(SaveManager::Money() + by, INT32_MIN, INT32_MAX)));
}

}  // namespace

bool GameFinances::MakePurchase(int price) {
    if (SaveManager::Money() < price) {
        MessageController::ShowError(FoundationLines::kNotEnoughMoney);
        return false;
    }
    // Widened before the minus, as negating the lowest int would overflow.
    ChangeBalance(-int64_t{price});
    // A free item counts as bought, but without sound or event.
    if (price == 0) return true;
    CashSoundPlayer::PlaySpendCashSound();
    OnMoneyRemoved();
    return true;
}

void GameFinances::AddFinances(int amount, bool playEffects) {
    ChangeBalance(amount);
    if (amount == 0 || !playEffects) return;
    CashSoundPlayer::PlayGetCashSound();
    AnalyticsEventsController::MoneyEarned(amount);
    OnMonedAdded();
}

void GameFinances::RemoveFinances(int amount, bool playEffects) {
    ChangeBalance(-int64_t{amount});
    if (amount == 0 || !playEffects) return;
    CashSoundPlayer::PlaySpendCashSound();
    AnalyticsEventsController::MoneySpent(amount);
    OnMoneyRemoved();
}

}  // namespace ct
