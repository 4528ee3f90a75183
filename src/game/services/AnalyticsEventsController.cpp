/*
 * Passes game events to the analytics service once its dependencies are reported available.
 * OnStart asks for that check, InitializeAnalytics receives the answer, and the three send
 * functions test `initialized`, so an event sent earlier is lost, not queued. Missions, languages
 * and regions arrive as numbers and are turned into names by NameAt.
 */
#include "game/services/AnalyticsEventsController.h"

#include "game/foundation/SingletonsList.h"
#include "platform/services/Analytics.h"

namespace ct {
namespace {

// A negative index becomes a huge size_t in the cast, so the one comparison rejects both ends: -1
// and names.size() each give an empty name.
std::string_view NameAt(int index, std::initializer_list<std::string_view> names) {
    return static_cast<size_t>(index) < names.size() ? names.begin()[index] : "";
}

}  // namespace

void AnalyticsEventsController::OnCreate() { SingletonsList::KeepFirst(*this); }
void AnalyticsEventsController::OnStart() {
    Analytics::CheckDependencies({this, &AnalyticsEventsController::InitializeAnalytics});
}

void AnalyticsEventsController::InitializeAnalytics(bool available) {
    if (!available) return Log::Error("The dependencies of analytics were not resolved: its file cannot be written");
    // This has to be set before AppOpenEvent, which SendEvent would otherwise drop.
    initialized = true;
    Analytics::SetCollectionEnabled(true);
    Analytics::SetUserProperty("sign_up_method", "Crosstown");
    AppOpenEvent();
}

void AnalyticsEventsController::SendEvent(std::string_view eventString) {
    if (initialized) Analytics::LogEvent(eventString);
}

void AnalyticsEventsController::SendEventParameterInt(std::string_view eventString, std::string_view parameterName,
                                                      int parameterInt) {
    if (initialized) Analytics::LogEvent(eventString, Json::Object({{parameterName, parameterInt}}));
}

void AnalyticsEventsController::SendEventParameterString(std::string_view eventString, std::string_view parameterName,
                                                         std::string_view parameterString) {
    if (initialized) Analytics::LogEvent(eventString, Json::Object({{parameterName, parameterString}}));
}

void AnalyticsEventsController::SendMissionEvent(std::string_view pattern, MissionGroup group, int id) {
    // The group's number is its place in this list, so the two orders must agree: 1 with
    // "{}_success" gives "Racing_success".
    SendEventParameterInt(Format(pattern, NameAt(static_cast<int>(group), {"Parking", "Racing", "Stunt"})),
                          "missionIndex", id);
}

void AnalyticsEventsController::LanguageSelectEvent(int langId) {
    SendEventParameterString("onboarding_language", "langId", NameAt(langId, {"English", "Indonesia"}));
}

void AnalyticsEventsController::RegionSelectEvent(int regionId) {
    SendEventParameterString("onboarding_region", "regionId",
                             NameAt(regionId, {"Asia", "Australia", "CanadaE", "Europe", "India", "Japan", "RussiaW",
                                               "RussiaE", "SAfrica", "SAmerica", "SKorea", "Turkey", "USAE", "USAW"}));
}

}  // namespace ct
