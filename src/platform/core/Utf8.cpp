/*
 * Changes case and cuts text by decoding UTF-8 to whole code points, working on those and encoding
 * them again. Decode puts U+FFFD in place of malformed input, so the result is valid UTF-8 even
 * when the input is not.
 */
#include "platform/core/Utf8.h"

#include <utf8.h>

#include <clocale>
#include <cwctype>

namespace ct::Utf8 {

std::u32string Decode(std::string_view text) {
    std::string valid;  // The space keeps a character that is cut short at the end from throwing.
    const std::string padded = std::string(text) + ' ';
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    std::u32string letters;
    // Leaves out the padding space, which is still the last byte.
    utf8::utf8to32(valid.begin(), valid.end() - 1, std::back_inserter(letters));
    return letters;
}

std::string Encode(std::u32string_view letters) {
    std::string text;
    utf8::utf32to8(letters.begin(), letters.end(), std::back_inserter(text));
    return text;
}

namespace {

// Null where the system lacks this locale; the callers then fall back on the program's current
// one.
locale_t Unicode() {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::u32string letters = Decode(text);
    for (char32_t& letter : letters) letter = Unicode() ? towlower_l(letter, Unicode()) : std::towlower(letter);
    return Encode(letters);
}

std::string ToUpper(std::string_view text) {
    std::u32string letters = Decode(text);
    // Maps one code point to one, so a letter whose capital form takes two is not expanded.
    for (char32_t& letter : letters) letter = Unicode() ? towupper_l(letter, Unicode()) : std::towupper(letter);
    return Encode(letters);
}

std::string CutToUtf16Units(std::string_view text, size_t count) {
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    const std::u32string letters = Decode(text);
    size_t kept = 0;
    // Stops before the letter that would exceed the count, so a surrogate pair is never split: for
    // a letter, an emoji and a letter, a count of 2 keeps only the first, and 3 keeps the emoji
    // too.
    for (size_t units = 0; kept < letters.size() && (units += letters[kept] > kLastSingleUnit ? 2 : 1) <= count;)
        ++kept;
    return Encode(std::u32string_view(letters).substr(0, kept));
}

}  // namespace ct::Utf8
