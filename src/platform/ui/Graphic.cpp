/*
 * Turns images and labels into textured quads for a QuadBatch. An image draws an icon glyph, a
 * picture or a stretched disc glyph, which serves for plain and rounded rectangles alike. A label
 * lays out its text in ems through TextLayout, so one layout serves any size. Its Draw first calls
 * FittedScale, which both picks the scale and leaves behind the wrapped rows that are then drawn.
 */
#include "platform/ui/Graphic.h"

#include "platform/render/Bidi.h"
#include "platform/ui/QuadBatch.h"

namespace ct {
namespace {

constexpr std::string_view kIconPrefix = "icon:";
constexpr float kSmallestTextScale = 0.45f;

Rect Part(Rect whole, Vec2 from, Vec2 share) {
    return {whole.x + whole.width * from.x, whole.y + whole.height * from.y, whole.width * share.x,
            whole.height * share.y};
}
// A share of 0 leaves just the centre point, which the callers use to take one solid spot of a
// disc.
Rect Middle(Rect whole, Vec2 share) { return Part(whole, (1.f - share) / 2.f, share); }

// Glyph boxes are in pixels and the pen in canvas units: at 2 pixels per unit, a box 18 wide
// covers 9 units.
Rect GlyphArea(const QuadBatch& batch, const Glyph& glyph, Vec2 pen) {
    const float unit = 1 / batch.PixelsPerUnit();
    pen = batch.Snapped(pen);
    return {pen.x + glyph.box.x * unit, pen.y + glyph.box.y * unit, glyph.box.width * unit, glyph.box.height * unit};
}

}  // namespace

void Graphic::Fields(FieldList& fields) { CT_FIELDS(fields, color, blocksTouches, maskable); }

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    CT_FIELDS(fields, sprite, preserveAspect, cover, cornerRadius, outline, fill, fillAmount);
}

// Area and picture are cut by the same share, so the picture is cropped, not squeezed: a
// horizontal fill of 0.25 shows its left quarter.
void Image::DrawPart(QuadBatch& batch, Rect area, Rect uv, Color shown) const {
    const float amount = Clamp01(fillAmount);
    if (fill != Fill::Radial) {
        const Vec2 share{fill == Fill::Horizontal ? amount : 1, fill == Fill::Vertical ? amount : 1};
        return batch.AddQuad(Part(area, {}, share), Part(uv, {}, share), shown);
    }
    constexpr int kSlices = 8;  // Each ends at a corner or in the middle of a side.
    const auto add = [&](float turns, float reach) {
        const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
        // Dividing by the longer component carries the point out to the edge of the rectangle: an
        // eighth of a turn gives (1, 1), the top right corner, and no turn (0.5, 1), the middle of
        // the top.
        const Vec2 at = 0.5f + direction * (reach / 2 / std::max(std::abs(direction.x), std::abs(direction.y)));
        batch.Add(Part(area, at, {}).Min(), Part(uv, at, {}).Min(), shown);
    };
    // Each slice is a triangle from the centre. An amount of 0.3 gives two full slices and one
    // from 0.25 to 0.3.
    for (float from = 0; from < amount; from += 1.f / kSlices)
        add(0, 0), add(from, 1), add(std::min(from + 1.f / kSlices, amount), 1);
}

void Image::Draw(QuadBatch& batch, Rect area, Color tint) {
    const Color shown = color * tint;
    const float pixels = batch.PixelsPerUnit(), side = std::min(area.width, area.height);
    if (sprite.name.starts_with(kIconPrefix)) {
        const Glyph glyph =
            Glyphs::Find(Font::Icons, Glyphs::Icon(std::string_view(sprite.name).substr(kIconPrefix.size())),
                         RoundToInt(side * pixels));
        batch.SetTexture(Glyphs::Atlas());
        // The middle of the glyph's box, not its pen position, is put on the middle of the area.
        return DrawPart(batch, GlyphArea(batch, glyph, area.Center() - glyph.box.Center() / pixels), glyph.uv, shown);
    }
    if (sprite) {
        // The name is kept whatever Load returns, so a picture that gave null is not asked for
        // again in every frame.
        if (loaded.name != sprite.name) loaded.name = sprite.name, loaded.texture = Texture::Load(sprite.name);
        const std::shared_ptr<Texture>& texture = sprite.texture ? sprite.texture : loaded.texture;
        if (!texture) return;
        const Vec2 size(texture->Width(), texture->Height()), stretch = area.Size() / size;
        // For a texture 4 texels wide this runs from 0.125 to 0.875, the centres of the outermost
        // texels.
        Rect uv = Middle({0, 0, 1, 1}, 1.f - 1.f / size);  // Half a texel in, or the opposite edge would bleed.
        batch.SetTexture(texture);
        if (cornerRadius > 0) return batch.AddSliced(area, cornerRadius, uv, cornerRadius / size, shown, false);
        // A square picture of 100 in an area of 200 by 100 has a stretch of (2, 1), so the middle
        // half of its height is shown. With preserveAspect it would instead take the middle 100 of
        // the width.
        if (cover) uv = Middle(uv, stretch / std::max(stretch.x, stretch.y));
        return DrawPart(batch, preserveAspect && !cover ? Middle(area, std::min(stretch.x, stretch.y) / stretch) : area,
                        uv, shown);
    }

    // The disc must be large enough to hold the rim, yet two corners must fit on the shorter side.
    const float radius = std::min(std::max(cornerRadius, outline), side / 2);
    // A rim that rounds to 0 pixels would be asked for as a disc without one, hence at least 1.
    const Glyph disc =
        Glyphs::Disc(RoundToInt(radius * pixels), outline > 0 ? std::max(RoundToInt(outline * pixels), 1) : 0);
    batch.SetTexture(Glyphs::Atlas());
    if (radius <= 0) return DrawPart(batch, area, Middle(disc.uv, {}), shown);
    if (fill == Fill::Radial) return DrawPart(batch, area, disc.uv, shown);
    const float amount = Clamp01(fillAmount);
    // Narrowed before it is sliced, so the filled part has round corners at both ends.
    area = Part(area, {}, {fill == Fill::Horizontal ? amount : 1, fill == Fill::Vertical ? amount : 1});
    batch.AddSliced(area, disc.box.width / 2 / pixels, disc.uv, disc.uv.Size() / 2.f, shown, outline > 0);
}

