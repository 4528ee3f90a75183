/*
 * Turns a string into letters with a font, color and advance, then breaks them into rows for a
 * given width. SetText comes before Wrap and forgets the remembered width, so that the next Wrap
 * starts afresh. Letters are never reordered; where the text has right-to-left letters, each row
 * gets a list of indices for drawing instead.
 */
#include "platform/ui/TextLayout.h"

#include <map>
#include <utility>

#include "platform/core/Fields.h"
#include "platform/core/Utf8.h"
#include "platform/render/Bidi.h"

namespace ct {
namespace {

Color ParseColor(const std::string& name) {
    static const std::map<std::string, Color> kNamed = {{"red", Color::Hex(0xff6159)},
                                                        {"green", Color::Hex(0x4cd98a)},
                                                        {"yellow", Color::Hex(0xffd23e)},
                                                        {"white", kWhite}};
    Color color = kNamed.contains(name) ? kNamed.at(name) : kClear;
    ReadJson(Json(name.substr(0, 7)), color);
    return color;
}

/// False for a tag that means nothing; it is then shown as it stands.
bool ApplyTag(const std::string& tag, Font plain, TextLayout::Letter& style) {
    constexpr std::string_view kColorTag = "color=";
    if (tag == "b" || tag == "i") {
        style.font = tag == "b" ? Font::Bold : Font::Italic;
    } else if (tag == "/b" || tag == "/i") {
        // Styles do not stack: either closing tag returns to the plain font, even if bold was
        // opened before italic.
        style.font = plain;
    } else if (tag.starts_with(kColorTag) || tag == "/color") {
        style.color = tag == "/color" ? kClear : ParseColor(tag.substr(kColorTag.size()));
    } else {
        return false;
    }
    return true;
}

}  // namespace

void TextLayout::SetText(const std::string& text, Font font, bool markup) {
    if (source == std::tie(text, font, markup)) return;
    source = std::tie(text, font, markup);
    wrappedFor.reset();
    letters.clear();
    anyBackwards = false;
    const std::u32string codes = Utf8::Decode(text);
    Letter style{0, font};
    for (size_t i = 0; i < codes.size(); ++i) {
        const size_t close = markup && codes[i] == '<' ? codes.find('>', i) : std::u32string::npos;
        // A tag that ApplyTag refuses falls to the next branch: its '<' becomes a letter and the
        // scan goes on right behind it.
        if (close != std::u32string::npos && ApplyTag(Utf8::Encode(codes.substr(i + 1, close - i - 1)), font, style)) {
            i = close;
        } else if (codes[i] >= ' ' || codes[i] == '\n') {
            // Control characters such as tabs are dropped, except the line break, which Wrap needs
            // to end a row.
            letters.push_back({codes[i], style.font, style.color, 0});
        }
    }
    for (size_t first = 0; first < letters.size();) {
        const size_t end = std::ranges::find(letters.begin() + static_cast<std::ptrdiff_t>(first), letters.end(), U'\n',
                                             &Letter::code) -
                           letters.begin();
        std::u32string paragraph;
        for (size_t i = first; i < end; ++i) paragraph += letters[i].code;
        // Most text is read left to right letter by letter, and is measured as it stands.
        if (Bidi::NeedsWork(paragraph)) {
            const Bidi::Shaped shaped = Bidi::Shape(paragraph);
            for (size_t i = first; i < end; ++i) {
                // Read by the same index, so shaping has to keep one entry for each letter it was
                // given.
                letters[i].code = shaped.letters[i - first];
                letters[i].level = shaped.levels[i - first];
                anyBackwards = anyBackwards || letters[i].level > 0;
            }
        }
        for (size_t i = first; i < end; ++i) {
            Letter& letter = letters[i];
            letter.advance = letter.code == Bidi::kTakenLetter ? 0 : Glyphs::Advance(letter.font, letter.code);
        }
        first = end + 1;
    }
}

Vec2 TextLayout::Wrap(float width, bool splitWords) {
    constexpr float kRounding = 0.01f;
    // An empty wrappedFor equals no pair, so the first call after a new text always does the work.
    if (std::exchange(wrappedFor, {{width, splitWords}}) == std::pair(width, splitWords)) return size;
    rows.clear();
    size = {};
    // The `<=` gives an empty text one empty row, and a text that ends in a line break a last
    // empty one.
    for (size_t first = 0; first <= letters.size();) {
        Row row{first, first, 0};
        std::optional<Row> atSpace;
        bool splitsWord = false;
        for (; row.end < letters.size() && letters[row.end].code != '\n'; row.width += letters[row.end++].advance) {
            // Saved before the space is added, so neither the row nor its width includes it. With
            // advances of 1 and a width of 4, "aa bb" overflows at the last b and falls back to
            // "aa", width 2.
            if (letters[row.end].code == ' ') atSpace = row;
            // The first letter is taken even if too wide, or a split would never move on. A word
            // that may not be split runs past the width until its next space.
            if (row.width + letters[row.end].advance <= width + kRounding || row.end == first ||
                (!atSpace && !splitWords))
                continue;
            splitsWord = !atSpace;
            row = atSpace.value_or(row);
            break;
        }
        if (anyBackwards) {
            std::u32string codes;
            std::vector<uint8_t> levels;
            for (size_t i = row.first; i < row.end; ++i) codes += letters[i].code, levels.push_back(letters[i].level);
            row.order = Bidi::VisualOrder(codes, levels);
            for (size_t& index : row.order) index += row.first;
        }
        size = {std::max(size.x, row.width), size.y + Glyphs::kLineHeight};
        // Steps over the space or line break that ended the row; a split word has neither, and its
        // next letter must not be lost.
        first = row.end + (splitsWord ? 0 : 1);
        rows.push_back(std::move(row));
    }
    return size;
}

}  // namespace ct
