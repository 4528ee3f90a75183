/*
 * Plays through visits to houses, a shop and a gym on foot and checks what the world, the camera
 * and the saved record look like afterwards. Houses are spawned at one spot on the lot, while the
 * shop and the gym are found by tag among the buildings the controller lists. GoIn is the common
 * path: stand before the door, walk to it, press, and wait until the controller reports the
 * building. Reachable explores rooms with the player's own capsule, and the camera test judges the
 * view frame by frame during the walk.
 */
#include "game/character/CharacterInventory.h"
#include "game/character/CharacterSport.h"
#include "game/character/CharacterState.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseCustomization.h"
#include "game/character/HouseProp.h"
#include "game/character/HouseState.h"
#include "game/character/InteractiveBuilding.h"
#include "game/character/InventoryScreenController_UI.h"
#include "game/character/MuscleTrainer.h"
#include "game/character/OnFoot.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Model.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "support/CameraFaults.h"

namespace ct {
namespace {

constexpr std::string_view kSofa = "Props/Furniture/Sofa", kFir = "Props/Garden/Fir";

class Buildings : public OnFoot {
protected:
    static constexpr Vec3 kSite = kLot + Vec3{0, 0, 25};

    /// Walks up to the door from the street, and goes in.
    void GoIn(InteractiveBuilding& building) {
        // The mark gives x and z and the building the height, so the start is level with the
        // building's base. Six metres along the building's forward and turned half round, the
        // player faces the door.
        const Vec3 door = building.enterMark->Position();
        Frames(2);
        StandAt(Vec3{door.x, building.Position().y, door.z} + building.Object().Forward() * 6.f,
                building.Rotation() * Euler(0, 180, 0));
        // An ASSERT in a helper returns from the helper alone. Callers wrap GoIn in
        // ASSERT_NO_FATAL_FAILURE, or they would go on with a player still in the street.
        ASSERT_TRUE(WalkTo(door));
        Press("GoIn");
        Run(1);
        ASSERT_EQ(Controller().buildingPlayerIsIn, Ref(building));
    }
    // Takes the first listed building with the tag at or below it. The result is dereferenced as
    // it is, so the tag has to exist in the map.
    static InteractiveBuilding& BuildingWith(std::string_view tag) {
        return **std::ranges::find_if(Controller().interactiveBuildings,
                                      [&](const auto& it) { return static_cast<bool>(FindTagged(it->Object(), tag)); });
    }
    static bool SunShines() {
        return std::ranges::any_of(ActiveList<Light>::All(),
                                   [](Light* it) { return it->kind == Light::Kind::Directional; });
    }
    // Slots without a prop are passed over, so three waters and a burger read as "3" and "1", in
    // the order of uiSlots.
    static std::vector<std::string> SlotCounts() {
        std::vector<std::string> counts;
        for (const auto& slot : InventoryScreenController_UI::Instance->uiSlots) {
            if (slot->myProp) counts.push_back(slot->countText->Text());
        }
        return counts;
    }
    void PressAndWait(std::string_view widget) {
        Press(widget);
        Run(0.6f);
    }
};

TEST_F(Buildings, EveryHouseShowsItsInsideWithItsFurnitureOnceAndGivesBackTheSun) {
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        HouseData record{id, HouseCustomizationData{}};
        record.customizationData->furnitureProps = {HousePropData{"a", std::string(kSofa), 90, {1.5f, 0.2f, -2}}};
        const Ref<HouseComponents> house = Tools::SpawnHouse(id, kSite, Euler(0, 30, 0), &record);
        InteractiveBuilding& building = *house->interactiveBuilding();
        Ref<FurnitureProp> first;
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_NO_FATAL_FAILURE(GoIn(building));
            EXPECT_TRUE(building.interior->ActiveInHierarchy());
            EXPECT_FALSE(SunShines());
            EXPECT_NEAR(Feet().y, building.exitMark->Position().y, 0.1f);
            if (visit == 0) Screenshot(Format("house{}-inside", id));
            if (id > 0) {
                const auto& furniture = house->customization()->spawnedFurniture;
                ASSERT_EQ(furniture.size(), 1u);
                // The second visit compares identity with this object: a sofa spawned anew on
                // entering would have the right count and still fail.
                if (visit == 0) first = furniture[0];
                EXPECT_EQ(furniture[0], first);
                // A plain sum of the house's 30 and the record's 90 would be 120; the sofa is
                // expected half a turn on from that.
                EXPECT_NEAR(furniture[0]->Object().EulerAngles().y, 300, 0.1f);
            }
            PressAndWait("GoOut");
            EXPECT_FALSE(building.interior->ActiveSelf());
            EXPECT_TRUE(SunShines());
            if (visit == 0) Screenshot(Format("house{}-left", id));
            // Measured in the marker's own frame, so the house's yaw drops out: z above 1 puts the
            // camera out in front of the entrance.
            const SceneObject& porch = *house->houseState()->enterMarker;
            EXPECT_GT(porch.InverseTransformPoint(GameplayCamera::Instance->Position()).z, 1) << "Under the roof";
        }
        DestroyNow(&house->Object());
    }
}

