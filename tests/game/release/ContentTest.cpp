#include "game/character/InventorySettings.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/PrefabList.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/ButtonPressSound.h"
#include "game/menu/ScrollRectSnap.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/PhysicsSettings.h"
#include "game/world/MissionObjectHolder.h"
#include "game/world/MissionsList.h"
#include "platform/render/Glyphs.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/services/Ads.h"
#include "platform/ui/Controls.h"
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
        Check(Field::Of(record), name);
    }

    /// Takes all that belongs together, as a button may be known to a component anywhere in it.
    void Objects(const std::vector<SceneObject*>& roots) {
        std::vector<Ref<Button>> buttons;
        for (SceneObject* root : roots) {
            root->Walk([&](SceneObject& object) {
                Check(object);
                if (object.Get<Button>()) buttons.push_back(object.Get<Button>());
            });
        }
        for (const Ref<Button>& button : buttons) {
            if (!DoesSomething(*button)) problems.insert(button->Object().HierarchyPath() + " is bound to nothing");
        }
    }

    std::set<std::string> problems;
    std::set<std::string, std::less<>> tags;

private:
    template <class T>
    static const T* As(const Field& field) {
        return *field.type->type == typeid(T) ? static_cast<const T*>(field.address) : nullptr;
    }

    void Check(SceneObject& object) {
        const std::string path = object.HierarchyPath();
        tags.insert(object.tag);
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
        if (field.use == FieldUse::State) return;
        const bool required = field.use == FieldUse::Required;
        if (field.type->kind == Kind::Reference) {
            const Referent* target = static_cast<const AnyRef*>(field.address)->Target();
            if (!target && required) problems.insert(where + " is not set");
            known.insert(target);
        } else if (field.type->kind == Kind::Shared) {
            if (required && field.type->size(field.address) == 0) problems.insert(where + " is not set");
        } else if (const Sprite* sprite = As<Sprite>(field)) {
            Check(*sprite, where);
        } else if (const Line* line = As<Line>(field)) {
            Check(*line, where);
        } else if (const std::string* name = As<std::string>(field); name && !name->empty()) {
            Check(field.name, *name, where);
        }
        for (const Field& part : field.Parts())
            Check(part, field.type->kind == Kind::Record ? Format("{}.{}", where, part.name) : where);
    }

    /// A text that names content, as its field's name tells: a template, a scene, a car preset or a file.
    void Check(std::string_view field, const std::string& name, const std::string& where) {
        const bool isTemplate = field == "path" || field.ends_with("Path") || field.starts_with("prefab");
        if (isTemplate && !Resources::Template(name)) problems.insert(where + " names no template: " + name);
        if (field == "sceneName" && !Scenes::Exists(name)) problems.insert(where + " names no scene: " + name);
        if (field == "carPreset" && !Resources::File(Format("data/CarPresets/{}.json", name)))
            problems.insert(where + " names no car preset: " + name);
        if (field == "textFile" && !Resources::File(name)) problems.insert(where + " names no file: " + name);
    }

    void Check(const Sprite& sprite, const std::string& where) {
        constexpr std::string_view kIcon = "icon:";
        const std::string& name = sprite.name;
        const bool found = name.starts_with(kIcon) ? static_cast<bool>(Glyphs::Icon(name.substr(kIcon.size())))
                                                   : Resources::File(Format("Textures/{}.png", name)).has_value();
        if (!name.empty() && !found) problems.insert(where + " names no picture: " + name);
    }

    void Check(Line line, const std::string& where) {
        if (LanguageManager::GetString(line).empty())
            problems.insert(Format("{} uses the empty line {}", where, line.index));
    }

    /// It calls something other than its own sound, feeds the virtual input, or is held by code that wires or reads it.
    bool DoesSomething(Button& button) const {
        bool listened = !button.virtualButton.empty() || !button.virtualAxis.empty() || known.contains(&button);
        for (Event<>* event : {&button.onClick, &button.onDown, &button.onUp})
            event->VisitTargets(
                [&](AnyRef& target) { listened |= target && target != button.Get<ButtonPressSound>(); });
        const auto isKnown = [this](const Referent* part) { return known.contains(part); };
        const bool isSampleRow =
            isKnown(&button.Object()) || std::ranges::any_of(button.Object().Components(), isKnown);
        if (button.Object().GetInParents<ScrollRectSnap>()) return true;  // A carousel wires its elements.
        return listened || (isSampleRow && !button.Object().ActiveSelf());
    }

    std::set<const Referent*> known;
};

class Content : public testing::Test {
protected:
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

    void Fields(FieldList& fields) { CT_FIELDS(fields, sparksPath, prefabName, sceneName, carPreset, textFile); }
};

TEST_F(Content, TheCheckFindsEachKindOfFault) {
    SceneObject& root = World::CreateTemplate("Broken");
    root.SetLayer(30);
    root.tag = "FuelStaton";
    root.Add<Button>();
    root.Add<Slider>();
    root.Add<Image>().sprite = "No/Such/Picture";
    ContentCheck own;
    own.Objects({&root});
    own.Catalogue("List", PrefabList{{{"No/Such/Template"}}});
    own.Catalogue("Line", Line(399));
    own.Catalogue("Names", MisnamedContent{});
    for (const char* fault : {"layer", "bound to nothing", "Slider.fill is not set", "no picture", "no template",
                              "empty line", "nothing tests for", "sparksPath names no template",
                              "prefabName names no template", "no scene", "no car preset", "no file"}) {
        EXPECT_TRUE(std::ranges::any_of(own.problems, [&](const std::string& problem) {
            return problem.find(fault) != std::string::npos;
        })) << fault;
    }
}

TEST_F(Content, EveryCatalogueIsWhole) {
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
    for (const std::string& path : Resources::TemplatePaths()) check.Objects({&*Resources::Template(path)});
    for (const std::string& name : Scenes::Names()) {
        GameData::gameConfig.mapInfo = GameData::currentMapInfo = MapsInfo::Shared().GetMapInfoBySceneName(name);
        Scenes::Load(name);
        Scenes::LoadPending();
        for (const Ref<MissionObjectHolder>& course : World::FindAll<MissionObjectHolder>()) course->Activate();
        check.Objects(World::Roots());
    }
    for (const std::string_view tag : kTagsInUse) EXPECT_TRUE(check.tags.contains(tag)) << "Nothing is tagged " << tag;
}

}  // namespace
}  // namespace ct
