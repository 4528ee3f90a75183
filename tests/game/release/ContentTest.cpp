/*
 * Walks the game's content and fails on references that are unset, names that resolve to nothing
 * and controls that do nothing. ContentCheck recurses through field lists, gathers problems as
 * sentences, and keeps the tags, input names and component kinds it met. The Content fixture gives
 * each test its own check and turns the problems into failures at teardown, so a test body may do
 * little more than feed it. Two tests also search the source texts, to match names written in code
 * against the content. Another plants faults on purpose to show that they are found.
 */
#include "content/tools/Studios.h"
#include "game/character/InventorySettings.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/PrefabList.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/ButtonPressSound.h"
#include "game/menu/ScrollRectSnap.h"
#include "game/services/LimitedOfferButton.h"
#include "game/stickers/StickersSettings.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/PhysicsSettings.h"
#include "game/world/MissionObjectHolder.h"
#include "game/world/MissionsList.h"
#include "platform/core/Build.h"
#include "platform/render/Glyphs.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/services/Ads.h"
#include "platform/ui/Controls.h"
#include "support/Sources.h"
#include "support/TestGame.h"

namespace ct {
namespace {

/// The tags that the game's triggers test for.
constexpr std::string_view kTagsInUse[] = {"BuildingEntrance",
                                           "BuildingExit",
                                           "Business",
                                           "CarRepair",
                                           "CarWash",
                                           "FinishLine",
                                           "FuelStation",
                                           "FurnitureObstacle",
                                           "GardenObstacle",
                                           "MoneyCase",
                                           "MuscleTrainerEntrance",
                                           "OnlineRaceFinish",
                                           "RaceStartPosition",
                                           "ReflectionZone",
                                           "RushHourTarget",
                                           "Secret",
                                           "Shop",
                                           "SpeedTrap",
                                           "TaxiDestination",
                                           "TaxiMission"};

/// Goes through field lists, and collects what the content has left unset or names wrongly.
class ContentCheck {
public:
    template <class T>
    void Catalogue(const std::string& name, const T& record) {
        // The record is wrapped as a field of its own, so it goes through the same recursion as a
        // component's fields, with the given name as the start of each path in a message.
        Check(Field::Of(record), name);
    }

    /// Takes all that belongs together, as a control may be known to a component anywhere in it.
    void Objects(const std::vector<SceneObject*>& roots) {
        // Controls are only collected during the walk and judged after it. The walk is what fills
        // `known`, and a component in a later root may hold a control from an earlier one.
        std::vector<Ref<Control>> controls;
        for (SceneObject* root : roots) {
            root->Walk([&](SceneObject& object) {
                Check(object);
                for (const Ref<Control>& control : Controls(object)) controls.push_back(control);
            });
        }
        for (const Ref<Control>& control : controls) {
            if (!DoesSomething(*control)) {
                problems.insert(
                    Format("{}: {} is bound to nothing", control->Object().HierarchyPath(), control->Type().name));
            }
        }
    }

    // Being a set, it reports a fault once even when the same object is checked again with the
    // same path.
    std::set<std::string> problems;
    std::set<std::string, std::less<>> tags;
    std::set<std::string, std::less<>> virtualInputs;  ///< The buttons and axes that controls write.
    std::set<std::string, std::less<>> placed;         ///< The kinds of component in what was checked.

private:
    template <class T>
    static const T* As(const Field& field) {
        // The match is on the exact type, so a field of a derived or convertible type gives null
        // and falls through to the next case in Check.
        return *field.type->type == typeid(T) ? static_cast<const T*>(field.address) : nullptr;
    }

    void Check(SceneObject& object) {
        const std::string path = object.HierarchyPath();
        tags.insert(object.tag);
        for (const Component* component : object.Components()) placed.insert(component->Type().name);
        // Both names go in even when one is empty. That does no harm, as the names searched for in
        // the code have at least one character.
        if (const Ref<Button> button = object.Get<Button>())
            virtualInputs.insert({button->virtualButton, button->virtualAxis});
        if (!object.tag.empty() && std::ranges::find(kTagsInUse, object.tag) == std::end(kTagsInUse))
            problems.insert(Format("{} has the tag {}, which nothing tests for", path, object.tag));
        if (Layer::Name(object.GetLayer()).empty()) problems.insert(path + " is on a layer that has no name");
        for (Component* component : object.Components()) {
            FieldList list;
            component->Fields(list);
            for (const Field& field : list.fields)
                Check(field, Format("{}: {}.{}", path, component->Type().name, field.name));
        }
        if (const Ref<MultiLanguageText> text = object.Get<MultiLanguageText>()) Check(Line(text->lineIndex - 1), path);
    }

