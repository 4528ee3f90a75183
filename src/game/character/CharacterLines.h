#pragma once

#include "platform/core/Line.h"

namespace ct::CharacterLines {

constexpr Line kBuyItem{238};

constexpr Line kInventory{750};
constexpr Line kShop{751};
constexpr Line kUse{752};
constexpr Line kTapToPick{753};
constexpr Line kHouse{754};
constexpr Line kGym{755};

constexpr Line kBody{770};
constexpr Line kHair{771};
constexpr Line kTop{772};
constexpr Line kBottom{773};
constexpr Line kFitness{774};
constexpr Line kWear{775};
/// For a body, which the player is and does not wear.
constexpr Line kChooseBody{1366}, kChosenBody{1367};
constexpr Line kWearing{776};
constexpr Line kFreeForAd{777};
constexpr Line kBuy{778};

constexpr Line kChoiceOfChoices{1100};

}  // namespace ct::CharacterLines
