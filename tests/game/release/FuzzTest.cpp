/*
 * Feeds damaged texts to the code that takes data from outside: the room server, the snapshot
 * reader, a player's game in a room and the saved records. Each test hands Fuzzer well-formed
 * samples and a callback; the samples run first as they are, then randomly damaged copies. The
 * callback asserts what must hold for any input, and an exception from it on a damaged text is a
 * failure too. The two multiplayer runs with a server also check at the end that they got deep
 * enough to mean something.
 */
#include "game/character/CharacterData.h"
#include "game/character/CharacterDataHolder.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseData.h"
#include "game/character/HouseDataHolder.h"
#include "game/foundation/PlayerPrefsData.h"
#include "game/multiplayer/PlayerWebData.h"
#include "game/release/Fuzzer.h"
#include "server/RoomService.h"
#include "support/RoomGame.h"

namespace ct {
namespace {

using wire::Kind;

// One text for each of the states 0, 1 and 2, which differ in their fields, so that damage starts
// from every one of these layouts.
constexpr const char* kSnapshots[] = {"0|1.5%2%-3|0%0%0%1|0%0%27.7|81.2|-4|3|1|0|0.8|0.46|0|-12|5|0|-1|0;1;-1;2|",
                                      "1|10%0%5|0%0%0%1|11%0%6|90.5|0.2|-0.1|0.55", "2|0%0%0|0%0%0%1|1%2%3|0.5|"};

std::string Encoded(Kind kind, std::initializer_list<Json> arguments = {}) {
    return wire::Message{kind, Json::Array(arguments)}.Encode();
}

/// What the server told its clients that a hostile one would reuse: room names, and the keys to kept places.
struct Overheard {
    void Note(const wire::Message& message) {
        if (message.kind == Kind::Joined) {
            const Json& place = message[4];
            Remember(names, place["name"].String());
            // The key is optional in the message, and is stored with its room's name because Fill
            // has to hand out the two together.
            if (place["key"].IsString()) Remember(places, std::pair(place["name"].String(), place["key"].String()));
            rejoins += place["rejoined"].Bool();
        } else if (message.kind == Kind::LobbyJoined || message.kind == Kind::RoomList) {
            for (const Json& listing : message[0]) Remember(names, listing["name"].String());
        }
    }

    /// Puts a room that the server gave out, and the key to a place in it, in the place of the markers.
    std::string Fill(std::string bytes, Random& random) const {
        const auto put = [&](std::string_view marker, const std::string& heard) {
            // Only the first occurrence is replaced, and a marker that the damage has broken is
            // simply sent as it stands.
            if (const size_t at = bytes.find(marker); at != std::string::npos) bytes.replace(at, marker.size(), heard);
        };
        // Room and key come from the same remembered pair, as a key picked apart from its room
        // would hardly ever fit. Until a key has been heard, the room marker still gets a known
        // name and the key marker stays in the text.
        if (bytes.find("@key") != std::string::npos && !places.empty()) {
            const auto& [name, key] = random.Pick(places);
            put("@room", name), put("@key", key);
        } else if (!names.empty()) {
            put("@room", random.Pick(names));
        }
        return bytes;
    }

    int rejoins = 0;  ///< Players who came back to a kept place.

private:
    static constexpr size_t kMostRemembered = 16;

    template <class T>
    static void Remember(std::vector<T>& heard, const T& value) {
        if (std::ranges::count(heard, value)) return;
        // The oldest entry makes way, so the 17th distinct value pushes out the first. This keeps
        // the lists short and leans towards rooms that are more likely to be open still.
        if (heard.size() == kMostRemembered) heard.erase(heard.begin());
        heard.push_back(value);
    }