    void Check(const Field& field, const std::string& where) {
        using Kind = FieldType::Kind;
        // State is skipped together with its parts. A control that only a state field refers to is
        // therefore not entered in `known` by that field.
        if (field.use == FieldUse::State) return;
        const bool required = field.use == FieldUse::Required;
        if (field.type->kind == Kind::Reference) {
            const Referent* target = static_cast<const AnyRef*>(field.address)->Target();
            if (!target && required) problems.insert(where + " is not set");
            // Optional references are recorded as well as required ones, since either kind shows
            // that a component holds the target. An unset reference enters a null, which no lookup
            // asks for.
            known.insert(target);
        } else if (field.type->kind == Kind::Shared) {
            // Shared data counts as unset when its size is zero, so a required list that is
            // present but empty is reported too.
            if (required && field.type->size(field.address) == 0) problems.insert(where + " is not set");
        } else if (const Sprite* sprite = As<Sprite>(field)) {
            Check(*sprite, where);
        } else if (const Line* line = As<Line>(field)) {
            Check(*line, where);
        } else if (const std::string* name = As<std::string>(field); name && !name->empty()) {
            Check(field.name, *name, where);
        }
        // Only the parts of a record extend the path: `sparksPath` inside the record "Names" is
        // reported as "Names.sparksPath". Parts of another kind keep their owner's path, so equal
        // faults among them merge into one message.
        for (const Field& part : field.Parts())
            Check(part, field.type->kind == Kind::Record ? Format("{}.{}", where, part.name) : where);
    }

    /// A text that names content, as its field's name tells: a template, a sticker, a scene, a car preset or a file.
    void Check(std::string_view field, const std::string& name, const std::string& where) {
        // The rules go by the field's name alone, so content that gains a field with a name
        // outside these patterns is not looked up until a rule is added here.
        if (field == "prefabGuid" && !StickersSettings::Shared().GetStickerPrefab(name))
            problems.insert(where + " names no sticker: " + name);
        // `sparksPath` qualifies by its ending and `prefabName` by its start. `prefabGuid` also
        // starts with "prefab" but holds a sticker's key, so it has to be left out or each sticker
        // would be looked up as a template. The bare `path` is listed apart because the ending is
        // matched with its capital letter.
        const bool isTemplate =
            field == "path" || field.ends_with("Path") || (field.starts_with("prefab") && field != "prefabGuid");
        if (isTemplate && !Resources::Template(name)) problems.insert(where + " names no template: " + name);
        if (field == "sceneName" && !Scenes::Exists(name)) problems.insert(where + " names no scene: " + name);
        if (field == "carPreset" && !Resources::File(Format("data/CarPresets/{}.json", name)))
            problems.insert(where + " names no car preset: " + name);
        if (field == "textFile" && !Resources::File(name)) problems.insert(where + " names no file: " + name);
    }

    void Check(const Sprite& sprite, const std::string& where) {
        constexpr std::string_view kIcon = "icon:";
        const std::string& name = sprite.name;
        // A name with the prefix is looked up among the glyphs without it; any other is a file, so
        // "No/Such/Picture" is sought as "Textures/No/Such/Picture.png".
        const bool found = name.starts_with(kIcon) ? static_cast<bool>(Glyphs::Icon(name.substr(kIcon.size())))
                                                   : Resources::File(Format("Textures/{}.png", name)).has_value();
        // A sprite with no name shows that no picture was chosen, which is allowed.
        if (!name.empty() && !found) problems.insert(where + " names no picture: " + name);
    }

    void Check(Line line, const std::string& where) {
        // The text is fetched through LanguageManager, so what counts as empty is the string it
        // returns for that line at the time of the check.
        if (LanguageManager::GetString(line).empty())
            problems.insert(Format("{} uses the empty line {}", where, line.index));
    }

