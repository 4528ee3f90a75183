/*
 * Renders lettering through one shared instance, which is spawned on first use and remembers the
 * last font.
 */
#include "game/stickers/TextStickerCreator.h"

#include "platform/core/Utf8.h"
#include "platform/scene/Resources.h"

namespace ct {

void TextStickerCreator::Fields(FieldList& fields) {
    CT_FIELDS(fields, lastFont);
    CT_STATE_FIELDS(fields, testOutputTexture);
    fields.MenuEntry("Test render", [this] { TestRender(); });
}

void TextStickerCreator::CheckInstance() {
    if (!Instance) Instance = Resources::Spawn("TextStickerCreator").Get<TextStickerCreator>();
}

std::shared_ptr<Texture> TextStickerCreator::Render(int res, std::string_view text, std::optional<Font> font) {
    CheckInstance();
    if (font) Instance->lastFont = *font;
    // Cuts between decoded characters, not bytes, so a letter of several bytes is never split. A
    // shorter text passes whole.
    const std::string cut = Utf8::Encode(Utf8::Decode(text).substr(0, kLongestText));
    return Texture::Create(Glyphs::Lettering(Instance->lastFont, cut, res), {.repeat = false});
}

}  // namespace ct
