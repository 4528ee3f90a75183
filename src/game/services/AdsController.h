#pragma once

#include "platform/scene/Component.h"

namespace ct {

class Ad;

/// Keeps an interstitial, a rewarded and an app-open ad loaded, shows them, and paces the interstitials. It is made on
/// first use and lasts for the run. Times are game time.
class AdsController : public Component {
public:
    static constexpr float interstitialLoadMinInterval = 10, rewardedLoadMinInterval = 10, intersitialMinInterval = 300;

    static inline Ref<AdsController> Instance;
    static inline float lastInterstitialWatchTime = 0;
    static inline int interstitialRemoteConfigCounter = 0;  ///< Every n-th counted request shows one; 0 or less, none.
    static inline int nativeRemoteConfigCounter = 0;        ///< Seconds between refreshes of a native ad.

    static void CheckInstance();
    static bool InterstitialReady();
    static bool RewardedReady();
    static bool IsOnAdShow() { return isOnAdShow; }
    /// Whether a change of scene or mission should show one.
    static bool IsInterstitialDue() { return Time::Now() - lastInterstitialWatchTime > intersitialMinInterval; }
    /// Counts one request.
    static bool IsNeedToShowInterstitial();

    static void LoadInterstitial();
    static void LoadRewarded();
    static void LoadAppOpenAd();
    static void LoadNativeAd();

    /// The action runs shortly after the ad closes, or at once when none can be shown.
    static void ShowInterstitial(const Action<>& actionAfterInterstitialWatched = {});
    /// The action runs only when the reward is earned. `referral` names the placement, for analytics.
    static void ShowRewarded(Action<> onRewardedWatched, std::string_view referral = {});
    static void ShowAppOpenAd();
    static void OpenAdsInspector();
    /// Runs in the next frame.
    static void AddJob(Action<> newJob);

    static void SetInterstitialRemoteConfigCounter(int value) { interstitialRemoteConfigCounter = value; }
    static void ResetInterstitialCounter() { interstitialCounter = interstitialRemoteConfigCounter; }
    static void SetNativeRemoteConfigCounter(int value) { nativeRemoteConfigCounter = value; }
    static int GetNativeRemoteConfigCounter() { return nativeRemoteConfigCounter; }

    std::string interstitialAdUnitId, rewardedAdUnitId, nativeAdUnitId, appOpenAdUnitId;

    void Fields(FieldList& fields) override;
    void OnFrame() override;
    void OnForeground(bool foreground) override { OnAppStateChanged(foreground); }

private:
    static void OnAppStateChanged(bool foreground);
    static void HandleRewardEarned();
    static void HandleRewardedClosed();
    static void HandleInterstitialClosed();

    static inline std::shared_ptr<Ad> interstitial, rewarded;
    static inline bool loadingInterstitial = false, loadingRewarded = false;
    static inline float lastInterstitialRequestTime = 0, lastRewardedRequestTime = 0;
    static inline Action<> ActionAfterInterstitialWatched, OnRewardedWatched;
    static inline bool needToCallOnRewardedWatched = false, needToCallOnRewardedClosed = false,
                       needToCallOnInterstitialClosed = false;
    static inline bool isOnAdShow = false;
    static inline bool interstitialOnShow = false;
    static inline int interstitialCounter = 0;
};

}  // namespace ct