TEST_F(Buildings, IndoorsTheCameraSeesTheRoomsTheirFurnitureAndThePlayerButNotTheStreet) {
    HouseData record{1, HouseCustomizationData{}};
    record.customizationData->furnitureProps = {HousePropData{"a", std::string(kSofa), 90, {1.5f, 0.2f, -2}}};
    const Ref<HouseComponents> house = Tools::SpawnHouse(1, kSite, Euler(0, 30, 0), &record);
    for (InteractiveBuilding* building :
         {&BuildingWith("MuscleTrainerEntrance"), house->interactiveBuilding().Pointer()}) {
        SCOPED_TRACE(building->Object().name);
        // Compares layers with the culling mask: it tells whether the camera would draw the
        // object's layer, not whether the object is in view.
        const auto seen = [](const Renderer& renderer) {
            return (GameplayCamera::Instance->cam()->cullingMask & MaskOf(renderer.Object().GetLayer())) != 0;
        };
        const auto inside = [&](const SceneObject& object) {
            const auto within = [&](const auto& parts) {
                return std::ranges::any_of(parts, [&](const auto& part) { return object.IsWithin(part->Object()); });
            };
            return object.IsWithin(*building->interior) || object.IsWithin(Character().Object()) ||
                   within(building->Object().template GetAllInChildren<MuscleTrainer>()) ||
                   within(house->customization()->spawnedFurniture);
        };
        ASSERT_NO_FATAL_FAILURE(GoIn(*building));
        int rooms = 0, street = 0;
        // The two conditions are separate ifs, so a renderer that met both would have to be seen
        // and unseen at once and fail one check.
        for (Renderer* renderer : ActiveList<Renderer>::All()) {
            SceneObject& object = renderer->Object();
            if (inside(object)) {
                EXPECT_TRUE(seen(*renderer)) << object.name;
                ++rooms;
            }
            if (object.Root().name == "Town" || object.IsWithin(Car().Object()) ||
                MaskOf(object.GetLayer()) & MaskOf(Layer::kTraffic, Layer::kPedestrian)) {
                EXPECT_FALSE(seen(*renderer)) << object.name;
                ++street;
            }
        }
        // With no renderers of a kind the loop would pass without comparing anything; the counts
        // rule that out.
        EXPECT_GT(rooms, 5);
        EXPECT_GT(street, 10);
        PressAndWait("GoOut");
        EXPECT_TRUE(seen(*Car().Object().GetInChildren<Renderer>()));
    }
}

