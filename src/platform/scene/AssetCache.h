#pragma once

#include "platform/scene/Resources.h"

namespace ct {

/// The asset "<folder>/<path><extension>", made by `read` from its file unless somebody still holds it. Null when
/// there is no such file or it cannot be read. Each call site has a cache of its own.
template <class T, class Reader>
std::shared_ptr<T> LoadShared(std::string_view folder, std::string_view path, std::string_view extension, Reader read) {
    static std::map<std::string, std::weak_ptr<T>, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end() && !found->second.expired())
        return found->second.lock();
    const std::optional<Path> file = Resources::File(Format("{}/{}{}", folder, path, extension));
    std::shared_ptr<T> asset = file ? read(*file) : nullptr;
    if (!asset) return nullptr;
    asset->resourcePath = path;
    loaded[asset->resourcePath] = asset;
    return asset;
}

}  // namespace ct
