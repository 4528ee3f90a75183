/*
 * Fixes the name and parameter of each game event in one place, so callers pass only the value
 * that varies. The event wrappers end in one of three static send functions, which forward to the
 * analytics service only while `initialized` is true. The component is there to start the service:
 * its OnStart leads to InitializeAnalytics, which raises that flag.
 */
#pragma once

#include "game/world/MissionTypes.h"
#include "platform/scene/Component.h"

namespace ct {

/// One operation for each analytics event. Events that come before the service is ready are dropped.
class AnalyticsEventsController : public Component {
public:
    static inline Ref<AnalyticsEventsController> Instance;
    // Raised by InitializeAnalytics only when the dependencies are available. Being static, it can
    // be tested without an instance, so events may be sent before the component exists.
    static inline bool initialized = false;

    static void SendEvent(std::string_view eventString);
    static void SendEventParameterInt(std::string_view eventString, std::string_view parameterName, int parameterInt);
    static void SendEventParameterString(std::string_view eventString, std::string_view parameterName,
                                         std::string_view parameterString);

    static void AppOpenEvent() { SendEvent("onboarding_app_open"); }
    static void LanguageSelectEvent(int langId);
    static void RegionSelectEvent(int regionId);
    static void OpenedHomeScreen() { SendEvent("onboarding_select_home"); }
    static void OpenedCarsScreen() { SendEvent("onboarding_select_cars"); }
    static void OpenedCharacter() { SendEvent("onboarding_select_character"); }
    static void OpenedTuningScreen() { SendEvent("onboarding_select_tuning"); }
    static void OpenedHouse() { SendEvent("onboarding_select_house"); }
    static void OpenedPlay() { SendEvent("onboarding_select_play"); }
    static void TutorialCompleted() { SendEvent("onboarding_tutorial_complete"); }
    static void EnteredScene(std::string_view sceneName) {
        SendEventParameterString("onboarding_loadedscene", "sceneName", sceneName);
    }
    /// `id` is the mission's place in its group.
    static void StartedLevel(MissionGroup missionGroup, int id) {
        // The braces take the group's name, so group 0 sends "onboarding_start_Parking" with `id`
        // as its missionIndex.
        SendMissionEvent("onboarding_start_{}", missionGroup, id);
    }
    // Here the group's name comes first: group 2 sends "Stunt_success".
    static void MissionSuccess(MissionGroup missionGroup, int id) { SendMissionEvent("{}_success", missionGroup, id); }
    static void MissionFail(MissionGroup missionGroup, int id) { SendMissionEvent("{}_fail", missionGroup, id); }
    static void CarPurchased(std::string_view carName) { SendEventParameterString("car_purchase", "carName", carName); }
    static void CarSold(std::string_view carName) { SendEventParameterString("car_sold", "carName", carName); }
    static void MoneyEarned(int amount) { SendEventParameterInt("earn_virtual_currency", "money", amount); }
    static void MoneySpent(int amount) { SendEventParameterInt("spend_virtual_currency", "money", amount); }
    static void AdsReferral(std::string_view referral) {
        SendEventParameterString("ads_referral", "rewarded_ad", referral);
    }

    void OnCreate() override;
    void OnStart() override;

private:
    // `pattern` needs one pair of braces, which receives the name of the group.
    static void SendMissionEvent(std::string_view pattern, MissionGroup group, int id);
    void InitializeAnalytics(bool available);
};

}  // namespace ct
