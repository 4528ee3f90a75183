#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// Shows the map that is being loaded or joined. It goes with the scene that is being left. Its picture shows once it
/// is decoded, on another thread: waited for as the screen appeared, it held that frame up 50 ms on a busy machine.
class LoadingScreen : public Component {
public:
    static inline Ref<LoadingScreen> Instance;
    Ref<Image> loadingBackgroundImage;
    Ref<Label> loadingText, mapNameText, gameModeText;

    static void Appear(const Sprite& backgroundSprite, std::string_view displayedMapName,
                       std::string_view displayedGameMode, std::string_view caption);
    static void Hide();

    void OnFrame() override;

    void Fields(FieldList& fields) override {
        CT_FIELDS(fields, loadingBackgroundImage, loadingText, mapNameText, gameModeText);
    }

private:
    std::shared_ptr<Texture> decoding;  ///< The picture, until it is decoded.
};

}  // namespace ct
