#include <csignal>

#include "game/character/CharacterInventory.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseState.h"
#include "game/character/InventorySettings.h"
#include "game/gameplay/InteractionScreenController.h"
#include "game/multiplayer/RushHourController.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDriverController.h"
#include "journeys/support/Launch.h"
#include "support/RoomGame.h"

// Ana plays in this process, where a test can see everything and can put her car anywhere. The others are pilots.
namespace ct {
namespace {

/// A pilot in the menu's room list, with a copy of Ana's save under another name.
class Guest : public Player {
public:
    Guest(const std::string& name, const std::string& server) : Player(OptionsFor(name, server)) {
        ReachMenu(*this);
        OpenRoomList();
    }

    void OpenRoomList() {
        Press("Play");
        Press("Multiplayer");
    }

    void Host(const std::string& password = {}) {
        Press("Host");
        Type("RoomName", "Cruise");
        if (!password.empty()) Type("Password", password);
        Press("Create");
        ReachMap();
    }

    void ChooseRoom() {
        AwaitNetwork("a room", [this] {  // The rows are made anew when a filter changes.
            Press("MapFilter/Next");
            Press("MapFilter/Previous");
            return CanPress("Room");
        });
        Press("Room");
        Press("Join");
    }

    void ReachMap() {
        AwaitNetwork("the map", [this] { return CanPress("Pause"); });
    }

    /// As WaitUntil, but no faster than a server can answer.
    void AwaitNetwork(std::string_view what, const std::function<bool()>& test) {
        WaitUntil(
            what, [&] { return std::this_thread::sleep_for(std::chrono::milliseconds(40)), test(); }, 90);
    }

