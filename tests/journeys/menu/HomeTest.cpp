#include "journeys/menu/Owner.h"

namespace ct {
namespace {

using Home = Owner;

TEST_F(Home, BackLeadsUpOneLevelAndEscapeAsksToExitEverywhere) {
    struct Trip {
        std::vector<const char*> presses;
        std::vector<const char*> landmarks;  ///< After each press of Back, but the last.
    };
    const Trip trips[] = {{{"Sections/Cars", "Tabs/Dealer"}, {}},
                          {{"Sections/Tuning"}, {}},
                          {{"Sections/Tuning", "Tabs/Stickers"}, {}},
                          {{"Sections/Character"}, {}},
                          {{"Sections/House"}, {}},
                          {{"FreeCash"}, {}},
                          {{"HomeScreen/Play", "Singleplayer"}, {"Singleplayer"}},
                          {{"HomeScreen/Play", "Groups/Parking"}, {"Singleplayer"}},
                          {{"HomeScreen/Play", "Modes/Multiplayer"}, {"Singleplayer"}}};
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.presses.back());
        for (const char* button : trip.presses) player.Press(button);
        player.PressKey("Escape");
        player.Press("MessageBox/Box/Choice/No");
        for (const char* landmark : trip.landmarks) {
            player.Press("TopBar/Back");
            player.WaitUntil(landmark, [&] { return player.CanPress(landmark); });
        }
        player.Press("TopBar/Back");
        player.WaitUntil("the home screen", [&] { return player.CanPress("Sections/Cars"); });
        EXPECT_FALSE(player.Find("TopBar/Back"));
    }
    player.PressKey("Escape");
    Confirm();
    if (!player.HasQuit()) player.Wait(0.1f);
    EXPECT_TRUE(player.HasQuit());
}

TEST_F(Home, TheServicesMendTheCarAndFeedTheDriverForAWatchedAd) {
    Json car = Car(), driver = Json::Parse(Saved(player, "CharacterData").String()).value();
    const auto set = [](Json& record, const char* part, const char* field, float value) {
        Json changed = record[part];
        changed.Set(field, value);
        record.Set(part, changed);
    };
    set(car, "stateData", "fuel", 0.2f);
    set(car, "bodyData", "dirtiness", 0.8f);
    set(car, "damageData", "frontDamage", 0.6f);
    set(driver, "customizationData", "hunger", 0.7f);
    set(driver, "customizationData", "thirst", 0.9f);
    const Json wornOut = Json::Object({{car["guid"].String(), car.Dump()}, {"CharacterData", driver.Dump()}});
    const std::vector services{"Services/Refuel", "Services/Wash", "Services/Repair", "Services/Eat", "Services/Drink"};
    const auto watch = [&](const char* button) {
        player.Press(button);
        WatchAd(player);
        Acknowledge(player);
    };
    const auto needed = [&] { return std::ranges::count_if(services, [&](auto it) { return !!player.Find(it); }); };

    RestartWith(player, wornOut);
    player.Shot("home-worn-out");
    player.Press(services[0]);
    player.Press("CloseAd");
    for (long left = std::ssize(services); const char* service : services) {
        EXPECT_EQ(needed(), left--);
        watch(service);
        EXPECT_FALSE(player.Find(service));
    }
    RestartWith(player, Json::Object());
    EXPECT_EQ(needed(), 0);

    RestartWith(player, wornOut);
    watch("RecoverAll");
    RestartWith(player, Json::Object());
    EXPECT_EQ(needed(), 0);
    EXPECT_EQ(Spent(), 0);
}

TEST_F(Home, TheLimitedOfferOutlastsADriveOnlyUntilItHasPaid) {
    const auto driveAndReturn = [&] {
        for (const char* button : {"HomeScreen/Play", "Modes/Singleplayer", "Harbourside"}) player.Press(button);
        player.WaitForScene("Harbourside");
        player.Wait(2);
        for (const char* button : {"Pause", "Menu"}) player.Press(button);
        player.Wait(0.5f);
        if (player.CanPress("Yes")) player.Press("Yes");
        ReachMenu(player);
    };
    driveAndReturn();
    player.Press("LimitedOffer");
    WatchAd(player);
    Acknowledge(player);
    driveAndReturn();
    EXPECT_FALSE(player.Find("LimitedOffer"));
}

TEST_F(Home, RateAndCommunityGiveTheAddressWhereNoBrowserTakesIt) {
    for (const int language : {0, 1}) {
        if (language == 1) RestartWith(player, Json::Object({{"LanguageId", 1}}));
        for (const auto& [button, address] : {std::pair{"Profile/Rate", "https://example.org/crosstown"},
                                              {"Profile/Community", "https://example.org/crosstown/community"}}) {
            player.Press(button);
            player.WaitForText(address, 2);
            player.Shot(Format("no-browser-{}-{}", language, std::string_view(button).substr(8)));
            Acknowledge(player);
        }
    }
}

TEST_F(Home, ASwipeOrbitsWithinLimitsAndTakesTheCameraOffAFocusedPart) {
    const auto camera = [&](const char* field) { return player.Get(Format("MenuCamera.{}", field)); };
    const float yaw = camera("x").Float();
    player.Drag({640, 300}, {840, 600});
    EXPECT_NEAR(camera("x").Float(), yaw + 50, 6);
    EXPECT_EQ(camera("y").Float(), 0);

    player.Press("Sections/Tuning");
    player.Press("Tabs/Wheels");
    player.Wait(2);
    player.Press("Categories/Size");
    const Vec2 slider = player.Find("Width")->rect.Center();
    player.Drag(slider, slider + Vec2{-400, 0});  // A finger that came down on a widget never turns the view.
    EXPECT_TRUE(camera("focused").Bool());
    player.Drag({500, 300}, {520, 300});
    EXPECT_FALSE(camera("focused").Bool());
}

TEST(MenuVisits, BringTheChangelogOnceTheReviewQuestionOnceAndTheTracksInTurn) {
    Player player;
    for (int visit = 1; visit <= 7; ++visit) {
        SCOPED_TRACE(visit);
        if (visit > 1) player.Restart();
        if (visit == 1) ReachMenu(player);
        player.WaitForScene("Menu");
        player.Wait(0.5f);
        EXPECT_EQ(player.Find("Changelog/Box/Close").has_value(), visit == 2);
        EXPECT_EQ(player.Sees("Are you enjoying"), visit == 6);
        EXPECT_EQ(Saved(player, "LastUsedTrackId").Int(), visit % 2);
    }
    RestartWith(player, Json::Object({{"LastUsedTrackId", -5}}));
    EXPECT_EQ(Saved(player, "LastUsedTrackId").Int(), 1);
}

}  // namespace
}  // namespace ct
