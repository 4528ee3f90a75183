#pragma once

#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/Gameplay_UI.h"
#include "platform/ui/Widget.h"

namespace ct {

constexpr float kHudMargin = 16;
constexpr float kHudButton = 58;

// Each builds its share of the HUD below `parent`, and gives `ui` the widgets that it drives.
void AddCarControls(Widget parent, Gameplay_UI& ui);
void AddCharacterControls(Widget parent, Gameplay_UI& ui);
void AddTrainingControls(Widget parent, Gameplay_UI& ui);
void AddMiniMap(Widget parent, Gameplay_UI& ui);
void AddBigMap(Widget parent, Gameplay_UI& ui);
/// The panels of a running mission, taxi ride and race, into a column.
void AddJobPanels(Widget column, Gameplay_UI& ui);
void AddMissionScreens(Widget parent, Gameplay_UI& ui);
void AddRewardScreens(Widget parent, Gameplay_UI& ui);
void AddRaceFinishScreen(Widget parent, Gameplay_UI& ui);

// Pieces that they share.

/// Gives a button a key, and shows the key in its corner.
Widget WithKey(Widget button, Key key);
/// A hidden button that offers what can be done on the spot.
Widget AddAction(Widget column, std::string name, Line caption, std::string_view icon,
                 ButtonStyle style = ButtonStyle::Primary);
/// A line of text on a pill.
Widget AddHint(Widget parent, std::string name, const Caption& caption);
/// A small caption over a value; returns the value.
Widget AddReading(Widget row, std::string name, Line caption);
/// The money and, below it, the XP that something paid.
void AddEarnings(Widget box, Ref<Label>& money, Ref<Label>* xp);
/// The offer to double a reward for an ad, for which a caller still binds the click.
Widget AddDoubleOffer(Widget row);
/// A transparent area that fills `parent`, on which a finger turns the camera.
void AddSwipeArea(Widget parent);

}  // namespace ct
