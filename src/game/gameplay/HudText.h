#pragma once

#include "game/foundation/Tools.h"
#include "platform/core/Color.h"
#include "platform/core/Format.h"

namespace ct::HudText {

// How the HUD writes its numbers.

inline std::string Money(int amount) { return Tools::FormatMoney(amount, true); }
inline std::string Xp(int amount) { return Tools::FormatXp(amount); }
/// Cut off, not rounded; but a sum of small steps that falls a hair short still counts.
inline std::string WholePercent(float share) { return Format("{}%", static_cast<int>(share * 100 + 1e-3f)); }
inline Color RedToGreen(float share) { return {1 - Clamp01(share), Clamp01(share), 0}; }

}  // namespace ct::HudText
