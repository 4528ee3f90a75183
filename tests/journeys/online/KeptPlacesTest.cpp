/*
 * Drops a player's connection and checks how the server takes it back. A return within the time to
 * live gives the same number, the host role and the existing object; a later one makes the player
 * a newcomer. The bot keeps the room alive meanwhile and reports what the others are told, so each
 * step is checked from both sides.
 */
#include <thread>

#include "game/tools/TestScripts.h"
#include "journeys/support/Process.h"
#include "platform/net/Rooms.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "support/Bot.h"
#include "support/TestGame.h"

// The network test scene plays in this process, through a real server, beside a bot who stays in its room.
namespace ct {
namespace {

using wire::Kind;

bool InRoom() { return Rooms::CurrentState() == Rooms::State::InRoom; }

TEST(KeptPlaces, ADroppedPlayerTakesItsPlaceBackInTimeAndAfterItComesAsANewcomer) {
    constexpr int kTtlMilliseconds = 3000;
    const TempFolder logs;
    Process server("crosstown-server", {"--listen", "127.0.0.1:0"}, logs / "server.log");
    // The size of the literal counts its closing zero, 13 for 12 letters, so the space before the
    // address is cut off as well.
    const std::string address = server.ReadLine().value().substr(std::size("Listening on"));
    TestGame game;
    Services::Settings().server = address;
    Scenes::Load("NetworkTest");
    // A single frame creates the object but does not start it, which leaves room to set the time
    // to live before it connects.
    game.Frames(1);  // Made, and not yet started.
    NetworkTest& test = *World::FindFirst<NetworkTest>();
    test.playerTTL = kTtlMilliseconds;
    ASSERT_TRUE(game.RunUntil(InRoom));
    EXPECT_TRUE(game.Logged("No random room"));
    Bot bot(address, "Bot", Format("1.{}", Scenes::CurrentIndex()));
    bot.JoinAnyRoom();
    // Remembered to tell a return to the old place from a new entry.
    const int number = Rooms::LocalPlayer()->number;

    Rooms::Disconnect();  // Gone without leaving the room.
    game.Frames(2);
    EXPECT_EQ(bot.Await(Kind::PlayerLeft)[0].Int(), number);
    EXPECT_EQ(bot.Await(Kind::HostChanged)[0].Int(), bot.number);
    // Emptied so that a spawn would show: it must stay null after a rejoin and be filled again
    // after a late return.
    test.spawnData = Json();
    test.ConnectNow();
    ASSERT_TRUE(game.RunUntil(InRoom));
    EXPECT_TRUE(Rooms::Rejoined());
    EXPECT_EQ(Rooms::LocalPlayer()->number, number) << "the same place";
    EXPECT_EQ(Rooms::Players().size(), 2u);
    EXPECT_TRUE(test.spawnData.IsNull()) << "its object is there already";
    EXPECT_TRUE(game.Logged("in the same place"));
    EXPECT_EQ(bot.Await(Kind::PlayerEntered)[0].Int(), number);
    // The bot was host during the gap, and the role goes back along with the place.
    EXPECT_EQ(bot.Await(Kind::HostChanged)[0].Int(), number);
    EXPECT_TRUE(Rooms::IsHost());

    Rooms::Disconnect();
    game.Frames(2);
    EXPECT_EQ(bot.Await(Kind::PlayerLeft)[0].Int(), number);
    // Waits 4 seconds for a place kept 3.
    std::this_thread::sleep_for(std::chrono::milliseconds(kTtlMilliseconds + 1000));  // The server's time is real.
    test.ConnectNow();
    ASSERT_TRUE(game.RunUntil(InRoom));
    EXPECT_FALSE(Rooms::Rejoined());
    EXPECT_GT(Rooms::LocalPlayer()->number, bot.number) << "a newcomer's number";
    EXPECT_FALSE(test.spawnData.IsNull());
    EXPECT_EQ(bot.Await(Kind::PlayerEntered)[0].Int(), Rooms::LocalPlayer()->number);
    EXPECT_FALSE(Rooms::IsHost());
}

}  // namespace
}  // namespace ct
