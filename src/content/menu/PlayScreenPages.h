#pragma once

#include "platform/ui/Widget.h"

namespace ct {

class PlayScreen_UI;

/// The pages of the play screen, and what they share.
namespace PlayScreenPages {

void AddRoomBrowser(Widget page, PlayScreen_UI& view);
void AddHostOptions(Widget page, PlayScreen_UI& view);

/// A picture cropped to fill `parent`.
Widget AddCoverPicture(Widget parent, Sprite sprite = {});
/// Darkens `parent` under a padlock, above the text "Xp".
Widget AddXpLock(Widget parent);

}  // namespace PlayScreenPages
}  // namespace ct
