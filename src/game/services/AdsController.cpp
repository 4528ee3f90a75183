/*
 * Requests interstitial and rewarded ads, shows them and runs what has to follow, through static
 * state shared by the whole game. The ads' callbacks only set flags; OnFrame reads these, does the
 * follow-up work and requests a new ad when none is ready. CheckInstance creates the component and
 * fills in the unit ids, so it has to run before they are read. isOnAdShow goes up when either ad
 * is shown and down when its close is handled, and the app-open ad stays away meanwhile.
 */
#include "game/services/AdsController.h"

#include "game/foundation/DelayedFunctionCall.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SingletonsList.h"
#include "game/services/AnalyticsEventsController.h"
#include "game/services/AppOpenAdHolder.h"
#include "game/services/NativeAdLoader.h"
#include "platform/services/Ads.h"
#include "platform/services/Services.h"

namespace ct {
namespace {

constexpr float kAfterInterstitialSeconds = 0.2f;

// The handlers keep references to both flags after this call returns, so the flags must be static,
// as those passed here are. Either outcome of the load lowers `loading`, which lets OnFrame try
// again after a failure.
std::shared_ptr<Ad> Request(Ad::Kind kind, const std::string& unitId, bool& loading, bool& closed) {
    std::shared_ptr<Ad> ad = Ad::Request(kind, unitId);
    loading = true;
    ad->OnLoaded.Subscribe(Referent::Process(), [&loading] { loading = false; });
    ad->OnFailedToLoad.Subscribe(Referent::Process(), [&loading] { loading = false; });
    ad->OnClosed.Subscribe(Referent::Process(), [&closed] { closed = true; });
    return ad;
}

}  // namespace

void AdsController::CheckInstance() {
    if (Instance) return;
    AdsController& service = MadeOnFirstUse(Instance, "AdsController");
    SingletonsList::RegisterSingleton(service.Object());
    interstitialRemoteConfigCounter = 1;
    const bool useTestUnitId = Services::Settings().useTestAdUnitIds;
    const auto unitId = [&](std::string_view name) {
        // With useTestAdUnitIds set, rewardedAdUnitId is looked up as "test_rewardedAdUnitId",
        // otherwise as "real_rewardedAdUnitId".
        return Services::Settings().adUnitIds[Format("{}_{}", useTestUnitId ? "test" : "real", name)].String();
    };
    service.interstitialAdUnitId = unitId("interstitialAdUnitId");
    service.rewardedAdUnitId = unitId("rewardedAdUnitId");
    service.nativeAdUnitId = unitId("nativeAdUnitId");
    service.appOpenAdUnitId = unitId("appOpenAdUnitId");
}

void AdsController::Fields(FieldList& fields) {
    CT_STATE_FIELDS(fields, interstitialAdUnitId, rewardedAdUnitId, nativeAdUnitId, appOpenAdUnitId, isOnAdShow,
                    lastInterstitialWatchTime, interstitialCounter, interstitialRemoteConfigCounter,
                    nativeRemoteConfigCounter);
}

bool AdsController::InterstitialReady() {
    CheckInstance();
    return interstitial && interstitial->CanShow();
}

bool AdsController::RewardedReady() {
    CheckInstance();
    return rewarded && rewarded->CanShow();
}

bool AdsController::IsNeedToShowInterstitial() {
    CheckInstance();
    // A pace of 0 or less returns before the decrement, so the count stands still. With a pace of
    // 3 the count restarts at 3 when an interstitial closes, and the next calls leave 2, 1 and 0:
    // the third is true. Later calls stay true until the next reset.
    return interstitialRemoteConfigCounter > 0 && --interstitialCounter <= 0;
}

void AdsController::LoadInterstitial() {
    CheckInstance();
    lastInterstitialRequestTime = Time::Now();
    interstitial = Request(Ad::Kind::Interstitial, Instance->interstitialAdUnitId, loadingInterstitial,
                           needToCallOnInterstitialClosed);
}

void AdsController::LoadRewarded() {
    CheckInstance();
    lastRewardedRequestTime = Time::Now();
    rewarded = Request(Ad::Kind::Rewarded, Instance->rewardedAdUnitId, loadingRewarded, needToCallOnRewardedClosed);
    rewarded->OnEarned.Subscribe(Process(), [] { needToCallOnRewardedWatched = true; });
}

void AdsController::LoadAppOpenAd() {
    CheckInstance();
    AppOpenAdHolder::Instance().LoadAd();
}

void AdsController::LoadNativeAd() {
    CheckInstance();
    NativeAdLoader::Instance().Init(Instance->nativeAdUnitId);
    NativeAdLoader::Instance().Load();
}

void AdsController::ShowInterstitial(const Action<>& actionAfterInterstitialWatched) {
    if (interstitialOnShow) return actionAfterInterstitialWatched();  // The kept action belongs to the ad on show.
    ActionAfterInterstitialWatched = actionAfterInterstitialWatched;
    if (!InterstitialReady()) return actionAfterInterstitialWatched();
    interstitial->Show();
    isOnAdShow = interstitialOnShow = true;
}

// Without a ready ad nothing is shown and the action is not called, yet the referral is still
// reported.
void AdsController::ShowRewarded(Action<> onRewardedWatched, std::string_view referral) {
    OnRewardedWatched = std::move(onRewardedWatched);
    if (RewardedReady()) {
        rewarded->Show();
        isOnAdShow = true;
    }
    AnalyticsEventsController::AdsReferral(referral);
}

void AdsController::ShowAppOpenAd() {
    CheckInstance();
    AppOpenAdHolder::Instance().ShowAdIfAvailable();
}

void AdsController::OnAppStateChanged(bool foreground) {
    if (foreground) ShowAppOpenAd();
}

void AdsController::OpenAdsInspector() {
    Ads::OpenInspector({Process(), [](const std::string& error) {
                            if (!error.empty()) MessageController::ShowOkMessage("Error", error);
                        }});
}

void AdsController::AddJob(Action<> newJob) { Services::Later(std::move(newJob)); }

void AdsController::OnFrame() {
    // A request goes out only when none is pending, more than 10 s have passed since the last one
    // and no ad is ready, so failing loads are not repeated every frame.
    if (!loadingInterstitial && Time::Now() - lastInterstitialRequestTime > interstitialLoadMinInterval &&
        !InterstitialReady())
        LoadInterstitial();
    if (!loadingRewarded && Time::Now() - lastRewardedRequestTime > rewardedLoadMinInterval && !RewardedReady())
        LoadRewarded();
    // Each flag is cleared as it is read, so an event is handled once. When reward and close
    // arrive together, the reward's action runs first, while isOnAdShow is still up.
    if (std::exchange(needToCallOnRewardedWatched, false)) HandleRewardEarned();
    if (std::exchange(needToCallOnRewardedClosed, false)) HandleRewardedClosed();
    if (std::exchange(needToCallOnInterstitialClosed, false)) HandleInterstitialClosed();
}

// The used ad is dropped before the action runs, so RewardedReady is false inside it. If the
// action throws, LoadRewarded is skipped here and OnFrame requests the next ad.
void AdsController::HandleRewardEarned() try {
    rewarded.reset();
    OnRewardedWatched();
    LoadRewarded();
} catch (const std::exception& exception) {
    Log::Error("Some error after rewarded was watched");
    Log::Exception(exception);
}

void AdsController::HandleRewardedClosed() {
    try {
        LoadRewarded();
    } catch (const std::exception&) {
        Log::Error("Some error after rewarded was closed");
    }
    isOnAdShow = false;
}

void AdsController::HandleInterstitialClosed() {
    // The interval is measured from the close, not from the showing, so IsInterstitialDue stays
    // false for the 300 s that follow.
    lastInterstitialWatchTime = Time::Now();
    isOnAdShow = interstitialOnShow = false;
    ResetInterstitialCounter();
    if (ActionAfterInterstitialWatched)
        DelayedFunctionCall::Add(ActionAfterInterstitialWatched, kAfterInterstitialSeconds);
    LoadInterstitial();
}

}  // namespace ct
