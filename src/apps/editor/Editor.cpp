/*
 * Carries out the editor's operations on the live world: opening scenes and templates, filing
 * subtrees, editing fields by name and painting forests. Most operations go through Selection(),
 * which throws when nothing is selected, and fields are reached through the FieldList that a
 * component fills in. A log listener counts errors for as long as the editor lives. OpenScene
 * makes the free camera, which the view, drawing and template operations rely on, so the
 * constructor opens a bare stage at once.
 */
#include "apps/editor/Editor.h"

#include <cxxabi.h>

#include "content/tools/Scenery.h"
#include "game/tools/ForestAtlas.h"
#include "game/tools/ForestGenerateCollidersOnStart.h"
#include "game/tools/TestScripts.h"
#include "platform/physics/Physics.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Light.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Subtree.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"

namespace ct {
namespace {

constexpr std::string_view kTemplateStage = "TemplateStage";

// The constructor and OpenTemplate open this scene by name, so it must be registered under exactly
// kTemplateStage.
const SceneEntry kStage(std::string(kTemplateStage), [] {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetEulerAngles({50, 150, 0});
    sun.Add<Light>().intensity = 0.55f;
});

// Being noreturn, it may end a function that has to return a value, as in Find.
template <class... Arguments>
[[noreturn]] void Fail(std::string_view pattern, const Arguments&... arguments) {
    throw std::runtime_error(Format(pattern, arguments...));
}

/// By name, since a Ref may be of a class that is only declared where it is listed.
bool IsOfClass(const std::type_info& type, const std::string& name) {
    if (Demangle(type.name()) == name) return true;
    // Climbs the C++ ABI's own type records: this kind has one base class, the next one several. A
    // class without bases is neither, which ends the climb with false.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return IsOfClass(*single->__base_type, name);
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return several && IsOfClass(*several->__base_info[0].__base_type, name);  // Component is always the first base.
}

// An object without renderers gets a small box about its position, so there is still something to
// frame and to outline.
Bounds BoundsOf(const SceneObject& object) {
    Bounds bounds;
    for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>()) bounds.Add(renderer->WorldBounds());
    return bounds.Empty() ? Bounds::FromCenter(object.Position(), Vec3{1}) : bounds;
}

/// Where the brush may plant, straight below `place`.
std::optional<CastHit> GroundAt(const BillboardForest& forest, Vec2 place) {
    // The ray starts at a height of 5000 and is 10000 long, so it finds ground from 5000 down to
    // -5000.
    constexpr float kAboveAllMetres = 5000;
    const Ray ray{{place.x, kAboveAllMetres, place.y}, kDown};
    // A forest with a collider of its own is planted on that alone; the ground layer counts only
    // without one.
    if (forest.colliderToDistribute) return Physics::Raycast(*forest.colliderToDistribute, ray, 2 * kAboveAllMetres);
    return Physics::Raycast(ray.origin, ray.direction, 2 * kAboveAllMetres, MaskOf(Layer::kGround));
}

// Goes through the trees of all chunks. A tree at exactly the minimum distance does not crowd the
// place.
bool IsCrowded(const BillboardForest& forest, Vec3 place) {
    return !forest.skipNearCheck && std::ranges::any_of(forest.chunks, [&](const BillboardForest::Chunk& chunk) {
        return std::ranges::any_of(
            chunk.trees, [&](const auto& tree) { return Distance(tree.pos, place) < forest.minDistanceBetweenTrees; });
    });
}

struct AssetKind {
    std::string_view name;
    std::string_view fileName;
    Json (*defaults)();
};

// The second column is the file name without its extension: ForestSpecs goes to "Forest One.json"
// unless a file is given.
const AssetKind kAssetKinds[] = {
    {"ForestAtlas", ForestAtlas::kDefaultPath, [] { return ToJson(ForestAtlas{}); }},
    {"ForestCombineSettings", "ForestCombineSettings", [] { return ToJson(ForestCombineSettings{}); }},
    {"ForestSpecs", "Forest One", [] { return Json::Object(); }},  // It holds nothing yet.
};

// Has to follow a change to the trees, once for the whole change, since it rebuilds the forest
// and, if wanted, its colliders.
void Bake(BillboardForest& forest) {
    forest.Rebuild();
    if (!forest.generateTreeColliders) return;
    DestroyNow(forest.Get<ForestGenerateCollidersOnStart>());  // Or each tree would get two trunks.
    forest.GenerateColliders();
}

}  // namespace