/// Every place that small steps lead to from where the capsule stands; it gives up at `limit` places.
std::vector<Vec3> Reachable(CapsuleMover& capsule, size_t limit) {
    constexpr float kStep = 0.3f;
    // A breadth-first search in which the list is also the queue: i walks along it while new
    // places join the end. The limit counts places walked from, and each can add up to four, so
    // the list may end longer. A list shorter than the limit means that the search ran dry.
    std::vector<Vec3> places{capsule.Position()};
    std::set<std::array<int, 3>> seen;
    for (size_t i = 0; i < places.size() && i < limit; ++i) {
        for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
            // Each try starts from the place itself, as the one before left the capsule elsewhere.
            // The long drop after the sideways step lands a capsule that left a stair or an edge
            // on the floor below.
            capsule.Object().SetPosition(places[i]);
            capsule.Move(kDown * 0.05f);
            capsule.Move(way * kStep);
            capsule.Move(kDown * 4.f);
            const Vec3 at = capsule.Position();
            // Cells are 0.3 by 0.3 and a metre high, and a place in a known cell is dropped, or
            // the search would go round in circles. (1.0, 0.2, 0.5) gives the cell (3, 0, 2), and
            // the same spot 3 metres up gives (3, 3, 2), so storeys stay apart.
            if (seen.insert({RoundToInt(at.x / kStep), RoundToInt(at.y), RoundToInt(at.z / kStep)}).second)
                places.push_back(at);
        }
    }
    return places;
}

TEST_F(Buildings, EveryRoomCanBeWalkedToAndNoWallLetsAnybodyOut) {
    // At 0.3 a step, 8000 cells are about 720 square metres. A capsule that got out could spread
    // over the lot until it met this limit.
    constexpr size_t kMostPlaces = 8000;
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        const Ref<HouseComponents> house = Tools::SpawnHouse(id, kSite, {}, nullptr);
        ASSERT_NO_FATAL_FAILURE(GoIn(*house->interactiveBuilding()));
        EXPECT_GT(house->customization()->spawnedFurniture.size(), 8u) << "A new house comes furnished";
        const std::vector<Vec3> places = Reachable(*Character().characterController(), kMostPlaces);
        EXPECT_LT(places.size(), kMostPlaces);
        const std::shared_ptr<Model> model = Model::Require(Format("Houses/House{}", id));
        for (const Json& room : model->data.extras["rooms"]) {
            Bounds bounds;
            ReadJson(room["bounds"], bounds);
            // Rooms are in the model's space and this house is not turned, so taking kSite away is
            // enough. The lift of 0.1 keeps a place on the floor from falling just below the
            // bounds, and the 0.2 leaves out the tops of furniture: over a floor at 3, a place at
            // 3.05 counts and one at 3.5 does not.
            const auto onItsFloor = [&](Vec3 place) {
                return bounds.Contains(place - kSite + kUp * 0.1f) && place.y - kSite.y < bounds.min.y + 0.2f;
            };
            EXPECT_GT(std::ranges::count_if(places, onItsFloor), 20) << room.Dump();
        }
        DestroyNow(&house->Object());
        Frames(2);
    }
}

