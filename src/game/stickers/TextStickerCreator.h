#pragma once

#include "platform/render/Glyphs.h"
#include "platform/scene/Component.h"

namespace ct {

/// Turns a text into a sticker's picture: white letters on a clear square.
class TextStickerCreator : public Component {
public:
    /// As many letters as the player can type. A longer text can only come from a forged record, and is cut.
    static constexpr size_t kLongestText = 24;

    static inline Ref<TextStickerCreator> Instance;

    /// A new texture each time. Without a font, the last one is used again.
    static std::shared_ptr<Texture> Render(int res, std::string_view text, std::optional<Font> font);
    static void CheckInstance();
    void TestRender() { testOutputTexture = Render(512, "TEST TEXT", std::nullopt); }

    Font lastFont = Font::Bold;
    std::shared_ptr<Texture> testOutputTexture;

    void Fields(FieldList& fields) override;
};

}  // namespace ct
