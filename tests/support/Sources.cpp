#include "support/Sources.h"

#include "platform/core/Files.h"

namespace ct {

std::vector<std::string> SourceTexts() {
    // The build's asset folder links to the project's, beside which the sources lie.
    const Path sources = std::filesystem::canonical(ProgramFolder() / "../assets/source").parent_path() / "src";
    std::vector<std::string> texts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (file.is_regular_file()) texts.push_back(ReadFile(file).value());
    }
    return texts;
}

std::vector<std::vector<std::string>> Captures(const std::string& text, const std::regex& pattern) {
    std::vector<std::vector<std::string>> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
         ++match) {
        std::vector<std::string>& captures = found.emplace_back();
        for (size_t i = 1; i < match->size(); ++i) captures.push_back((*match)[i].str());
    }
    return found;
}

}  // namespace ct
