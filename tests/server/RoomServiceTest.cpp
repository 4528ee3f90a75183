/*
 * Runs a RoomService in memory, with numbered peers in place of network connections. Tests hand it
 * encoded messages, and its callbacks sort the decoded answers into one inbox per peer and note
 * who is dropped. Answers are there as soon as a call returns, so no test waits. Time moves only
 * through Advance, which takes the time itself in seconds and not a step. Most helpers rely on a
 * peer having arrived first, because its welcome holds what a password is sealed with.
 */
#include "server/RoomService.h"

#include <gmock/gmock.h>

namespace ct {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using wire::Kind;
using wire::Message;

class RoomServiceTest : public testing::Test {
protected:
    void Say(int peer, Kind kind, std::initializer_list<Json> arguments = {}) {
        service.Receive(peer, Message{kind, Json::Array(arguments)}.Encode());
    }

    /// Each peer is a machine of its own, unless `host` says otherwise.
    void Arrive(int peer, const char* region = "eu", uint32_t host = 0) {
        service.Connect(peer, host ? host : peer);
        Say(peer, Kind::Hello, {"app", "1.0", region, "player" + std::to_string(peer)});
        // Taken before JoinLobby adds its own answer. Arriving again replaces the welcome, so
        // later passwords are sealed for the new connection.
        welcomes[peer] = inboxes[peer].back();
        Say(peer, Kind::JoinLobby);
    }

    std::string Sealed(int peer, std::string_view password) {
        return wire::SealPassword(password, welcomes[peer][0].String(), welcomes[peer][1].String());
    }
    // The extra bytes pad the spawn data, to make a creation as large as a test needs.
    void Spawn(int peer, int view, size_t bytes = 0) {
        Say(peer, Kind::Instantiate,
            {view, "Cars/Hatch", Json::Object(), Json::Object(), Json::Array({std::string(bytes, 'x')})});
    }

    /// Peer 1 hosts, and the others up to `players` join; each has the number of its peer and has spawned.
    void OpenRoom(int players, int places = 10, std::string_view password = "") {
        Arrive(1);
        Say(1, Kind::CreateRoom, {places, Json::Object({{"roomName", "Cruise"}}), Sealed(1, password)});
        // The watcher arrives after the room is made, so its first lobby list already holds the
        // room and the name it is joined by. It stays outside the room until a test lets it join.
        Arrive(kWatcher);
        roomName = inboxes[kWatcher].back()[0][0]["name"].String();
        for (int peer = 2; peer <= players; ++peer)
            Arrive(peer), Say(peer, Kind::JoinRoom, {roomName, Sealed(peer, password)});
        // Spawning waits until all have joined. Clearing the inboxes afterwards lets a test start
        // with nothing heard.
        for (int peer = 1; peer <= players; ++peer) Spawn(peer, peer);
        inboxes.clear();
    }

    std::vector<Kind> Heard(int peer) {
        std::vector<Kind> kinds;
        // Empties the inbox, so each call tells only what came since the last one. Anything a test
        // wants from the messages themselves must be read before.
        for (const Message& message : std::exchange(inboxes[peer], {})) kinds.push_back(message.kind);
        return kinds;
    }

    /// Nothing when the peer got in.
    std::optional<RoomRefusal> TryToJoin(int peer, const std::string& sealed) {
        // Cleared so that the first message is the answer to this attempt. The inbox is left
        // filled, and after a success tests read the Joined message from its start.
        inboxes[peer].clear();
        Say(peer, Kind::JoinRoom, {roomName, sealed});
        const Message& answer = inboxes[peer].at(0);
        return answer.kind == Kind::Joined ? std::nullopt : std::optional(static_cast<RoomRefusal>(answer[0].Int()));
    }

