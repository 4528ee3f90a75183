#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ct {

using Path = std::filesystem::path;

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const Path& file);

/// A file's bytes, read only, as long as it lives. They are the system's copy of the file rather than one of ours: a
/// file of tens of megabytes that is read once is not first filled with zeroes and then copied.
class MappedFile {
public:
    /// Empty when the file cannot be read.
    explicit MappedFile(const Path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    explicit operator bool() const { return bytes != nullptr; }
    const unsigned char* Data() const { return bytes; }
    size_t Size() const { return size; }

private:
    const unsigned char* bytes = nullptr;
    size_t size = 0;
};
/// Makes the folder and replaces the file in one step: on failure the old file is left whole.
[[nodiscard]] bool WriteFile(const Path& file, std::string_view bytes);
/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace ct
