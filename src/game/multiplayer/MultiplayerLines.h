/*
 * Gives names to the numbers of the multiplayer text lines, so that callers pass a name to
 * LanguageManager::GetString or MessageController::ShowError in place of a bare number. The
 * constants are compile-time values without state, and each must keep the number under which its
 * text is stored, because the lookup goes by that number alone.
 */
#pragma once

#include "platform/core/Line.h"

namespace ct::MultiplayerLines {

constexpr Line kConnecting{152}, kXpTooLow{210}, kWrongPassword{218}, kPassword{234}, kEnterPassword{235};
constexpr Line kAmountTooSmall{212}, kGotFuelCaption{213}, kGotFuel{214}, kGotItemCaption{222}, kGotItem{223},
    kConfirm{225};
constexpr Line kGaveFuel{309}, kGave{310}, kInvited{311}, kPickedMoneyCase{312}, kDeclined{313}, kLeftRace{314};
constexpr Line kStartLineBusy{317}, kGo{319}, kGetReady{320}, kLeaveRushHour{368};

constexpr Line kGotMoneyCaption{1372}, kGotMoney{1373};
constexpr Line kChat{1010}, kTypeMessage{1011}, kSend{1012}, kPlayers{1013};
constexpr Line kGiveMoney{1014}, kGiveFuel{1015}, kGiveItem{1016}, kInviteToRace{1017}, kBuyCar{1018},
    kArmWrestling{1019};
constexpr Line kOnlyInCars{1020}, kStartLineTaken{1021}, kGive{1022}, kBet{1023}, kInvite{1024}, kCarNotForSale{1025},
    kNoWrestling{1026};
constexpr Line kWaitingForPlayers{1027}, kRoundOver{1028}, kYourPlace{1029}, kReward{1030}, kDoubleIt{1031},
    kLeave{1032}, kNextRoundSoon{1033};
constexpr Line kPlayersNeeded{1200};

}  // namespace ct::MultiplayerLines
