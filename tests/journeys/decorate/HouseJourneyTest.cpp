/*
 * Plays the house menu from purchase to furnishing through its buttons, then restarts the game and
 * compares the loaded house with what was chosen. The money spent is checked against the menu's
 * own prices, so the test holds when those change.
 */
#include "journeys/support/Launch.h"

namespace ct {
namespace {

TEST(HouseJourney, AHouseIsBoughtDecoratedAndFurnishedAndIsTheSameAfterARestart) {
    constexpr int kMoney = 200'000;
    Player player;
    ReachMenu(player);
    RestartWith(player, Json::Object({{"Money", kMoney}, {"TutorialDone", 1}}));
    ReachMenu(player);
    // Waits a second after switching, so that the new tab's widgets are there to be pressed.
    const auto page = [&](const char* name) { player.Press(Format("Tabs/{}", name)), player.Wait(1); };
    const auto price = [&](const char* field) { return player.Get(Format("HouseMenuController.{}", field)).Int(); };
    player.Press("House");
    player.Wait(1);
    player.Shot("house-list");
    EXPECT_FALSE(player.CanPress("Tabs/Exterior")) << "The first house cannot be changed";
    // Read before the first purchase, as the sum below covers the house as well.
    const int before = Saved(player, "Money").Int();
    player.Press("House3/Buttons/Buy");

    page("Exterior");
    player.Press("Material2/Buttons/Buy");
    player.Press("Roof");
    player.Press("Material4/Buttons/Buy");
    player.Shot("house-exterior");
    page("Interior");
    player.Press("Room 3");
    player.Press("Material1/Buttons/Buy");
    player.Press("Floor");
    player.Press("Material3/Buttons/Buy");
    // Neither of these two presses costs anything: the total below counts just two interior
    // purchases, the wall and the floor. The second puts the bought floor back, so 3 is what must
    // be saved.
    player.Press("Material0/Buttons/Install");
    player.Press("Material3/Buttons/Install");
    player.Shot("house-interior");

    page("Furniture");
    player.Press("Content/Armchair");
    player.Wait(0.3f);
    // The handle is looked up where it is drawn, after the prop has had time to appear.
    const Vec2 handle = player.Find("PropControls/Move").value().rect.Center();
    player.Drag(handle, handle + Vec2{230, 0});
    player.Wait(0.3f);
    player.Shot("house-furniture");
    player.Press("PropControls/Apply");
    // The roof costs as much as an outer wall, and the floor as much as an inner one.
    EXPECT_EQ(before - Saved(player, "Money").Int(),
              player.Get("HouseMenuController.houseInfos")[3]["housePrice"].Int() + 2 * price("exteriorWallPrice") +
                  2 * price("interiorWallPrice") + price("furniturePropPrice"));

    player.Restart();
    ReachMenu(player);
    player.Press("House");
    player.Wait(1);
    const Json house = player.Get("HouseCustomization.data");
    EXPECT_EQ(house["selectedExteriorWallMatId"].Int(), 2);
    EXPECT_EQ(house["selectedRoofMatId"].Int(), 4);
    // "Room 3" is at index 2, as the list counts from zero.
    EXPECT_EQ(house["houseRoomDatas"][2]["selectedWallMatId"].Int(), 1);
    EXPECT_EQ(house["houseRoomDatas"][2]["selectedFloorMatId"].Int(), 3);
    // Another room keeps its floor, so the change did not spread through the house.
    EXPECT_EQ(house["houseRoomDatas"][0]["selectedFloorMatId"].Int(), 0);
    const Json& furniture = house["furnitureProps"];
    ASSERT_GT(furniture.Size(), 1u) << "The house came furnished";
    // The new prop comes last, after those that the house already had.
    EXPECT_EQ(furniture[furniture.Size() - 1]["path"].String(), "Props/Furniture/Armchair");
}

}  // namespace
}  // namespace ct
