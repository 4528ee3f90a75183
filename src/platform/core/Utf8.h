#pragma once

#include <string>
#include <string_view>

namespace ct::Utf8 {

/// Bytes that are no UTF-8 become replacement characters.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view letters);
/// For every script that has cases, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// The longest start of `text` that has at most `count` UTF-16 units; it never splits a character.
std::string CutToUtf16Units(std::string_view text, size_t count);

}  // namespace ct::Utf8
