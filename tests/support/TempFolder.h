/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it with all its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>

#include "platform/core/Files.h"

namespace ct {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "crosstown-XXXXXX").string();
        // mkdtemp writes the unique name over the X's, hence the writable string.
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    Path operator/(const Path& name) const { return path / name; }

    Path path;
};

}  // namespace ct
