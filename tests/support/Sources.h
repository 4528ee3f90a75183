#pragma once

#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

/// The text of each of the game's source files, for tests that hold what the code names against the content.
std::vector<std::string> SourceTexts();

/// Each match of `pattern` in `text`, as its captures: [0] is the first capture.
std::vector<std::vector<std::string>> Captures(const std::string& text, const std::regex& pattern);

/// The lines of a language file of the game, such as "English.txt", as the game reads them.
std::vector<std::string> LanguageLines(std::string_view file);

/// Finds English that a player of the Indonesian game would read: a text that is an English line with its own
/// Indonesian translation, its {0} and the like filled in with anything.
class EnglishLeftovers {
public:
    EnglishLeftovers();
    bool In(const std::string& shown) const;
    /// Whether it is an Indonesian line, word for word, that differs from its English one.
    bool Indonesian(const std::string& shown) const { return indonesian.contains(shown); }

private:
    std::set<std::string, std::less<>> exact, indonesian;
    std::vector<std::regex> patterns;
};

}  // namespace ct