    std::vector<std::string> names;
    std::vector<std::pair<std::string, std::string>> places;
};

TEST(Fuzz, TheServerAnswersAnythingWithWellFormedMessages) {
    constexpr int kPeers = 6;
    constexpr float kDropChance = 0.02f;  // A connection that ends without leaving, whose place a room may keep.
    std::set<int> connected;
    Overheard overheard;
    RoomService service({.send =
                             [&](int, std::string_view bytes, bool) {
                                 const std::optional<wire::Message> message = wire::Message::Decode(bytes);
                                 // A failed assertion leaves this callback at once, so Note is not
                                 // reached with an empty message.
                                 ASSERT_TRUE(message);
                                 overheard.Note(*message);
                             },
                         .drop = [&](int peer) { connected.erase(peer); },
                         .log = [](const std::string&) {}});
    const std::string hello = Encoded(Kind::Hello, {"app", "1.0", "eu", "Ana"});
    const Json table = Json::Object({{"roomName", "R1"}, {"moneyCase", 1}, {"rushHourPoints", 2}});
    // A room is made with the properties that its listing shows, and no others.
    const Json listed = Json::Object({{"roomName", "R1"}, {"sceneName", "Harbourside"}, {"onlineGameMode", 1}});
    Fuzzer fuzzer;
    double time = 0;
    fuzzer.Run(
        {hello, Encoded(Kind::SetNickname, {"Budi1"}), Encoded(Kind::JoinLobby),
         Encoded(Kind::CreateRoom, {10, listed, ""}), Encoded(Kind::CreateRoom, {3, listed, "", 20000}),
         Encoded(Kind::JoinRoom, {"1", "00"}), Encoded(Kind::JoinRoom, {"@room", ""}),
         Encoded(Kind::JoinRoom, {"@room", "", "@key"}), Encoded(Kind::JoinRandomRoom), Encoded(Kind::LeaveRoom),
         Encoded(Kind::Ping, {1.5}), Encoded(Kind::RoomProperties, {table}),
         Encoded(Kind::PlayerProperties, {1, table}),
         Encoded(Kind::Instantiate, {1, "Cars/Hatch", table, table, Json::Array({1})}),
         Encoded(Kind::Call, {1, 2, "Call", Json::Array({1})}), Encoded(Kind::Snapshot, {1, 2.5, kSnapshots[0]})},
        20'000, [&](const std::string& bytes) {
            const int peer = fuzzer.random.Range(0, kPeers);
            if (connected.contains(peer) && fuzzer.random.Chance(kDropChance)) {
                service.Disconnect(peer);
                // With the peer forgotten, the next condition holds and it connects again in the
                // same round, while a room may still be keeping its place.
                connected.erase(peer);
            }
            // True only for a peer that was not connected. It is greeted with undamaged messages
            // first, so that the damaged one meets a server that already knows the peer, about
            // half the time after a request to join a room.
            if (connected.insert(peer).second) {
                service.Connect(peer, peer);
                service.Receive(peer, hello);
                service.Receive(peer, Encoded(Kind::JoinLobby));
                if (fuzzer.random.Chance(0.5f)) service.Receive(peer, Encoded(Kind::JoinRandomRoom));
            }
            service.Receive(peer, overheard.Fill(bytes, fuzzer.random));
            // Each text moves the clock by 0.05, so 20,000 rounds cover about 1000 in all and time
            // limits in the service get their chance to run out.
            service.Advance(time += 0.05);
        });
    // If no player ever came back, the run would say nothing about how kept places are handled.
    EXPECT_GT(overheard.rejoins, 0) << "the damage reaches kept places";
}

TEST(Fuzz, ASnapshotThatIsTakenCanBeSentOn) {
    Fuzzer().Run({std::begin(kSnapshots), std::end(kSnapshots)}, 20'000, [](const std::string& text) {
        PlayerWebData data;
        // Refusing is always fine. A text that is accepted must be written out in a form that a
        // fresh object accepts, or one player could hold a state that the others refuse.
        EXPECT_TRUE(!data.Fill(text) || PlayerWebData().Fill(data.Serialize()));
    });
}

