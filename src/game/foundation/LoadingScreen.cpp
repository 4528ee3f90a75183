#include "game/foundation/LoadingScreen.h"

#include "game/foundation/SingletonsList.h"

namespace ct {

void LoadingScreen::Appear(const Sprite& backgroundSprite, std::string_view displayedMapName,
                           std::string_view displayedGameMode, std::string_view caption) {
    LoadingScreen& screen = MadeOnFirstUse(Instance, "LoadingScreen");
    screen.loadingBackgroundImage->sprite = backgroundSprite;
    screen.loadingBackgroundImage->SetEnabled(static_cast<bool>(backgroundSprite));
    screen.loadingText->SetText(caption);
    screen.mapNameText->SetText(displayedMapName);
    screen.gameModeText->SetText(displayedGameMode);
}

void LoadingScreen::Hide() {
    if (Instance) DestroyNow(&Instance->Object());
}

}  // namespace ct