Editor::Editor(Engine& engine) : engine(engine) {
    // Registered before the first scene opens, so that errors from opening it count too. The
    // callback holds `this`, which is why the destructor must remove it.
    listener = Log::AddListener([this](const LogMessage& message) {
        errors += message.kind == LogKind::Error;
        exceptions += message.kind == LogKind::Exception;
        lastMessage = message.text;
    });
    OpenScene(std::string(kTemplateStage), false);
}

Editor::~Editor() { Log::RemoveListener(listener); }

void Editor::OpenScene(const std::string& name, bool run) {
    // Checked before anything is unloaded, so a wrong name leaves the current scene as it was.
    if (!Scenes::Exists(name)) Fail("there is no scene \"{}\"", name);
    World::Unload(true);
    // The mode is set before the load, so the scene's components come into a world that already
    // knows whether it runs.
    World::SetEditing(!run);
    Scenes::Load(name);
    Scenes::LoadPending();

    // Asked for before the free camera is added, or that one could be taken for the scene's own.
    const Ref<Camera> own = Camera::Main();
    SceneObject& object = SceneObject::Create("EditorCamera");
    object.KeepAcrossLoads();
    // A camera exactly at the origin counts as not placed. The default looks 30 degrees down from
    // a height of 140, so its line of sight meets height 0 at about z = -18, near the middle of
    // the scene.
    own && own->Position() != Vec3{} ? object.SetPose(own->Position(), own->Rotation())
                                     : object.SetPose({0, 140, -260}, Euler(30, 0, 0));
    view = object.Add<Camera>();
    view->nearClip = 0.4f;
    view->farClip = 2500;
    // A scene that runs but has no camera of its own is still seen through the free one.
    UseGameView(run && own);
    // The first frame belongs to the opening, so the errors it logs are already counted when this
    // returns.
    RunFrame();
}

void Editor::OpenTemplate(const std::string& path, bool run) {
    if (!Resources::Template(path)) Fail("there is no template \"{}\"", path);
    OpenScene(std::string(kTemplateStage), run);
    selected = Resources::Spawn(path);
    // The angles come first, because LookAtSelection only moves the camera back along the
    // direction it already has.
    view->Object().SetEulerAngles({20, 215, 0});
    LookAtSelection();
    // Replaces the choice that OpenScene made: a template with a canvas is shown as a screen, any
    // other through the free camera, even when it runs.
    UseGameView(selected->GetInChildren<Canvas>().Pointer() != nullptr);
}

void Editor::Load(const Path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Fail("cannot read {}", file.string());
    // Text that is not JSON goes in as null, so it takes the same path as JSON without a subtree.
    // The selection changes only after success.
    const Ref<SceneObject> loaded = LoadSubtree(Json::Parse(*text).value_or(Json()));
    if (!loaded) Fail("{} holds no saved subtree", file.string());
    selected = loaded;
    lastFiled = {selected, file};
}

void Editor::Save(const Path& file) {
    // A subtree is loaded at the top of a scene, so it must be saved with its place in the world.
    Json json = SaveSubtree(Selection());
    // Replaces the place relative to the parent: a child at (1, 0, 0) under an unturned, unscaled
    // parent at (10, 0, 0) is filed at (11, 0, 0).
    json.Set("position", ToJson(Selection().Position()));
    json.Set("rotation", ToJson(Selection().Rotation()));
    json.Set("scale", ToJson(Selection().WorldScale()));
    if (!WriteFile(file, json.Dump() + '\n')) Fail("cannot write {}", file.string());
    lastFiled = {selected, file};
    Log::Info("Saved {}", file.string());
}

Path Editor::FileOfSelection() const {
    // The remembered file counts only while the same object is selected. Without the first test,
    // two empty references could pass for a match.
    if (selected && lastFiled.first == selected) return lastFiled.second;
    // An object "Walls" in the scene "Town" gets authored/Town/Walls.json. Normalizing removes the
    // ".." from the text without looking at the disk.
    return (ProgramFolder() / "../assets/source/authored" / Scenes::CurrentName() / (Selection().name + ".json"))
        .lexically_normal();
}

