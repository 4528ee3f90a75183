#pragma once

#include <map>

#include "platform/core/Files.h"
#include "platform/scene/Component.h"

namespace ct {

/// A template is code too: a function that fills in an object which never wakes, run when the template is first asked
/// for. A content file registers its own,
///
///     const TemplateEntry kMoneyCase("MoneyCase", BuildMoneyCase);
struct TemplateEntry {
    using Builder = std::function<void(SceneObject& root)>;

    TemplateEntry(std::string path, Builder build);
    /// A family whose paths come from a table: `paths` runs once the assets can be read.
    TemplateEntry(std::function<std::vector<std::string>()> paths,
                  std::function<void(SceneObject& root, const std::string& path)> build);
};

/// Content by resource path. A path is a key in a table, never a file's path, so it is safe to take from anywhere.
namespace Resources {

/// Empty when there is none. It can be searched and read, and is copied with Instantiate.
Ref<SceneObject> Template(std::string_view path);
/// A copy of a template that must exist.
SceneObject& Spawn(std::string_view path, Ref<SceneObject> parent = {});
SceneObject& Spawn(std::string_view path, Vec3 position, Quat rotation = {}, Ref<SceneObject> parent = {});
std::vector<std::string> TemplatePaths();

/// Makes the table of asset files; false when `folder` holds none. Generated files are listed by their place in it
/// ("Textures/Cars/Plate.png"), and the designer's by their place in the project's assets ("languages/English.txt").
bool Index(const Path& folder);
std::optional<Path> File(std::string_view name);
/// The names that begin with `prefix`, sorted.
std::vector<std::string> FilesUnder(std::string_view prefix);
/// A missing or unreadable file is logged by name, and gives an empty text or null.
std::string Text(std::string_view name);
Json JsonFile(std::string_view name);

/// The data asset "data/<path>.json", read once through the record's field list and kept for the run. If the record has
/// `void OnLoaded()`, that then runs.
template <class T>
const T& Data(std::string_view path) {
    static std::map<std::string, T, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    T& record = loaded[std::string(path)];
    ReadJson(JsonFile(Format("data/{}.json", path)), record);
    if constexpr (requires { record.OnLoaded(); }) record.OnLoaded();
    return record;
}

/// For authoring: changes a data asset, for this run and in the designer's file. A failed write throws.
template <class T>
void EditData(std::string_view path, const std::function<void(T&)>& change) {
    T& record = const_cast<T&>(Data<T>(path));
    change(record);
    const std::optional<Path> file = File(Format("data/{}.json", path));
    if (!file || !WriteFile(*file, ToJson(record).Dump(2) + '\n'))
        throw TracedError(Format("Could not write the data asset {}", path));
}

}  // namespace Resources
}  // namespace ct
