/*
 * Fills a single loading screen, made on first use, with the map's texts and picture. Appear
 * starts the picture, and OnFrame reveals it when decoding has finished.
 */
#include "game/foundation/LoadingScreen.h"

#include "game/foundation/SingletonsList.h"
#include "platform/render/Texture.h"

namespace ct {

void LoadingScreen::Appear(const Sprite& backgroundSprite, std::string_view displayedMapName,
                           std::string_view displayedGameMode, std::string_view caption) {
    LoadingScreen& screen = MadeOnFirstUse(Instance, "LoadingScreen");
    Sprite picture = backgroundSprite;
    // A sprite may come with only a name; its texture is then loaded here.
    if (!picture.texture && !picture.name.empty()) picture.texture = Texture::Load(picture.name);
    screen.loadingBackgroundImage->sprite = picture;
    screen.decoding = picture.texture;
    screen.loadingBackgroundImage->SetEnabled(static_cast<bool>(picture) && !screen.decoding);
    // Checked at once, so a picture that is already decoded shows without waiting a frame.
    screen.OnFrame();
    screen.loadingText->SetText(caption);
    screen.mapNameText->SetText(displayedMapName);
    screen.gameModeText->SetText(displayedGameMode);
}

void LoadingScreen::OnFrame() {
    if (!decoding || !decoding->Decoded()) return;
    // Ends the polling: later frames return at the first test.
    decoding.reset();
    loadingBackgroundImage->SetEnabled(true);
}

void LoadingScreen::Hide() {
    if (Instance) DestroyNow(&Instance->Object());
}

}  // namespace ct
