/*
 * Keeps one app-open ad and shows it when no other ad is on show. Closing the ad or failing to
 * present it leads back to LoadAd, which lowers isShowingAd and requests the next one; a failed
 * load is only logged.
 */
#include "game/services/AppOpenAdHolder.h"

#include "game/services/AdsController.h"

namespace ct {

AppOpenAdHolder& AppOpenAdHolder::Instance() {
    static AppOpenAdHolder holder;
    return holder;
}

void AppOpenAdHolder::LoadAd() {
    isShowingAd = false;
    // AdsController::Instance must exist by now, since the unit id is read from it.
    ad = Ad::Request(Ad::Kind::AppOpen, AdsController::Instance->appOpenAdUnitId);
    ad->OnFailedToLoad.Subscribe(
        this, [](const std::string& reason) { Log::Info("Failed to load the ad. (reason: {0})", reason); });
    ad->OnPresented.Subscribe(this, [] { Log::Info("Displayed app open ad"); });
    ad->OnImpression.Subscribe(this, [] { Log::Info("Recorded ad impression"); });
    ad->OnPaid.Subscribe(this, [](const std::string& currency, int value) {
        Log::Info("Received paid event. (currency: {0}, value: {1}", currency, value);
    });
    ad->OnClosed.Subscribe(this, [this] {
        Log::Info("Closed app open ad");
        LoadAd();
    });
    ad->OnFailedToPresent.Subscribe(this, [this](const std::string& reason) {
        Log::Info("Failed to present the ad (reason: {0})", reason);
        LoadAd();
    });
}

void AppOpenAdHolder::ShowAdIfAvailable() {
    if (!IsAdAvailable() || isShowingAd || AdsController::IsOnAdShow()) return;
    // Raised before Show, because a failure reported from within that call lowers it through
    // LoadAd, and raising it afterwards would block later ads.
    isShowingAd = true;
    ad->Show();
}

}  // namespace ct
