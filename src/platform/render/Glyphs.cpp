/*
 * Turns letters, icons and discs into 8-bit coverage, and packs what is drawn on screen into one
 * shared atlas texture. Find and Disc look a shape up by its key and, on a miss, have Store place
 * it on the current shelf and remember its box and texture coordinates. When the atlas is full,
 * Store forgets all of them and raises the generation, so callers compare Generation() before
 * using a Glyph they kept. Advance, Lettering and Icon never touch the atlas. Letters go through
 * FaceFor, which opens font files on first need and falls back to plainer faces.
 */
#include "platform/render/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/Utf8.h"
#include "platform/render/Bidi.h"
#include "platform/scene/Resources.h"

namespace ct::Glyphs {
namespace {

constexpr int kAtlasSide = 2048;
/// Of the atlas's rows, at first: a drive's HUD takes about 330 of them, and the way from the start to a drive about
/// 750. Once full, it grows twice as high, up to a square.
constexpr int kFirstAtlasRows = 1024;
constexpr int kLargestPixels = 400;
// No Font casts to a negative number, so a disc's key can never equal a letter's, though both live
// in one map.
constexpr int kDiscFont = -1;
/// By Font.
constexpr std::string_view kNames[] = {"Regular", "Bold", "Italic", "Icons", "Racing", "Script", "Slab"};
/// Tried in turn for a letter that a face lacks: most alphabets, Korean, Chinese and Japanese, Thai, then symbols and
/// emoji, drawn in the text's own colour.
constexpr std::string_view kFallbacks[] = {"Letters", "Hangul", "Ideographs", "Thai", "Symbols"};

// Glyphs are packed left to right in rows. The key is font, letter and pixel size, or for a disc
// kDiscFont, ring and radius.
struct Shelves {
    std::map<std::tuple<int, int, int>, Glyph> glyphs;
    glm::ivec2 next{0};
    // The first row above everything stored so far, where the next shelf begins; the tallest glyph
    // of a shelf decides it.
    int top = 0;
};

Shelves shelves;
int generation = 0;
int atlasRows = kFirstAtlasRows;

std::shared_ptr<Texture> NewAtlas() {
    return Texture::Create(ImageData(kAtlasSide, atlasRows), {.repeat = false, .mipmaps = false, .alphaOnly = true});
}

// Made on first use rather than at start-up, since a texture needs the graphics device. Returned
// by reference so that Store can put a larger one in its place.
std::shared_ptr<Texture>& TheAtlas() {
    static std::shared_ptr<Texture> atlas = NewAtlas();
    return atlas;
}

FT_Library Library() {
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library)) throw std::runtime_error("Cannot start the font library");
    return library;
}

FT_Face Open(std::string_view asset) {
    FT_Face face = nullptr;
    const std::string name = Format("Fonts/{}.font", asset);
    if (FT_New_Face(Library(), Resources::File(name).value_or("").c_str(), 0, &face))
        throw std::runtime_error(Format("Cannot read the asset {}", name));
    return face;
}

FT_Face FaceOf(Font font) {
    static FT_Face faces[std::size(kNames)] = {};
    FT_Face& face = faces[static_cast<int>(font)];
    return face ? face : face = Open(kNames[static_cast<int>(font)]);
}

/// Other players write in every script, so a letter that the styled face lacks comes from a plainer one that has it.
FT_Face FaceFor(Font font, char32_t letter) {
    FT_Face face = FaceOf(font);
    // Icons never fall back: their letters are numbers that mean something only in that face.
    if (font == Font::Icons || FT_Get_Char_Index(face, letter)) return face;
    static const std::array<FT_Face, std::size(kFallbacks)> fallbacks = [] {
        std::array<FT_Face, std::size(kFallbacks)> opened{};
        std::ranges::transform(kFallbacks, opened.begin(), Open);
        return opened;
    }();
    for (FT_Face other : fallbacks) {
        if (FT_Get_Char_Index(other, letter)) return other;
    }
    // No face has the letter, so the styled one draws its own glyph for missing letters. Draws
    // finds this out by asking the returned face again.
    return face;
}

