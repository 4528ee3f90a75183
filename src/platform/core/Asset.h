#pragma once

#include <string>

#include "platform/core/Json.h"

namespace ct {

/// A mesh, texture, material, sound or the like: held by std::shared_ptr, and shared by the copies of a template.
/// To be read back from a saved subtree, its class has `static std::shared_ptr<T> Restore(const Json& description)`.
class Asset {
public:
    virtual ~Asset() = default;
    /// What a saved subtree holds for it: its resource path, unless the class knows better.
    virtual Json Describe() const { return resourcePath; }

    std::string resourcePath;  ///< Empty for one that was made in the running game.
};

}  // namespace ct
