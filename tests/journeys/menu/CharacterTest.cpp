#include "journeys/menu/Owner.h"

namespace ct {
namespace {

class Dressing : public Owner {
protected:
    Dressing() { player.Press("Sections/Character"); }

    Json Record() { return Json::Parse(Saved(player, "CharacterData").String()).value(); }
};

TEST_F(Dressing, EachCategoryIsPreviewedForNothingAndBoughtOnce) {
    const Json before = Record();
    const std::tuple<const char*, const char*, int> categories[] = {
        {"Hair", "hairId", 300}, {"Top", "topId", 600}, {"Bottom", "bottomId", 500}, {"Body", "characterId", 5000}};
    for (const auto& [category, field, price] : categories) {
        SCOPED_TRACE(category);
        const bool body = std::string_view(category) == "Body";
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the analyser loses a captured structured binding.
        const auto worn = [&](const Json& it) { return (it.Has(field) ? it : it["customizationData"])[field].Int(); };
        for (int visit = 0; visit < 2; ++visit) {
            player.Press(Format("Categories/{}", category));
            EXPECT_EQ(player.TextOf("Browser/Name"), Format("{} of 5", worn(before) + 1));
            // One is a body, and the rest are worn.
            EXPECT_EQ(player.TextOf("Installed/Label"), body ? "Chosen" : "Wearing");
            player.Press("Previous");
        }
        EXPECT_EQ(worn(Record()), worn(before));
        EXPECT_EQ(player.Find("WatchAd").has_value(), price != 5000);
        player.Press("Buy");
        player.Press("Next");
        EXPECT_EQ(player.TextOf("Install/Label"), body ? "Choose" : "Wear");
        for (const char* button : {"Install", "Previous", "Install"}) player.Press(button);
        EXPECT_EQ(Spent(), price);
        EXPECT_EQ(worn(Record()), (worn(before) + 4) % 5);
    }
    player.Press("Previous");
    player.Press("TopBar/Back");
    EXPECT_EQ(player.Get("CharacterInfo.characterId").Int(), 4);
}

TEST_F(Dressing, AHairColourIsKeptOnlyOnceItIsPaidFor) {
    const auto color = [&] { return Record()["customizationData"]["hairColor"].Dump(); };
    const std::string natural = color();
    RestartWith(player, Json::Object({{"Money", 299}}));
    player.Press("Sections/Character");
    player.Press("Categories/Hair");
    PickColor("Hue", 0.6f);
    player.Press("Buy");
    Acknowledge(player);
    player.Press("WatchAd");
    player.Press("CloseAd");
    player.Press("Next");
    player.Press("Previous");
    EXPECT_TRUE(player.CanPress("Buy"));
    EXPECT_EQ(color(), natural);

    player.Press("WatchAd");
    WatchAd(player);
    EXPECT_TRUE(player.Find("Installed/Label"));
    EXPECT_NE(color(), natural);
    EXPECT_EQ(Saved(player, "Money").Int(), 299);
}

}  // namespace
}  // namespace ct
