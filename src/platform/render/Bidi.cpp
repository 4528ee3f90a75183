/*
 * Turns text from the order it was typed into the order it is drawn, with FriBidi giving the
 * levels and the joined Arabic forms. Shape works on a paragraph and keeps each letter at its
 * index, so that letters and levels stay in step; VisualOrder then sorts the indices of one line
 * by those levels. Display does both for a single line and drops the letters that ligatures took
 * in.
 */
#include "platform/render/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace ct::Bidi {
namespace {

// Shape hands its char32_t buffer to FriBidi as FriBidiChar, and Display knows the letters to drop
// by FriBidi's filler.
static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
static_assert(kTakenLetter == FRIBIDI_CHAR_FILL);

}  // namespace

bool NeedsWork(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t letter) {
        const FriBidiCharType type = fribidi_get_bidi_type(letter);
        return FRIBIDI_IS_RTL(type) || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
    });
}

Shaped Shape(std::u32string_view paragraph) {
    // Unchanged letters at level 0 are already a valid result, which the early returns rely on.
    Shaped shaped{std::u32string(paragraph), std::vector<uint8_t>(paragraph.size(), 0)};
    if (!NeedsWork(paragraph)) return shaped;
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    auto* letters = reinterpret_cast<FriBidiChar*>(shaped.letters.data());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());
    std::vector<FriBidiArabicProp> joining(paragraph.size());
    fribidi_get_bidi_types(letters, length, types.data());
    fribidi_get_bracket_types(letters, length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
        return shaped;  // Out of memory: drawn as typed, which is still legible letter by letter.
    fribidi_get_joining_types(letters, length, joining.data());
    // Joining needs the levels, and shaping needs the joining worked out here, so these calls
    // cannot change places.
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(), letters);
    std::ranges::copy(levels, shaped.levels.begin());
    return shaped;
}

// Levels 0 0 1 1 2 2, as for two Latin letters, two Hebrew ones and two digits, first become 0 1 2
// 3 5 4 and then 0 1 4 5 3 2: the digits stand left of the Hebrew but still read forwards.
std::vector<size_t> VisualOrder(std::u32string_view letters, std::span<const uint8_t> levels) {
    std::vector<size_t> order(levels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const uint8_t highest = levels.empty() ? 0 : std::ranges::max(levels);
    uint8_t lowestOdd = highest;
    for (const uint8_t level : levels) {
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    // From the highest level down to the lowest odd one, each run at that level or above is turned round.
    for (int level = highest; level >= std::max<int>(lowestOdd, 1); --level) {
        for (size_t start = 0; start < order.size();) {
            if (levels[order[start]] < level) {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            start = end;
        }
    }
    // Turning a run round puts a mark ahead of the letter that it followed. For a letter 0 with
    // marks 1 and 2 the order is now 2 1 0, and the rotation below makes it 0 2 1.
    const auto isBackwardsMark = [&](size_t index) {
        return levels[index] % 2 == 1 && fribidi_get_bidi_type(letters[index]) == FRIBIDI_TYPE_NSM;
    };
    for (size_t start = 0; start < order.size(); ++start) {
        if (!isBackwardsMark(order[start])) continue;
        size_t base = start;
        while (base < order.size() && isBackwardsMark(order[base])) ++base;
        if (base == order.size() || levels[order[base]] % 2 == 0) break;
        std::rotate(order.begin() + static_cast<std::ptrdiff_t>(start),
                    order.begin() + static_cast<std::ptrdiff_t>(base),
                    order.begin() + static_cast<std::ptrdiff_t>(base) + 1);
        // Goes on past the marks just moved, which would otherwise be taken for marks of the next
        // letter.
        start = base;
    }
    return order;
}

std::u32string Display(std::u32string_view line) {
    const Shaped shaped = Shape(line);
    std::u32string drawn;
    for (const size_t index : VisualOrder(shaped.letters, shaped.levels)) {
        // Dropped only now, since the indices from VisualOrder count these letters too.
        if (shaped.letters[index] != kTakenLetter) drawn += shaped.letters[index];
    }
    return drawn;
}

}  // namespace ct::Bidi
