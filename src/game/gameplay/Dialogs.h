#pragma once

#include "platform/core/Event.h"
#include "platform/core/Line.h"

namespace ct::Dialogs {

// The message boxes of a map.

/// With the one button "Ok".
void Tell(Line caption, const std::string& message);
void Tell(Line caption, Line message);
/// Asks before something that costs money or cannot be undone.
void Confirm(const std::string& question, Action<> onYes);
/// False, after saying so, when the player has less.
bool CheckMoney(int price);

/// A line as a pattern for Format, with each "\n" in it made a line break.
std::string Pattern(Line line);

}  // namespace ct::Dialogs
