#pragma once

namespace ct {

/// A text by its line in the language files, counted from 0. Code names each one: `constexpr Line kPlay{412};`.
struct Line {
    int index = 0;

    constexpr Line() = default;
    constexpr explicit Line(int index) : index(index) {}
    bool operator==(const Line&) const = default;
};

}  // namespace ct
