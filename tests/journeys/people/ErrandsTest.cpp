/*
 * Plays errands on foot by operating a Player from outside with button presses, a finger on the
 * stick and keys, then checks its saved values, live state and on-screen text. The Errands fixture
 * buys a car and enters Harbourside, so each test begins standing in the city. Longer trips are
 * chains of WalkTo, which steers by asking for the position again at each step. GoToTown restarts
 * the player, so a test that calls it again sees only what was saved.
 */
#include "journeys/support/Launch.h"
#include "platform/core/ModelData.h"

namespace ct {
namespace {

// Places in Harbourside, as x and z.
constexpr float kHomeStreetX = -400;
// Shares its x with the home street, so the last leg of WalkToTheCrossing runs straight along that
// street.
constexpr Vec2 kHomeCrossing{kHomeStreetX, -60};
constexpr Vec2 kVenueDoor{0, -7.3f};  // From a venue's middle; the first shop and the gym face south.

/// The middle of the first of the map's "shops" or "gyms".
Vec2 Venue(std::string_view list) {
    // Entries 0 and 2 of "at" are x and z; the height between them is skipped.
    const Json at = ReadModel(ProgramFolder() / "../assets/Models/Maps/Harbourside.glb").value().extras[list][0]["at"];
    return {at[0].Float(), at[2].Float()};
}

/// A player with a car, who stands at home in the city and goes everywhere on foot.
class Errands : public testing::Test {
protected:
    // TutorialDone takes effect through the restart, which is why the menu has to be reached a
    // second time before the car is bought.
    Errands() {
        ReachMenu(player);
        RestartWith(player, Json::Object({{"TutorialDone", 1}}));
        ReachMenu(player);
        for (const char* button : {"Sections/Cars", "Tabs/Dealer", "Buy", "Yes"}) player.Press(button);
        GoToTown();
    }

    void GoToTown() {
        player.Restart();
        ReachMenu(player);
        for (const char* button : {"HomeScreen/Play", "Modes/Singleplayer", "Harbourside"}) player.Press(button);
        player.WaitForScene("Harbourside");
        player.Wait(2);
    }
    void ReturnToMenu() {
        for (const char* button : {"Pause", "Menu"}) player.Press(button);
        player.Wait(0.5f);
        // The question does not have to appear, so it is answered only if half a second has
        // brought it up.
        if (player.CanPress("Yes")) player.Press("Yes");
        ReachMenu(player);
    }

    // Seen from above: the y of the result holds the world's z.
    Vec2 Place() {
        const Json place = player.Get("CharacterState.worldPosition");
        return {place["x"].Float(), place["z"].Float()};
    }
    Json Look() { return player.Get("CharacterCustomization.data"); }

    /// With a finger on the stick: running while the place is far, and taking the hint about breath when it comes.
    void WalkTo(Vec2 place) {
        constexpr Vec2 kThumb{300, 300};
        constexpr float kNearMetres = 0.4f;
        player.Send(Format("down 0 {} {}", kThumb.x, kThumb.y));
        for (int step = 0, sidestepUntil = 0; Distance(Place(), place) > kNearMetres; ++step) {
            const Vec2 from = Place(), way = place - from;
            // A far step waits 0.25 s, so 4000 of them give up after about 1000 s of walking.
            if (step == 4000) throw std::runtime_error(Format("Stuck at {}, {}", Place().x, Place().y));
            const float cameraYaw = player.Get("GameplayCamera.worldYaw").Float();
            // Taking off the camera's yaw turns a world direction into a stick direction. A place
            // straight ahead of the camera comes out as +z and moves the finger from y 300 to 390,
            // or only to 355 within the last 3 m.
            const Vec3 push = Euler(0, (step < sidestepUntil ? 100 : 0) - cameraYaw, 0) *
                              Normalized(Vec3{way.x, 0, way.y}) * (Length(way) > 3 ? 90.f : 55.f);
            player.Send(Format("move 0 {} {}", kThumb.x + push.x, kThumb.y + push.z));
            player.Wait(Length(way) > 3 ? 0.25f : 0.1f);
            const bool blockedByTraffic = Length(way) > 3 && Distance(Place(), from) < 0.03f;
            // Blocked at step 10 sets 15, so steps 11 to 14 push 100 degrees to the side, about a
            // second in all. Being blocked again extends it.
            if (blockedByTraffic) sidestepUntil = step + 5;
            if (!player.Sees("Out of breath")) continue;
            ++breathHints;
            // The finger leaves the stick while the hint is answered, and has to go down afresh
            // before the next move.
            player.Send("up 0");
            Acknowledge(player);
            player.Wait(0.5f);
            player.Send(Format("down 0 {} {}", kThumb.x, kThumb.y));
        }
        player.Send("up 0");
        player.Wait(0.3f);
    }
    void WalkToTheCrossing() {
        WalkTo({kHomeStreetX, Place().y});
        WalkTo(kHomeCrossing);
    }
    void GoInto(Vec2 venue) {
        // Both points share the venue's x, so the last stretch leads straight north to a door that
        // faces south, clear of the building's corners.
        WalkTo(venue + Vec2{0, -20});
        WalkTo(venue + kVenueDoor);
        player.Press("GoIn");
        player.Wait(1);
    }