TEST_F(Buildings, TheWalkingCameraKeepsOutOfWallsFurnitureAndThePlayer) {
    // Judges after each single frame, so a fault that lasts one frame is not missed. Rounding
    // makes 1/60 of a second exactly one frame, where cutting off could give none. Removing the
    // axes lets go of the stick.
    const auto walk = [&](Vec2 stick, float seconds, CameraFaults& faults) {
        VirtualInput::SetAxis("CharacterX", stick.x);
        VirtualInput::SetAxis("CharacterY", stick.y);
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) Frames(1), faults.Judge();
        VirtualInput::RemoveAxis("CharacterX");
        VirtualInput::RemoveAxis("CharacterY");
    };
    // Into each corner of each room, upstairs too, and then backwards, as a player who turns towards the camera
    // and walks into the wall behind it.
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        const Ref<HouseComponents> house = Tools::SpawnHouse(id, kSite, {}, nullptr);
        ASSERT_NO_FATAL_FAILURE(GoIn(*house->interactiveBuilding()));
        CameraFaults faults;
        const std::shared_ptr<Model> model = Model::Require(Format("Houses/House{}", id));
        for (const Json& room : model->data.extras["rooms"]) {
            Bounds bounds;
            ReadJson(room["bounds"], bounds);
            // This jump to the middle of the room goes unjudged, as Judge is called inside walk
            // alone.
            StandAt(kSite + Vec3{bounds.Center().x, bounds.min.y, bounds.Center().z});
            for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                // The target stays 0.6 short of both walls: in a room 4 wide it is 1.4 from the
                // middle. Its height does not matter, as the distance is taken on the ground
                // plane.
                const Vec3 inCorner =
                    kSite + bounds.Center() + Vec3{corner.x, 0, corner.y} * (bounds.Size() / 2.f - 0.6f);
                // Furniture may block the way, so a corner is given up after 240 frames without
                // failing. The test is about the camera, not about getting there.
                for (int frame = 0; frame < 240 && Length(ProjectOnPlane(inCorner - Feet(), kUp)) > 0.3f; ++frame) {
                    const Vec3 way = Normalized(ProjectOnPlane(inCorner - Feet(), kUp));
                    const Vec3 push = Euler(0, -GameplayCamera::Instance->Object().EulerAngles().y, 0) * way * 0.6f;
                    walk({push.x, push.z}, 1 / 60.f, faults);
                }
                walk({}, 0.5f, faults);
                walk({0, -0.6f}, 1.5f, faults);
                walk({}, 0.3f, faults);
            }
        }
        Screenshot(Format("house{}-backed-into-a-corner", id));
        faults.ExpectNone();
        DestroyNow(&house->Object());
        Frames(2);
    }
}

TEST_F(Buildings, APeersRecordCannotLoadWhatIsNoPropOrIndexOutsideTheLists) {
    HouseData record{2, HouseCustomizationData{}};
    HouseCustomizationData& look = *record.customizationData;
    // 99 has to leave the stock roof in place, while 3 is a valid index and has to be applied. The
    // room's -1 and 1000 have no check of their own; the spawn just has to come through them.
    look.selectedRoofMatId = 99;
    look.selectedExteriorWallMatId = 3;
    look.houseRoomDatas = {{-1, 1000}};
    const std::string sofa(kSofa), fir(kFir);
    // Of these, f alone may survive: a and c name no prop, b is a garden prop among the furniture,
    // and d and e are the same sofa with 5 and -1 as their last value. In the garden list the sofa
    // is the wrong kind, and i survives.
    look.furnitureProps = {{"a", "Cars/Hatch"},
                           {"b", fir},
                           {"c", "../nothing"},
                           HousePropData{"d", sofa, 0, {}, 5},
                           HousePropData{"e", sofa, 0, {}, -1},
                           {"f", sofa}};
    look.gardenProps = {{"g", "Characters/Character0"}, {"h", sofa}, HousePropData{"i", fir, 90, {10, 0, 10}}};
    HouseCustomization& house = *Tools::SpawnHouse(2, kSite, {}, &record)->customization();
    house.CheckInteriorProps();
    Frames(2);
    ASSERT_EQ(house.spawnedFurniture.size(), 1u);
    EXPECT_EQ(house.spawnedFurniture[0]->propData.instanceGuid, "f");
    ASSERT_EQ(house.spawnedGardenProps.size(), 1u);
    EXPECT_NEAR(house.spawnedGardenProps[0]->Object().EulerAngles().y, 90, 0.1f);
    const auto& stock = Resources::Template("Houses/House2")->Get<HouseCustomization>()->exteriorRenderer->materials;
    EXPECT_EQ(house.exteriorRenderer->materials[house.roofMatId], stock[house.roofMatId]);
    EXPECT_EQ(house.exteriorRenderer->materials[house.exteriorWallsMatId], house.exteriorWallMaterials[3].material);
}