void Label::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    CT_FIELDS(fields, text, fontSize, font, alignment, wrap, shadow, markup);
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    UiRect::InvalidateLayout();
}

// Text, font and markup are handed over at each use, so a change to the public fields needs no
// setter.
TextLayout& Label::Layout() {
    layout.SetText(text, font, markup);
    return layout;
}

Vec2 Label::Measure(float width) { return Layout().Wrap(wrap ? width / fontSize : kInfinity, true) * fontSize; }

// Tries smaller and smaller sizes, wrapping anew at each because smaller letters put more on a
// row. If whole words do not fit, it starts again from full size with words split.
float Label::FittedScale() {
    constexpr float kStep = 0.94f, kSlack = 0.5f, kLeading = Glyphs::kLineHeight - 1;
    const Vec2 room = UiRect::Of(&Object())->Size() + kSlack;
    for (const bool splitWords : {false, true}) {
        // A word is split only when shrinking by a third does not make it fit.
        for (float scale = 1; scale >= (splitWords || !wrap ? kSmallestTextScale : 0.66f); scale *= kStep) {
            const float em = fontSize * scale;
            const Vec2 size = Layout().Wrap(wrap ? room.x / em : kInfinity, splitWords);
            // The last row's extra spacing may stick out, as nothing is drawn there.
            if (size.x * em <= room.x && (size.y - kLeading) * em <= room.y) return scale;
        }
    }
    return 0;
}

void Label::Draw(QuadBatch& batch, Rect area, Color tint) {
    // Text that does not fit even at the smallest scale is drawn at that scale all the same.
    const float em = fontSize * std::max(FittedScale(), kSmallestTextScale), rowHeight = em * Glyphs::kLineHeight;
    const int pixelSize = RoundToInt(em * batch.PixelsPerUnit());
    const float height = rowHeight * static_cast<float>(layout.rows.size());
    // Puts capitals in the middle of the row: with a row of 30 and capitals of 18, the baseline
    // lies 24 below the row's top.
    float baseline =
        area.y + (area.height - height) * alignment.y + height - (rowHeight + em * Glyphs::kCapitalHeight) / 2;
    batch.SetTexture(Glyphs::Atlas());
    const auto drawCaret = [&](float x) {
        batch.AddQuad({x - 1, baseline - em * 0.2f, 2, em * 1.1f}, Middle(Glyphs::Disc(0).uv, {}), color * tint);
    };
    for (const TextLayout::Row& row : layout.rows) {
        Vec2 pen{area.x + (area.width - row.width * em) * alignment.x, baseline};
        const float rowStart = pen.x;
        for (size_t place = 0; place < row.end - row.first; ++place) {
            // Places run from left to right on the screen, while i is the letter's index in the
            // text, which the caret counts in.
            const size_t i = row.At(place);
            const TextLayout::Letter& letter = layout.letters[i];
            const bool backwards = letter.level % 2 == 1;
            const float after = pen.x + letter.advance * em;
            // The caret stands before its letter in reading order, so on the right of one read right to left.
            if (static_cast<int>(i) == caret) drawCaret(backwards ? after : pen.x);
            // Behind the last letter there is none to stand before: in "abc", caret 3 is drawn on
            // the far side of index 2.
            if (static_cast<int>(i) + 1 == caret && caret == static_cast<int>(row.end))
                drawCaret(backwards ? pen.x : after);
            if (letter.code != Bidi::kTakenLetter) {
                const Glyph glyph = Glyphs::Find(letter.font, letter.code, pixelSize);
                // An alpha of 0 means that the letter has no colour of its own; one that has still
                // fades with the label.
                const Color shown = (letter.color.a > 0 ? letter.color.WithAlpha(color.a) : color) * tint;
                if (shadow)
                    batch.AddQuad(GlyphArea(batch, glyph, pen + Vec2{1, -1} * std::max(em * 0.05f, 1.f)), glyph.uv,
                                  kBlack.WithAlpha(shown.a * 0.6f));
                batch.AddQuad(GlyphArea(batch, glyph, pen), glyph.uv, shown);
            }
            pen.x = after;
        }
        // An empty row never enters the loop, so its caret is drawn here.
        if (row.first == row.end && static_cast<int>(row.first) == caret) drawCaret(rowStart);
        baseline -= rowHeight;
    }
}

}  // namespace ct