    static constexpr int kWatcher = 99;
    // The service's callbacks write to these members, so they are declared before it and outlive
    // it.
    std::map<int, std::vector<Message>> inboxes;
    std::map<int, Message> welcomes;
    std::set<int> dropped;
    // Gathers the bytes sent to all peers as well as the log lines, so one search shows whether a
    // secret got out by either way.
    std::string everythingSaid, roomName;
    RoomService service{
        {.send = [this](int peer, std::string_view bytes,
                        bool) { everythingSaid += bytes, inboxes[peer].push_back(Message::Decode(bytes).value()); },
         .drop = [this](int peer) { dropped.insert(peer); },
         .log = [this](const std::string& line) { everythingSaid += line; }}};
};

TEST_F(RoomServiceTest, ALateJoinerGetsTheStateAndALeaverGoesInOrder) {
    OpenRoom(2, 3);
    Say(2, Kind::PlayerProperties, {2, Json::Object({{"HoodOpen", true}})});
    EXPECT_THAT(Heard(2), ElementsAre(Kind::PlayerProperties)) << "the writer hears its own change";
    ASSERT_EQ(TryToJoin(kWatcher, ""), std::nullopt);
    // The fourth value of Joined lists the players; the second of them is peer 2, whose properties
    // come third in its entry.
    EXPECT_TRUE(inboxes[kWatcher][0][3][1][2]["HoodOpen"].Bool());
    // One Instantiate for each of the two cars spawned before the watcher came.
    EXPECT_THAT(Heard(kWatcher), ElementsAre(Kind::Joined, Kind::Instantiate, Kind::Instantiate));
    Arrive(4);
    // Peers 1 and 2 and the watcher fill the 3 places.
    EXPECT_EQ(TryToJoin(4, ""), RoomRefusal::Full);

    service.Disconnect(1);
    // Peer 2 is the new host. This is read before Heard empties the inbox.
    EXPECT_EQ(inboxes[kWatcher].back()[0].Int(), 2);
    EXPECT_THAT(Heard(kWatcher), ElementsAre(Kind::Destroy, Kind::PlayerLeft, Kind::HostChanged));
    Say(2, Kind::LeaveRoom), Say(kWatcher, Kind::LeaveRoom);
    // Peer 4 was refused but is still in the lobby, so the next list tells it that the emptied
    // room is gone.
    service.Advance(1);
    EXPECT_TRUE(inboxes[4].back()[0][0]["removed"].Bool());
    EXPECT_EQ(TryToJoin(4, ""), RoomRefusal::Gone);
}

TEST_F(RoomServiceTest, EachRegionHasItsOwnLobby) {
    OpenRoom(1);
    Arrive(2, "us");
    EXPECT_EQ(inboxes[2].back()[0].Size(), 0u);
    // Knowing the name does not help: to another region the room does not exist.
    EXPECT_EQ(TryToJoin(2, ""), RoomRefusal::Gone);
}

TEST_F(RoomServiceTest, ThePasswordIsCheckedLimitedAndNeverToldOrReplayed) {
    OpenRoom(2, 10, "open-sesame");
    // The seal is made with peer 2's welcome, so the right password is still wrong on the
    // watcher's connection.
    EXPECT_EQ(TryToJoin(kWatcher, Sealed(2, "open-sesame")), RoomRefusal::WrongPassword)
        << "overheard on another connection";
    for (const char* guess : {"OPEN-SESAME", "", "*", "open"})
        EXPECT_EQ(TryToJoin(kWatcher, Sealed(kWatcher, guess)), RoomRefusal::WrongPassword);
    // After five wrong tries the watcher connects anew from the same host. Its fresh welcome does
    // not clear the count, so even the right password must wait.
    Arrive(kWatcher);
    EXPECT_EQ(TryToJoin(kWatcher, Sealed(kWatcher, "open-sesame")), RoomRefusal::TooManyGuesses);
    service.Advance(30);
    EXPECT_EQ(TryToJoin(kWatcher, Sealed(kWatcher, "open-sesame")), std::nullopt);
    EXPECT_EQ(inboxes[kWatcher][0][2]["password"].String(), wire::kPasswordMarker);
    EXPECT_EQ(everythingSaid.find("sesame"), std::string::npos);
}

TEST_F(RoomServiceTest, OnlyThoseWithTheRightAreHeard) {
    const auto key = [](const char* name) { return Json::Object({{name, 1}}); };
    // A case at the origin stands for one that was picked up, which is why x = 0 is open to
    // anybody.
    const auto moneyCase = [](float x) {
        return Json::Array({Json::Object({{"moneyCase", Json::Object({{"x", x}, {"y", 0}, {"z", 0}})}})});
    };
    // Sender, message, and whether peer 3 hears it. Peer 1 is the host. The rows run in order in
    // one room, so the case is placed before it is picked up. A call aimed at peer 1 is valid but
    // still not heard by peer 3.
    const std::tuple<int, Message, bool> cases[] = {
        {2, {Kind::RoomProperties, moneyCase(40)}, false},  // Only the host places a case,
        {1, {Kind::RoomProperties, moneyCase(40)}, true},
        {2, {Kind::RoomProperties, moneyCase(0)}, true},  // and anybody may pick it up.
        {1, {Kind::RoomProperties, Json::Array({key("rushHourState")})}, true},
        {2, {Kind::RoomProperties, Json::Array({key("rushHourState")})}, false},
        {1, {Kind::RoomProperties, Json::Array({key("sceneName")})}, false},
        {1, {Kind::PlayerProperties, Json::Array({2, key("rushHourPoints")})}, true},
        {1, {Kind::PlayerProperties, Json::Array({2, key("HoodOpen")})}, false},
        {2, {Kind::PlayerProperties, Json::Array({1, key("rushHourPoints")})}, false},
        {2, {Kind::Call, Json::Array({2, 3, "Hi", Json::Array()})}, true},
        {2, {Kind::Call, Json::Array({2, 1, "Hi", Json::Array()})}, false},
        {2, {Kind::Call, Json::Array({1, wire::kEverybody, "Hi", Json::Array()})}, false},
        {2, {Kind::Snapshot, Json::Array({2, 0.5, "text"})}, true},
        {2, {Kind::Snapshot, Json::Array({1, 0.5, "text"})}, false}};
    OpenRoom(3);
    for (const auto& [sender, message, heard] : cases) {
        service.Receive(sender, message.Encode());
        // Heard empties the inbox, so each row is judged by its own message alone.
        EXPECT_EQ(Heard(3).size(), heard ? 1u : 0u) << sender << " said " << message.arguments.Dump();
    }
    // Overstepping a right only silences the message; it does not cost the connection.
    EXPECT_THAT(dropped, IsEmpty());
}

TEST_F(RoomServiceTest, ABadMessageCostsOnlyItsSenderTheConnection) {
    OpenRoom(8);
    service.Receive(2, "\x15not json");
    // Joined is a kind that the service sends, so a client may not say it.
    Say(3, Kind::Joined, {1});
    // View 4 already exists from OpenRoom.
    Spawn(4, 4);
    // The text alone has the largest allowed size, so the whole message exceeds it.
    Say(5, Kind::Call, {5, 0, "Chat", Json::Array({std::string(wire::kLargestMessage, 'x')})});
    Say(6, Kind::RoomProperties, {"no table"});
    // No time passes between these, so they all count against the same moment.
    for (int i = 0; i < 3000; ++i) Say(7, Kind::Snapshot, {7, i, ""});
    // Never says Hello, and is dropped for it by the time the clock reaches 11.
    service.Connect(20, 20);
    service.Advance(11);
    // The set is sorted by peer number, so this does not show the order of the drops.
    EXPECT_THAT(dropped, ElementsAre(2, 3, 4, 5, 6, 7, 20));
    // Throws away what peer 1 heard so far, so that only the snapshot of the well-behaved peer 8
    // is left to check.
    Heard(1);
    Say(8, Kind::Snapshot, {8, 1, ""});
    EXPECT_THAT(Heard(1), ElementsAre(Kind::Snapshot));
}

TEST_F(RoomServiceTest, GuessesFromAnyNumberOfMachinesShareOneSmallAllowance) {
    constexpr int kFirstGuesser = 1000, kGuessers = 1100, kSeconds = 10;
    OpenRoom(1, 10, "open-sesame");
    // Each guesser has a host number of its own, so a limit per machine alone would let 1100
    // guesses through every second.
    for (int peer = kFirstGuesser; peer < kFirstGuesser + kGuessers; ++peer) Arrive(peer);
    int tried = 0;
    for (int second = 0; second < kSeconds; ++second) {
        service.Advance(second);
        for (int peer = kFirstGuesser; peer < kFirstGuesser + kGuessers; ++peer)
            tried += TryToJoin(peer, Sealed(peer, "guess" + std::to_string(second))) == RoomRefusal::WrongPassword;
    }
    // Only guesses that were really checked are counted. The room starts with a full burst and
    // gains its rate for each second, whoever asks.
    EXPECT_LE(tried, RoomService::kRoomGuessBurst + kSeconds * RoomService::kRoomGuessesPerSecond);
    EXPECT_EQ(TryToJoin(2000, Sealed(2000, "open-sesame")), RoomRefusal::TooManyGuesses) << "even a right one waits";
    // Long enough for the whole burst to come back with nobody guessing. Peer 2000 is one of the
    // guessers, so its own wrong tries do not shut it out for good.
    service.Advance(kSeconds + RoomService::kRoomGuessBurst / RoomService::kRoomGuessesPerSecond);
    EXPECT_EQ(TryToJoin(2000, Sealed(2000, "open-sesame")), std::nullopt);
}

TEST_F(RoomServiceTest, OneMachineHasOnlyItsShareOfRoomsAndOfWhatIsKeptForLaterJoiners) {
    constexpr uint32_t kCrowd = 7, kOther = 8;
    constexpr int kRooms = RoomService::kMostRoomsPerHost, kLate = 60;
    // An equal share of what one machine may have kept, less 1024 bytes for the rest of each
    // message. One such creation per room fits; one more goes over.
    constexpr size_t kCreation = RoomService::kMostParkedPerHost / kRooms - 1024;
    const auto host = [&](int peer, int places) {
        Say(peer, Kind::CreateRoom, {places, Json::Object(), ""});
        return inboxes[peer].back().kind == Kind::Joined;
    };
    for (int peer = 1; peer <= kRooms + 1; ++peer) {
        Arrive(peer, "eu", kCrowd);
        EXPECT_EQ(host(peer, 2), peer <= kRooms) << peer;
    }
    // This room alone has the most places, which is how its name is found in the list below.
    Arrive(kWatcher, "eu", kOther);
    EXPECT_TRUE(host(kWatcher, wire::kMostPlayers)) << "another machine still hosts";
    Say(1, Kind::LeaveRoom);
    EXPECT_TRUE(host(kRooms + 1, 2)) << "a room that ended is free again";

    // After peer 1 left, these peers host one room each, and together they bring their machine
    // close to its limit.
    for (int peer = 2; peer <= kRooms + 1; ++peer) Spawn(peer, 1, kCreation);
    EXPECT_THAT(dropped, IsEmpty());
    Arrive(kLate, "eu", kCrowd);
    for (const Json& listing : inboxes[kLate].back()[0]) {
        if (listing["maxPlayers"].Int() == wire::kMostPlayers) roomName = listing["name"].String();
    }
    ASSERT_EQ(TryToJoin(kLate, ""), std::nullopt);
    // The room belongs to the other machine, but the creation counts against the sender's own,
    // which is nearly full.
    Spawn(kLate, 2, kCreation);
    EXPECT_THAT(dropped, ElementsAre(kLate)) << "its machine keeps enough";
    // The same size in the same room is fine from a machine that has nothing kept yet.
    Spawn(kWatcher, 1, kCreation);
    EXPECT_THAT(dropped, ElementsAre(kLate));
}

TEST_F(RoomServiceTest, ADroppedPlayersPlaceIsKeptForItsTimeAndOnlyItsKeyTakesItBack) {
    constexpr int kTtlMilliseconds = 3000, kNewcomer = 5;
    Arrive(1);
    // The fourth value is how long a dropped player's place is kept, in milliseconds; the answer
    // tells it in seconds.
    Say(1, Kind::CreateRoom, {3, Json::Object(), "", kTtlMilliseconds});
    // A copy, because the inboxes are cleared before the key is used.
    const Json place = inboxes[1].back()[4];
    ASSERT_EQ(place["keptSeconds"].Double(), 3.0);
    Arrive(kWatcher);
    roomName = inboxes[kWatcher].back()[0][0]["name"].String();
    ASSERT_EQ(TryToJoin(kWatcher, ""), std::nullopt);
    EXPECT_NE(inboxes[kWatcher][0][4]["key"], place["key"]);
    Spawn(1, 1);
    Say(1, Kind::PlayerProperties, {1, Json::Object({{"HoodOpen", true}})});
    inboxes.clear();

    service.Disconnect(1);
    EXPECT_THAT(Heard(kWatcher), ElementsAre(Kind::Destroy, Kind::PlayerLeft, Kind::HostChanged));
    service.Advance(1);
    EXPECT_EQ(inboxes[kWatcher].size(), 0u) << "in the room, it hears no list";
    Arrive(2), Arrive(kNewcomer);
    // Counts the watcher and the kept place. Peer 2 then takes the third and last one.
    EXPECT_EQ(inboxes[2].back()[0][0]["playerCount"].Int(), 2) << "the place is still taken";
    EXPECT_EQ(TryToJoin(2, Sealed(2, "")), std::nullopt);
    EXPECT_EQ(TryToJoin(kNewcomer, ""), RoomRefusal::Full);
    Say(kNewcomer, Kind::JoinRoom, {roomName, "", "not the key"});
    EXPECT_EQ(inboxes[kNewcomer].back().kind, Kind::Refused);
    inboxes.clear();

    // Another connection from another host number: the key alone gives the place back.
    Arrive(11);
    inboxes[11].clear();
    Say(11, Kind::JoinRoom, {roomName, "", place["key"]});
    // Refers into the inbox, so it is read before Heard empties that.
    const Message& back = inboxes[11].at(0);
    ASSERT_EQ(back.kind, Kind::Joined);
    EXPECT_EQ(back[0].Int(), 1) << "the same number";
    EXPECT_TRUE(back[4]["rejoined"].Bool());
    EXPECT_TRUE(back[3][0][2]["HoodOpen"].Bool());
    EXPECT_THAT(Heard(11), ElementsAre(Kind::Joined, Kind::Instantiate, Kind::HostChanged)) << "its own object again";
    EXPECT_THAT(Heard(kWatcher),
                ElementsAre(Kind::PlayerEntered, Kind::PlayerProperties, Kind::Instantiate, Kind::HostChanged));

    service.Disconnect(11);
    // The player left again at time 1, so its 3 seconds end at 4; this is 4.5.
    service.Advance(1 + kTtlMilliseconds / 1000.0 + 0.5);
    Arrive(12);
    Say(12, Kind::JoinRoom, {roomName, "", place["key"]});
    EXPECT_EQ(inboxes[12].back().kind, Kind::Refused) << "too late";
    // Peer 12 got its welcome first and the lobby list second. The list counts only peer 2 and the
    // watcher.
    EXPECT_EQ(inboxes[12].at(1)[0][0]["playerCount"].Int(), 2);
    EXPECT_EQ(TryToJoin(kNewcomer, ""), std::nullopt) << "its place is free";
    // Numbers 1 to 3 were given out before, and the freed 1 is not used again.
    EXPECT_EQ(inboxes[kNewcomer][0][0].Int(), 4);

    service.Receive(kNewcomer, "\x15not json");  // A broken rule forfeits the place at once.
    service.Disconnect(2), service.Disconnect(kWatcher);
    EXPECT_EQ(TryToJoin(12, ""), std::nullopt) << "two places are kept, and the forfeited one is free";
    // Peer 12 leaves its place kept as well, so all three are taken though nobody is connected.
    service.Disconnect(12);
    Arrive(13);
    EXPECT_EQ(TryToJoin(13, ""), RoomRefusal::Full);
    service.Advance(10);
    EXPECT_EQ(TryToJoin(13, ""), RoomRefusal::Gone) << "a room of kept places ends with them";
}

}  // namespace
}  // namespace ct
