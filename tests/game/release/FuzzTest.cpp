#include "game/character/CharacterData.h"
#include "game/character/CharacterDataHolder.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseData.h"
#include "game/character/HouseDataHolder.h"
#include "game/multiplayer/PlayerWebData.h"
#include "game/release/Fuzzer.h"
#include "server/RoomService.h"
#include "support/RoomGame.h"

namespace ct {
namespace {

using wire::Kind;

constexpr const char* kSnapshots[] = {"0|1.5%2%-3|0%0%0%1|0%0%27.7|81.2|-4|3|1|0|0.8|0.46|0|-12|5|0|-1|0;1;-1;2|",
                                      "1|10%0%5|0%0%0%1|11%0%6|90.5|0.2|-0.1|0.55", "2|0%0%0|0%0%0%1|1%2%3|0.5|"};

std::string Encoded(Kind kind, std::initializer_list<Json> arguments = {}) {
    return wire::Message{kind, Json::Array(arguments)}.Encode();
}

TEST(Fuzz, TheServerAnswersAnythingWithWellFormedMessages) {
    constexpr int kPeers = 4;
    std::set<int> connected;
    RoomService service({.send = [](int, std::string_view bytes, bool) { EXPECT_TRUE(wire::Message::Decode(bytes)); },
                         .drop = [&](int peer) { connected.erase(peer); },
                         .log = [](const std::string&) {}});
    const std::string hello = Encoded(Kind::Hello, {"app", "1.0", "eu", "Ana"});
    const Json table = Json::Object({{"roomName", "R1"}, {"moneyCase", 1}, {"rushHourPoints", 2}});
    Fuzzer fuzzer;
    double time = 0;
    fuzzer.Run(
        {hello, Encoded(Kind::SetNickname, {"Budi1"}), Encoded(Kind::JoinLobby),
         Encoded(Kind::CreateRoom, {10, table, ""}), Encoded(Kind::JoinRoom, {"1", "00"}),
         Encoded(Kind::JoinRandomRoom), Encoded(Kind::LeaveRoom), Encoded(Kind::Ping, {1.5}),
         Encoded(Kind::RoomProperties, {table}), Encoded(Kind::PlayerProperties, {1, table}),
         Encoded(Kind::Instantiate, {1, "Cars/Hatch", table, table, Json::Array({1})}),
         Encoded(Kind::Call, {1, 2, "Call", Json::Array({1})}), Encoded(Kind::Snapshot, {1, 2.5, kSnapshots[0]})},
        20'000, [&](const std::string& bytes) {
            const int peer = fuzzer.random.Range(0, kPeers);
            if (connected.insert(peer).second) {
                service.Connect(peer, peer);
                for (const std::string& opening : {hello, Encoded(Kind::JoinLobby), Encoded(Kind::JoinRandomRoom)})
                    service.Receive(peer, opening);
            }
            service.Receive(peer, bytes);
            service.Advance(time += 0.05);
        });
}

TEST(Fuzz, ASnapshotThatIsTakenCanBeSentOn) {
    Fuzzer().Run({std::begin(kSnapshots), std::end(kSnapshots)}, 20'000, [](const std::string& text) {
        PlayerWebData data;
        EXPECT_TRUE(!data.Fill(text) || PlayerWebData().Fill(data.Serialize()));
    });
}

TEST(Fuzz, APlayerSurvivesWhateverAnotherSays) {
    RoomGame game;
    game.Host();
    game.StartDriving();
    Bot bot(game.ServerAddress());
    bot.JoinAnyRoom();
    bot.Spawn(game.StockSpawnData(0));
    std::vector<std::string> samples(std::begin(kSnapshots), std::end(kSnapshots));
    samples.insert(
        samples.end(),
        {R"(["UpdateDirtinessRpc",[0.5]])", R"(["GetChatMessage",["Halo 1"]])", R"(["ShowEmotionRpc",[1]])",
         R"(["ShowGestureRpc",[1]])", R"(["GetOccupyTrainerEvent",[0]])", R"(["GetDeoccupyTrainerEvent",[0]])",
         R"(["GetMoneyRPC",[500]])", R"(["GetFuelRPC",[0.2]])", R"(["GetRaceInvitation",[1000]])",
         R"(["GetRaceAccept",[1000]])", R"(["GetInitRaceCountdownEvent",[1.5,2,1,1000]])", R"(["PlayerJumpedRpc",[]])",
         R"({"Headlights":1,"TurnlightsMode":1,"FrontDamage":0.5,"EngineState":1})"});
    int said = 0;
    Fuzzer().Run(samples, 300, [&](const std::string& text) {
        // Only what the server passes on reaches a player, so the envelope stays whole.
        const Json value = Json::Parse(text).value_or(Json());
        if (value.IsObject()) {
            for (const char* key : {"Headlights", "TurnlightsMode", "FrontDamage", "EngineState"}) {
                if (!value[key].IsArray() && !value[key].IsObject())
                    bot.Say(Kind::PlayerProperties, {bot.number, Json::Object({{key, value[key]}})});
            }
        } else if (value[0].IsString() && value[1].IsArray()) {
            bot.Say(Kind::Call, {bot.number, wire::kOthers, value[0], value[1]});
        } else {
            bot.Snapshot(text);
        }
        if (++said % 5 == 0) game.Hear(bot);
        EXPECT_GE(game.Money(), game.kStartMoney);
        EXPECT_TRUE(IsFinite(game.Car().Position()));
    });
}

class FuzzRecords : public MapTest {
protected:
    FuzzRecords() { StartFreePlay(); }
};

TEST_F(FuzzRecords, ARefusedSaveChangesNothing) {
    const std::string good = SaveManager::ExportPlayerPrefsData();
    Fuzzer().Run({good}, 300, [&](const std::string& text) {
        ASSERT_TRUE(SaveManager::ImportPlayerPrefsData(good));
        const std::string before = SaveManager::ExportPlayerPrefsData();
        EXPECT_TRUE(SaveManager::ImportPlayerPrefsData(text) || SaveManager::ExportPlayerPrefsData() == before);
        SaveManager::LoadCharacterData();
        SaveManager::LoadHousesData();
    });
}

TEST_F(FuzzRecords, AnyCarDrives) {
    const std::string good = Car().carDataHolder()->ExportJson();
    Fuzzer().Run({good}, 300, [&](const std::string& text) {
        Car().carDataHolder()->ImportJson(text, false);
        Frames(2);
        EXPECT_TRUE(IsFinite(Car().Position()));
    });
}

TEST_F(FuzzRecords, AnyCharacterAndHouseCanBeShown) {
    HouseData house = Tools::SpawnHouse(0, {}, {}, nullptr)->dataHolder()->ExportData();
    Fuzzer().Run({ToJsonText(Character().dataHolder()->ExportData()), ToJsonText(house)}, 200,
                 [&](const std::string& text) {
                     Ref<SceneObject> made;
                     if (text.find("houseId") != std::string::npos) {
                         if (const auto data = FromJsonText<HouseData>(text))
                             made = &Tools::SpawnHouse(data->houseId, {}, {}, &*data)->Object();
                     } else if (const auto data = FromJsonText<CharacterData>(text)) {
                         made = &Tools::SpawnCharacter({}, {}, *data)->Object();
                     }
                     Frames(2);
                     if (made) DestroyNow(made);
                 });
}

}  // namespace
}  // namespace ct
