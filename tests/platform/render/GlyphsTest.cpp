/*
 * Fills the glyph atlas until it has to change, twice, and compares one letter's pixels before and
 * after. The first change doubles the height, the second keeps the size; each time the letter has
 * to be found anew, because its place in the atlas may differ.
 */
#include "platform/render/Glyphs.h"
#include "support/TestGame.h"

namespace ct {
namespace {

/// The coverage of a glyph, as the atlas holds it where its texture coordinates say.
std::vector<uint8_t> Coverage(const Glyph& glyph) {
    const ImageData atlas = Glyphs::Atlas()->ReadPixels();
    const Vec2 texels(atlas.width, atlas.height);
    const glm::ivec2 low = glm::round(Vec2(glyph.uv.x, glyph.uv.y) * texels);
    const glm::ivec2 size = glm::round(Vec2(glyph.uv.width, glyph.uv.height) * texels);
    std::vector<uint8_t> alpha;
    for (int y = low.y; y < low.y + size.y; ++y) {
        for (int x = low.x; x < low.x + size.x; ++x) alpha.push_back(atlas.At(x, y).a);
    }
    return alpha;
}

TEST(Glyphs, AFullAtlasGrowsTwiceAsHighOnceAndHoldsEachLetterAsBefore) {
    TestGame game;
    const Glyph before = Glyphs::Find(Font::Bold, U'G', 60);
    const std::vector<uint8_t> drawn = Coverage(before);
    // Guards against a blank letter, for which the later comparisons would hold with nothing
    // drawn.
    ASSERT_GT(std::ranges::count_if(drawn, [](uint8_t alpha) { return alpha > 128; }), 100);
    const int rows = Glyphs::Atlas()->Height();
    ASSERT_EQ(Glyphs::Atlas()->Width(), 2 * rows);

    int ring = 1;
    const auto fill = [&] {
        // Each call asks for a ring not used before, also in the second round, so that a new
        // square is needed until the generation moves on.
        const int generation = Glyphs::Generation();
        while (Glyphs::Generation() == generation) Glyphs::Disc(200, ring++);  // Squares of 402 pixels.
    };
    fill();
    EXPECT_EQ(Glyphs::Atlas()->Width(), 2 * rows);
    EXPECT_EQ(Glyphs::Atlas()->Height(), 2 * rows);
    const Glyph after = Glyphs::Find(Font::Bold, U'G', 60);
    EXPECT_EQ(after.box.width, before.box.width);
    EXPECT_EQ(after.box.height, before.box.height);
    EXPECT_EQ(Coverage(after), drawn);

    fill();  // A square that runs full starts anew as it is.
    EXPECT_EQ(Glyphs::Atlas()->Height(), 2 * rows);
    EXPECT_EQ(Coverage(Glyphs::Find(Font::Bold, U'G', 60)), drawn);
    EXPECT_TRUE(game.TakeExceptions().empty());
}

}  // namespace
}  // namespace ct
