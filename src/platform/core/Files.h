#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ct {

using Path = std::filesystem::path;

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const Path& file);
/// Makes the folder and replaces the file in one step: on failure the old file is left whole.
[[nodiscard]] bool WriteFile(const Path& file, std::string_view bytes);
/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace ct
