/*
 * Builds the four enterable houses and the dummy houses that line a street. BuildHouse works in a
 * fixed order: AddModel supplies the nodes, AddDoor makes the entrance and exit, AddLock moves the
 * entrance marker to a parent of its own, and AddCustomization collects renderers and material
 * slots, then applies the finishes. Sizes, door, rooms and obstacles come from the extras in each
 * model. Dummies reuse the same models without interiors, and OneOfSeveral switches on one
 * variant.
 */
#include "content/houses/Buildings.h"
#include "content/world/Props.h"
#include "game/character/CharacterLines.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseCustomization.h"
#include "game/character/HouseDataHolder.h"
#include "game/character/HouseProp.h"
#include "game/character/HouseState.h"
#include "platform/core/Random.h"
#include "platform/render/Light.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

// An id is the single last digit of its path, and the tables in AddCustomization have one entry
// per house; a fifth house needs them extended, or `at` throws.
constexpr int kHouses = 4;
constexpr int kFinishesPerList = 6;
constexpr float kTowardDrivewayDegrees = 90;
const Bounds kGarden{{-14, -0.1f, -16}, {8.5f, 0, 16}};

template <class T>
T Extra(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

/// Each house begins the list at another finish, which is the one that it comes with.
std::vector<HouseMaterial> Finishes(std::string_view list, int first, const char* shader = "Lit") {
    std::vector<HouseMaterial> finishes;
    for (int i = 0; i < kFinishesPerList; ++i) {
        // The index wraps around: `first` = 2 gives 2, 3, 4, 5, 0, 1, and a `first` beyond the
        // list works too, as 27 begins at 3.
        const std::string path = Format("Houses/{}{}", list, (first + i) % kFinishesPerList);
        finishes.push_back({Material::Create(shader), path});
        finishes.back().material->SetTexture("_MainTex", Texture::Load(path, {.inScene = true}));
    }
    return finishes;
}

// Returns the number of materials if none has that name, which is no valid slot; callers must ask
// for names that the model has.
int SlotOf(const Renderer& renderer, std::string_view material) {
    return static_cast<int>(std::ranges::find(renderer.materials, material, [](const auto& it) { return it->name; }) -
                            renderer.materials.begin());
}

/// Its object lies at the height of its top, which is where the house editor stands props.
BoxCollider& AddVolume(SceneObject& parent, std::string name, std::string_view tag, const Bounds& box) {
    // A box from 0 to 3 under a parent at height 0 puts the object at 3 and its centre 1.5 below.
    // Boxes are in the house's coordinates, so this relies on the house standing unturned at the
    // origin while it is built.
    SceneObject& object = parent.AddChild(std::move(name), kUp * box.max.y - parent.Position());
    object.tag = tag;
    auto& volume = object.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.size = box.Size();
    volume.center = box.Center() - object.Position();
    return volume;
}

void AddRooms(SceneObject& root, HouseCustomization& look, const Json& rooms) {
    for (const Json& entry : rooms) {
        const auto bounds = Extra<Bounds>(entry["bounds"]);
        const Renderer& floor = *look.interiorRenderers.at(entry["floor"].Int());
        // Taken before the push, this is the room's number across all floors, and its materials
        // are named after it: "Wall0" and "Floor0" for the first.
        const size_t index = look.rooms.size();
        // From a front corner, across the room and down enough for its floor to show above the list of materials.
        SceneObject& view = root.AddChild("RoomView", {bounds.min.x + 0.9f, bounds.min.y + 2.2f, bounds.max.z - 0.4f});
        view.LookAt({bounds.max.x - 0.3f, bounds.min.y + 0.1f, bounds.min.z + 0.3f});
        look.rooms.push_back({entry["floor"].Int(), view, SlotOf(floor, Format("Wall{}", index)),
                              SlotOf(floor, Format("Floor{}", index))});
    }
    look.data.houseRoomDatas.resize(look.rooms.size());
}

void AddPlacementAids(SceneObject& root, HouseCustomization& look, const Json& extras) {
    const auto half = Extra<Vec2>(extras["size"]) / 2.f;
    SceneObject& aids = root.AddChild("PlacementAids");
    look.furniturePlacementColliders = {aids};
    for (const Json& box : extras["obstacles"])
        AddVolume(aids, "Obstacle", FurnitureProp::kObstacleTag, Extra<Bounds>(box));
    for (const Ref<Renderer>& floor : look.interiorRenderers) {
        // The first floor in the list fills firstFloorCollider, and a later one
        // secondFloorCollider. Each plane is 0.1 thick with its top at the floor's height, so that
        // props stand on the floor.
        const float y = floor->Position().y;
        (look.firstFloorCollider ? look.secondFloorCollider : look.firstFloorCollider) =
            AddVolume(aids, "FloorPlane", "", {{-half.x, y - 0.1f, -half.y}, {half.x, y, half.y}});
    }

    look.gardenCollider = AddVolume(root, "GardenPlane", "", kGarden);
    SceneObject& garden = look.gardenCollider->Object();
    const float door = extras["doorX"].Float();
    // The house with a margin, the space before the door and a path 1.5 wide that runs past the
    // garden's edge are marked as obstacles to garden props. As children of the garden they are
    // switched off with it below.
    for (const Bounds& box : {Bounds{{-half.x - 0.2f, 0, -half.y - 0.2f}, {half.x + 0.2f, 3, half.y + 1.1f}},
                              Bounds{{door - 2.4f, 0, half.y}, {door + 2.4f, 3, half.y + 2.1f}},
                              Bounds{{door - 0.75f, 0, half.y}, {door + 0.75f, 3, kGarden.max.z + 1}}})
        AddVolume(garden, "Obstacle", GardenProp::kObstacleTag, box);
    garden.SetActive(false);
}

void AddCustomization(SceneObject& root, const Json& extras, int id) {
    auto& look = root.Add<HouseCustomization>();
    look.exteriorRenderer = root.Require("Exterior").Get<Renderer>();
    look.exteriorWallsMatId = SlotOf(*look.exteriorRenderer, "Walls");
    look.roofMatId = SlotOf(*look.exteriorRenderer, "Roof");
    for (SceneObject* floor : root.Require("Interior").Children()) {
        // The children's order decides a floor's index, which the rooms refer to, so this must be
        // done before AddRooms.
        if (!floor->name.starts_with("Floor")) continue;
        look.interiorRenderers.push_back(floor->Get<Renderer>());
    }
    look.floorsCount = static_cast<int>(look.interiorRenderers.size());
    look.exteriorWallMaterials = Finishes("ExteriorWall", id);
    look.roofMaterials = Finishes("Roof", id);
    // Interiors have their own starting finishes: house 3 begins with outer wall 3, but inner wall
    // 1 and floor 0.
    look.interiorWallMaterials = Finishes("InteriorWall", std::array{0, 1, 2, 1}.at(id), "Unlit");
    look.floorMaterials = Finishes("Floor", std::array{0, 1, 2, 0}.at(id), "Unlit");
    AddRooms(root, look, extras["rooms"]);
    AddPlacementAids(root, look, extras);
    // A house comes furnished; its owner may move, add or take away any of it.
    ReadJson(Resources::JsonFile(Format("data/House{}Furniture.json", id)), look.data.furnitureProps);
    look.ApplyMaterials();
}

void AddLock(SceneObject& root, const InteractiveBuilding& building) {
    auto& state = root.Add<HouseState>();
    SceneObject& markers = root.AddChild("Markers");
    const Vec3 badge = building.enterMark->Parent()->Position() + Vec3{-1.05f, 1.6f, -0.8f};
    state.interactionElementsParent = markers;
    state.enterMarker = building.enterMark->Parent();
    state.enterMarker->SetParent(markers);
    state.exitMarker = building.exitMark->Parent();
    // In a map, where this marker shows, there is no sun indoors to give furniture and people their form.
    auto& lamp = state.exitMarker->AddChild("Lamp", {0, 4, 3}).Add<Light>();
    lamp.kind = Light::Kind::Point;
    lamp.color = {1, 0.93f, 0.8f};
    lamp.intensity = 0.35f;
    lamp.range = 30;
    SceneObject& lock = markers.AddChild("LockMarker");
    state.ownerSettingsMarker = lock;
    state.lockedSprite = Props::AddBadge(lock, "lock", Color::Hex(0xe5484d), badge, 0.24f);
    state.unlockedSprite = Props::AddBadge(lock, "lock-open", Color::Hex(0x35c47c), badge, 0.24f);
}

void BuildHouse(SceneObject& root, const std::string& path) {
    const std::shared_ptr<Model> model = Model::Require(path);
    const Json& extras = model->data.extras;
    const auto size = Extra<Vec2>(extras["size"]);
    root.Add<HouseComponents>();
    const int id = root.Add<HouseDataHolder>().houseId = path.back() - '0';
    Buildings::AddModel(root, *model, size);
    // The second part of `size` is the depth, so a house 8 deep has its door at z = 4. Floor0
    // comes from the model, which must be added first.
    const Vec3 door{extras["doorX"].Float(), root.Require("Floor0").Position().y, size.y / 2};
    const InteractiveBuilding& building = Buildings::AddDoor(root, door, CharacterLines::kHouse, "icon:home");
    // The player comes out turned to the driveway: facing the street would put the camera under the porch's roof.
    building.enterMark->SetLocalRotation(Euler(0, kTowardDrivewayDegrees, 0));
    AddLock(root, building);
    AddCustomization(root, extras, id);
}

/// Shows one of its children, chosen by where it stands, so that a street of dummy houses is not all alike.
class OneOfSeveral : public Component {
public:
    void OnCreate() override {
        // The same place gives the same house each time. At x = 10, z = -20 the sum is 310 - 340 =
        // -30, and abs makes the seed 30, since it is unsigned.
        Random random(static_cast<uint64_t>(RoundToInt(std::abs(Position().x * 31 + Position().z * 17))));
        random.Pick(Object().Children())->SetActive(true);
    }
};

void BuildDummyHouse(SceneObject& root) {
    root.Add<OneOfSeveral>();
    for (int variant = 0; variant < kFinishesPerList; ++variant) {
        // Gives houses 1, 2, 3, 1, 2, 3; house 0 is not used for dummies.
        const std::shared_ptr<Model> model = Model::Require(Format("Houses/House{}", 1 + variant % (kHouses - 1)));
        SceneObject& house = root.AddChild("Variant");
        Buildings::AddModel(house, *model, Extra<Vec2>(model->data.extras["size"]));
        DestroyNow(&house.Require("Interior"));
        Renderer& exterior = *house.Require("Exterior").Get<Renderer>();
        const int walls = SlotOf(exterior, "Walls"), roof = SlotOf(exterior, "Roof");
        exterior.materials[walls] = Finishes("ExteriorWall", 1 + variant % 5).front().material;
        // The roofs run 2, 1, 0, 5, 4, 3 and the walls 1, 2, 3, 4, 5, 1, so two variants of one
        // model still differ in both.
        exterior.materials[roof] = Finishes("Roof", 5 * variant + 2).front().material;
        house.SetActive(false);
    }
}

std::vector<std::string> HousePaths() {
    std::vector<std::string> paths;
    paths.reserve(kHouses);
    for (int id = 0; id < kHouses; ++id) paths.push_back(Format("Houses/House{}", id));
    return paths;
}

const TemplateEntry kHouseTemplates(HousePaths, BuildHouse);
const TemplateEntry kDummyHouse("Houses/DummyHouse", BuildDummyHouse);

}  // namespace
}  // namespace ct
