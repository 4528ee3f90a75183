#pragma once

#include "game/foundation/Delegates.h"
#include "platform/scene/Component.h"

namespace ct {

/// Fetches the remote values once a run, hands the pacing to the ads, and schedules the daily reminder.
class RemoteConfigController : public Component {
public:
    /// Their names are the keys on the server.
    enum class AdsSettingKeys { show_interstitial_every, refresh_native_every, notif_dailyreward_every };
    static constexpr std::string_view gameVersionKey = "LatestGameVersion", testKey = "NewTestKey";

    static inline bool valuesLoaded = false;
    static inline DelegateNoArgument OnRemoteConfigLoaded;

    static double GetLatestGameVersion();
    /// The key's default when the value is no integer.
    static int GetAdsSettingValue(AdsSettingKeys key);
    /// The action runs only after a fetch that succeeded.
    static void FetchRemoteConfig(Action<> onFetchAndActivateSuccessful);
    static void ActivateRetrievedRemoteConfigValues(Action<> onFetchAndActivateSuccessful);

    void Fields(FieldList& fields) override { CT_STATE_FIELDS(fields, valuesLoaded); }
    void OnStart() override;

private:
    Routine LoadValues();
    static void OnDefaultsSet();
    static void OnFirstFetchActivated();
    static void OnValuesLoaded();

    static inline Json remoteConfigValues;  ///< The defaults.
};

}  // namespace ct