TEST(Fuzz, APlayerSurvivesWhateverAnotherSays) {
    constexpr int kBet = 1000;
    RoomGame game;
    game.Host();
    game.StartDriving();
    Bot bot(game.ServerAddress());
    bot.JoinAnyRoom();
    bot.Spawn(game.StockSpawnData(0));
    // The player agrees to race the other, so that what the other says of the race is judged too.
    bot.Call("GetRaceInvitation", {kBet});
    // The invitation has to reach the game before there is a question to answer with "Yes".
    game.Hear(bot);
    game.Press("Yes");
    std::vector<std::string> samples(std::begin(kSnapshots), std::end(kSnapshots));
    // The shape of a sample decides how it is sent: an array is a call with its arguments, an
    // object holds player properties, and the snapshots above are not JSON at all.
    samples.insert(
        samples.end(),
        {R"(["UpdateDirtinessRpc",[0.5]])", R"(["GetChatMessage",["Halo 1"]])", R"(["ShowEmotionRpc",[1]])",
         R"(["ShowGestureRpc",[1]])", R"(["GetOccupyTrainerEvent",[0]])", R"(["GetDeoccupyTrainerEvent",[0]])",
         R"(["GetMoneyRPC",[500]])", R"(["GetFuelRPC",[0.2]])", R"(["GetPropRPC",["Water"]])",
         R"(["GetPickedMoneyCaseMessage",["Budi"]])", R"(["GetRaceInvitation",[1000]])", R"(["GetRaceDecline",[]])",
         R"(["GetRaceAccept",[1000]])", R"(["GetInitRaceCountdownEvent",[1.5,2,1,1000]])",
         R"(["GetOtherFinishInfo",["{\"raceEndCondition\":1,\"raceTime\":0.001}"]])",
         R"(["GetOtherFinishInfo",["{\"raceEndCondition\":3,\"raceTime\":12.5}"]])",
         R"(["SomePlayerPickedRushHourTarget",[2,"7f3a"]])", R"(["PlayerJumpedRpc",[]])",
         R"({"Headlights":1,"TurnlightsMode":1,"FrontDamage":0.5,"EngineState":1})"});
    int said = 0;
    Fuzzer().Run(samples, 300, [&](const std::string& text) {
        // Only what the server passes on reaches a player, so the envelope stays whole.
        const Json value = Json::Parse(text).value_or(Json());
        if (value.IsObject()) {
            for (const char* key : {"Headlights", "TurnlightsMode", "FrontDamage", "EngineState"}) {
                // Each property travels in a message of its own, and one that the damage turned
                // into a list or an object is held back.
                if (!value[key].IsArray() && !value[key].IsObject())
                    bot.Say(Kind::PlayerProperties, {bot.number, Json::Object({{key, value[key]}})});
            }
        } else if (value[0].IsString() && value[1].IsArray()) {
            bot.Say(Kind::Call, {bot.number, wire::kOthers, value[0], value[1]});
        } else {
            // Calls and properties whose JSON no longer parses end up here too, and are sent as
            // the text of a snapshot.
            bot.Snapshot(text);
        }
        // The game listens after every fifth text, so it also has to cope with several arriving
        // together.
        if (++said % 5 == 0) game.Hear(bot);
        // The player never drove, so at most the agreed bet is gone.
        EXPECT_GE(game.Money(), game.kStartMoney - kBet);
        EXPECT_TRUE(IsFinite(game.Car().Position()));
    });
    EXPECT_TRUE(game.Controller().receivedOpponentFinishInfo) << "the damage reaches the judging of a race";
}

class FuzzRecords : public MapTest {
protected:
    FuzzRecords() { StartFreePlay(); }
};

TEST_F(FuzzRecords, ARefusedSaveChangesNothing) {
    const std::string good = SaveManager::ExportPlayerPrefsData();
    Fuzzer().Run({good}, 300, [&](const std::string& text) {
        // Each round starts from the same sound save, whatever the round before managed to import.
        ASSERT_TRUE(SaveManager::ImportPlayerPrefsData(good));
        const std::string before = SaveManager::ExportPlayerPrefsData();
        // The stores are compared only when the import was refused. An accepted text may change
        // anything, but the two loads below must then get through it.
        EXPECT_TRUE(SaveManager::ImportPlayerPrefsData(text) || SaveManager::ExportPlayerPrefsData() == before);
        SaveManager::LoadCharacterData();
        SaveManager::LoadHousesData();
    });
}

