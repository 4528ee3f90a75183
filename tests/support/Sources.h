#pragma once

#include <regex>
#include <string>
#include <vector>

namespace ct {

/// The text of each of the game's source files, for tests that hold what the code names against the content.
std::vector<std::string> SourceTexts();

/// Each match of `pattern` in `text`, as its captures: [0] is the first capture.
std::vector<std::vector<std::string>> Captures(const std::string& text, const std::regex& pattern);

}  // namespace ct