/// `coverage` is asked for each pixel of `box`. A clear border keeps neighbours from bleeding in.
Glyph Store(std::tuple<int, int, int> key, glm::ivec2 corner, glm::ivec2 size,
            const std::function<uint8_t(int x, int y)>& coverage) {
    ImageData image(size.x + 2, size.y + 2, {255, 255, 255, 0});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) image.At(x + 1, y + 1).a = coverage(x, y);
    }
    // A glyph that fits the width exactly stays on the shelf. With its border, one of 30 by 40
    // pixels takes 32 by 42.
    if (shelves.next.x + image.width > kAtlasSide) shelves.next = {0, shelves.top};
    if (shelves.next.y + image.height > atlasRows) {
        // This resets the place to the lower corner too, so the glyph that did not fit becomes the
        // first of the new generation. At full size the same texture is simply written over.
        shelves = {}, ++generation;
        if (atlasRows < kAtlasSide) {
            // The new height has to be set before NewAtlas, which reads it, and before the texture
            // coordinates below are divided by it.
            atlasRows = std::min(2 * atlasRows, kAtlasSide);
            TheAtlas() = NewAtlas();
        }
    }
    const glm::ivec2 at = shelves.next;
    shelves.next.x += image.width;
    shelves.top = std::max(shelves.top, at.y + image.height);
    TheAtlas()->Write(image, at.x, at.y);
    const Vec2 low = corner, extent = size, texels(kAtlasSide, atlasRows), uv = Vec2(at + 1) / texels;
    return shelves.glyphs[key] = {{low.x, low.y, extent.x, extent.y},
                                  {uv.x, uv.y, extent.x / texels.x, extent.y / texels.y}};
}

}  // namespace

float Advance(Font font, char32_t letter) {
    static std::map<std::pair<Font, char32_t>, float> known;
    const auto [entry, isNew] = known.try_emplace({font, letter}, 0.f);
    // Unscaled, the advance is in the font's own units: 1024 of 2048 to the em gives 0.5. A letter
    // that fails to load keeps an advance of 0 and is not tried again.
    if (FT_Face face = isNew ? FaceFor(font, letter) : nullptr; face && !FT_Load_Char(face, letter, FT_LOAD_NO_SCALE))
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    return entry->second;
}

bool Draws(Font font, char32_t letter) { return FT_Get_Char_Index(FaceFor(font, letter), letter) != 0; }

char32_t Icon(std::string_view name) {
    static const auto icons = [] {
        // The package's style sheet names them: `.mdi-account:before { content: "\F004"; }`.
        std::map<std::string, char32_t, std::less<>> table;
        const std::string sheet = Resources::Text("Fonts/Icons.css");
        constexpr std::string_view kBefore = ".mdi-", kAfter = ":before {\n  content: \"\\";
        for (size_t end = sheet.find(kAfter); end != std::string::npos; end = sheet.find(kAfter, end + 1)) {
            // Searching backwards from the end marker finds the start of this same rule, so
            // `.mdi-account` yields "account". The number after the backslash is read as
            // hexadecimal and stops at the closing quote.
            const size_t start = sheet.rfind(kBefore, end) + kBefore.size();
            table[sheet.substr(start, end - start)] = std::strtoul(&sheet[end + kAfter.size()], nullptr, 16);
        }
        return table;
    }();
    const auto found = icons.find(name);
    return found == icons.end() ? 0 : found->second;
}

std::optional<Font> FontAt(std::string_view path) {
    for (size_t i = 0; i < std::size(kNames); ++i) {
        // The index is cast straight to Font, so kNames must keep the order of that enum.
        if (path == Format("Fonts/{}", kNames[i])) return static_cast<Font>(i);
    }
    return std::nullopt;
}

