/*
 * Keeps one catalogue of template builders and asset files, both looked up by string key. A
 * template is built when first asked for, then kept in its slot, and Spawn copies it. Families of
 * templates wait in a list until the template table is next read; if their paths come from assets,
 * Index must have run by then. Loading text or JSON turns a failure into a log line and an empty
 * value.
 */
#include "platform/scene/Resources.h"

#include "platform/scene/World.h"

namespace ct {
namespace {

struct TemplateSlot {
    TemplateEntry::Builder build;
    Ref<SceneObject> root;
};

struct Catalogue {
    std::map<std::string, TemplateSlot, std::less<>> templates;
    std::vector<std::function<void()>> unlistedFamilies;
    std::map<std::string, Path, std::less<>> files;
};

// A static inside a function is constructed on first use, so entries registered by static
// constructors elsewhere find it ready in whatever order they run.
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

auto& Templates() {
    // The list is emptied before the families run, so each is expanded once, and one that asks for
    // a template while listing its paths does not start the list again.
    for (const auto& list : std::exchange(TheCatalogue().unlistedFamilies, {})) list();
    return TheCatalogue().templates;
}

const SceneObject& RequiredTemplate(std::string_view path) {
    const Ref<SceneObject> found = Resources::Template(path);
    if (!found) throw TracedError(Format("There is no template \"{}\"", path));
    return *found;
}

}  // namespace

TemplateEntry::TemplateEntry(std::string path, Builder build) {
    // Registering a path again replaces the whole slot, with any root already built.
    TheCatalogue().templates[std::move(path)] = {std::move(build)};
}

TemplateEntry::TemplateEntry(std::function<std::vector<std::string>()> paths,
                             std::function<void(SceneObject&, const std::string&)> build) {
    TheCatalogue().unlistedFamilies.push_back([paths = std::move(paths), build = std::move(build)] {
        // The entry made here is a temporary; what lasts is the slot it registers, which holds its
        // own copies of build and path.
        for (const std::string& path : paths())
            TemplateEntry(path, [build, path](SceneObject& root) { build(root, path); });
    });
}

Ref<SceneObject> Resources::Template(std::string_view path) {
    const auto found = Templates().find(path);
    if (found == Templates().end()) return {};
    TemplateSlot& slot = found->second;
    if (!slot.root) {
        // The root is stored before its builder runs, so a builder that asks for its own path gets
        // the partly filled object instead of recursing. It is named by the last part of the path:
        // "A/B" gives "B", and without a slash npos + 1 wraps to 0 and keeps the whole path.
        slot.root = World::CreateTemplate(std::string(path.substr(path.rfind('/') + 1)));
        Guarded([&] { slot.build(*slot.root); });
    }
    return slot.root;
}

SceneObject& Resources::Spawn(std::string_view path, Ref<SceneObject> parent) {
    return Instantiate(RequiredTemplate(path), parent);
}

SceneObject& Resources::Spawn(std::string_view path, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return Instantiate(RequiredTemplate(path), position, rotation, parent);
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, slot] : Templates()) paths.push_back(path);
    return paths;
}

bool Resources::Index(const Path& folder) {
    namespace fs = std::filesystem;
    constexpr std::string_view kDesignersFolder = "source/";
    bool foundDesigners = false;
    std::error_code error;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::string name = entry.path().lexically_relative(folder).generic_string();
        // "source/languages/English.txt" is listed as "languages/English.txt". Only files under
        // this folder make the result true.
        if (name.starts_with(kDesignersFolder)) {
            name.erase(0, kDesignersFolder.size());
            foundDesigners = true;
        }
        TheCatalogue().files[name] = entry.path();
    }
    return foundDesigners;
}

std::optional<Path> Resources::File(std::string_view name) {
    const auto found = TheCatalogue().files.find(name);
    return found == TheCatalogue().files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Resources::FilesUnder(std::string_view prefix) {
    std::vector<std::string> names;
    const auto& files = TheCatalogue().files;
    // The map is sorted, so names with a common prefix lie together and the first mismatch ends
    // the scan. An empty prefix lists everything.
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.starts_with(prefix); ++it)
        names.push_back(it->first);
    return names;
}

std::string Resources::Text(std::string_view name) {
    const std::optional<Path> file = File(name);
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    if (!text) Log::Error("The asset \"{}\" is missing or cannot be read", name);
    return std::move(text).value_or("");
}

Json Resources::JsonFile(std::string_view name) {
    std::optional<Json> json = Json::Parse(Text(name));
    // Text has already logged a name that is not listed, so only listed files are reported here.
    if (!json && File(name)) Log::Error("The asset \"{}\" is not valid JSON", name);
    return std::move(json).value_or(Json());
}

}  // namespace ct
