/*
 * Works the house editor as a player would, by pressing named widgets and dragging on the screen,
 * then checks the money, the saved house and the props in the scene. Open writes the saves before
 * it opens the menu on the House section. A test then turns to a page, picks a prop, drags it and
 * uses its controls, which Place does in one go. Places in the house's space become screen points
 * through the menu's camera, so they depend on the current view.
 */
#include "game/character/HouseComponents.h"
#include "game/character/HouseCustomization.h"
#include "game/character/InteractiveBuilding.h"
#include "game/menu/HouseMenuController.h"
#include "game/menu/MenuCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "support/MapGame.h"

namespace ct {
namespace {

constexpr int kCottage = 1, kVilla = 3;
constexpr float kFirstFloorY = 0.2f, kSecondFloorY = 3.3f;

/// The editor, open on a house that the player owns. Places are given in the house's own space.
class HouseEditor : public testing::Test {
protected:
    void Open(int house, float plotYaw = 0) {
        SaveManager::SaveHousesData({house, {kCottage, kVilla}});
        // Unless a test has saved it, emptied of the furniture that it came with, so that what a test places is all
        // there is.
        if (!SaveManager::LoadHouseData(house)) {
            HouseCustomizationData emptied =
                Resources::Template(Format("Houses/House{}", house))->Get<HouseCustomization>()->data;
            emptied.furnitureProps.clear();
            SaveManager::SaveHouseData(HouseData{house, emptied}, house);
        }
        OpenMenu(game);
        // A yaw other than 0 makes a mix-up of house space and world space show.
        Editor().houseSpawnPos->SetEulerAngles({0, plotYaw, 0});
        game.Press("Sections/House");
        game.Run(0.5f);
    }
    void Page(const char* name) { game.Press(Format("Tabs/{}", name)), game.Run(1); }

    static HouseMenuController& Editor() { return *HouseMenuController::Instance; }
    // Reads the save anew instead of the editor's state. A house without a save or customization
    // data reads as an empty one.
    static HouseCustomizationData Saved() {
        return SaveManager::LoadHouseData(Editor().housesData.selectedHouseId)
            .value_or(HouseData{})
            .customizationData.value_or(HouseCustomizationData{});
    }
    static Vec2 Pixel(Vec3 place) {
        return MenuCamera::Instance->cam()->WorldToScreen(Editor().spawnedHouse->Object().TransformPoint(place));
    }

    void Pick(const char* prop) { game.Press(Format("Content/{}", prop)), game.Run(0.3f); }
    // The drag grips housePropControlRect at its local origin, so a prop must be in hand first, by
    // Pick or by a tap on it.
    void DragTo(Vec3 place) {
        game.Drag(Editor().housePropControlRect->LocalToScreen({}), Pixel(place)), game.Run(0.3f);
    }
    void Control(const char* name) { game.Press(Format("PropControls/{}", name)), game.Run(0.3f); }
    void Place(const char* prop, Vec3 place) { Pick(prop), DragTo(place), Control("Apply"); }
    static Color ShadowColor() {
        return Editor().furniture.prop.As<FurnitureProp>()->shadowRenderer->properties.GetColor("_Color");
    }

