/*
 * Draws letters of several scripts in both fonts and compares them with the picture of a character
 * that no face has, since visible pixels alone would not tell a letter from a box.
 */
#include "platform/render/Glyphs.h"
#include "support/TestGame.h"

namespace ct {
namespace {

TEST(Chat, LettersOfOtherScriptsAreDrawnAndNotLeftAsBoxes) {
    TestGame game;
    constexpr int kSide = 64;
    for (const Font font : {Font::Regular, Font::Bold}) {
        const ImageData box = Glyphs::Lettering(font, "\uE000", kSide);  // What no face has.
        for (const char* letter : {"東", "こ", "ا", "ש", "Ж", "é"}) {
            SCOPED_TRACE(letter);
            const ImageData drawn = Glyphs::Lettering(font, letter, kSide);
            EXPECT_TRUE(std::ranges::any_of(drawn.pixels, [](Color32 pixel) { return pixel.a > 0; }));
            EXPECT_NE(drawn.pixels, box.pixels);
        }
    }
}

}  // namespace
}  // namespace ct
