#pragma once

#include "platform/core/Background.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace ct {

/// Assets of one kind, each made from its file once and shared while somebody holds it.
template <class T>
class AssetCache {
public:
    /// The asset "<folder>/<path><extension>", made by `read` from its file unless somebody still holds it. Null when
    /// there is no such file or it cannot be read.
    template <class Reader>
    std::shared_ptr<T> Load(std::string_view folder, std::string_view path, std::string_view extension, Reader read) {
        if (std::shared_ptr<T> asset = Held(path)) return asset;
        const std::optional<Path> file = Resources::File(Format("{}/{}{}", folder, path, extension));
        std::shared_ptr<T> asset = file ? read(*file) : nullptr;
        if (!asset) return nullptr;
        asset->resourcePath = path;
        // Each let go of leaves its entry, which is dropped as the next is made.
        std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
        loaded[asset->resourcePath] = asset;
        return asset;
    }
    /// The one made from `path` that somebody still holds, if any.
    std::shared_ptr<T> Held(std::string_view path) const {
        const auto found = loaded.find(path);
        return found != loaded.end() ? found->second.lock() : nullptr;
    }

private:
    std::map<std::string, std::weak_ptr<T>, std::less<>> loaded;
};

/// As AssetCache::Load; each call site has a cache of its own.
template <class T, class Reader>
std::shared_ptr<T> LoadShared(std::string_view folder, std::string_view path, std::string_view extension, Reader read) {
    static AssetCache<T> cache;
    return cache.Load(folder, path, extension, read);
}

/// Files of one kind that other threads read for a scene soon to be built, so that its building waits only for what is
/// left of the reading. The scenes hold each reading until the next one has been built, and nothing else does, so one
/// that the scene does not take is let go of with the scene that started it.
template <class Data>
class ReadingAhead {
public:
    /// Has another thread `read` what `path` names, unless it is being read already.
    void Start(std::string_view path, std::function<std::optional<Data>()> read) {
        if (Find(path)) return;
        auto reading = std::make_shared<Reading>(Reading{std::string(path), Background::Run(std::move(read))});
        readings.push_back(reading);
        Scenes::KeepForNextScene(std::move(reading));
    }
    /// What was read of `path`, once it is; nothing when it was not read ahead, or could not be read, which the caller
    /// then reads again itself, so that the error is logged where it is met.
    std::optional<Data> Take(std::string_view path) {
        const std::shared_ptr<Reading> reading = Find(path);
        return reading && reading->data.valid() ? reading->data.get() : std::nullopt;
    }

private:
    struct Reading {
        std::string path;
        std::future<std::optional<Data>> data;
    };

    std::shared_ptr<Reading> Find(std::string_view path) {
        std::erase_if(readings, [](const std::weak_ptr<Reading>& it) { return it.expired(); });
        for (const std::weak_ptr<Reading>& entry : readings) {
            if (std::shared_ptr<Reading> reading = entry.lock(); reading->path == path) return reading;
        }
        return nullptr;
    }

    std::vector<std::weak_ptr<Reading>> readings;
};

}  // namespace ct