TEST_F(Buildings, AnotherPlayersHouseOpensOnlyWhileUnlockedAndNeverTrapsItsGuest) {
    const Ref<HouseComponents> house = Tools::SpawnHouse(1, kSite, {}, nullptr);
    house->houseState()->networked = true;
    Frames(2);
    StandAt(house->interactiveBuilding()->enterMark->Position());
    EXPECT_FALSE(CanPress("GoIn"));

    house->houseState()->ChangeLockState(false);
    Run(0.3f);
    ASSERT_TRUE(CanPress("GoIn"));
    house->houseState()->ChangeLockState(true);
    // No frame has run since the locking, and the call goes past the button, so entering has to
    // check the lock itself.
    Controller().EnterBuilding();  // The entrance is still remembered for a moment.
    EXPECT_FALSE(Controller().buildingPlayerIsIn);

    house->houseState()->ChangeLockState(false);
    ASSERT_NO_FATAL_FAILURE(GoIn(*house->interactiveBuilding()));
    // The guest is still inside when the house goes, and has to count as outdoors soon after
    // without pressing GoOut.
    DestroyNow(&house->Object());
    Run(0.5f);
    EXPECT_EQ(Controller().playerLocationState, PlayerLocationState::Outdoor);
}

TEST_F(Buildings, AHouseInTheMapLocksItselfAndLeavesItsOtherMarkersAlone) {
    const Ref<HouseComponents> house = Tools::SpawnHouse(1, kSite, {}, nullptr);
    HouseState& state = *house->houseState();
    // Switched off before the first frames, so a house that turned its markers on at its start
    // would be caught. The locking, too, is the house's own doing, as nothing here asks for it.
    state.exitMarker->SetActive(false);
    Frames(2);
    EXPECT_TRUE(state.locked);
    EXPECT_TRUE(state.interactionElementsParent->ActiveSelf());
    EXPECT_FALSE(state.exitMarker->ActiveSelf());
}

TEST_F(Buildings, TheShopSellsWhatCanBePaidAndTheRestIsKept) {
    InteractiveBuilding& shop = BuildingWith("Shop");
    ASSERT_NO_FATAL_FAILURE(GoIn(shop));
    Screenshot("shop-inside");
    ASSERT_TRUE(WalkTo(FindTagged(shop.Object(), "Shop")->Position()));
    PressAndWait("Shop");
    const InventorySettings& catalogue = InventorySettings::Shared();
    // Enough for three waters and one burger, so the first four purchases leave 0 and the doughnut
    // is refused.
    SaveManager::SetMoney(3 * catalogue.GetProp("Water")->price + catalogue.GetProp("Burger")->price);
    for (const std::string_view item : {"Water", "Burger", "Water", "Water", "Doughnut"}) {
        PressAndWait(Format("{}/Buy", item));
        PressAndWait("Yes");
    }
    EXPECT_TRUE(Shows("You do not have enough money."));
    PressAndWait("Ok");
    Screenshot("shop");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(SlotCounts(), (std::vector<std::string>{"3", "1"}));
    PressAndWait("Head/Close");

    Look().thirst = Look().hunger = 0.5f;
    PressAndWait("Bag");
    // Use needs a chosen slot. Slot0 holds the waters, so thirst has to go while hunger must not
    // drop.
    EXPECT_FALSE(CanPress("Use"));
    PressAndWait("Slot0");
    Screenshot("inventory");
    PressAndWait("Use");
    EXPECT_LT(Look().thirst, 0.001f);
    EXPECT_GE(Look().hunger, 0.5f);

    Controller().ReturnToMenu();
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Menu"; }));
    // Using a water took the first one out of the list: water, burger, water, water became burger,
    // water, water.
    EXPECT_EQ(*SaveManager::LoadCharacterData().inventoryData->entries,
              (std::vector<std::string>{"Burger", "Water", "Water"}));
}

