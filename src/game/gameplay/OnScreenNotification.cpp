/*
 * Shows queued messages one at a time, oldest first, fading each out by its alpha.
 */
#include "game/gameplay/OnScreenNotification.h"

#include "game/foundation/Tools.h"
#include "platform/core/Build.h"
#include "platform/input/Input.h"

namespace ct {

void OnScreenNotification::OnFrame() {
    constexpr float kSeconds = 4;  // Of which it fades in the last.
    if (kDevelopmentBuild && Input::KeyPressed(Key::Z)) Show(Tools::GenerateRandomString(10));
    if (!showing) {
        if (notificationsQueue.empty()) return;
        text->SetText(notificationsQueue.front());
        notificationsQueue.erase(notificationsQueue.begin());
        timer = 0;
    }
    // Fully opaque up to 3 s; at 3.5 s the alpha is 0.5, and the first frame at or past 4 s leaves
    // it at 0.
    SetAlpha(Clamp01(kSeconds - timer));
    showing = timer < kSeconds;
    timer += Time::Delta();
}

}  // namespace ct
