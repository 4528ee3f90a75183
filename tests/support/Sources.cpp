/*
 * Reads the project's sources and language files from disk, and searches texts for matches and for
 * untranslated English. LanguageLines keeps the files' line order, which the EnglishLeftovers
 * constructor depends on to pair each English line with its translation. From those pairs it
 * prepares a set of fixed lines and a list of patterns, and In only consults these.
 */
#include "support/Sources.h"

#include <algorithm>

#include "platform/core/Files.h"

namespace ct {

// The link has to be resolved before parent_path, which merely cuts the last name off and would
// otherwise stay in the build's folder. The order of the texts is whatever the directory walk
// gives.
std::vector<std::string> SourceTexts() {
    // The build's asset folder links to the project's, beside which the sources lie.
    const Path sources = std::filesystem::canonical(ProgramFolder() / "../assets/source").parent_path() / "src";
    std::vector<std::string> texts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (file.is_regular_file()) texts.push_back(ReadFile(file).value());
    }
    return texts;
}

std::vector<std::string> LanguageLines(std::string_view file) {
    const Path folder = std::filesystem::canonical(ProgramFolder() / "../assets/source") / "languages";
    const std::string text = ReadFile(folder / file).value();
    std::vector<std::string> lines;
    // Empty lines are kept, so that line numbers still agree between languages. "a\nb\n" gives
    // "a", "b" and a last empty line.
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // As a label shows it: \n and the like are what they stand for.
        for (size_t at = 0; (at = line.find("\\n", at)) != std::string::npos;) line.replace(at, 2, "\n");
        lines.push_back(std::move(line));
    }
    return lines;
}

EnglishLeftovers::EnglishLeftovers() {
    const std::vector<std::string> english = LanguageLines("English.txt"), indonesian = LanguageLines("Indonesian.txt");
    const std::set<std::string, std::less<>> translations(indonesian.begin(), indonesian.end());
    const std::regex argument(R"(\{\d+\})"), special(R"([.^$|()\[\]{}*+?\\])");
    // Lines pair up by their number; what one file has beyond the other's end is ignored.
    for (size_t i = 0; i < english.size() && i < indonesian.size(); ++i) {
        const std::string& line = english[i];
        // Words that read the same in both, like a name, are no leftovers.
        if (line.empty() || line == indonesian[i] || translations.contains(line)) continue;
        // An untranslated line adds nothing here, but its English still counts as a leftover
        // below.
        if (!indonesian[i].empty()) this->indonesian.insert(indonesian[i]);
        if (!std::regex_search(line, argument)) {
            exact.insert(line);
            continue;
        }
        // A line that is little more than what is filled in, such as "{0}%", could be anything.
        if (!std::regex_search(std::regex_replace(line, argument, ""), std::regex("[A-Za-z]{2}"))) continue;
        // "Lap {0} of {1}" becomes "Lap [\s\S]+ of [\s\S]+": each argument stands for at least one
        // character, line breaks included, which a plain dot would not match.
        std::string pattern;
        auto rest = line.cbegin();
        for (std::sregex_iterator found(line.begin(), line.end(), argument), end; found != end; ++found) {
            // The text between arguments is escaped to be taken literally: in the replacement, $&
            // is the character found, so "?" turns into "\?".
            pattern += std::regex_replace(std::string(rest, (*found)[0].first), special, R"(\$&)") + R"([\s\S]+)";
            rest = (*found)[0].second;
        }
        pattern += std::regex_replace(std::string(rest, line.cend()), special, R"(\$&)");
        patterns.emplace_back(pattern);
    }
}

bool EnglishLeftovers::In(const std::string& shown) const {
    if (shown.empty()) return false;
    if (exact.contains(shown)) return true;
    // The whole text must match, so "Best Lap 3 of 5" is not taken for "Lap {0} of {1}".
    return std::ranges::any_of(patterns, [&](const std::regex& pattern) { return std::regex_match(shown, pattern); });
}

std::vector<std::vector<std::string>> Captures(const std::string& text, const std::regex& pattern) {
    std::vector<std::vector<std::string>> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
         ++match) {
        std::vector<std::string>& captures = found.emplace_back();
        // Starts at 1 because 0 is the whole match. A group that took no part gives an empty
        // string, so positions stay the same.
        for (size_t i = 1; i < match->size(); ++i) captures.push_back((*match)[i].str());
    }
    return found;
}

}  // namespace ct