SceneObject& Editor::Find(const std::string& names) {
    const size_t slash = names.find('/');
    // Roots are compared with the whole text first, so a root wins over a deeper object of the
    // same name, and its own name may hold a slash.
    for (SceneObject* root : World::Roots()) {
        if (root->name == names) return *root;
    }
    // For "Town/Walls" the root "Town" is searched for "Walls" and any other root for
    // "Town/Walls". The first root that has a match wins.
    for (const SceneObject* root : World::Roots()) {
        if (const Ref<SceneObject> found =
                root->Find(root->name == names.substr(0, slash) ? names.substr(slash + 1) : names))
            return *found;
    }
    Fail("there is no object \"{}\"", names);
}

SceneObject& Editor::Selection() const {
    if (!selected) Fail("nothing is selected");
    return *selected;
}

Component& Editor::AddComponent(const std::string& className) const {
    const ComponentType* type = ComponentType::Find(className);
    if (!type) Fail("there is no component \"{}\"", className);
    return Selection().Add(*type);
}

void Editor::NewForest() { selected = AddForest("PaintedForest").Object(); }

std::vector<std::string> Editor::AssetKinds() {
    std::vector<std::string> names;
    for (const AssetKind& kind : kAssetKinds) names.emplace_back(kind.name);
    return names;
}

void Editor::NewAsset(const std::string& kind, Path file) const {
    const auto found = std::ranges::find(kAssetKinds, kind, &AssetKind::name);
    if (found == std::end(kAssetKinds)) Fail("there is no data asset \"{}\"", kind);
    if (file.empty())
        file = (ProgramFolder() / "../assets/source/data" / Format("{}.json", found->fileName)).lexically_normal();
    // Tested before writing, since the write would replace the file.
    if (std::filesystem::exists(file)) Fail("{} already exists", file.string());
    if (!WriteFile(file, found->defaults().Dump(2) + '\n')) Fail("cannot write {}", file.string());
    Log::Info("Made {}", file.string());
}

// Splits at the first dot: "Light.intensity" is the field "intensity" of a Light. Of several
// components of one class, the first that has the field is taken. The Field is returned as a copy
// because the list ends with the loop, while its address still points into the component.
std::pair<Component*, Field> Editor::FindField(const std::string& field) const {
    const size_t dot = field.find('.');
    for (Component* component : Selection().Components()) {
        FieldList list;
        component->Fields(list);
        const Field* found =
            component->Type().name == field.substr(0, dot) ? list.Find(field.substr(dot + 1)) : nullptr;
        if (found) return {component, *found};
    }
    Fail("\"{}\" has no field {}", Selection().name, field);
}

Json Editor::Get(const std::string& field) const {
    const ReferenceCodec names{.write =
                                   [](const AnyRef& reference) {
                                       // An empty reference passes through both casts as null and
                                       // is written as JSON null. A component is written as the
                                       // path of the object that holds it.
                                       const auto* component = dynamic_cast<const Component*>(reference.Target());
                                       const auto* object = component
                                                                ? &component->Object()
                                                                : dynamic_cast<const SceneObject*>(reference.Target());
                                       return object ? Json(object->HierarchyPath()) : Json();
                                   },
                               .withState = true};
    return WriteField(FindField(field).second, &names);
}

void Editor::Set(const std::string& field, const Json& value) const {
    const auto [component, found] = FindField(field);
    // For a reference, null clears it and anything else must name an object. Other fields take the
    // value as it is.
    found.type->kind == FieldType::Kind::Reference ? Point(found, value.IsNull() ? nullptr : &Find(value.String()))
                                                   : ReadField(found, value);
    component->OnEdited();
}

void Editor::Point(const Field& reference, SceneObject* object) {
    // With no object the only candidate is null, which always fits and so clears the reference.
    // Otherwise the object itself is tried before its components.
    std::vector<Referent*> candidates{object};
    if (object) candidates.insert(candidates.end(), object->Components().begin(), object->Components().end());
    // Cuts the class out of the holder's name, from the first "<" to the last ">": in "Ref<Light>"
    // they are at 3 and 9, which leaves the 5 letters of "Light".
    const std::string holder = Demangle(reference.type->type->name()),
                      wanted = holder.substr(holder.find('<') + 1, holder.rfind('>') - holder.find('<') - 1);
    const auto fitting =
        std::ranges::find_if(candidates, [&](const Referent* it) { return !it || IsOfClass(typeid(*it), wanted); });
    // The object cannot be null here, since null would have fitted.
    if (fitting == candidates.end()) Fail("\"{}\" is nothing that {} can refer to", object->name, reference.name);
    *static_cast<AnyRef*>(reference.address) = *fitting;
}

