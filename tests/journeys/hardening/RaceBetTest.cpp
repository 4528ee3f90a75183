#include "game/multiplayer/PlayerWebData.h"
#include "game/world/RaceStartPosition.h"
#include "journeys/support/Process.h"
#include "platform/physics/Collider.h"
#include "support/RoomGame.h"

// A rival who speaks the room protocol by hand races the player of this process for a bet, on a server of its own.
// Whatever the rival says of their own race, the player's money moves only by what the player's game saw.
namespace ct {
namespace {

constexpr int kBet = 1000;
constexpr int kPlayersCar = 1;  ///< The view of the host's car.

/// A `crosstown-server` of the test's own.
struct ServerProcess {
    TempFolder logs;
    Process process{"crosstown-server", {"--listen", "127.0.0.1:0"}, logs / "server.log"};
    std::string address = process.ReadLine().value().substr(std::size("Listening on"));
};

class RaceBet : public testing::Test {
protected:
    RaceBet() {
        game.Host();
        game.StartDriving();
        rival.JoinAnyRoom();
        rival.Spawn(RoomGame::StockSpawnData(0));
        game.Hear(rival);
    }

    /// The rival invites, the player says yes, and the rival starts the lights.
    void AgreeRace() {
        rival.Call("GetRaceInvitation", {kBet});
        game.Hear(rival);
        game.Press("Yes");
        rival.Call("GetInitRaceCountdownEvent", {rival.Clock(), rival.number, kPlayersCar, kBet});
        game.Hear(rival);
        ASSERT_EQ(game.Money(), RoomGame::kStartMoney - kBet);
    }

    void AwaitGreenLight() {
        game.Await("the green light", [] { return RoomGame::State() == GameplayState::OnlineRacing_Racing; });
    }

    /// Until the winner is known here, which the result screen tells.
    void AwaitOutcome() {
        game.Await(
            "the race's outcome", [] { return RoomGame::CanPress("Rematch"); }, 90);
    }

    void Claim(RaceEndCondition condition, float seconds) {
        rival.Call("GetOtherFinishInfo", {ToJsonText(FinishInfo{condition, seconds})}, kPlayersCar);
    }

    /// Shows the rival's car at a place, as its snapshots do.
    void PutRival(Vec3 place) {
        rival.Snapshot(PlayerWebData{.carPos = place, .carRot = Lane().Rotation()}.Serialize());
    }

    static const SceneObject& Lane() { return *RaceStartPosition::Instance->leftLanePos; }
    static Vec3 Finish() { return RaceStartPosition::Instance->finishTrigger->Object().Position(); }

    ServerProcess server;
    RoomGame game{server.address};
    Bot rival{server.address, "Rival"};
};

/// How the rival's car is seen to go, and when it says it finished. Times count from the green light.
struct Attack {
    const char* name;
    bool startsOnLine;
    float arrivesAt;  ///< s; at the finish from then on; 0 never arrives.
    bool drives;      ///< Along the course; else it jumps there.
    float claimedTime;
    bool counts;  ///< Whether the claimed finish stands, and wins the bet.
};

constexpr Attack kAttacks[] = {
    {"NeverMoves", false, 0, false, 0.001f, false},   {"JumpsToTheFinish", true, 2, false, 2, false},
    {"WaitsByTheFinish", false, 14, true, 14, false}, {"ClaimsToBeQuickerThanSeen", true, 14, true, 9, false},
    {"DrivesTheCourse", true, 14, true, 14, true},
};

void PrintTo(const Attack& attack, std::ostream* out) { *out << attack.name; }

class RaceClaim : public RaceBet, public testing::WithParamInterface<Attack> {};

TEST_P(RaceClaim, CountsOnlyAFinishThatThisGameSaw) {
    const Attack& attack = GetParam();
    AgreeRace();
    const Vec3 line = Lane().Position(), finish = Finish();
    const Vec3 from = attack.startsOnLine ? line : finish + Normalized(line - finish) * 60.f;
    if (attack.startsOnLine || attack.drives) PutRival(from);
    AwaitGreenLight();

    float clock = 0;
    bool claimed = false;
    game.alongside = [&](float seconds) {
        clock += seconds;
        if (attack.arrivesAt == 0) return;
        const float share = Clamp01(clock / attack.arrivesAt);
        if (attack.drives || share == 1) PutRival(Lerp(from, finish, share));
        if (share == 1 && !claimed) Claim(RaceEndCondition::Finished, attack.claimedTime);
        claimed |= share == 1;
    };
    if (attack.arrivesAt == 0) Claim(RaceEndCondition::Finished, attack.claimedTime);
    AwaitOutcome();

    // The player never drove: a finish that counts wins the agreed bet, any other gives it back.
    EXPECT_EQ(game.Money(), RoomGame::kStartMoney - (attack.counts ? kBet : 0));
    EXPECT_EQ(SaveManager::XP(), 0);
    EXPECT_EQ(game.Shows("Nobody won"), !attack.counts);
}

INSTANTIATE_TEST_SUITE_P(RaceBet, RaceClaim, testing::ValuesIn(kAttacks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceBet, TheOneWhoDroveWinsWhateverTheRivalSays) {
    AgreeRace();
    Claim(RaceEndCondition::Finished, 0.001f);
    AwaitGreenLight();
    InputFeed::KeyChange(Key::W, true);
    AwaitOutcome();
    InputFeed::KeyChange(Key::W, false);
    EXPECT_EQ(game.Controller().myFinishInfo.raceEndCondition, RaceEndCondition::Finished);
    EXPECT_EQ(game.Money(), RoomGame::kStartMoney + kBet);
    EXPECT_EQ(SaveManager::XP(), GameplayController::onlineRaceXpReward);
}

TEST_F(RaceBet, ARivalWhoNeverSaysHowTheirRaceEndedIsTimedOutHalfAMinuteAfterMine) {
    AgreeRace();
    PutRival(Lane().Position());
    AwaitGreenLight();
    InputFeed::KeyChange(Key::W, true);
    game.Await(
        "the finish", [] { return RoomGame::State() == GameplayState::OnlineRacing_Finish; }, 60);
    InputFeed::KeyChange(Key::W, false);
    for (int step = 0; step < 250; ++step) game.Step();
    EXPECT_FALSE(game.CanPress("Rematch")) << "not before the rival had the time to finish";
    EXPECT_EQ(game.Money(), RoomGame::kStartMoney - kBet);
    AwaitOutcome();
    EXPECT_EQ(game.Money(), RoomGame::kStartMoney + kBet);
}

TEST_F(RaceBet, WhoLeavesARaceThatNobodyFinishesGetsTheBetBack) {
    AgreeRace();
    PutRival(Lane().Position());
    AwaitGreenLight();
    game.Press("Race/Quit");
    EXPECT_EQ(game.State(), GameplayState::FreePlay);
    game.Await(
        "the bet", [] { return RoomGame::Money() == RoomGame::kStartMoney; }, 60);
    EXPECT_TRUE(game.Shows("Your 1,000 CR bet came back."));
    Claim(RaceEndCondition::Finished, 20);
    for (int step = 0; step < 50; ++step) game.Step();
    EXPECT_EQ(game.Money(), RoomGame::kStartMoney) << "once";
}

}  // namespace
}  // namespace ct
