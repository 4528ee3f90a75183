#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

/// Text written right to left, as in Arabic and Hebrew, mixed with text written left to right. A paragraph is kept
/// in the order it was typed; each line of it is drawn in the order it is read.
namespace Bidi {

/// The zero-width letter that stands in the place of one that a ligature took in; nothing draws it.
constexpr char32_t kTakenLetter = 0xFEFF;

struct Shaped {
    /// The letters as they are drawn: Arabic ones in the form that they take beside their neighbours, brackets in
    /// right-to-left text turned round. Count and places are those of the paragraph.
    std::u32string letters;
    /// For each letter; an odd level reads right to left.
    std::vector<uint8_t> levels;
};

/// Whether any letter needs more than left-to-right order and its own form, so that most text skips the work.
bool NeedsWork(std::u32string_view text);
/// One paragraph, without line breaks, whose direction follows from its first letter that has one.
Shaped Shape(std::u32string_view paragraph);
/// The indices of the letters of one line, from left to right, given the line as shaped and the letters' levels. A
/// mark that sits on a letter read right to left still follows it, so that it is drawn over it.
std::vector<size_t> VisualOrder(std::u32string_view letters, std::span<const uint8_t> levels);
/// One line shaped and put in the order it is drawn, left to right, without the letters that ligatures took in.
std::u32string Display(std::u32string_view line);

}  // namespace Bidi
}  // namespace ct