    /// The controls that a player can use; a scroll view needs no listener to scroll.
    static std::vector<Ref<Control>> Controls(const SceneObject& object) {
        std::vector<Ref<Control>> found;
        for (Component* part : object.Components()) {
            auto* control = dynamic_cast<Control*>(part);
            if (control && !dynamic_cast<ScrollView*>(part)) found.emplace_back(control);
        }
        return found;
    }

    /// What a control raises as it is used.
    static std::vector<AnyEvent*> EventsOf(Control& control) {
        if (auto* button = dynamic_cast<Button*>(&control)) return {&button->onClick, &button->onDown, &button->onUp};
        if (auto* toggle = dynamic_cast<Toggle*>(&control)) return {&toggle->onValueChanged};
        if (auto* slider = dynamic_cast<Slider*>(&control)) return {&slider->onValueChanged};
        // The cast is to a reference, so a control of a kind not handled above throws
        // std::bad_cast instead of passing unnoticed. A new kind of control needs its own branch
        // here, or must be left out by Controls as ScrollView is.
        auto& field = dynamic_cast<InputField&>(control);
        return {&field.onValueChanged, &field.onSubmit, &field.onEndEdit};
    }

    /// A switched-off row that code copies and wires, such as a list's sample entry, or a control at the top of one.
    /// A hidden screen that code holds is no such row: its controls are deeper down.
    bool InSampleRow(const SceneObject& object) const {
        const auto isKnown = [this](const Referent* part) { return known.contains(part); };
        // Looks at the object and its direct parent and no higher, which is what keeps a control
        // deep inside a hidden screen from being excused. A root has no parent, hence the null
        // test on the row.
        for (const SceneObject* row : {&object, static_cast<const SceneObject*>(object.Parent().Pointer())}) {
            // Being switched off is not enough: some field must refer to the row itself or to one
            // of its components, or else nothing could find the row to copy it.
            if (row && !row->ActiveSelf() && (isKnown(row) || std::ranges::any_of(row->Components(), isKnown)))
                return true;
        }
        return false;
    }

    /// It calls something other than its own sound or feeds the virtual input. A toggle, slider or field may instead be
    /// read by the code that holds it; a button has nothing to read, so one that is only held is bound to nothing.
    bool DoesSomething(Control& control) const {
        const auto* button = dynamic_cast<const Button*>(&control);
        // For a button the starting point is whether it feeds an input, and for other controls
        // whether a component holds it. The loop below can only turn the answer to true.
        bool listened =
            button ? !button->virtualButton.empty() || !button->virtualAxis.empty() : known.contains(&control);
        for (AnyEvent* event : EventsOf(control))
            event->VisitTargets(
                [&](AnyRef& target) { listened |= target && target != control.Get<ButtonPressSound>(); });
        if (control.Object().GetInParents<ScrollRectSnap>()) return true;  // A carousel wires its elements.
        return listened || InSampleRow(control.Object());
    }

    // What the reference fields seen so far point at. It grows over the whole life of the check
    // and must be complete for a set of roots before DoesSomething is asked about their controls.
    std::set<const Referent*> known;
};

class Content : public testing::Test {
protected:
    // Failures are raised here, after the body, so a test passes only if its check found nothing
    // and the game logged nothing of the Warning kind or above.
    void TearDown() override {
        for (const std::string& problem : check.problems) ADD_FAILURE() << problem;
        for (const LogMessage& message : game.log) EXPECT_LT(message.kind, LogKind::Warning) << message.text;
    }

    TestGame game;
    ContentCheck check;
};

/// Texts that name content of each kind, all wrongly.
struct MisnamedContent {
    std::string sparksPath = "Effects/Spraks", prefabName = "Cars/Hatchback", sceneName = "Harborside";
    std::string carPreset = "DeliveryTruck", textFile = "languages/Englsh.txt";

