#pragma once

#include "platform/core/Color.h"

/// The one look of every screen. Sizes are canvas units.
namespace ct::Theme {

constexpr Color kAccent = Color::Hex(0xffb224);
constexpr Color kOnAccent = Color::Hex(0x1d1503);
constexpr Color kGood = Color::Hex(0x35c47c);
constexpr Color kDanger = Color::Hex(0xe5484d);
constexpr Color kText = Color::Hex(0xf4f6fa);
constexpr Color kMutedText = Color::Hex(0xa5afc2);

constexpr Color kBackground = Color::Hex(0x0e1420);
constexpr Color kScrim = Color::Hex(0x05080f, 0.66f);
constexpr Color kPanel = Color::Hex(0x151c2b, 0.95f);
constexpr Color kHudPanel = Color::Hex(0x101624, 0.6f);
constexpr Color kWell = Color::Hex(0x080c15, 0.65f);
constexpr Color kControl = Color::Hex(0x2d384f);
/// A chosen tab or option: dark enough for the same white caption as the others.
constexpr Color kSelected = Color::Hex(0xc9780a);

constexpr float kPanelRadius = 20;
constexpr float kControlRadius = 14;
constexpr float kControlHeight = 60;
constexpr float kGap = 12;
constexpr float kMargin = 24;

}  // namespace ct::Theme
