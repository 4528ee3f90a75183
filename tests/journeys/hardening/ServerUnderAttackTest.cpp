#include <thread>

#include "journeys/support/Guest.h"
#include "journeys/support/HostileCrowd.h"
#include "platform/net/wire/Seal.h"
#include "server/RoomServer.h"
#include "server/RoomService.h"
#include "support/MapGame.h"

// Attackers of our own, on loopback addresses of their own, against a real server, while real players play through it.
namespace ct {
namespace {

using wire::Kind;

constexpr double kAttackSeconds = 300;  // However slowly the players' part goes, the attack ends by itself.

/// A server in a process of its own, on loopback.
struct ServerProcess {
    TempFolder logs;
    Process process{"crosstown-server", {"--listen", "127.0.0.1:0"}, logs / "server.log"};
    std::string address = process.ReadLine().value().substr(std::size("Listening on"));
    Address Where() const { return Address::Parse(address).value(); }
};

/// Keeps a crowd's connections alive on a thread of its own, and runs `again` now and then, until it is stopped.
class Siege {
public:
    Siege(HostileCrowd& crowd, std::function<void()> again)
        : thread([&crowd, again = std::move(again)](const std::stop_token& stop) {
              const double end = wire::Clock() + kAttackSeconds;
              double nextTime = 0;
              while (!stop.stop_requested() && wire::Clock() < end) {
                  if (again && wire::Clock() >= nextTime) {
                      try {
                          again();
                      } catch (const std::exception&) {  // The server turned the attempt away, as it should.
                      }
                      nextTime = wire::Clock() + 1;
                  }
                  crowd.Serve(5);
              }
          }) {}

private:
    std::jthread thread;
};

const Json kNoProperties = Json::Object();

bool Answered(const HostileCrowd::Link& link) { return link.Last(Kind::Joined) || link.Last(Kind::Refused); }

/// Two players meet in a room that one of them hosts, and talk.
void MeetAndChat(Guest& host, Guest& guest) {
    host.Host();
    guest.ChooseRoom();
    guest.ReachMap();
    host.AwaitNetwork("the guest's car", [&] { return host.OtherCars() == 1; });
    guest.AwaitNetwork("the host's car", [&] { return guest.OtherCars() == 1; });
    guest.Press("Chat");
    guest.Type("Message", "Still here");
    guest.Press("Send");
    host.AwaitNetwork("the chat line", [&] { return host.Sees("Still here"); });
}

TEST(OneAddress, TakesNoMoreThanItsShareWhileRealPlayersConnectHostJoinAndPlay) {
    const MapGame save;  // The players' own, with a car.
    const ServerProcess server;
    HostileCrowd crowd(server.Where(), {"127.0.0.2"});

    // Every place of the server, asked for at once.
    const int taken = crowd.Open(RoomServer::kMostClients, 10);
    EXPECT_GT(taken, 0);
    EXPECT_LE(taken, RoomServer::kMostClientsPerHost);
    crowd.Greet();

    // A room on every connection.
    crowd.SayToAll(Kind::CreateRoom, Json::Array({2, kNoProperties, ""}));
    ASSERT_TRUE(crowd.AwaitAll(Answered, 10));
    std::vector<HostileCrowd::Link*> hosts, homeless;
    for (HostileCrowd::Link* link : crowd.LiveLinks()) (link->Last(Kind::Joined) ? hosts : homeless).push_back(link);
    EXPECT_GT(hosts.size(), 0u);
    EXPECT_LE(hosts.size(), static_cast<size_t>(RoomService::kMostRoomsPerHost));

    // The others join those rooms, and each parks the largest creation there is.
    for (HostileCrowd::Link* link : homeless) crowd.Say(*link, Kind::JoinLobby);
    ASSERT_TRUE(
        crowd.AwaitAll([](const auto& link) { return link.Last(Kind::Joined) || link.Last(Kind::LobbyJoined); }, 10));
    std::vector<std::string> rooms;
    for (const Json& listing : homeless.empty() ? Json::Array() : (*homeless[0]->Last(Kind::LobbyJoined))[0])
        rooms.push_back(listing["name"].String());
    for (size_t i = 0; i < homeless.size() && i < rooms.size(); ++i)
        crowd.Say(*homeless[i], Kind::JoinRoom, Json::Array({rooms[i], ""}));
    ASSERT_TRUE(
        crowd.AwaitAll([](const auto& link) { return link.Last(Kind::Joined) || link.Last(Kind::Refused); }, 10));
    constexpr size_t kCreation = wire::kLargestSpawnData - 1024;
    for (HostileCrowd::Link* link : crowd.LiveLinks()) {
        if (const wire::Message* joined = link->Last(Kind::Joined))
            crowd.Say(*link, Kind::Instantiate,
                      Json::Array({(*joined)[0], "Cars/Hatch", kNoProperties, kNoProperties,
                                   Json::Array({std::string(kCreation, 'x')})}));
    }
    crowd.AwaitAll([](const auto&) { return false; }, 3);  // Long enough for each to arrive, or to be refused.
    // Each room has two: whoever hears a creation heard the one that the server keeps for the room.
    const auto kept = std::ranges::count_if(crowd.links, [](const auto& link) { return link.Last(Kind::Instantiate); });
    EXPECT_GT(kept, 0);
    EXPECT_LE(static_cast<size_t>(kept) * kCreation, RoomService::kMostParkedPerHost);

    // Whatever place the server gives up, the address asks for again, while two real players come.
    int reopened = 0;
    const Siege siege(crowd, [&] {
        constexpr int kMostTries = 20, kAtOnce = 40;
        if (reopened++ < kMostTries) crowd.Open(kAtOnce, 0.5), crowd.Greet();
    });
    Guest budi("Budi", server.address), citra("Citra", server.address);
    MeetAndChat(budi, citra);
}

TEST(ManyAddresses, GuessAtARoomsPasswordOnlyAFewTimesASecondInAll) {
    constexpr int kAddresses = 1100;
    constexpr double kGuessingSeconds = 5;
    constexpr int kMostGuesses = 200'000;
    const MapGame save;
    const ServerProcess server;
    Guest budi("Budi", server.address), citra("Citra", server.address);
    budi.Host("open-sesame");

    std::vector<std::string> addresses;
    for (int i = 0; i < kAddresses; ++i) addresses.push_back(Format("127.0.{}.{}", 1 + i / 250, 1 + i % 250));
    HostileCrowd crowd(server.Where(), addresses);
    EXPECT_EQ(crowd.Open(kAddresses, 20), kAddresses);
    crowd.Greet();
    crowd.SayToAll(Kind::JoinLobby);
    ASSERT_TRUE(crowd.AwaitAll([](const auto& link) { return link.Last(Kind::LobbyJoined); }, 10));
    const Json& listings = (*crowd.links[0].Last(Kind::LobbyJoined))[0];
    ASSERT_EQ(listings.Size(), 1u);
    const std::string room = listings[0]["name"].String();

    // Each address guesses again as soon as it has its answer.
    int guesses = 0, checked = 0, answers = 0;
    const auto guess = [&](HostileCrowd::Link& link) {
        const std::string sealed = wire::SealPassword(Format("guess{}", ++guesses), link.serverKey, link.salt);
        crowd.Say(link, Kind::JoinRoom, Json::Array({room, sealed}));
    };
    for (HostileCrowd::Link* link : crowd.LiveLinks()) guess(*link);
    const double start = wire::Clock();
    std::vector<size_t> read(crowd.links.size());
    while (wire::Clock() < start + kGuessingSeconds && guesses < kMostGuesses) {
        crowd.Serve(1);
        for (size_t i = 0; i < crowd.links.size(); ++i) {
            HostileCrowd::Link& link = crowd.links[i];
            for (; read[i] < link.heard.size(); ++read[i]) {
                if (link.heard[read[i]].kind != Kind::Refused) continue;
                ++answers;
                checked += static_cast<RoomRefusal>(link.heard[read[i]][0].Int()) == RoomRefusal::WrongPassword;
                guess(link);
            }
        }
    }
    const double seconds = wire::Clock() - start;
    RecordProperty("guesses_answered", answers);
    RecordProperty("guesses_checked", checked);
    EXPECT_GT(answers, 10 * kAddresses) << "the addresses guessed as fast as they were answered";
    EXPECT_LE(checked, RoomService::kRoomGuessBurst + (seconds + 1) * RoomService::kRoomGuessesPerSecond);
    EXPECT_EQ(crowd.Live(), kAddresses) << "guessing breaks no rule of the protocol";

    // Once the guessing stops, who knows the password gets in.
    crowd.links.clear();
    std::this_thread::sleep_for(std::chrono::duration<double>(1 / RoomService::kRoomGuessesPerSecond));
    citra.ChooseRoom();
    citra.Type("Answer", "open-sesame");
    citra.PressKey("Return");
    citra.ReachMap();
    budi.AwaitNetwork("Citra's car", [&] { return budi.OtherCars() == 1; });
}

}  // namespace
}  // namespace ct
