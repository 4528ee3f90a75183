#include <set>

#include "journeys/menu/Owner.h"

namespace ct {
namespace {

using Dealer = Owner;

TEST_F(Dealer, EveryPurchaseAddsACarOfItsOwnAndSelectsIt) {
    for (int i = 0; i < 3; ++i) BuyCar(1);
    EXPECT_EQ(Spent(), 3 * 21000);
    const Json guids = Json::Parse(Saved(player, "CarGuids").String()).value();
    std::set<std::string> distinct;
    for (const Json& guid : guids["list"]) distinct.insert(guid.String());
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(Car()["prefabName"].String(), "Cars/Saloon");

    player.Press("Sections/Cars");
    player.Press("Next");  // Round to the first.
    player.Press("Select");
    EXPECT_EQ(Car()["prefabName"].String(), "Cars/Hatch");
}

TEST_F(Dealer, ACarNeedsItsExperienceAndItsPrice) {
    for (const auto& [xp, offered] : {std::pair{59, false}, {60, true}}) {
        RestartWith(player, Json::Object({{"XP", xp}, {"Money", 25999}}));
        player.Press("Sections/Cars");
        player.Press("Tabs/Dealer");
        player.Press("Next");
        player.Press("Next");
        EXPECT_EQ(player.CanPress("Buy"), offered);
        EXPECT_EQ(player.Find("Locked/Xp").has_value(), !offered);
    }
    for (int i = 0; i < 3; ++i) player.Press("Previous");  // Round to the dearest.
    EXPECT_EQ(player.TextOf("Locked/Xp"), "1400 XP");
    for (int i = 0; i < 3; ++i) player.Press("Next");
    player.Press("Buy");
    Confirm();
    Acknowledge(player);
    EXPECT_EQ(Saved(player, "Money").Int(), 25999);
    EXPECT_EQ(Car()["prefabName"].String(), "Cars/Hatch");
}

TEST_F(Dealer, ASalePaysThreeQuartersOfTheCarAndItsBoughtParts) {
    player.Press("Sections/Tuning");
    player.Press("Upgrade");  // Levels add nothing to the price.
    for (const char* category : {"Engine", "Brakes", "Tires"}) {
        player.Press(Format("Categories/{}", category));
        player.Press("Next");
        player.Press("Buy");
        player.Press("Previous");
        player.Press("Install");  // Nor does a stock part that is put back.
    }
    constexpr int kParts = 11000 + 1500 + 3500;
    EXPECT_EQ(Spent(), 800 + kParts);
    player.Press("Back");

    player.Press("Sections/Cars");
    EXPECT_FALSE(player.Find("Browser/Next"));  // One car: nothing to turn to.
    player.Press("Sell");
    Confirm();
    EXPECT_EQ(-Spent(), (14000 + kParts) * 3 / 4);
    EXPECT_TRUE(player.Find("NoCars/Text"));
    EXPECT_FALSE(player.Find("Browser/Previous"));
    player.Press("Back");
    for (const char* section : {"Sections/Tuning", "Sections/Character", "HomeScreen/Play"}) {
        player.Press(section);
        player.WaitForText("You need a car first");
        Acknowledge(player);
    }
}

}  // namespace
}  // namespace ct
