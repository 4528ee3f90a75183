/*
 * Plays a hosted room with a scripted bot as the other player and checks what passes between them:
 * car and house state, emotions and gestures, races, items and leaving. The fixture hosts, starts
 * driving and then lets the bot join; tests that need the bot's car spawn it themselves. Messages
 * go either through the server, with Hear called before their effects are checked, or straight
 * into the car's network view where timing matters. Several tests send calls that must be refused
 * and compare money and state with their starting values.
 */
#include "game/character/CharacterInventory.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/EmotionsController.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseState.h"
#include "game/character/InventorySettings.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/InteractionScreenController.h"
#include "game/gameplay/SpawnPosition.h"
#include "game/menu/SettingsController.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDriverController.h"
#include "game/world/RaceStartPosition.h"
#include "platform/core/Random.h"
#include "support/RoomGame.h"

namespace ct {
namespace {

class RoomTest : public testing::Test {
protected:
    RoomTest() {
        game.Host();
        game.StartDriving();
        // The room has to exist by now, since the bot joins whatever room it finds.
        bot.JoinAnyRoom();
    }

    void SpawnBot() {
        bot.Spawn(game.StockSpawnData(0));
        game.Hear(bot);
    }

    /// The bot invites, this player says yes, and the lights start.
    void RaceTheBot(int bet, std::string_view yes = "Yes") {
        SpawnBot();
        bot.Call("GetRaceInvitation", {bet});
        game.Hear(bot);
        // The label is the translated one, so a test in another language passes its own word for
        // yes.
        game.Press(yes);
        // Carries the start clock, both racers' numbers and the bet, which must equal the bet
        // accepted above for the race to start.
        bot.Call("GetInitRaceCountdownEvent", {bot.Clock(), bot.number, kMe, bet});
        game.Hear(bot);
    }