    MapGame game;
};

TEST_F(HouseEditor, OverAWallTheShadowIsRedAndApplyIsOff) {
    Open(kVilla);
    Page("Furniture");
    Pick("BedDouble");
    DragTo({-2, kFirstFloorY, 0});
    game.Screenshot("house-over-a-wall");
    EXPECT_EQ(ShadowColor(), Color(1, 0, 0));
    EXPECT_FALSE(MapGame::CanPress("PropControls/Apply"));
    EXPECT_FALSE(MapGame::CanPress("Content/Armchair"));

    DragTo({-5, kFirstFloorY, 0});
    EXPECT_EQ(ShadowColor(), Color(0, 1, 0));
    // Duplicate applies and pays for the first bed, then takes up a copy in the same place. The
    // copy is not paid for yet, so one price is gone, and deleting it leaves one bed in the save.
    Control("Duplicate");
    EXPECT_EQ(MapGame::Money(), MapGame::kMoney - Editor().furniturePropPrice);
    EXPECT_EQ(ShadowColor(), Color(1, 0, 0)) << "The copy still overlaps the first bed";
    Control("Delete");
    EXPECT_EQ(Saved().furnitureProps.size(), 1u);
}

TEST_F(HouseEditor, InTheMapEverythingStandsWhereItWasPut) {
    Open(kVilla, 90);
    Page("Furniture");
    Pick("Armchair");
    Control("Rotate"), Control("Rotate"), Control("Rotate");
    DragTo({-3.2f, kFirstFloorY, -2});
    Control("Apply");
    // The chair is saved at -180 and expected at 180 in the map. Both are the same turn, which is
    // why the check there compares rotations by the angle between them.
    EXPECT_NEAR(Saved().furnitureProps.at(0)->angle, -180, 0.01f);
    game.Press("Floors/Up"), game.Run(1);
    Place("BedSingle", {3.4f, kSecondFloorY, -2});
    game.Screenshot("house-second-floor");

    Page("Garden");
    Place("FencePicket", {-10, 0, 3});
    Pick("FencePicket");
    // Neither drag ends exactly 2 m from the first fence: the second stops 0.1 m aside and 0.05 m
    // too far. Snapping must bring the fence to z = 5, in line with the first.
    DragTo({-10, 0, 5.1f});
    DragTo({-10.1f, 0, 5.05f});
    game.Screenshot("house-garden");
    Control("Apply");
    const std::vector<Shareable<HousePropData>> fences = Saved().gardenProps;
    ASSERT_EQ(fences.size(), 2u);
    EXPECT_NEAR(fences[0]->angle, 270, 0.01f);
    EXPECT_LT(Distance(fences[1]->localPos, fences[0]->localPos + Vec3{0, 0, 2}), 0.01f) << "It snapped";
    EXPECT_TRUE(game.Shows("2 / 50"));

    game.StartFreePlay();
    const HouseComponents& house = *PlayerSpawner::Instance->playerHouse;
    game.PutCharacter(house.interactiveBuilding()->enterMark->Position());
    MapGame::Controller().EnterBuilding();
    game.Run(1);
    game.Screenshot("house-entered");
    // Compares in the house's own space, since the house may stand and face differently in the map
    // than on the editor's plot.
    const auto expectAt = [&](const HouseProp& prop, Vec3 place, float yaw) {
        EXPECT_TRUE(prop.Object().ActiveInHierarchy());
        EXPECT_LT(Distance(house.Object().InverseTransformPoint(prop.Position()), place), 0.05f);
        EXPECT_LT(Angle(prop.Rotation(), house.Rotation() * Euler(0, yaw, 0)), 0.5f);
    };
    expectAt(*house.customization()->spawnedFurniture.at(0), {-3.2f, kFirstFloorY, -2}, 180);
    expectAt(*house.customization()->spawnedFurniture.at(1), {3.4f, kSecondFloorY, -2}, 270);
    expectAt(*house.customization()->spawnedGardenProps.at(1), {-10, 0, 5}, 270);
}

TEST_F(HouseEditor, APropThatIsTakenUpCostsNothingAndIsPutBackUnlessDeleted) {
    const Vec3 place{-3, kFirstFloorY, 0}, elsewhere{3, kFirstFloorY, -2};
    Open(kCottage);
    Page("Furniture");
    Place("Armchair", place);
    const Ref<FurnitureProp> chair = Editor().spawnedHouse->Object().GetInChildren<FurnitureProp>();
    const auto takeUpAndMove = [&] {
        game.Tap(Pixel(place)), game.Run(0.2f);
        ASSERT_TRUE(Editor().furniture.editing);
        DragTo(elsewhere);
    };
    takeUpAndMove();
    // The chair is still in hand when the page changes. It must be put back by then, or the save
    // below would hold the place it was dragged to.
    Page("Exterior");
    game.Press("Material1/Buttons/Buy");  // This saves the house.
    EXPECT_LT(Distance(Saved().furnitureProps.at(0)->localPos, place), 0.05f);
    // Subtracting the positions is enough here, because this plot is not turned.
    EXPECT_LT(Distance(chair->Position() - Editor().spawnedHouse->Position(), place), 0.05f);

    Page("Furniture");
    SaveManager::SetMoney(0);
    Editor().furnitureProps.clear();  // As if this kind of chair were sold no more.
    takeUpAndMove();
    // With no money and no such chair on sale, Duplicate still applies the moved chair, which is
    // already owned, but has no copy to offer. The editor is left with nothing in hand.
    Control("Duplicate");
    EXPECT_FALSE(Editor().furniture.IsActive());
    EXPECT_EQ(Saved().furnitureProps.at(0)->path, "Props/Furniture/Armchair");

    game.Tap(Pixel(elsewhere)), game.Run(0.2f);
    Control("Delete");
    // A Ref to a destroyed object tests as false, so the chair is gone from the scene as well as
    // from the save.
    EXPECT_FALSE(chair);
    EXPECT_TRUE(Saved().furnitureProps.empty());
}

TEST_F(HouseEditor, MoneyAndTheGardensLimitDecideWhatCanBeApplied) {
    HouseCustomizationData nearlyFull;
    // One prop below the limit of 50 leaves room for a single one. The firs share a spot far from
    // where the barbecue goes, so they do not block it.
    nearlyFull.gardenProps.resize(HouseMenuController::gardenPropsCountLimit - 1,
                                  HousePropData{"fir", "Props/Garden/Fir", 0, {-12, 0, -14}});
    SaveManager::SaveHouseData({kCottage, nearlyFull}, kCottage);
    Open(kCottage);
    Page("Garden");
    const int price = Editor().gardenPropPrice;
    // Apply needs the price of one prop, Duplicate that of two, as the copy has to be affordable
    // too.
    for (const auto& [money, apply, duplicate] :
         {std::tuple{price - 1, false, false}, {price, true, false}, {2 * price, true, true}}) {
        SaveManager::SetMoney(money);
        Pick("Barbecue");
        DragTo({-9, 0, 0});
        EXPECT_EQ(MapGame::CanPress("PropControls/Apply"), apply) << money;
        EXPECT_EQ(MapGame::CanPress("PropControls/Duplicate"), duplicate) << money;
        // The first two rounds discard the prop, so that the next can pick anew. The last applies
        // it as the 50th and keeps a copy in hand.
        Control(duplicate ? "Duplicate" : "Delete");
    }
    // The copy goes to a free spot and the money left would pay for it, so the full garden alone
    // can keep Apply off.
    DragTo({-9, 0, 4});
    EXPECT_TRUE(game.Shows("50 / 50"));
    EXPECT_FALSE(MapGame::CanPress("PropControls/Apply"));
}

TEST_F(HouseEditor, ANewGardenPropAppearsOnOpenLawn) {
    Open(kVilla);
    Page("Garden");
    Pick("Barbecue");
    game.Screenshot("house-new-garden-prop");
    // No drag came before this, so the editor itself must have found a spot without an overlap.
    EXPECT_TRUE(MapGame::CanPress("PropControls/Apply"));
}

TEST_F(HouseEditor, TheLastRoomOfALargeHouseIsNotLookedForInASmallOne) {
    Open(kVilla);
    Page("Interior");
    game.Press("Room 7"), game.Run(0.5f);
    Page("Houses");
    game.Press("House1/Buttons/Install");
    Page("Interior");
    // Room 7 of the villa has no counterpart in the cottage, which does not even show a Room 4.
    // The selection must therefore fall back to the first room.
    EXPECT_EQ(Editor().selectedRoomId, 0);
    EXPECT_FALSE(game.Shows("Room 4"));
}

}  // namespace
}  // namespace ct