TEST_F(Buildings, TenFullLiftsGiveTwoPercentOfFitnessAndTire) {
    InteractiveBuilding& gym = BuildingWith("MuscleTrainerEntrance");
    ASSERT_NO_FATAL_FAILURE(GoIn(gym));
    Screenshot("gym-inside");
    ASSERT_TRUE(WalkTo(FindTagged(gym.Object(), "MuscleTrainerEntrance")->Position()));
    PressAndWait("Train");
    const CharacterSport& sport = *Character().characterSport();
    for (const auto button : {"LiftLeft", "LiftLeft", "LiftRight"}) Press(button);
    EXPECT_NEAR(sport.pressingRatio, 0.17f, 0.03f);

    const MuscleTrainer& bench = *Controller().muscleTrainerImIn;
    int lifts = 0;
    // The bound of 400 ends the loop even if the player does not tire. A lift is counted once the
    // bar starts down, and the 1.6 seconds let it sink before the next press, or one descent could
    // be counted twice.
    for (int press = 0; press < 400 && !sport.tired; ++press) {
        Press(press % 2 == 0 ? "LiftLeft" : "LiftRight");
        EXPECT_LT(Distance(Character().Object().Require("LeftHand").Position(), bench.leftHandTarget->Position()),
                  0.06f);
        if (!sport.movingDown) continue;
        if (++lifts == 1) Screenshot("bench");
        Run(1.6f);
    }
    EXPECT_EQ(lifts, 10);
    // Two hundredths for ten lifts are 0.002 a lift, from 0.3 to 0.32.
    EXPECT_NEAR(Look().stamina, 0.32f, 1e-5f);
    EXPECT_TRUE(Shows("tired"));
    PressAndWait("GetUp");
    EXPECT_FALSE(bench.occupied);
    EXPECT_TRUE(WalkTo(gym.exitMark->Position()));
    EXPECT_NEAR(Character().Object().Up().y, 1, 1e-3f);
}

TEST_F(Buildings, TheBarComesDownOnTheChestAndClearOfTheFace) {
    InteractiveBuilding& gym = BuildingWith("MuscleTrainerEntrance");
    ASSERT_NO_FATAL_FAILURE(GoIn(gym));
    ASSERT_TRUE(WalkTo(FindTagged(gym.Object(), "MuscleTrainerEntrance")->Position()));
    PressAndWait("Train");
    const MuscleTrainer& bench = *Controller().muscleTrainerImIn;
    ASSERT_EQ(bench.pumpRatio, 0);
    Screenshot("bench-bar-down");
    // Along the bench, from the head toward the feet.
    const auto along = [&](const SceneObject& it) { return bench.Object().InverseTransformPoint(it.Position()).z; };
    const float head = along(*Character().charMoveController()->headBone);
    const float shoulders =
        (along(Character().Object().Require("LeftUpperArm")) + along(Character().Object().Require("RightUpperArm"))) /
        2;
    const float bar = along(*bench.barbell);
    // The last check means something just when z grows from head to feet; with the figure the
    // other way round, a bar over the face would pass it.
    ASSERT_LT(head, shoulders) << "The figure lies the other way round";
    EXPECT_GT(bar, shoulders + 0.1f) << "The bar comes down over the neck or the face";
}

TEST_F(Buildings, ABenchServesOneAndFreesItselfWhenTheyAreGone) {
    InteractiveBuilding& gym = BuildingWith("MuscleTrainerEntrance");
    ASSERT_NO_FATAL_FAILURE(GoIn(gym));
    ASSERT_TRUE(WalkTo(FindTagged(gym.Object(), "MuscleTrainerEntrance")->Position()));
    const Ref<MuscleTrainer> bench = Character().characterState()->muscleTrainerToEnter;
    const Ref<CharacterComponents> other = Tools::SpawnCharacter(Feet(), {}, {});
    other->charMoveController()->networked = true;
    bench->Occupy(other);

    // Both calls have to change nothing: the bench is taken, so the player stays on foot, and the
    // player is not its occupant, so the other keeps it.
    Controller().EnterMuscleTrainer();
    bench->DeoccupyBy(Character());
    EXPECT_EQ(Controller().playerState, PlayerState::Walking);
    EXPECT_EQ(bench->occupyingCharacter, other);

    // The occupant vanishes without a call to DeoccupyBy, so the bench has to notice by itself.
    DestroyNow(&other->Object());
    Run(0.5f);
    EXPECT_FALSE(bench->occupied);
    EXPECT_TRUE(CanPress("Train"));
}

}  // namespace
}  // namespace ct