    // The member names are part of the test, because they select the rule that each value is held
    // against. A renamed member could slip past its rule, and its fault would no longer be found.
    void Fields(FieldList& fields) { CT_FIELDS(fields, sparksPath, prefabName, sceneName, carPreset, textFile); }
};

TEST_F(Content, TheCheckFindsEachKindOfFault) {
    SceneObject& root = World::CreateTemplate("Broken");
    root.SetLayer(30);
    root.tag = "FuelStaton";
    root.Add<Button>();
    root.Add<Slider>();
    // The field sits on a child with nothing else on it, so its fault can only be found if the
    // walk goes below the root.
    root.AddChild("Field").Add<InputField>();
    SceneObject& offer = root.AddChild("Offer");
    offer.Add<LimitedOfferButton>().button = offer.Add<Button>();  // Held, yet nothing listens.
    root.Add<Image>().sprite = "No/Such/Picture";
    // A separate check takes the planted faults. In the fixture's own they would be reported at
    // teardown and fail this test.
    ContentCheck own;
    own.Objects({&root});
    own.Catalogue("List", PrefabList{{{"No/Such/Template"}}});
    own.Catalogue("Line", Line(399));
    own.Catalogue("Names", MisnamedContent{});
    for (const char* fault : {"layer", "Broken: Button is bound to nothing", "Offer: Button is bound to nothing",
                              "InputField is bound to nothing", "Slider.fill is not set", "no picture", "no template",
                              "empty line", "nothing tests for", "sparksPath names no template",
                              "prefabName names no template", "no scene", "no car preset", "no file"}) {
        // Each expected text needs to occur in at least one problem. Further problems are not
        // counted, so a new rule that also objects to this template does not break the test.
        EXPECT_TRUE(std::ranges::any_of(own.problems, [&](const std::string& problem) {
            return problem.find(fault) != std::string::npos;
        })) << fault;
    }
}

TEST_F(Content, EveryCatalogueIsWhole) {
    // The calls return nothing to test; what they find lands in `check` and is reported at
    // teardown.
    check.Catalogue("MapsInfo", MapsInfo::Shared());
    check.Catalogue("MissionsList", MissionsList::Shared());
    check.Catalogue("CarResources", CarResources::Shared());
    check.Catalogue("PhysicsSettings", PhysicsSettings::Shared());
    check.Catalogue("InventorySettings", InventorySettings::Shared());
    check.Catalogue("LanguageResources", LanguageResources::Shared());
    check.Catalogue("DealerCars", Resources::Data<PrefabList>("DealerCars"));
    check.Catalogue("AdCards", Resources::Data<std::vector<AdCreative>>("AdCards"));
    for (const MapInfo& map : MapsInfo::Shared().maps) EXPECT_TRUE(Scenes::Exists(map.sceneName)) << map.sceneName;
    for (const MissionGroup group : {MissionGroup::Parking, MissionGroup::Racing, MissionGroup::Stunt}) {
        for (const MissionInfo& mission : *MissionsList::Shared().GetMissionsArray(group))
            EXPECT_TRUE(MapsInfo::Shared().GetMapInfoBySceneName(mission.sceneName)) << mission.guid;
    }
}

TEST_F(Content, EveryTemplateAndSceneIsWhole) {
    // Each template is checked as a set of its own, because it has to make sense without the
    // others. In a scene all roots go in together, as they may refer to one another.
    for (const std::string& path : Resources::TemplatePaths()) check.Objects({&*Resources::Template(path)});
    for (const std::string& name : Scenes::Names()) {
        // The map is chosen before the load, so that the scene comes up with its own map as the
        // current one and not with that of the scene before it.
        GameData::gameConfig.mapInfo = GameData::currentMapInfo = MapsInfo::Shared().GetMapInfoBySceneName(name);
        GameData::beenInMap = false;  // So that the loading scene makes its singletons even after a map.
        Scenes::Load(name);
        Scenes::LoadPending();
        World::RunStarts();  // Some wire their controls as they start.
        // Activated ahead of the check, so that the courses are examined in the state in which
        // they are played.
        for (const Ref<MissionObjectHolder>& course : World::FindAll<MissionObjectHolder>()) course->Activate();
        check.Objects(World::Roots());
    }
    // The other half of the tag rule. Check rejects a tag outside the list, and this rejects a
    // listed tag that no object carries, which can only be told once all templates and scenes have
    // been seen.
    for (const std::string_view tag : kTagsInUse) EXPECT_TRUE(check.tags.contains(tag)) << "Nothing is tagged " << tag;

    // The code may also write an input itself, as the touch pads do.
    const std::regex written(R"re(VirtualInput::(?:Press|SetAxis)\("(\w+)")re");
    const std::regex read(R"re(VirtualInput::(?:Held|Pressed|Released|Axis)\("(\w+)")re");
    std::set<std::string> readByCode;
    for (const std::string& code : SourceTexts()) {
        for (const auto& name : Captures(code, written)) check.virtualInputs.insert(name[0]);
        for (const auto& name : Captures(code, read)) readByCode.insert(name[0]);
    }
    // Guards against passing on nothing: if the pattern stopped matching or the sources were not
    // found, the loop below would have little or nothing to check.
    EXPECT_GT(readByCode.size(), 20u);
    for (const std::string& name : readByCode)
        EXPECT_TRUE(check.virtualInputs.contains(name)) << "No control writes the input " << name;

    // A kind of component that the program can make, and that is in none of them, is wired to nothing.
    constexpr std::string_view kAddedInPlay[] = {"DelayedFunctionCall", "TaxiMission"};
    constexpr std::string_view kDebugScreens[] = {"TestLogScreen", "DebugListener", "LineBreakTest",
                                                  "CloudSaveTestController"};  // Only in a development build.
    std::set<std::string, std::less<>> elsewhere(std::begin(kAddedInPlay), std::end(kAddedInPlay));
    // In a development build the debug screens get no exemption, so there they must be found in a
    // scene or template like the rest.
    if (!kDevelopmentBuild) elsewhere.insert(std::begin(kDebugScreens), std::end(kDebugScreens));
    for (const ComponentType* type : LooseComponents()) elsewhere.insert(type->name);
    // A floor on the kinds met, so that a walk which reached too little is noticed as such.
    EXPECT_GT(check.placed.size(), 200u);
    for (const ComponentType* type : ComponentType::All()) {
        EXPECT_TRUE(check.placed.contains(type->name) || elsewhere.contains(type->name))
            << "No scene or template holds a " << type->name;
    }
}

/// Names that stand in the code as they are loaded: each must name what is there.
TEST_F(Content, EveryNameThatTheCodeLoadsIsThere) {
    // Maps a call, as it is spelled in the code, to a test of its argument. Each entry has to
    // build the same path as the loader it stands for: "DealerCars" given to Resources::Data
    // becomes "data/DealerCars.json".
    const std::map<std::string, std::function<bool(const std::string&)>, std::less<>> kLoaders = {
        {"Resources::Spawn", [](const std::string& name) { return static_cast<bool>(Resources::Template(name)); }},
        {"Resources::Template", [](const std::string& name) { return static_cast<bool>(Resources::Template(name)); }},
        {"Resources::Data",
         [](const std::string& name) { return Resources::File("data/" + name + ".json").has_value(); }},
        {"Resources::JsonFile", [](const std::string& name) { return Resources::File(name).has_value(); }},
        {"Resources::File", [](const std::string& name) { return Resources::File(name).has_value(); }},
        {"Resources::Text", [](const std::string& name) { return Resources::File(name).has_value(); }},
        {"AudioClip::Load",
         [](const std::string& name) { return Resources::File("Sounds/" + name + ".wav").has_value(); }},
        {"Texture::Load",
         [](const std::string& name) { return Resources::File("Textures/" + name + ".png").has_value(); }},
        {"Texture::LoadCube",
         [](const std::string& name) { return Resources::File("Textures/" + name + ".png").has_value(); }},
        {"Scenes::Load", [](const std::string& name) { return Scenes::Exists(name); }},
    };
    // A name that ends in a slash is the start of one that the code completes.
    const std::regex call(R"re(\b(\w+::\w+)(?:<.*?>)?\("([^"]*[^"/])")re");
    int names = 0;
    for (const std::string& code : SourceTexts()) {
        for (const auto& found : Captures(code, call)) {
            const auto loader = kLoaders.find(found[0]);
            // The pattern matches any qualified call with a literal first argument, so most
            // functions it meets may have nothing to do with loading. A new loader is ignored here
            // until it has an entry in the map.
            if (loader == kLoaders.end()) continue;
            ++names;
            EXPECT_TRUE(loader->second(found[1])) << found[0] << " names nothing: " << found[1];
        }
    }
    // Without this floor, a pattern that no longer fits the code would find no names and the test
    // would still pass.
    EXPECT_GT(names, 40);
}

}  // namespace
}  // namespace ct
