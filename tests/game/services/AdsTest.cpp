/*
 * Runs the ad controller inside a test game and checks what a player or the analytics would see:
 * paid actions, cards on show, log lines and recorded referrals. The fixture asks for a rewarded,
 * an interstitial and an app-open ad and lets three frames pass, so that each test starts with
 * them at hand. Tests then show ads, close them through their widgets and let game time run before
 * they look at the counters.
 */
#include "game/foundation/MessageController.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsEventsController.h"
#include "platform/scene/World.h"
#include "platform/services/Ads.h"
#include "support/TestGame.h"

namespace ct {
namespace {

class Advertising : public testing::Test {
protected:
    // No native ad is asked for here: the message box test needs its first box to open before one
    // has loaded.
    Advertising() {
        SceneObject::Create("Analytics").Add<AnalyticsEventsController>();
        AdsController::LoadRewarded();
        AdsController::LoadInterstitial();
        AdsController::LoadAppOpenAd();
        game.Frames(3);
    }

    // The action keeps a reference, so `times` has to live for as long as the action may still
    // run.
    static Action<> Count(int& times) {
        return {Referent::Process(), [&times] { ++times; }};
    }
    static size_t CardsOnShow() { return World::FindAll<AdCardView>().size(); }
    // Reads the whole file anew on each call, one JSON object a line, and counts only referrals
    // whose placement is "Gift".
    int Referrals() const {
        std::istringstream file(ReadFile(game.dataFolder / "analytics.jsonl").value());
        int count = 0;
        for (std::string line; std::getline(file, line);) {
            const Json event = Json::Parse(line).value();
            count += event["event"].String() == "ads_referral" && event["parameters"]["rewarded_ad"].String() == "Gift";
        }
        return count;
    }
    void TapAway() {
        game.Press("Card");
        game.Run(0.4f);
    }

    TestGame game;
};

TEST_F(Advertising, ARewardedAdPaysOnceWhenWatchedAndNothingWhenClosedEarly) {
    int paid = 0;
    AdsController::ShowRewarded(Count(paid), "Gift");
    game.Run(2);
    game.Screenshot("ad-rewarded");
    game.Tap({640, 360});
    game.Press("CloseAd");
    game.Run(6);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Referrals(), 1);

    Time::SetScale(0);  // As from the pause screen.
    AdsController::ShowRewarded(Count(paid), "Gift");
    // The ad has to run out even with the time scale at 0, so its countdown cannot follow scaled
    // time. Nothing is paid after 4.9 seconds; after 10.9 it is, once.
    game.Run(4.9f);
    EXPECT_EQ(paid, 0);
    game.Run(6);
    EXPECT_EQ(paid, 1);
    // A referral belongs to a showing and not to a tap: this second ad was never tapped.
    EXPECT_EQ(Referrals(), 2);
    EXPECT_FALSE(AdsController::IsOnAdShow());
    EXPECT_TRUE(AdsController::RewardedReady());
}

TEST_F(Advertising, ASecondInterstitialLeavesTheFirstOnesActionAlone) {
    int first = 0, second = 0;
    AdsController::ShowInterstitial(Count(first));
    // The second request gets no card, but its action runs at once instead of being lost. The
    // first action waits until its own card is closed.
    AdsController::ShowInterstitial(Count(second));
    game.Frames();
    EXPECT_EQ(CardsOnShow(), 1u);
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1));
    TapAway();
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
}

TEST_F(Advertising, EveryNthCountedRequestShowsAnInterstitial) {
    AdsController::SetInterstitialRemoteConfigCounter(3);
    EXPECT_TRUE(AdsController::IsNeedToShowInterstitial());
    AdsController::ShowInterstitial();
    game.Frames();
    TapAway();
    // After the ad just shown, a counter of 3 gives no, no, yes. A counter of 0 turns these ads
    // off.
    for (const bool due : {false, false, true}) EXPECT_EQ(AdsController::IsNeedToShowInterstitial(), due);
    AdsController::SetInterstitialRemoteConfigCounter(0);
    EXPECT_FALSE(AdsController::IsNeedToShowInterstitial());
}

TEST_F(Advertising, ComingBackShowsAnAppOpenAdUnlessAnotherIsOnShow) {
    const auto comeBack = [&] {
        World::Broadcast([](Component& component) { component.OnForeground(true); });
        game.Frames(3);
    };
    AdsController::ShowInterstitial();
    comeBack();
    TapAway();
    // One tap leaves no card at all, so coming back put nothing on top of the interstitial.
    EXPECT_EQ(CardsOnShow(), 0u);
    comeBack();
    EXPECT_EQ(CardsOnShow(), 1u);
    EXPECT_TRUE(game.Logged("Displayed app open ad"));
}

TEST_F(Advertising, AMessageBoxCarriesANativeAdOnceOneHasLoaded) {
    for (const bool loaded : {false, true}) {
        MessageController::ShowOkMessage("Done!", "The tank is full.");
        game.Frames(4);
        game.Screenshot("box-ad");
        EXPECT_EQ(MessageController::Instance->window->Require("NativeAd").ActiveSelf(), loaded);
        game.Press("Ok");
        // Asked for only after the first box has closed, so the second pass is the one that finds
        // an ad.
        AdsController::LoadNativeAd();
        game.Frames(4);
    }
}

}  // namespace
}  // namespace ct