    // The host is player 1 and the first to join gets number 2.
    static constexpr int kMe = 1;
    RoomGame game;
    // Declared after game because its initialiser asks game for the server address.
    Bot bot{game.ServerAddress()};
};

TEST_F(RoomTest, TheHoodTheLockAndEmotionsTravelAndALeaverTakesEverythingAlong) {
    // The bot says back whatever this game publishes, so both ends are the game's own.
    const auto echo = [&](wire::Kind kind, std::string_view about) {
        wire::Message heard;
        // Messages that do not mention the text are thrown away, so echoes are requested in the
        // order in which the changes were made.
        do heard = bot.Await(kind);
        while (heard.arguments.Dump().find(about) == std::string::npos);
        // The bot's own number replaces the sender's, and the remaining arguments go back just as
        // they were heard.
        kind == wire::Kind::Call ? bot.Say(kind, {bot.number, heard[1], heard[2], heard[3]})
                                 : bot.Say(kind, {bot.number, heard[1]});
    };
    game.Car().carNetworkView()->UpdateHoodOpen(true);
    game.Car().carDriverController()->house->houseState()->ChangeLockState(true);
    game.Frames(2);
    echo(wire::Kind::PlayerProperties, R"("HoodOpen":true)");
    echo(wire::Kind::PlayerProperties, R"("HouseLockedState":true)");
    Json spawnData = Json::Array({game.StockSpawnData(1)[0], "{}", R"({"houseId":0})", 1});
    // The hood and lock properties were sent before the bot had a car, so the car and house must
    // take them up as they spawn.
    bot.Spawn(spawnData);
    game.Hear(bot);
    const Ref<CarComponents> car = game.OtherCar();
    const Ref<HouseComponents> house = car->carDriverController()->house;
    EXPECT_TRUE(car->carBody()->hoodOpen);
    EXPECT_TRUE(house->houseState()->KeepsPlayerOut());

    EmotionsController::Instance->ShowEmotion(3);
    game.Frames(2);
    echo(wire::Kind::Call, "ShowEmotionRpc");
    game.Hear(bot);
    // One entry is this player's own emotion and the other is the bot's echo of it.
    EXPECT_EQ(EmotionsController::Instance->shownEntries.size(), 2u);

    bot.Say(wire::Kind::LeaveRoom);
    bot.Await(wire::Kind::Left);
    game.Await("the car to go", [&] { return !car; });
    game.Frames(2);
    EXPECT_FALSE(house);
    EXPECT_FALSE(game.CanPress("Badge"));
}

TEST_F(RoomTest, AGestureGoesOutAndPlaysOnTheSendersFigure) {
    SpawnBot();
    game.Controller().SelectGesture(2);
    game.Frames(2);
    wire::Message heard;
    // Other calls may come first, so they are skipped until the gesture turns up; its arguments
    // are replayed below as they were published.
    do heard = bot.Await(wire::Kind::Call);
    while (heard[2].String() != "ShowGestureRpc");

    // Straight into the view: how many frames the network takes must not decide how far the gesture has got.
    const CarComponents& car = game.OtherCar();
    const Ref<CharacterComponents> figure = car.carDriverController()->character;
    const auto handIsUp = [&] {
        return figure->Object().Require("LeftHand").Position().y > figure->charMoveController()->headBone->Position().y;
    };
    const Vec3 beside = game.Car().Position() + Vec3{4, 0, 0};
    const PlayerWebData onFoot{.state = PlayerState::Walking, .carPos = {0, 500, 0}, .charPos = beside};
    car.netView()->OnSnapshot(onFoot.Serialize(), Rooms::NetworkTime());
    game.Run(0.5f);
    // Establishes that a figure on foot keeps its hand down, so the later rise must come from the
    // gesture.
    EXPECT_FALSE(handIsUp());
    car.netView()->OnCall(heard[2].String(), heard[3]);
    EXPECT_TRUE(game.RunUntil(handIsUp, 2));
}

TEST_F(RoomTest, ARaceNeedsMyOwnYesAtThatBetAndPaysOnce) {
    SpawnBot();
    const auto start = [&](int bet) {
        bot.Call("GetInitRaceCountdownEvent", {bot.Clock(), bot.number, kMe, bet});
        game.Hear(bot);
    };
    // None of these may open a question or start a race: bets of -5 and 50001, answers to an
    // invitation this player never made, and a countdown nobody agreed to.
    bot.Call("GetRaceInvitation", {-5});
    bot.Call("GetRaceInvitation", {50001});
    bot.Call("GetRaceAccept", {0});
    bot.Call("GetRaceDecline");
    start(1000);
    EXPECT_FALSE(game.CanPress("Yes"));
    EXPECT_EQ(game.State(), GameplayState::FreePlay);

    bot.Call("GetRaceInvitation", {1000});
    game.Hear(bot);
    game.Press("Yes");
    // The yes was given for 1000, so a countdown at 20000 must take no money.
    start(20000);
    EXPECT_EQ(game.Money(), game.kStartMoney);
    // The same countdown arrives twice, but the stake may be taken once.
    start(1000);
    start(1000);
    EXPECT_EQ(game.Money(), game.kStartMoney - 1000);
    EXPECT_FALSE(game.CanPress("Chat"));

    Bot stranger(game.ServerAddress());
    stranger.JoinAnyRoom();
    stranger.Spawn(game.StockSpawnData(1));
    game.Await("the green light", [&] { return game.State() == GameplayState::OnlineRacing_Racing; });
    game.Controller().PlayerTouchedOnlineRaceFinish();
    const std::string lost = ToJsonText(FinishInfo{RaceEndCondition::Left, 99});
    // The stranger is in the room but not in the race, so this result must not settle it.
    stranger.Call("GetOtherFinishInfo", {lost});
    game.Hear(stranger);
    EXPECT_EQ(game.Money(), game.kStartMoney - 1000);
    for (int i = 0; i < 3; ++i) bot.Call("GetOtherFinishInfo", {lost});
    start(1000);
    // The stake of 1000 went out and a pot of 2000 came back, which leaves +1000. The repeated
    // results must not pay again, and the extra countdown must not take another stake, since the
    // earlier yes has been used up.
    EXPECT_EQ(game.Money(), game.kStartMoney + 1000);
}

TEST_F(RoomTest, NoForgeryCrashesAnybodyOrChangesAnything) {
    Bot smuggler(game.ServerAddress());
    smuggler.JoinAnyRoom();
    smuggler.Spawn(Json::Array(), "SettingsScreen");
    // The ids and the spawn slot are all out of range. The car must still appear, but without a
    // house.
    bot.Spawn(Json::Array({R"({"bodyData":{"spoilerId":9999}})", R"({"characterId":-7})", R"({"houseId":77})", 9999}));
    const float fuel = game.Car().carState()->data.fuel;
    // Covers an empty value, a negative one, one far beyond the range of int, the smallest int,
    // whose negation overflows, and two wrong types.
    const Json wild[] = {Json(), -1, 1e30, INT32_MIN, "text", Json::Object()};
    for (const Json& value : wild) {
        for (const char* call : {"UpdateDirtinessRpc", "ShowEmotionRpc", "ShowGestureRpc", "GetOccupyTrainerEvent",
                                 "GetDeoccupyTrainerEvent", "GetMoneyRPC", "GetFuelRPC", "GetPropRPC",
                                 "GetRaceInvitation", "GetRaceAccept", "GetOtherFinishInfo", "Unknown"}) {
            bot.Call(call, {value});
        }
        bot.Call("GetInitRaceCountdownEvent", {value, value, value, value});
        bot.Call("SomePlayerPickedRushHourTarget", {value, value});
        for (const char* key : {"Turnlights", "TurnlightsMode", "Headlights", "FrontDamage", "EngineState",
                                "DoorsLocked", "HouseLockedState", "rushHourPoints"}) {
            bot.Say(wire::Kind::PlayerProperties, {bot.number, Json::Object({{key, value}})});
        }
        bot.Say(wire::Kind::RoomProperties, {Json::Object({{"moneyCase", value}})});
        bot.Snapshot("1|1e6%-1e6%0|0%0%0%0|0%0%0|1e6|0|0|1e6");
        game.Hear(bot);
        bot.Snapshot("0|0%0%0|9%9%9%9|1e6%0%0|1e6|0|1e6|1|1|9|9|1e6|1e6|0|0|99|99;-99;2000000000;0|");
        game.Run(0.3f);
    }
    // The smuggler asked for a prefab that is not a car, so the bot's car must stay the only
    // remote one.
    game.Hear(smuggler);
    EXPECT_EQ(MultiplayerManager::otherPlayerCars.size(), 1u);
    EXPECT_FALSE(game.OtherCar().carDriverController()->house) << "a bad slot keeps the car and skips the house";
    EXPECT_TRUE(IsFinite(game.OtherCar().Position()));
    EXPECT_EQ(game.Money(), game.kStartMoney);
    EXPECT_NEAR(game.Car().carState()->data.fuel, fuel, 1e-3f);
    EXPECT_TRUE(game.Character().characterInventory()->data.entries->empty());
    EXPECT_EQ(game.State(), GameplayState::FreePlay);
    EXPECT_FALSE(game.CanPress("Ok"));
}

TEST_F(RoomTest, ADriverWhoGetsOutStandsAtOnceWhereHisPlayerStands) {
    SpawnBot();
    const CarComponents& car = game.OtherCar();
    const Ref<CharacterComponents> driver = car.carDriverController()->character;
    const Vec3 parked = game.Car().Position() + Vec3{8, 0, 0}, beside = parked + Vec3{-1.5f, 0, 0.5f};
    car.netView()->OnSnapshot(PlayerWebData{.carPos = parked}.Serialize(), Rooms::NetworkTime());
    game.Frames(2);
    // The driver must really be seated first, or the later check that he has left the seat would
    // prove nothing.
    ASSERT_TRUE(car.carDriverController()->characterInSeat);
    const PlayerWebData out{.state = PlayerState::Walking, .carPos = parked, .charPos = beside, .charAngle = 90};
    car.netView()->OnSnapshot(out.Serialize(), Rooms::NetworkTime());
    // After a single frame the figure must be within a centimetre of the spot, which leaves no
    // room for a blend out of the seat.
    game.Frames();
    EXPECT_FALSE(car.carDriverController()->characterInSeat);
    EXPECT_LT(Distance(driver->Position(), beside), 0.01f) << "not gliding out of the seat through the door";
    EXPECT_NEAR(driver->Object().EulerAngles().y, 90, 1);
}

TEST_F(RoomTest, ACarAtAHundredMovesWithoutAJumpOverASlowAndLossyLink) {
    constexpr float kSpeed = 100 / 3.6f, kDelaySeconds = 0.15f, kFrameSeconds = 1.f / 60;
    SpawnBot();
    const CarComponents& puppet = game.OtherCar();
    // A fixed seed makes the same snapshots go missing on each run.
    Random losses(3);
    for (int frame = 0; frame < 1200; ++frame) {
        const float time = static_cast<float>(frame) * kFrameSeconds;
        const PlayerWebData sent{.carPos = {0, 500, kSpeed * time}, .carVel = {0, 0, kSpeed}};
        // One frame in six sends, which is ten snapshots a second, and about one in twenty of them
        // is lost. The first always goes through, so the car has a starting point.
        if (frame % 6 == 0 && (frame == 0 || !losses.Chance(0.05f)))
            puppet.netView()->OnSnapshot(sent.Serialize(), Rooms::NetworkTime() - kDelaySeconds);
        const Vec3 before = puppet.Position();
        game.Frames();
        // At 27.8 m/s a frame covers about 0.46 m, so the limit is about 1.16 m. That allows some
        // catching up but no visible jump.
        ASSERT_LT(Distance(puppet.Position(), before), 2.5f * kSpeed * kFrameSeconds) << "frame " << frame;
        // Snapshots are stamped 0.15 s in the past, so the sender is already further on: at 10 s
        // he is at about 282 m and not 278. The puppet has to stay within 15 m of that point.
        ASSERT_LT(std::abs(puppet.Position().z - kSpeed * (time + kDelaySeconds)), 15);
    }
}

TEST_F(RoomTest, NothingIsGivenToAPlayerWhoLeftWhileTheItemWasBeingPicked) {
    SpawnBot();
    const Ref<HouseComponents> house = game.OtherCar().carDriverController()->house;
    game.Character().characterInventory()->data.entries = {InventorySettings::Shared().propsList[0].name};
    game.Controller().TappedOnOtherPlayer(game.OtherCar().carDriverController()->character);
    game.Frames();
    game.Press("GiveItem");
    // Shows that the house existed, so finding it gone below means that it left with its owner.
    ASSERT_TRUE(house);
    bot.Say(wire::Kind::LeaveRoom);
    game.Await("the leaver to go", [] { return MultiplayerManager::otherRoomPlayers.empty(); });
    // The item is picked after its receiver has gone, so it must stay in the inventory.
    InteractionScreenController::Instance->GiveItem(&InventorySettings::Shared().propsList[0]);
    game.Frames(2);
    EXPECT_EQ(game.Character().characterInventory()->data.entries->size(), 1u);
    EXPECT_FALSE(house || game.Shows("Bot"));
    // The bot was spawned on slot 0. The slot may now be free or have a local owner, but it must
    // not keep the leaver's remote car.
    const Ref<CarComponents> tenant = PlayerSpawner::Instance->spawnPositions[0]->ownerCar;
    EXPECT_FALSE(tenant && tenant->IsRemote());
}

TEST_F(RoomTest, TheStartLightsGoDarkWhenARacerLeavesDuringTheCountdown) {
    RaceTheBot(1000);
    const auto& lights = RaceStartPosition::Instance->treeLights;
    const auto lit = [&] {
        return std::ranges::count_if(lights, [](const auto& light) { return light->ActiveSelf(); });
    };
    // Waits for the second light, so that quitting falls in the middle of the countdown.
    ASSERT_TRUE(game.RunUntil([&] { return lit() == 2; }, 5));
    game.Press("Race/Quit");
    EXPECT_EQ(game.State(), GameplayState::FreePlay);
    // Leaves time for the rest of the countdown, which must not light anything again.
    game.Run(5);
    EXPECT_EQ(lit(), 0);
}

// Runs the room fixture once for each LanguageId: 0 reads English and 1 Indonesian.
class RaceResultTest : public RoomTest, public testing::WithParamInterface<int> {};

TEST_P(RaceResultTest, WhenTheRivalLeftAndINeverFinishedNobodyWinsAndMyBetComesBack) {
    const bool english = GetParam() == 0;
    SaveManager::SetInt("LanguageId", GetParam());
    // The id is stored first, so that the change handler finds the new language.
    SettingsController::OnLanguageChanged();
    RaceTheBot(500, english ? "Yes" : "Ya");
    game.Await("the green light", [&] { return game.State() == GameplayState::OnlineRacing_Racing; });
    bot.Say(wire::Kind::LeaveRoom);
    game.Await(
        "the result", [&] { return game.CanPress(english ? "Rematch" : "Tanding ulang"); }, 80);
    // The stake of 500 taken at the start has been returned, so the balance is exactly where it
    // began.
    EXPECT_EQ(game.Money(), game.kStartMoney);
    const Gameplay_UI& hud = *Gameplay_UI::Instance;
    EXPECT_FALSE(hud.race.raceWinnerIcon->ActiveSelf()) << "no trophy for a racer who left";
    EXPECT_TRUE(hud.race.noRaceWinnerIcon->ActiveSelf());
    EXPECT_EQ(hud.race.rightRaceTimeText->Text(), "N/A") << "no time for one who never finished";
    EXPECT_EQ(hud.race.raceBetBackText->Text(), english ? "Your 500 CR bet came back." : "Taruhan 500 CR kembali.");
    game.Frames(30);
    game.Screenshot(english ? "race-nobody-won" : "race-nobody-won-id");
}

INSTANTIATE_TEST_SUITE_P(Room, RaceResultTest, testing::Values(0, 1));

}  // namespace
}  // namespace ct
