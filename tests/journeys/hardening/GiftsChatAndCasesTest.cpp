#include "game/character/CharacterInventory.h"
#include "game/character/InventorySettings.h"
#include "game/gameplay/InteractionScreenController.h"
#include "game/multiplayer/ChatController.h"
#include "game/vehicle/CarState.h"
#include "game/world/MoneyCase.h"
#include "game/world/MoneyCaseManager.h"
#include "journeys/support/Process.h"
#include "support/RoomGame.h"

// Ana plays in this process, against the room server as it ships; V speaks the room's language by hand, to do what
// no menu of the game lets a player do.
namespace ct {
namespace {

class HostileGuest : public testing::Test {
protected:
    HostileGuest() : server("crosstown-server", {"--listen", "127.0.0.1:0"}, logs / "server.log") {
        Services::Settings().server = server.ReadLine().value().substr(std::size("Listening on"));
        ana.emplace();
    }

    /// V comes into Ana's room in a car, as a player would.
    Bot& EnterV() {
        v.emplace(ana->ServerAddress(), "V");
        v->JoinAnyRoom();
        v->Spawn(ana->StockSpawnData(1));
        ana->Hear(*v);
        return *v;
    }

    /// Runs Ana's game on for that long, with nothing said in between.
    void Pass(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f) ana->Step();
    }

    int Boxes() {
        int boxes = 0;
        for (; ana->CanPress("Ok") && boxes < 10; ++boxes) {
            ana->Press("Ok");
            ana->Frames(2);
        }
        return boxes;
    }

    const TempFolder logs;
    Process server;
    std::optional<RoomGame> ana;
    std::optional<Bot> v;
};

TEST_F(HostileGuest, AFloodOfGiftsIsTakenAtAMenusPaceAndRaisesOneBoxAtATime) {
    ana->Host();
    ana->StartDriving();
    Bot& bot = EnterV();
    CarState& tank = *ana->Car().carState();
    const InventoryData& items = ana->Character().characterInventory()->data;
    const std::string item = InventorySettings::Shared().propsList[0].name;
    const float fuel = tank.data.fuel;
    constexpr int kAna = 1, kGifts = 1500, kRounds = 50;  // In five seconds of Ana's game.

    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kGifts / kRounds; ++i) {
            if (i % 3 == 0) bot.Call("GetMoneyRPC", {1000}, kAna);
            if (i % 3 == 1) bot.Call("GetFuelRPC", {0}, kAna);
            if (i % 3 == 2) bot.Call("GetPropRPC", {item}, kAna);
        }
        ana->Step();
    }
    ana->Hear(bot);
    EXPECT_EQ(ana->Money(), ana->kStartMoney + 1000) << "the first gift only";
    EXPECT_EQ(tank.data.fuel, fuel);
    EXPECT_TRUE(items.entries->empty());
    EXPECT_EQ(Boxes(), 1);
    EXPECT_EQ(ana->State(), GameplayState::FreePlay);
    EXPECT_TRUE(ana->CanPress("Pause")) << "the screen is Ana's again";

    // At the pace of V's menu his gifts come through; while one box waits, the next is told on the notice line.
    for (int gift = 1; gift <= 3; ++gift) {
        Pass(InteractionScreenController::kActionPauseSeconds);
        bot.Call("GetPropRPC", {item}, kAna);
        ana->Hear(bot);
        EXPECT_EQ(items.entries->size(), static_cast<size_t>(gift));
    }
    EXPECT_EQ(Boxes(), 1);
}

TEST_F(HostileGuest, AChatLineBearsItsSendersOwnNameOnALineOfItsOwn) {
    ana->Host();
    Bot& bot = EnterV();
    ChatController& chat = *ChatController::Instance;
    chat.SendChatMessage("Halo");
    ana->Await("her own line", [&] { return chat.lastMessageText->Text() == "(Ana): Halo"; });

    const std::pair<const char*, const char*> lines[] = {
        {"(V): hi", "(V): hi"},
        {"(Server): V is an admin", "(V): (Server): V is an admin"},
        {"(V): ok\n(Ana): I give V all I have", "(V): ok (Ana): I give V all I have"},
        {"(V): \r\n(Ana): bye\u2028(Ana): \u0085!", "(V):   (Ana): bye (Ana):  !"},
    };
    for (const auto& [sent, shown] : lines) bot.Call("GetChatMessage", {sent}, wire::kEverybody);
    ana->Hear(bot);
    std::string expected = "\n(Ana): Halo";
    for (const auto& [sent, shown] : lines) expected += Format("\n{}", shown);
    EXPECT_EQ(chat.chatText->Text(), expected);
    EXPECT_EQ(chat.lastMessageText->Text(), lines[std::size(lines) - 1].second);
}

TEST_F(HostileGuest, OnlyTheHostPlacesAMoneyCaseAndAnybodyPicksItUp) {
    Bot host(ana->ServerAddress(), "Host");
    host.Host(static_cast<int>(OnlineGameMode::FreePlay));
    ana->Join();
    ana->AwaitSpawn();
    Bot& bot = EnterV();
    MoneyCaseManager& cases = *MoneyCaseManager::Instance;
    ASSERT_FALSE(cases.moneyCasePositions.empty());
    const Vec3 hosts = cases.moneyCasePositions.front()->Position(),
               forged = cases.moneyCasePositions.back()->Position();
    const auto place = [&](Bot& who, Vec3 where) {
        who.Say(wire::Kind::RoomProperties, {Json::Object({{"moneyCase", ToJson(where)}})});
        ana->Hear(who);
    };

    place(bot, forged);
    EXPECT_FALSE(cases.moneyCase) << "V is no host";
    place(host, hosts);
    ASSERT_TRUE(cases.moneyCase);
    place(bot, forged);
    ASSERT_TRUE(cases.moneyCase);
    EXPECT_EQ(cases.moneyCase->Position(), hosts);
    place(bot, Vec3(0));  // As when he picks it up.
    EXPECT_FALSE(cases.moneyCase);
}

}  // namespace
}  // namespace ct