    Player player;
    int breathHints = 0;
};

TEST_F(Errands, ShoppingFillsTheBagAndWhatIsNotDrunkLastsOverARestart) {
    WalkToTheCrossing();
    const Vec2 shop = Venue("shops");
    GoInto(shop);
    WalkTo(shop + Vec2{0, 2});
    player.Press("Shop");
    const int money = Saved(player, "Money").Int();
    for (const char* item : {"Water", "Water", "Water", "Burger"}) {
        player.Press(Format("{}/Buy", item));
        player.Press("Yes");
    }
    player.Wait(0.5f);
    EXPECT_EQ(Saved(player, "Money").Int(), money - 3 * 40 - 120);
    EXPECT_EQ(player.TextOf("Slot0/Count"), "3");
    EXPECT_EQ(player.TextOf("Slot1/Count"), "1");
    player.Press("Head/Close");

    // Without some thirst to begin with, the check after the drink would prove nothing.
    EXPECT_GT(Look()["thirst"].Float(), 0.01f);
    for (const char* button : {"Bag", "Slot0", "Use"}) player.Press(button);
    EXPECT_LT(Look()["thirst"].Float(), 0.001f);

    ReturnToMenu();
    GoToTown();
    player.Press("Bag");
    player.Wait(0.3f);
    // Three bottles bought less the one drunk, read after the restart.
    EXPECT_EQ(player.TextOf("Slot0/Count"), "2");
    EXPECT_EQ(player.TextOf("Slot1/Count"), "1");
}

TEST_F(Errands, ARunAcrossTownTakesTheBreathAndTheGymGivesFitness) {
    WalkToTheCrossing();
    WalkTo({180, -60});
    WalkTo({180, 60});
    const Vec2 gym = Venue("gyms");
    GoInto(gym);
    // Counted over every walk since the fixture began: the hint came, and did not come back.
    EXPECT_EQ(breathHints, 1);

    WalkTo(gym + Vec2{2, 0});
    player.Press("Train");
    EXPECT_FLOAT_EQ(Look()["stamina"].Float(), 0.3f);
    player.Wait(0.5f);
    const Vec2 left = player.Find("LiftLeft")->rect.Center(), right = player.Find("LiftRight")->rect.Center();
    for (int round = 0; round < 600 && !player.Sees("tired"); ++round) {
        player.Tap(left);
        player.Tap(right);
    }
    // The loop also ends after 600 pairs of taps, so this tells being tired from running out of
    // tries.
    EXPECT_TRUE(player.Sees("tired"));
    EXPECT_NEAR(Look()["stamina"].Float(), 0.32f, 1e-5f);
    player.Press("GetUp");
    WalkTo(gym + Vec2{0, -4.5f});
    player.Press("GoOut");
}

TEST_F(Errands, KeysWalkAndJumpAndADragTurnsTheCamera) {
    const Vec2 start = Place();
    player.PressKey("W", 0.6f);
    EXPECT_GT(Distance(Place(), start), 1.5f);

    const auto height = [&] { return player.Get("CharacterState.worldPosition")["y"].Float(); };
    const float ground = height();
    player.PressKey("Space");
    // Short enough to catch the jump in the air; the longer wait below lets it land.
    player.Wait(0.4f);
    EXPECT_GT(height(), ground + 0.4f);
    player.Wait(1);
    EXPECT_NEAR(height(), ground, 0.02f);

    const float yaw = player.Get("GameplayCamera.worldYaw").Float();
    player.Drag({700, 450}, {950, 450});
    player.Wait(0.3f);
    // DeltaAngle copes with the wrap: from 350 to 30 degrees counts as 40, not -320.
    EXPECT_GT(DeltaAngle(yaw, player.Get("GameplayCamera.worldYaw").Float()), 30);
}

}  // namespace
}  // namespace ct