void Editor::Press(const std::string& caption) const {
    for (Component* component : Selection().Components()) {
        FieldList list;
        component->Fields(list);
        const auto found = std::ranges::find(list.buttons, caption, &FieldList::InspectorButton::caption);
        // Returns straight from the action, which may change the very list of components that this
        // loop walks.
        if (found != list.buttons.end()) return found->action();
    }
    Fail("\"{}\" has no button \"{}\"", Selection().name, caption);
}

BillboardForest& Editor::Forest() const {
    if (!Selection().Get<BillboardForest>()) Fail("\"{}\" is no forest", Selection().name);
    return *Selection().Get<BillboardForest>();
}

void Editor::Paint(Vec2 place, int treeKind) {
    constexpr float kMostPerDab = 400;
    BillboardForest& forest = Forest();
    if (treeKind < 0) Fail("a kind of tree is 0 or more");
    // The spacing is at least 1, so the division is sound even when both distances are 0.
    const float across = forest.paintRadius / std::max({forest.minDistanceBetweenTrees,
                                                        static_cast<float>(forest.distanceBetweenTrees), 1.f});
    // Tries about as many places as the brush has room for: radius 10 at spacing 2 gives pi * 5 *
    // 5, so 79 tries. Radius 50 would give 1964 and is held to 400.
    for (int attempts = CeilToInt(std::min(kPi * across * across, kMostPerDab)); attempts > 0; --attempts) {
        // The square root spreads the places evenly over the disc: a quarter of them fall within
        // half the radius. Without it half of them would, and the middle would grow too dense.
        const float radians = random.Range(0.f, 2 * kPi), away = forest.paintRadius * std::sqrt(random.Value());
        const auto hit = GroundAt(forest, place + Vec2{std::cos(radians), std::sin(radians)} * away);
        // A try that misses the ground or lands too near a tree is dropped, not repeated, so
        // painting over a full area adds little.
        if (hit && !IsCrowded(forest, hit->point)) forest.AddTreeIndex(hit->point, treeKind);
    }
    Bake(forest);
}

void Editor::Erase(Vec2 place) const {
    Forest().RemoveInArea({place.x, 0, place.y}, Forest().paintRadius);
    Bake(Forest());
}

void Editor::UseGameView(bool on) {
    gameView = on;
    // Whatever the last call hid comes back first, so repeated calls lose nothing. Components
    // destroyed in the meantime are skipped.
    for (const Ref<Component>& component : std::exchange(hidden, {})) {
        if (component) component->SetEnabled(true);
    }
    // Switched off before the active cameras are gathered, so that the free camera does not end up
    // among the hidden ones.
    view->SetEnabled(false);
    if (!on) {
        for (Camera* camera : ActiveList<Camera>::All()) {
            // Cameras that draw into a target of their own stay on, since they do not compete for
            // the screen.
            if (!camera->target) hidden.emplace_back(camera);
        }
        hidden.insert(hidden.end(), ActiveList<Canvas>::All().begin(), ActiveList<Canvas>::All().end());
        // A loop of its own, because disabling a component while walking the list of active ones
        // could change that list.
        for (const Ref<Component>& component : hidden) component->SetEnabled(false);
    }
    // The free camera steps in whenever no main camera is left, so a game view of a scene without
    // a camera is not blank.
    view->SetEnabled(!Camera::Main());
}

void Editor::LookAtSelection() const {
    const Bounds bounds = BoundsOf(Selection());
    // Steps back by the diagonal of the bounds plus 1: a box of 3 by 4 by 0 is viewed from 6 away.
    // The extra 1 keeps the camera off an object without size.
    view->Object().SetPosition(bounds.Center() - view->Object().Forward() * (Length(bounds.Size()) + 1));
}

void Editor::RunFrame() { engine.RunFrame(false); }

void Editor::Draw() const {
    if (showGizmos && !gameView) {
        // Guarded one by one, so a component that fails does not keep the others from drawing.
        for (const Ref<Component>& component : World::FindAll<Component>()) Guarded([&] { component->OnDrawGizmos(); });
        if (selected) Gizmos::DrawBox(BoundsOf(*selected), Color::Hex(0xffb224));
    }
    engine.Draw();
}

}  // namespace ct
