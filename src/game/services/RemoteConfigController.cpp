/*
 * Loads the remote settings in two passes and hands them to the ads and the reminder. OnStart
 * builds the defaults and LoadValues registers them; OnDefaultsSet then starts the first fetch,
 * whose activation sets the interstitial pace and schedules the reminder. Three seconds after
 * handing over the defaults, LoadValues fetches again, and OnValuesLoaded sets valuesLoaded, which
 * makes later starts return at once.
 */
#include "game/services/RemoteConfigController.h"

#include "game/foundation/GameData.h"
#include "game/foundation/Tools.h"
#include "game/services/AdsController.h"
#include "game/services/NotificationManager.h"
#include "platform/services/RemoteConfig.h"

namespace ct {
namespace {

/// By AdsSettingKeys, with their defaults.
constexpr std::pair<std::string_view, int> kAdsSettings[] = {
    {"show_interstitial_every", 1}, {"refresh_native_every", 30}, {"notif_dailyreward_every", 1}};
constexpr float kSecondFetchSeconds = 3;
constexpr int64_t kMinutesPerDay = 1440;

}  // namespace

double RemoteConfigController::GetLatestGameVersion() { return RemoteConfig::Number(gameVersionKey); }

int RemoteConfigController::GetAdsSettingValue(AdsSettingKeys key) {
    // The enum value is the index, so kAdsSettings must keep the order of AdsSettingKeys. A text
    // that is no integer, such as "abc" for refresh_native_every, gives the default 30.
    const auto& [name, fallback] = kAdsSettings[static_cast<int>(key)];
    return Tools::ParseInt(RemoteConfig::Text(name)).value_or(fallback);
}

void RemoteConfigController::FetchRemoteConfig(Action<> onFetchAndActivateSuccessful) {
    RemoteConfig::Fetch({Process(), [activated = std::move(onFetchAndActivateSuccessful)] {
                             ActivateRetrievedRemoteConfigValues(activated);
                         }});
}

void RemoteConfigController::ActivateRetrievedRemoteConfigValues(Action<> onFetchAndActivateSuccessful) {
    // After a failed fetch the action is dropped without a call, so callers must not wait for it.
    if (RemoteConfig::LastFetchSucceeded()) RemoteConfig::Activate(std::move(onFetchAndActivateSuccessful));
}

void RemoteConfigController::OnStart() {
    if (valuesLoaded) return;
    remoteConfigValues = Json::Object({{gameVersionKey, 0}, {testKey, "-"}});
    for (const auto& [name, fallback] : kAdsSettings) remoteConfigValues.Set(name, fallback);
    StartRoutine(LoadValues());
}

Routine RemoteConfigController::LoadValues() {
    RemoteConfig::SetDefaults(remoteConfigValues, {Process(), OnDefaultsSet});
    co_await Seconds(kSecondFetchSeconds);
    RemoteConfig::FetchAndActivate({Process(), OnValuesLoaded});
}

void RemoteConfigController::OnDefaultsSet() {
    Log::Error("Defaults loaded");
    FetchRemoteConfig({Process(), OnFirstFetchActivated});
    AdsController::nativeRemoteConfigCounter = GetAdsSettingValue(AdsSettingKeys::refresh_native_every);
}

void RemoteConfigController::OnFirstFetchActivated() {
    AdsController::interstitialRemoteConfigCounter = GetAdsSettingValue(AdsSettingKeys::show_interstitial_every);
    const int days = GetAdsSettingValue(AdsSettingKeys::notif_dailyreward_every);
    // A setting of 2 gives 2880 minutes; 0 or less schedules nothing.
    if (days > 0)
        NotificationManager::SendLocalNotification("Daily Rewards Available!", "Claim your daily rewards now!", "",
                                                   days * kMinutesPerDay);
}

void RemoteConfigController::OnValuesLoaded() {
    valuesLoaded = true;
    // Listeners are not called in a gameplay scene, though valuesLoaded is set either way.
    if (!GameData::IsGameplayScene()) OnRemoteConfigLoaded();
    std::string report = "Remote Config Value: ";
    for (const std::string& key : remoteConfigValues.Keys()) report += Format("\n{}: {}", key, RemoteConfig::Text(key));
    // The report is passed as an argument, so braces in a remote value are not read as
    // placeholders.
    Log::Error("{}", report);
}

}  // namespace ct