/// The list of saved keys is damaged, as a stray write in the store would leave it: the export still holds every value.
TEST_F(FuzzRecords, ADamagedListOfKeysLosesNoValueFromTheExport) {
    const PlayerPrefsData good(SaveManager::ExportPlayerPrefsData());
    // This entry's string is itself the list of saved keys, written as JSON inside the save.
    const auto registry = std::ranges::find(good.playerPrefsKeys, "KeysData", &PlayerPrefsKey::key);
    ASSERT_NE(registry, good.playerPrefsKeys.end());
    // Once found to export the car list as a number: one changed digit in a type.
    std::string retyped = registry->s;
    const std::string cars = R"("key":"CarGuids","valueType":0)";
    // The replacement relies on this exact spelling, so a change in how keys are written stops the
    // test here.
    ASSERT_NE(retyped.find(cars), std::string::npos);
    retyped.replace(retyped.find(cars), cars.size(), R"("key":"CarGuids","valueType":1)");
    // Samples are fed undamaged first, so the retyped list is tried exactly as built in every run,
    // whatever the seed.
    Fuzzer().Run({registry->s, retyped}, 300, [&](const std::string& text) {
        PlayerPrefsData damaged = good;
        std::ranges::find(damaged.playerPrefsKeys, "KeysData", &PlayerPrefsKey::key)->s = text;
        ASSERT_TRUE(SaveManager::ImportPlayerPrefsData(damaged.Serialize()));
        const PlayerPrefsData exported(SaveManager::ExportPlayerPrefsData());
        for (const PlayerPrefsKey& kept : good.playerPrefsKeys) {
            // The list itself is what was damaged, so it is not expected to come back unchanged.
            if (kept.key == "KeysData") continue;
            SCOPED_TRACE(kept.key);
            const auto found = std::ranges::find(exported.playerPrefsKeys, kept.key, &PlayerPrefsKey::key);
            ASSERT_NE(found, exported.playerPrefsKeys.end());
            // Comparing the whole entry as JSON also catches a value that is still there but comes
            // back under another type.
            EXPECT_EQ(ToJsonText(*found), ToJsonText(kept));
        }
    });
}

TEST_F(FuzzRecords, AnyCarDrives) {
    const std::string good = Car().carDataHolder()->ExportJson();
    Fuzzer().Run({good}, 300, [&](const std::string& text) {
        Car().carDataHolder()->ImportJson(text, false);
        Frames(2);
        // Damaged numbers can be as large as 3e38, and a position that overflowed or became
        // undefined in the two frames shows up here.
        EXPECT_TRUE(IsFinite(Car().Position()));
    });
}

TEST_F(FuzzRecords, AnyCharacterAndHouseCanBeShown) {
    HouseData house = Tools::SpawnHouse(0, {}, {}, nullptr)->dataHolder()->ExportData();
    Fuzzer().Run({ToJsonText(Character().dataHolder()->ExportData()), ToJsonText(house)}, 200,
                 [&](const std::string& text) {
                     Ref<SceneObject> made;
                     // The text itself tells which record it is. If damage breaks the word
                     // "houseId", a house is read as a character, which must be survived as well.
                     if (text.find("houseId") != std::string::npos) {
                         if (const auto data = FromJsonText<HouseData>(text))
                             made = &Tools::SpawnHouse(data->houseId, {}, {}, &*data)->Object();
                     } else if (const auto data = FromJsonText<CharacterData>(text)) {
                         made = &Tools::SpawnCharacter({}, {}, *data)->Object();
                     }
                     Frames(2);
                     // Removed every round, so that 200 houses and characters do not pile up. When
                     // the text could not be read, nothing was made and there is nothing to
                     // remove.
                     if (made) DestroyNow(made);
                 });
}

}  // namespace
}  // namespace ct
