/*
 * Checks that a texture gives back through ReadPixels what was put into it, as far as its format
 * keeps it. The tests take small images from a PNG or from memory through reading or creating,
 * binding or writing, and compare the pixels at the end. Each test makes its TestGame first and
 * uses its textures while that lives.
 */
#include "platform/render/Texture.h"

#include "platform/render/Graphics.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace ct {
namespace {

TEST(Texture, APictureThatCannotBeDecodedIsReportedAndLeftEmpty) {
    TestGame game;
    const TempFolder folder;
    ImageData image(64, 32, {10, 20, 30, 255});
    image.At(3, 5) = {200, 100, 0, 255};
    ASSERT_TRUE(WritePng(folder / "Whole.png", image));
    const std::shared_ptr<Texture> whole = Texture::Read(folder / "Whole.png");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->ReadPixels().pixels, image.pixels);

    const std::string bytes = ReadFile(folder / "Whole.png").value();
    // Half the bytes still hold the PNG header, so Read succeeds and the width is known; the loss
    // shows only in the pixels.
    ASSERT_TRUE(WriteFile(folder / "Cut.png", bytes.substr(0, bytes.size() / 2)));
    const std::shared_ptr<Texture> cut = Texture::Read(folder / "Cut.png");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Width(), 64);
    cut->Bind(0);
    EXPECT_EQ(cut->ReadPixels().At(3, 5), Color32());
    // One error in all: binding and then reading back the same broken picture must not report it
    // twice.
    EXPECT_EQ(std::ranges::count_if(game.log, [](const LogMessage& line) { return line.kind == LogKind::Error; }), 1);

    ASSERT_TRUE(WriteFile(folder / "Text.png", "not a picture"));
    EXPECT_FALSE(Texture::Read(folder / "Text.png"));
}

TEST(Texture, APictureFirstDrawnWithoutItsFinestLevelsIsWholeAgainWhenTheyAreWanted) {
    TestGame game;
    const TempFolder folder;
    ImageData image(64, 32);
    for (int y = 0; y < image.height; ++y) {
        // Each 2 by 2 block holds two white and two red pixels, so levels made by averaging turn
        // into one flat colour, and only the finest can match the image.
        for (int x = 0; x < image.width; ++x) image.At(x, y) = (x + y) % 2 ? Color32{250, 0, 0, 255} : kWhite;
    }
    ASSERT_TRUE(WritePng(folder / "Fine.png", image));
    // One for the scene is decoded without the levels that the chosen quality leaves out.
    Graphics::CurrentQuality().textureMipLimit = 2;
    for (const bool inScene : {false, true}) {
        for (const int finer : {0, 1}) {
            SCOPED_TRACE(testing::Message() << inScene << finer);
            const std::shared_ptr<Texture> texture = Texture::Read(folder / "Fine.png", {.inScene = inScene});
            // First level 2 is asked for, then 0 or 1; even after 1 the pixels read back must be
            // the full picture.
            texture->Bind(0, 2);
            texture->Bind(0, finer);  // As when the player chooses finer textures.
            EXPECT_EQ(texture->ReadPixels().pixels, image.pixels);
            texture->Bind(0, 2);
        }
        const std::shared_ptr<Texture> unused = Texture::Read(folder / "Fine.png", {.inScene = inScene});
        EXPECT_EQ(unused->ReadPixels().pixels, image.pixels) << "read before it is ever drawn";
    }
    // The quality is shared, so the default is put back for the tests that follow.
    Graphics::CurrentQuality() = {};
}

TEST(Texture, OneOfAlphaAloneKeepsWhatIsWrittenAtAnyWidthAndReadsAsWhite) {
    TestGame game;
    const std::shared_ptr<Texture> texture = Texture::Create(ImageData(16, 8), {.mipmaps = false, .alphaOnly = true});
    ImageData patch(5, 3);  // Rows of an odd number of bytes.
    // The 15 alphas run from 0 to 14 * 16 = 224, so they fit a byte and no two are alike, and a
    // shifted row would show.
    for (size_t i = 0; i < patch.pixels.size(); ++i) patch.pixels[i] = {0, 0, 0, static_cast<uint8_t>(i * 16)};
    texture->Write(patch, 7, 2);
    const ImageData back = texture->ReadPixels();
    for (int y = 0; y < patch.height; ++y) {
        for (int x = 0; x < patch.width; ++x)
            EXPECT_EQ(back.At(x + 7, y + 2), Color32(255, 255, 255, patch.At(x, y).a)) << x << ", " << y;
    }
    EXPECT_EQ(back.At(0, 0).a, 0);
}

TEST(Texture, OneOfRedAndGreenKeepsThemFromAFileAndAWriteAtAnyWidth) {
    TestGame game;
    const TempFolder folder;
    ImageData image(7, 3, {10, 20, 30, 40});  // Rows of an odd number of pairs.
    image.At(4, 1) = {200, 100, 50, 255};
    ASSERT_TRUE(WritePng(folder / "Shares.png", image));
    const std::shared_ptr<Texture> texture = Texture::Read(folder / "Shares.png", {.redAndGreen = true});
    texture->Bind(0);
    ImageData patch(3, 1, {70, 80, 90, 100});
    texture->Write(patch, 1, 2);
    const ImageData back = texture->ReadPixels();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The patch covers x 1 to 3 of row 2, so (1, 2) reads as {70, 80, 0, 255} while (0, 2)
            // stays {10, 20, 0, 255}.
            const Color32 written = y == 2 && x >= 1 && x < 4 ? patch.At(0, 0) : image.At(x, y);
            EXPECT_EQ(back.At(x, y), Color32(written.r, written.g, 0, 255)) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace ct