    size_t OtherCars() { return Get("MultiplayerManager.otherPlayerCars").Size(); }

private:
    static PlayerOptions OptionsFor(const std::string& name, const std::string& server) {
        static const TempFolder clouds;
        const std::string own = SaveManager::PlayerName();
        SaveManager::SetPlayerName(name);
        SaveManager::SetLastPlayDate(DateTime::Now());
        WriteCloudCopy(clouds / name, 100, SaveManager::ExportPlayerPrefsData());
        SaveManager::SetPlayerName(own);
        return {.cloudDir = clouds / name, .server = server};
    }
};

TEST(Rooms, ALockedRoomTakesOnlyItsPasswordAndAKilledServerSendsEverybodyHomeOnce) {
    RoomGame ana;
    const TempFolder logs;
    std::optional<Process> server(std::in_place, "crosstown-server",
                                  std::vector<std::string>{"--listen", "127.0.0.1:0"}, logs / "server.log");
    const std::string address = server->ReadLine().value().substr(std::size("Listening on"));
    Guest budi("Budi", address), citra("Citra", address);
    budi.Host("abc");
    citra.ChooseRoom();
    citra.Press("Dismiss");  // Who has no password can go back to the list.
    EXPECT_TRUE(citra.CanPress("Room"));
    for (const char* password : {"ABC", "abc"}) {
        citra.ChooseRoom();
        citra.Type("Answer", password);
        EXPECT_FALSE(citra.Sees(password)) << "It shows as dots";
        citra.PressKey("Return");
        if (password[0] == 'a') break;
        citra.AwaitNetwork("the refusal", [&] { return citra.Sees("not the password"); });
        Acknowledge(citra);
    }
    citra.ReachMap();
    budi.AwaitNetwork("Citra's car", [&] { return budi.OtherCars() == 1; });

    citra.Press("Chat");
    citra.Type("Message", "<b>Halo!</b>");
    citra.Press("Send");
    budi.AwaitNetwork("the chat line", [&] { return budi.Sees("(Citra): <b>Halo!</b>"); });
    citra.AwaitNetwork("her own line", [&] { return citra.Sees("Halo!"); });
    citra.Shot("online-chat");

    server->Signal(SIGKILL);
    for (Guest* guest : {&budi, &citra}) guest->AwaitNetwork("the menu", [&] { return guest->Scene() == "Menu"; });
    server.emplace("crosstown-server", std::vector<std::string>{"--listen", address}, logs / "server.log");
    for (Guest* guest : {&budi, &citra}) {
        ReachMenu(*guest);
        EXPECT_EQ(Saved(*guest, "MenuEnterTimes").Int(), SaveManager::MenuEnterTimes() + 2);
        guest->OpenRoomList();
        guest->AwaitNetwork("the lobby", [&] { return guest->CanPress("Host"); });
    }
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(), 0);
}

TEST(Rooms, ALateJoinerSeesEverythingGetsGiftsAndWinsARace) {
    RoomGame ana;
    const Color paint = Color::Hex(0x2090e0);
    const Ref<CarComponents> sample = Tools::SpawnGarageCar(0, {}, {});
    sample->carBody()->data.bodyColor = paint;
    sample->carDamage()->data.frontDamage = 0.4f;
    sample->carState()->data.fuel = 0.5f;
    sample->carDataHolder()->SaveCar();
    DestroyNow(&sample->Object());
    CharacterData shopper = SaveManager::LoadCharacterData();
    shopper.inventoryData = InventoryData{{InventorySettings::Shared().propsList[0].name}};
    SaveManager::SaveCharacterData(shopper);

    Guest budi("Budi", ana.ServerAddress());
    budi.Host();
    budi.Send("key W down");
    budi.WaitUntil("the car's door", [&] { return budi.CanPress("GetIn"); });
    budi.Send("key W up");
    budi.Press("GetIn");
    budi.Press("StartEngine");
    budi.Wait(2);
    budi.Press("Headlights");
    ana.alongside = [&](float seconds) { budi.Wait(seconds); };
    AdsController::LoadInterstitial();
    AdsController::lastInterstitialWatchTime = -AdsController::intersitialMinInterval;
    ana.Join();
    ana.Await("the ad", AdsController::IsOnAdShow);
    for (int i = 0; i < 20; ++i) ana.Step();
    ana.Tap({640, 360});
    ana.AwaitSpawn();

    CarComponents& budisCar = ana.OtherCar();
    ana.Await("Budi in his seat", [&] { return budisCar.carDriverController()->characterInSeat; });
    EXPECT_EQ(budisCar.carBody()->data.bodyColor, paint);
    EXPECT_EQ(budisCar.carDamage()->data.frontDamage, 0.4f);
    EXPECT_EQ(budisCar.carBody()->headlightsState, HeadlightsState::Close);
    EXPECT_EQ(budisCar.carState()->engineState, EngineState::On);
    EXPECT_TRUE(budisCar.carDriverController()->house->houseState()->networked);

    ana.StartDriving();
    ana.PutCar(budisCar.Object().TransformPoint({0, 0, 6}), budisCar.Rotation());
    const auto budiChooses = [&](std::string_view action) {
        ana.Await("Ana's badge", [&] { return budi.CanPress("Badge"); });
        budi.Wait(10);
        budi.Shot("online-badge");
        budi.Press("Badge");
        budi.Press(action);
        budi.Shot(Format("online-{}", action));
    };
    const auto anaAnswers = [&](std::string_view button) {
        ana.Await("the box", [&] { return ana.CanPress(button); });
        ana.Press(button);
    };
    budiChooses("GiveFuel");
    budi.PressAt("FuelPanel/Amount/Fuel", 1);
    budi.Press("FuelPanel/Amount/Give");
    anaAnswers("Ok");
    EXPECT_NEAR(ana.Car().carState()->data.fuel, 0.9f, 0.02f);
    budiChooses("GiveItem");
    budi.Press("Slot0");
    anaAnswers("Ok");
    EXPECT_EQ(ana.Character().characterInventory()->data.entries.size(), 2u);

    budiChooses("InviteToRace");
    budi.Press("Bet1000");
    budi.Press("Invite");
    anaAnswers("Yes");
    ana.Await("the green light", [&] { return ana.State() == GameplayState::OnlineRacing_Racing; });
    InputFeed::KeyChange(Key::W, true);
    for (int i = 0; i < 30; ++i) ana.Step();
    budi.Shot("online-race");
    budi.Send("key W down");
    ana.Await(
        "the payout", [&] { return ana.Money() > ana.kStartMoney; }, 90);
    ana.Screenshot("online-race-won");
    EXPECT_EQ(ana.Money(), 26000);
    EXPECT_EQ(SaveManager::XP(), 30);
    EXPECT_EQ(Saved(budi, "Money").Int(), 24000);

    InputFeed::KeyChange(Key::W, false);
    ana.Controller().ExitOnlineRaceFinish();
    ana.Controller().TappedOnOtherPlayer(budisCar.carDriverController()->character);
    ana.Frames();
    ana.Press("GiveMoney");
    ana.Press("Give500");
    ana.Await("the gift", [&] { return budi.Sees("You got 500 CR from Ana!"); });
    EXPECT_EQ(Saved(budi, "Money").Int(), 24500);
}

TEST(Rooms, TenPlayersFinishARushHourRoundThatItsHostLeft) {
    constexpr int kGuests = 9;
    RoomGame ana;
    std::optional<Bot> host(std::in_place, ana.ServerAddress());
    host->Host(static_cast<int>(OnlineGameMode::RushHour));
    host->Spawn(ana.StockSpawnData(0));
    ana.Join();
    ana.AwaitSpawn();
    std::deque<Guest> guests;
    for (int i = 0; i < kGuests; ++i) guests.emplace_back(Format("Guest{}", i), ana.ServerAddress());
    const auto enter = [&](Guest& guest) { guest.ChooseRoom(), guest.ReachMap(); };
    std::for_each(guests.begin(), guests.end() - 1, enter);
    ana.alongside = [&](float seconds) { std::ranges::for_each(guests, [&](Guest& guest) { guest.Wait(seconds); }); };

    // The round ends when this test says so, however slowly the machine runs it.
    RushHourController& round = *RushHourController::Instance;
    const double start = host->Clock() + 1, never = 1e6;
    host->Say(wire::Kind::RoomProperties, {Json::Object({{"rushHourState", RushHourState::Countdown},
                                                         {"rushHourStartTime", start},
                                                         {"rushHourEndTime", never},
                                                         {"rushHourNextRoundStartTime", never}})});
    ana.Await("the start", [&] { return round.currentState == RushHourState::Gameplay; });
    host.reset();
    ana.Await("the new host", MultiplayerManager::IsHost);
    enter(guests.back());
    for (const int points : {5, 10}) {
        ana.Await("a target", [&] { return round.target->Object().ActiveSelf(); });
        ana.PutCar(round.target->Position() + kUp);
        ana.Await("the points", [&] { return round.localPlayerPoints >= points; });
    }
    ana.Await("the points on another board", [&] { return guests[0].TextOf("Leaderboard/Row/Points") == "10"; });
    guests[0].Shot("online-rush-hour");
    MultiplayerManager::UpdateRushHourState(RushHourState::Finished, start, Rooms::NetworkTime(), never);
    ana.Await("the results", [&] {
        return std::ranges::all_of(guests, [](Guest& guest) { return guest.CanPress("Leave"); }) &&
               ana.CanPress("Leave");
    });
    ana.Screenshot("online-rush-hour-results");

    EXPECT_EQ(ana.Money(), ana.kStartMoney + round.moneyRewards[0]);
    std::vector<std::string> board;
    for (const PlayerResultHolder& result : round.calculatedPlayerResults) board.push_back(result.player->nickName);
    ASSERT_EQ(board.size(), 10u);
    EXPECT_EQ(board[0], "Ana");
    for (Guest& guest : guests) {
        std::vector<std::string> seen;
        for (const WidgetInfo& widget : guest.Widgets()) {
            if (widget.path.ends_with("Board/Row/Name")) seen.push_back(widget.text);
        }
        EXPECT_EQ(seen, board);
        EXPECT_EQ(Saved(guest, "Money").Int(), ana.kStartMoney);
    }
}

}  // namespace
}  // namespace ct
