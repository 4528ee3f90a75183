/*
 * Publishes a config file from a web server on loopback, points the game's services at it and
 * checks what the values change: ad pacing, the daily reminder, the latest version and the known
 * time. Launch() does the set-up in a fixed order and comes back once the config has been logged,
 * after which the tests read the controllers' static state.
 */
#include <gmock/gmock.h>

#include "game/foundation/GlobalTime.h"
#include "game/services/AdsController.h"
#include "game/services/NotificationManager.h"
#include "game/services/RemoteConfigController.h"
#include "platform/services/Notifications.h"
#include "platform/services/Services.h"
#include "server/WebServer.h"
#include "support/TestGame.h"

namespace ct {
namespace {

class RemoteValues : public testing::Test {
protected:
    /// Runs the menu's services against a server that publishes `config`, or against none.
    void Launch(std::optional<std::string_view> config) {
        const Path file = game.dataFolder / "config.json";
        ASSERT_TRUE(WriteFile(file, config.value_or("")));
        // Port 0 lets the system pick a free port, which is known only once the server listens.
        server = WebServer::Listen({"127.0.0.1", 0}, file);
        Services::Settings().server = Format("127.0.0.1:{}", server->Port());
        // The server goes after its port was noted, so the services call an address where nobody
        // answers.
        if (!config) server.reset();
        AdsController::CheckInstance();
        SceneObject::Create("Notifications").Add<NotificationManager>();
        game.Frames(5);
        SceneObject::Create("Time").Add<GlobalTime>();
        SceneObject::Create("Config").Add<RemoteConfigController>();
        // Awaited without a server too, so this line has to appear even when the fetch fails.
        ASSERT_TRUE(game.RunUntil([&] { return game.Logged("Remote Config Value: "); }, 20));
    }
    static Json Reminder() { return Notifications::StoredSchedule()["daily"]["notification"]; }

    TestGame game;
    std::unique_ptr<WebServer> server;
};

TEST_F(RemoteValues, SetThePacingAndOneReminder) {
    Launch(R"({"LatestGameVersion": 1.5, "show_interstitial_every": 3, "notif_dailyreward_every": 2})");
    EXPECT_TRUE(GlobalTime::initialized);
    EXPECT_EQ(GlobalTime::GetNowTime().Day(), DateTime::Now().Day());
    EXPECT_EQ(RemoteConfigController::GetLatestGameVersion(), 1.5);
    EXPECT_EQ(AdsController::interstitialRemoteConfigCounter, 3);
    // Every 2 days is 2 * 24 * 60 = 2880 minutes.
    EXPECT_EQ(Reminder()["repeatMinutes"].Int(), 2880);

    NotificationManager::SendLocalNotification("Again", "", "", 60);
    // Sent again, the reminder replaces the stored one instead of joining it.
    EXPECT_EQ(Notifications::StoredSchedule().Size(), 1u);
    EXPECT_EQ(Reminder()["title"].String(), "Again");
}

TEST_F(RemoteValues, ThatAreNoIntegersFallBackOnTheirDefaults) {
    // A version may have a fraction, but an interval may not: 0.5 falls back to one day, 1440
    // minutes.
    Launch(R"({"LatestGameVersion": "soon", "show_interstitial_every": "often", "notif_dailyreward_every": 0.5})");
    EXPECT_EQ(RemoteConfigController::GetLatestGameVersion(), 0);
    EXPECT_EQ(AdsController::interstitialRemoteConfigCounter, 1);
    EXPECT_EQ(Reminder()["repeatMinutes"].Int(), 1440);
}

TEST_F(RemoteValues, WithoutAServerTheDefaultsHoldAndTheTimeStaysUnknown) {
    Launch(std::nullopt);
    EXPECT_FALSE(GlobalTime::initialized);
    EXPECT_EQ(AdsController::nativeRemoteConfigCounter, 30);
    // With no config there is no reminder at all, not even one at the default interval.
    EXPECT_TRUE(Reminder().IsNull());
}

}  // namespace
}  // namespace ct
