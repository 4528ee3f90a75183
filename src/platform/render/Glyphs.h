#pragma once

#include "platform/render/Texture.h"

namespace ct {

enum class Font { Regular, Bold, Italic, Icons, Racing, Script, Slab };

struct Glyph {
    Rect box;  ///< Pixels from the pen's place on the baseline.
    Rect uv;
};

/// Letters, icons and discs, drawn at the size that is asked for into one texture, so that a whole screen of widgets
/// takes few draw calls.
namespace Glyphs {

/// Both in units of the font's size.
constexpr float kCapitalHeight = 0.727f;
constexpr float kLineHeight = 1.25f;

/// In units of the font's size. Needs no graphics device.
float Advance(Font font, char32_t letter);
/// False where the font and all that stand in for it lack the letter, which would then be drawn as an empty box.
bool Draws(Font font, char32_t letter);
/// The letter of Font::Icons with that name; 0 when there is none.
char32_t Icon(std::string_view name);

/// By its resource path, "Fonts/Bold".
std::optional<Font> FontAt(std::string_view path);
/// One line in white on a clear square, as large as fits. Needs no graphics device.
ImageData Lettering(Font font, std::string_view text, int side);

Glyph Find(Font font, char32_t letter, int pixelSize);
/// A filled circle around the pen, or with `ringPixels` only its rim.
Glyph Disc(int radiusPixels, int ringPixels = 0);
/// Another texture, twice as high, once the first has run full: ask for it again after the generation changes.
const std::shared_ptr<Texture>& Atlas();
/// Changes when the atlas ran full and started anew: every Glyph taken before is then void.
int Generation();

}  // namespace Glyphs
}  // namespace ct
