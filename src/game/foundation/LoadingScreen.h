#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// Shows the map that is being loaded or joined. It goes with the scene that is being left.
class LoadingScreen : public Component {
public:
    static inline Ref<LoadingScreen> Instance;
    Ref<Image> loadingBackgroundImage;
    Ref<Label> loadingText, mapNameText, gameModeText;

    static void Appear(const Sprite& backgroundSprite, std::string_view displayedMapName,
                       std::string_view displayedGameMode, std::string_view caption);
    static void Hide();

    void Fields(FieldList& fields) override {
        CT_FIELDS(fields, loadingBackgroundImage, loadingText, mapNameText, gameModeText);
    }
};

}  // namespace ct
