#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Math.h"

namespace ct {

/// One argument of Format: a number, an enumeration (as its number), a flag, a text or a vector.
struct FormatArgument {
    enum class Kind { Integer, Float, Double, Flag, Character, Text, Vector };

    FormatArgument(bool value) : kind(Kind::Flag), integer(value) {}
    FormatArgument(char value) : kind(Kind::Character), integer(value) {}
    FormatArgument(float value) : kind(Kind::Float), real(value) {}
    FormatArgument(double value) : kind(Kind::Double), real(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value) {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArgument(Vec3 value) : kind(Kind::Vector), vector(value) {}
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    FormatArgument(T value) : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}

    Kind kind;
    int64_t integer = 0;
    double real = 0;
    std::string_view text;
    Vec3 vector;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{}", "{0}" or "{:.2f}" in `pattern`, whatever the locale. A pattern that does not fit comes back as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace ct
