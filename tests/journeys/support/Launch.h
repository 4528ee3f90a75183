#pragma once

#include "journeys/support/Player.h"

// The steps that journeys share on the way into the game.
namespace ct {

/// From a start, or from a scene change, to the menu's home screen or a reward over it. On the way it answers the
/// consent form, taps ads away, confirms the language, chooses Europe and closes the changelog.
void ReachMenu(Player& player);
/// Sits through the rewarded ad that the last press opened.
void WatchAd(Player& player);
/// Presses Ok in the message box.
void Acknowledge(Player& player);

/// A value of the save by its key; null when there is none.
Json Saved(Player& player, std::string_view key);
/// Restarts the game with these values over those of its save: numbers and texts by their keys.
void RestartWith(Player& player, const Json& values);
/// Puts a saved game into a cloud folder, as another machine would.
void WriteCloudCopy(const Path& cloudDir, double playedSeconds, std::string_view content);

}  // namespace ct
