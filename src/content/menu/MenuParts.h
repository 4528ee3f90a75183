#pragma once

#include "platform/ui/Widget.h"

namespace ct {

class MenuController;
class MenuUI;

/// The pieces that the menu scene is put together from.
namespace MenuParts {

/// The music that the garage plays, each track a file of several megabytes.
inline constexpr std::string_view kGarageTracks[] = {"Music/NightDrive", "Music/Boulevard"};

/// The room with its light, camera and music, and the places of the car and the character.
void AddGarage(MenuController& menu);
Widget AddHomeScreen(Widget canvas, MenuController& menu, MenuUI& view);
/// The back button and the wallet, which lie over every screen.
void AddTopBar(Widget canvas, MenuUI& view);
void AddDailyReward(Widget canvas);
void AddBusinessProfits(Widget canvas);
void AddChangelog(Widget canvas);
/// Hangs its hints on the buttons and screens that they are about, so comes after those.
void AddTutorial(Widget canvas, const MenuUI& view);

}  // namespace MenuParts
}  // namespace ct
