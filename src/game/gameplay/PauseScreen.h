#pragma once

#include "platform/ui/Controls.h"

namespace ct {

/// The menu over a map. Outside a room it stops the game's time. It is made on first use.
class PauseScreen : public Component {
public:
    static void ShowUp();
    static bool IsShown();
    static void ToggleTime(bool on) { Time::SetScale(on ? 1.f : 0.f); }

    Ref<SceneObject> restartButton;    ///< In missions.
    Ref<SceneObject> movieModeButton;  ///< Outside them.
    Ref<Label> debugText;
    Ref<Button> getMoneyButton;

    void Continue();
    void Restart();
    void ConfirmRestart();
    void OpenSettings();
    void BackToMenu();
    void GetMoneyForAds();
    /// Goes on playing with the HUD faded one step further.
    void EnterMovieMode();

    void Fields(FieldList& fields) override;
    void OnFrame() override;

private:
    static inline Ref<PauseScreen> Instance;

    void Show();
    void WatchedRV();
};

}  // namespace ct
