/*
 * Plays online rooms end to end: passwords and chat, a server that dies and returns, gifts and a
 * bet, a rush hour round, and the motion of a remote car. RoomGame runs Ana inside the test, so
 * her state can be read and her car moved directly, while guests are steered by key and button
 * commands and observed through their widgets and saves. Time must pass on both sides together,
 * either through the alongside callback, which lets guests wait as Ana does, or through a thread
 * on the real clock. Changes arrive over the network, so they are awaited before they are checked.
 */
#include <atomic>
#include <csignal>
#include <deque>

#include "game/character/CharacterInventory.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseState.h"
#include "game/character/InventorySettings.h"
#include "game/gameplay/InteractionScreenController.h"
#include "game/multiplayer/ChatController.h"
#include "game/multiplayer/RushHourController.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarAudio.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/WheelColliderNew.h"
#include "journeys/support/Guest.h"
#include "platform/physics/Physics.h"
#include "support/RoomGame.h"

// Ana plays in this process, where a test can see everything and can put her car anywhere. The others are pilots.
namespace ct {
namespace {

TEST(Rooms, ALockedRoomTakesOnlyItsPasswordAndAKilledServerSendsEverybodyHomeOnce) {
    RoomGame ana;
    const TempFolder logs;
    // Held in an optional so that the killed server can be replaced by another in the same
    // variable.
    std::optional<Process> server(std::in_place, "crosstown-server",
                                  std::vector<std::string>{"--listen", "127.0.0.1:0"}, logs / "server.log");
    const std::string address = server->ReadLine().value().substr(std::size("Listening on"));
    Guest budi("Budi", address), citra("Citra", address);
    budi.Host("abc");
    citra.ChooseRoom();
    citra.Press("Dismiss");  // Who has no password can go back to the list.
    EXPECT_TRUE(citra.CanPress("Room"));
    // The room was opened with lower case letters, so the first try must be refused for its case
    // alone.
    for (const char* password : {"ABC", "abc"}) {
        citra.ChooseRoom();
        citra.Type("Answer", password);
        EXPECT_FALSE(citra.Sees(password)) << "It shows as dots";
        citra.PressKey("Return");
        // The second password is accepted, so there is no refusal to wait for or acknowledge.
        if (password[0] == 'a') break;
        citra.AwaitNetwork("the refusal", [&] { return citra.Sees("not the password"); });
        Acknowledge(citra);
    }
    citra.ReachMap();
    budi.AwaitNetwork("Citra's car", [&] { return budi.OtherCars() == 1; });

    citra.Press("Chat");
    // The tags must reach the other player as plain text and not turn the line bold.
    citra.Type("Message", "<b>Halo!</b>");
    citra.Press("Send");
    budi.AwaitNetwork("the chat line", [&] { return budi.Sees("(Citra): <b>Halo!</b>"); });
    citra.AwaitNetwork("her own line", [&] { return citra.Sees("Halo!"); });
    citra.Shot("online-chat");

    // This signal cannot be caught, so the server has no chance to say goodbye and the guests must
    // notice the loss themselves.
    server->Signal(SIGKILL);
    for (Guest* guest : {&budi, &citra}) guest->AwaitNetwork("the menu", [&] { return guest->Scene() == "Menu"; });
    // The address now holds the port the first server was given, so the guests find the new one
    // where they look for the old.
    server.emplace("crosstown-server", std::vector<std::string>{"--listen", address}, logs / "server.log");
    for (Guest* guest : {&budi, &citra}) {
        ReachMenu(*guest);
        // Counted against this process's own save: exactly two more visits. A guest sent home
        // twice by the one failure would show three.
        EXPECT_EQ(Saved(*guest, "MenuEnterTimes").Int(), SaveManager::MenuEnterTimes() + 2);
        guest->OpenRoomList();
        guest->AwaitNetwork("the lobby", [&] { return guest->CanPress("Host"); });
    }
    // Unlike the kill above, this one asks the server to stop, and it must end with exit code 0.
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(), 0);
}

/// Budi chats in his own language, by the keys alone, with Ana's car beside his.
class RoomChat : public testing::TestWithParam<int> {};

TEST_P(RoomChat, OpensReadyToTypeAndAReceivedLineShowsOnAPanelBelowTheBadgesForAWhile) {
    const std::string language = GetParam() == 0 ? "en" : "id";
    RoomGame ana;
    Guest budi("Budi", ana.ServerAddress());
    if (GetParam() != 0) {
        RestartWith(budi, Json::Object({{"LanguageId", GetParam()}}));
        ReachMenu(budi);
        budi.OpenRoomList();
    }
    budi.Host();
    // Whenever time passes for Ana, Budi waits for as long, so both games move on together.
    ana.alongside = [&](float seconds) { budi.Wait(seconds); };
    ana.Join();
    ana.AwaitSpawn();
    CarComponents& budisCar = ana.OtherCar();
    ana.StartDriving();
    // The offset is in the space of Budi's car, 1.5 to the side and 9 ahead, so it holds wherever
    // he was spawned.
    ana.PutCar(budisCar.Object().TransformPoint({-1.5f, 0, 9}), budisCar.Rotation());
    ana.Await("Ana's badge", [&] { return budi.CanPress("Badge"); });

    const std::string line = "(Ana): Race you to the harbour? Loser buys the fuel!";
    ChatController::Instance->SendChatMessage("Race you to the harbour? Loser buys the fuel!");
    ana.Await("her line on his screen", [&] { return budi.Sees(line); });
    budi.Shot(Format("online-chat-line-{}", language));
    // One snapshot serves both searches, since iterators can only be compared within the same
    // list.
    const std::vector<WidgetInfo> shown = budi.Widgets();
    const auto at = [&](std::string_view end) {
        return std::ranges::find_if(shown, [&](const WidgetInfo& widget) { return widget.path.ends_with(end); });
    };
    // Widgets are listed in the order they are drawn, so the earlier one lies beneath. A line not
    // found gives the end and fails here; a badge not found would pass, which the next check
    // catches.
    EXPECT_LT(at("Ticker/LastMessage"), at("Badge")) << "the badge is drawn over the line";
    EXPECT_TRUE(budi.CanPress("Badge"));
    for (int i = 0; i < 120 && budi.Sees(line); ++i) ana.Step();  // Twelve seconds at most.
    EXPECT_FALSE(budi.Sees(line)) << "the line has faded";

    budi.PressKey("T");
    // No field is named or pressed first, so the text arrives only if the key has opened the chat
    // ready for typing.
    budi.Send("type Halo Ana");
    budi.Shot(Format("online-chat-typing-{}", language));
    budi.PressKey("Return");
    ana.Await("his line", [&] { return ChatController::Instance->lastMessageText->Text() == "(Budi): Halo Ana"; });
    // Typed without pressing T again: the chat must still take text after a line was sent.
    budi.Send("type Bye");
    budi.PressKey("Return");
    ana.Await("his next line", [&] { return ChatController::Instance->lastMessageText->Text() == "(Budi): Bye"; });
}

INSTANTIATE_TEST_SUITE_P(Languages, RoomChat, testing::Values(0, 1));

TEST(Rooms, ALateJoinerSeesEverythingGetsGiftsAndWinsARace) {
    RoomGame ana;
    const Color paint = Color::Hex(0x2090e0);
    // Marks the saved car with paint, damage and half a tank. This has to happen before Budi is
    // created, as his car is later expected to show the same values in Ana's game.
    const Ref<CarComponents> sample = Tools::SpawnGarageCar(0, {}, {});
    sample->carBody()->data.bodyColor = paint;
    sample->carDamage()->data.frontDamage = 0.4f;
    sample->carState()->data.fuel = 0.5f;
    sample->carDataHolder()->SaveCar();
    DestroyNow(&sample->Object());
    CharacterData shopper = SaveManager::LoadCharacterData();
    // One item in the save, so that Budi has something to give and Ana already owns one.
    shopper.inventoryData = InventoryData{{InventorySettings::Shared().propsList[0].name}};
    SaveManager::SaveCharacterData(shopper);

    Guest budi("Budi", ana.ServerAddress());
    budi.Host();
    // He walks until the door is in reach, however long that takes, and only then lets go of the
    // key.
    budi.Send("key W down");
    budi.WaitUntil("the car's door", [&] { return budi.CanPress("GetIn"); });
    budi.Send("key W up");
    budi.Press("GetIn");
    budi.Press("StartEngine");
    budi.Wait(2);
    budi.Press("Headlights");
    ana.alongside = [&](float seconds) { budi.Wait(seconds); };
    AdsController::LoadInterstitial();
    // Puts the last ad one whole interval before time 0, so the next one is due at once.
    AdsController::lastInterstitialWatchTime = -AdsController::intersitialMinInterval;
    ana.Join();
    // The ad comes up on joining and has to be tapped away before the wait for Ana's car.
    ana.Await("the ad", AdsController::IsOnAdShow);
    for (int i = 0; i < 20; ++i) ana.Step();
    ana.Tap({640, 360});
    ana.AwaitSpawn();

    // Budi got in, started the engine and switched on the lights before Ana joined, so she can
    // know of it only from what the room tells a late joiner.
    CarComponents& budisCar = ana.OtherCar();
    ana.Await("Budi in his seat", [&] { return budisCar.carDriverController()->characterInSeat; });
    EXPECT_EQ(budisCar.carBody()->data.bodyColor, paint);
    EXPECT_EQ(budisCar.carDamage()->data.frontDamage, 0.4f);
    EXPECT_EQ(budisCar.carBody()->headlightsState, HeadlightsState::Close);
    EXPECT_EQ(budisCar.carState()->engineState, EngineState::On);
    EXPECT_TRUE(budisCar.carDriverController()->house->houseState()->networked);

    ana.StartDriving();
    ana.PutCar(budisCar.Object().TransformPoint({0, 0, 6}), budisCar.Rotation());
    // Runs one action from Budi's side. Ana has to stay near enough for her badge to be pressable,
    // which is why her car was put just ahead of his.
    const auto budiChooses = [&](std::string_view action) {
        ana.Await("Ana's badge", [&] { return budi.CanPress("Badge"); });
        for (int i = 0; i < 100; ++i) ana.Step();  // Both wait out the pause after his last action.
        budi.Shot("online-badge");
        budi.Press("Badge");
        budi.Press(action);
        budi.Shot(Format("online-{}", action));
    };
    // The box opens only once the message has arrived, so its button is awaited before it is
    // pressed.
    const auto anaAnswers = [&](std::string_view button) {
        ana.Await("the box", [&] { return ana.CanPress(button); });
        ana.Press(button);
    };
    budiChooses("GiveFuel");
    budi.PressAt("FuelPanel/Amount/Fuel", 1);
    budi.Press("FuelPanel/Amount/Give");
    anaAnswers("Ok");
    // Her tank began at 0.5 and the slider at its end adds about 0.4. The tolerance leaves room
    // for what the engine burns.
    EXPECT_NEAR(ana.Car().carState()->data.fuel, 0.9f, 0.02f);
    budiChooses("GiveItem");
    budi.Press("Slot0");
    anaAnswers("Ok");
    // Her own item from the save plus the one given.
    EXPECT_EQ(ana.Character().characterInventory()->data.entries->size(), 2u);

    budiChooses("InviteToRace");
    budi.Press("Bet1000");
    budi.Press("Invite");
    anaAnswers("Yes");
    ana.Await("the green light", [&] { return ana.State() == GameplayState::OnlineRacing_Racing; });
    InputFeed::KeyChange(Key::W, true);
    // Ana drives off alone first, and Budi presses his key only after these steps, so she is sure
    // to lead.
    for (int i = 0; i < 30; ++i) ana.Step();
    budi.Shot("online-race");
    budi.Send("key W down");
    ana.Await(
        "the payout", [&] { return ana.Money() > ana.kStartMoney; }, 90);
    ana.Screenshot("online-race-won");
    // The bet of 1,000 moves from one purse to the other: 25,000 becomes 26,000 for Ana and 24,000
    // for Budi.
    EXPECT_EQ(ana.Money(), 26000);
    EXPECT_EQ(SaveManager::XP(), 30);
    EXPECT_EQ(Saved(budi, "Money").Int(), 24000);

    // The key is a state and not a single press, so it would stay down after the race if it were
    // not released.
    InputFeed::KeyChange(Key::W, false);
    ana.Controller().ExitOnlineRaceFinish();
    // Opens the menu for another player directly, without looking for his badge on the screen.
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
    // In an optional so that the host can leave in the middle of the round by being destroyed.
    std::optional<Bot> host(std::in_place, ana.ServerAddress());
    host->Host(static_cast<int>(OnlineGameMode::RushHour));
    host->Spawn(ana.StockSpawnData(0));
    ana.Join();
    ana.AwaitSpawn();
    // A deque adds guests at its end without moving the ones already there, so references to them
    // stay valid.
    std::deque<Guest> guests;
    for (int i = 0; i < kGuests; ++i) guests.emplace_back(Format("Guest{}", i), ana.ServerAddress());
    const auto enter = [&](Guest& guest) { guest.ChooseRoom(), guest.ReachMap(); };
    // The last guest stays out for now. With the bot, Ana and these eight there are ten in the
    // room, and the ninth guest enters once the bot has gone.
    std::for_each(guests.begin(), guests.end() - 1, enter);
    ana.alongside = [&](float seconds) { std::ranges::for_each(guests, [&](Guest& guest) { guest.Wait(seconds); }); };

    // The round ends when this test says so, however slowly the machine runs it.
    RushHourController& round = *RushHourController::Instance;
    constexpr double kLongerThanAnyRun = 3600;  // And short enough for the round's clock to show.
    // The round begins a second from now on the host's clock and would end an hour later, so it
    // cannot finish before the test ends it.
    const double start = host->Clock() + 1, never = start + kLongerThanAnyRun;
    host->Say(wire::Kind::RoomProperties, {Json::Object({{"rushHourState", RushHourState::Countdown},
                                                         {"rushHourStartTime", start},
                                                         {"rushHourEndTime", never},
                                                         {"rushHourNextRoundStartTime", never}})});
    ana.Await("the start", [&] { return round.currentState == RushHourState::Gameplay; });
    host.reset();
    ana.Await("the new host", MultiplayerManager::IsHost);
    enter(guests.back());
    // A target is worth 5 points. The check is for at least that many, because a new target may
    // appear where she stands and score at once.
    for (const int points : {5, 10}) {
        ana.Await("a target", [&] { return round.target->Object().ActiveSelf(); });
        ana.PutCar(round.target->Position() + kUp);
        ana.Await("the points", [&] { return round.localPlayerPoints >= points; });
    }
    // Caught only to add both sides' scores to the message, as a bare timeout would not tell which
    // board was behind.
    try {
        // A target drawn again where Ana stands scores again.
        ana.Await("the points on another board", [&] {
            // Her points are read anew at each look, so a further score during the wait moves the
            // goal along with it.
            return guests[0].TextOf("Leaderboard/Row/Points") == std::to_string(round.localPlayerPoints);
        });
    } catch (const std::runtime_error& error) {
        FAIL() << error.what() << " (Ana has " << round.localPlayerPoints << "; " << guests[0].Board() << ")";
    }
    guests[0].Shot("online-rush-hour");
    // Ana can end the round because the host role has passed to her; the end time is set to now
    // and the next round is kept out of reach.
    MultiplayerManager::UpdateRushHourState(RushHourState::Finished, start, Rooms::NetworkTime(), never);
    ana.Await("the results", [&] {
        return std::ranges::all_of(guests, [](Guest& guest) { return guest.CanPress("Leave"); }) &&
               ana.CanPress("Leave");
    });
    ana.Screenshot("online-rush-hour-results");

    // First place pays the first reward, on top of the money she started with.
    EXPECT_EQ(ana.Money(), ana.kStartMoney + round.moneyRewards[0]);
    std::vector<std::string> board;
    board.reserve(round.calculatedPlayerResults.size());
    for (const PlayerResultHolder& result : round.calculatedPlayerResults) board.push_back(result.player->nickName);
    // Nine guests and Ana: the bot that opened the round must have no row. Stopping here also
    // protects the access to the first name below.
    ASSERT_EQ(board.size(), 10u);
    EXPECT_EQ(board[0], "Ana");
    for (Guest& guest : guests) {
        std::vector<std::string> seen;
        for (const WidgetInfo& widget : guest.Widgets()) {
            if (widget.path.ends_with("Board/Row/Name")) seen.push_back(widget.text);
        }
        // Compares names and order, so all the guests must rank the players just as Ana's game
        // does, ties included.
        EXPECT_EQ(seen, board);
        // None of the guests has scored, and their money must be unchanged.
        EXPECT_EQ(Saved(guest, "Money").Int(), ana.kStartMoney);
    }
}

/// What Ana sees of Budi's car in one frame.
struct Sighting {
    double realSeconds = 0;
    Vec3 position;
    float yaw = 0;              ///< Degrees.
    float rearWheelTurned = 0;  ///< rad, as drawn.
    float frontWheelSteer = 0;  ///< Degrees, as drawn.
    bool onTheRoad = false;     ///< All four wheels touch the ground.
    bool braking = false;
    bool driverSeated = false;
    Vec3 driver;
    float driverAboveGround = 0;  ///< m.
    float engineRpmRatio = 0;
};

// Copies plain values out of the live car, so the frames can be judged after the drive. The
// driver's figure must exist already, as it is read without a check.
Sighting Sight(const CarComponents& car) {
    const CarSuspension& wheels = *car.carSuspension();
    const CharacterComponents& driver = *car.carDriverController()->character;
    const Vec3 feet = driver.Position();
    const std::optional<CastHit> ground =
        Physics::Raycast(feet + kUp, kDown, 3, MaskOf(Layer::kGround, Layer::kHouseInterior));
    return {.position = car.Position(),
            .yaw = car.Object().EulerAngles().y,
            .rearWheelTurned = wheels.angularPositions[2],
            .frontWheelSteer = wheels.smoothSteerAngle,
            .onTheRoad = std::ranges::all_of(wheels.wcs, [](const auto& wheel) { return wheel->grounded; }),
            .braking = car.carNetworkView()->webData.braking,
            .driverSeated = car.carDriverController()->characterInSeat,
            .driver = feet,
            .driverAboveGround = ground ? feet.y - ground->point.y : 99,
            .engineRpmRatio = car.carAudio()->engineRpmRatio};
}

TEST(Rooms, AnotherPlayersCarPassesSmoothlyOnRollingSteeredWheelsAndItsDriverWalksOnTheGround) {
    RoomGame ana;
    Guest budi("Budi", ana.ServerAddress(), true);  // On the real clock, as over a real link.
    budi.Host();
    ana.Join();
    ana.AwaitSpawn();
    CarComponents& car = ana.OtherCar();
    // Sight reads the figure in its first frame, so recording cannot begin before it has arrived.
    ana.Await("Budi's figure", [&] { return static_cast<bool>(car.carDriverController()->character); });
    ana.StartDriving();
    // Well ahead, to one side and facing back, so that she watches him pass and is not in his way.
    ana.PutCar(car.Object().TransformPoint({-4, 0, 28}), car.Rotation() * Euler(0, 170, 0));

    // Budi plays by his own keys while Ana watches, frame by frame, in step with the real clock.
    std::atomic<bool> done = false;
    // Written by the thread and read only after the join, so it needs no lock.
    std::string failure;
    std::thread budiPlays([&] {
        // An exception that left the thread would end the whole process, so its text is kept and
        // reported after the join.
        try {
            budi.Send("key W down");
            budi.WaitUntil("the car's door", [&] { return budi.CanPress("GetIn"); });
            budi.Send("key W up");
            budi.Press("GetIn");
            budi.Press("StartEngine");
            budi.Wait(1);
            budi.PressKey("W", 3);
            // The key stays down while he steers, so the car turns under power and does not coast
            // through the bend.
            budi.Send("key W down");
            budi.PressKey("D", 1.2f);
            budi.Send("key W up");
            // Brakes to a halt, which also gives the record frames with locked wheels.
            budi.PressKey("S", 2);
            budi.Wait(1);
            budi.Press("GetOut");
            budi.Wait(1);
            budi.PressKey("W", 2);
            budi.PressKey("S", 2);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        done = true;
    });
    std::vector<Sighting> seen;
    const auto start = std::chrono::steady_clock::now();
    while (!done) {
        ana.Frames();
        seen.push_back(Sight(car));
        seen.back().realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Each deadline is counted from the start: frame 60 is due at about 1.0 s. A late frame is
        // followed by shorter waits, so the delay does not add up.
        std::this_thread::sleep_until(start + std::chrono::microseconds(16'667 * seen.size()));
    }
    // Joined before the first fatal check, which would otherwise return past a running thread and
    // end the process.
    budiPlays.join();
    ASSERT_EQ(failure, "");

    constexpr int kWindow = 15;  // Frames over which a speed is measured.
    constexpr float kFrameSeconds = 1.f / 60;
    const float wheelRadius = car.carSuspension()->wcs[2]->radius;
    int driven = 0, onTheRoad = 0;  // Frames.
    float largestTurnShare = 0;     // The same for the car's heading.
    float fastest = 0, largestJumpShare = 0, worstRolling = 0, steeredMost = 0, highestRpm = 0;
    // Keeps a full window on both sides of the frame. The bound is an addition because the size is
    // unsigned and a short record would wrap around if it were subtracted from.
    for (size_t i = kWindow; i + kWindow < seen.size(); ++i) {
        const Sighting &before = seen[i - kWindow], &now = seen[i], &after = seen[i + kWindow];
        // Speed over half a second around the frame: 30 frames of 1/60 s, so 5 m of travel is 10
        // m/s.
        const float seconds = 2 * kWindow * kFrameSeconds, speed = Distance(before.position, after.position) / seconds;
        // The shares below divide by the speed, so a slow car would turn tiny errors into large
        // ratios.
        if (!now.driverSeated || speed < 4) continue;
        SCOPED_TRACE(Format("frame {} at {:.2f} s, {:.1f} m/s", i, now.realSeconds, speed));
        ++driven;
        onTheRoad += now.onTheRoad;
        fastest = std::max(fastest, speed);
        highestRpm = std::max(highestRpm, now.engineRpmRatio);
        // More than two frames, about 33 ms, since the frame before.
        const bool hitch = now.realSeconds - seen[i - 1].realSeconds > 2 * kFrameSeconds;
        if (!hitch)  // A late frame of this machine is no fault of the link's.
            largestJumpShare =
                std::max(largestJumpShare, Distance(now.position, seen[i - 1].position) / (speed * kFrameSeconds));
        // Angle times radius is the distance the tread has covered. With a wheel of 0.3 m, 20 rad
        // in half a second is 12 m/s, and at a car speed of 12 the error is 0.
        const float rolled = (after.rearWheelTurned - before.rearWheelTurned) * wheelRadius / seconds;
        if (!before.braking && !after.braking)  // Hard on the brakes, his wheels lock as on his own screen.
            worstRolling = std::max(worstRolling, std::abs(rolled / speed - 1));
        // Taken as a wrapped difference, so going from 350 to 10 degrees counts as 20 and not as
        // -340.
        const float turning = DeltaAngle(before.yaw, after.yaw) / seconds;
        if (std::abs(turning) > 20) {
            // The product is positive only when steering and turning have the same sign.
            EXPECT_GT(now.frontWheelSteer * turning, 0) << "the front wheels point into the turn";
            steeredMost = std::max(steeredMost, std::abs(now.frontWheelSteer));
            if (!hitch)
                largestTurnShare = std::max(largestTurnShare, std::abs(DeltaAngle(seen[i - 1].yaw, now.yaw)) /
                                                                  std::abs(turning * kFrameSeconds));
        }
    }
    RecordProperty("fastest_ms", Format("{:.1f}", fastest));
    RecordProperty("largest_jump_share", Format("{:.2f}", largestJumpShare));
    EXPECT_GT(fastest, 6) << "Budi drove";
    RecordProperty("largest_turn_share", Format("{:.2f}", largestTurnShare));
    RecordProperty("worst_rolling", Format("{:.2f}", worstRolling));
    EXPECT_LT(largestJumpShare, 2) << "no frame jumps more than twice the car's own step";
    EXPECT_LT(largestTurnShare, 2.5f) << "nor turns by much more than it turns in a frame";
    EXPECT_LT(worstRolling, 0.25f) << "the rear wheels roll with the road";
    // Also proves that some frames were in a real turn; without one, the steering checks in the
    // loop would never have run.
    EXPECT_GT(steeredMost, 10);
    // Of 200 driven frames, more than 180 must have all four wheels down.
    EXPECT_GT(onTheRoad, driven * 9 / 10) << "the wheels stand on the road, but for a kerb";
    EXPECT_GT(highestRpm, seen.front().engineRpmRatio + 0.1f) << "the engine follows the drive";

    const Sighting& parked = seen.back();
    EXPECT_FALSE(parked.driverSeated);
    EXPECT_GT(Distance(parked.driver, parked.position), 1.5f) << "he walked off";
    float walked = 0;
    // The first frame with the driver in his seat. If there is none, the loop below does not run
    // and the walked distance of 0 fails the test.
    const size_t gotOut = std::ranges::find_if(seen, &Sighting::driverSeated) - seen.begin();
    for (size_t i = gotOut + 1; i < seen.size(); ++i) {
        if (seen[i].driverSeated) continue;
        EXPECT_LT(std::abs(seen[i].driverAboveGround), 0.1f) << "on his feet, frame " << i;
        // Adds up the path and not the distance from the car, because he walks one way and then
        // back again.
        walked += Distance(seen[i].driver, seen[i - 1].driver);
    }
    EXPECT_GT(walked, 4);
    // Compares the last frame with the one 59 before it, about a second earlier, while Budi was
    // still walking.
    EXPECT_LT(Distance(parked.position, seen[seen.size() - 60].position), 0.01f) << "the parked car stands still";
}

}  // namespace
}  // namespace ct
