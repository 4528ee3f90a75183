#pragma once

#include "platform/ui/Widget.h"

namespace ct {

class Model;

// The HUD's screens for rooms. Each fills the widget that it is given; its controller goes on `holder`, which is always
// active.

/// `ticker` is the place on the playing screen that shows the last line.
void AddChat(SceneObject& holder, Widget screen, Widget ticker);
void AddInteractionMenu(SceneObject& holder, Widget screen);
void AddRushHourScreens(SceneObject& holder, Widget elements);
/// Returns the hidden sample that the badges are copied from.
Widget AddPlayerBadges(Widget parent);

/// The round's controller, with the map's grid and targets. It must come after the gameplay controller, whose spawn
/// handler has to see the car's damage before the round repairs it.
void AddRushHour(const Model& map);

}  // namespace ct
