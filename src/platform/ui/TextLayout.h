#pragma once

#include "platform/render/Glyphs.h"

namespace ct {

/// A text broken into lines. Letters stay in the order they were written, and each row tells the order in which it is
/// drawn in. Lengths are in units of the font's size.
class TextLayout {
public:
    struct Letter {
        char32_t code;
        Font font;
        Color color;  ///< Transparent where markup gives none.
        float advance;
        uint8_t level = 0;  ///< Odd where the letter is read right to left.
    };
    struct Row {
        size_t first, end;
        float width;
        /// Its letters from left to right, as indices into `letters`; none when that is their own order.
        std::vector<size_t> order;

        size_t At(size_t place) const { return order.empty() ? first + place : order[place]; }
    };

    /// Does nothing when all three are as before.
    void SetText(const std::string& text, Font font, bool markup);
    /// Breaks at spaces, and inside a word only when `splitWords` allows it; returns the size of the whole.
    Vec2 Wrap(float width, bool splitWords);

    std::vector<Letter> letters;
    std::vector<Row> rows;

private:
    std::tuple<std::string, Font, bool> source;
    bool anyBackwards = false;  ///< Whether a letter is read right to left.
    std::optional<std::pair<float, bool>> wrappedFor;
    Vec2 size;
};

}  // namespace ct