ImageData Lettering(Font font, std::string_view text, int side) {
    constexpr float kWidest = 0.9f, kTallest = 0.6f;  // Shares of the side; slanted letters overhang their advance.
    const std::u32string letters = Bidi::Display(Utf8::Decode(text));
    float advance = 0;
    for (const char32_t letter : letters) advance += Advance(font, letter);
    const float extent = static_cast<float>(side);
    // For a side of 256 and a text 3 units wide, 0.9 / 3 = 0.3 gives a size of 76. A text of 1
    // unit is held to 0.6, giving 153. An empty text also ends at 0.6, and leaves the square
    // clear.
    const float size = std::max(std::floor(extent * std::min(kTallest, kWidest / advance)), 1.f);
    const int baseline = RoundToInt((extent - size * kCapitalHeight) / 2);

    ImageData image(side, side, {255, 255, 255, 0});
    float pen = (extent - advance * size) / 2;
    for (const char32_t letter : letters) {
        // The pen moves on before the letter is loaded, so one that fails leaves a gap instead of
        // shifting the rest.
        const int left = RoundToInt(std::exchange(pen, pen + Advance(font, letter) * size));
        FT_Face face = FaceFor(font, letter);
        if (FT_Set_Pixel_Sizes(face, 0, RoundToInt(size)) ||
            FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING))
            continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
                const int x = left + face->glyph->bitmap_left + column,
                          y = baseline + face->glyph->bitmap_top - 1 - row;
                if (x < 0 || y < 0 || x >= side || y >= side) continue;
                // Boxes of neighbouring letters can overlap; keeping the larger coverage stops the
                // clear part of one from erasing the other.
                image.At(x, y).a = std::max(image.At(x, y).a, bitmap.buffer[row * bitmap.pitch + column]);
            }
        }
    }
    return image;
}

Glyph Find(Font font, char32_t letter, int pixelSize) {
    if (pixelSize > kLargestPixels) {
        // Larger letters are stretched from the largest one stored: at 800 pixels the box doubles
        // while the texture coordinates stay the same. This keeps a huge letter from filling the
        // atlas.
        const float scale = static_cast<float>(pixelSize) / kLargestPixels;
        const auto [box, uv] = Find(font, letter, kLargestPixels);
        return {{box.x * scale, box.y * scale, box.width * scale, box.height * scale}, uv};
    }
    const std::tuple key{static_cast<int>(font), static_cast<int>(letter), pixelSize};
    if (const auto found = shelves.glyphs.find(key); found != shelves.glyphs.end()) return found->second;
    FT_Face face = FaceFor(font, letter);
    // Faces are shared by all sizes and by Lettering, so the size is set before each load. A
    // failure returns an empty Glyph and is not remembered.
    if (FT_Set_Pixel_Sizes(face, 0, std::max(pixelSize, 1)) ||
        FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT))
        return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    return Store(key, {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}, size,
                 [&](int x, int y) { return bitmap.buffer[(size.y - 1 - y) * bitmap.pitch + x]; });
}

Glyph Disc(int radiusPixels, int ringPixels) {
    const int radius = std::clamp(radiusPixels, 2, kLargestPixels / 2);
    const std::tuple key{kDiscFont, ringPixels, radius};
    if (const auto found = shelves.glyphs.find(key); found != shelves.glyphs.end()) return found->second;
    return Store(key, glm::ivec2(-radius), glm::ivec2(2 * radius), [&](int x, int y) {
        // The two middle rows and columns are what a rounded rectangle stretches, so they count as on the axis.
        const Vec2 fromMiddle = glm::abs(Vec2(x - radius, y - radius) + 0.5f);
        // Coverage fades over one pixel at the rim. With radius 10 and a ring of 2, the pixels on
        // the axis at 9.5 and 8.5 have depths 1 and 2 and are full; at 7.5 the depth is 3, and the
        // subtraction below leaves 0.
        const float depth = static_cast<float>(radius) + 0.5f - Length(fromMiddle * glm::step(1.f, fromMiddle));
        return Color32(kWhite.WithAlpha(Clamp01(depth) -
                                        (ringPixels > 0 ? Clamp01(depth - static_cast<float>(ringPixels)) : 0.f)))
            .a;
    });
}

// The reference follows the atlas when it grows, whereas a copied pointer keeps the earlier
// texture.
const std::shared_ptr<Texture>& Atlas() { return TheAtlas(); }

int Generation() { return generation; }

}  // namespace ct::Glyphs
