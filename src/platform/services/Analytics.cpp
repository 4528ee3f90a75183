/*
 * Appends analytics, economy and social events to one local file, a JSON object on each line.
 * Events and resource flows have separate switches, both off at first, and are dropped while
 * theirs is off; the activation of the social app is written regardless.
 */
#include "platform/services/Analytics.h"

#include <fstream>

#include "platform/core/Time.h"
#include "platform/services/Services.h"

namespace ct::Analytics {
namespace {

/// A full file becomes the one earlier file.
constexpr uintmax_t kLargestFileBytes = 256 * 1024;

bool collecting = false;
bool trackingResources = false;
bool socialInitialized = false;

Path File() { return Services::Settings().dataDir / "analytics.jsonl"; }

void Append(std::string_view service, std::string_view event, const Json& parameters) {
    std::error_code error;
    // For a missing file the size comes back as the largest possible number, so the error has to
    // be checked too, and after the call that sets it. The size is tested before writing, so the
    // last line may carry a file past the limit.
    if (std::filesystem::file_size(File(), error) > kLargestFileBytes && !error)
        std::filesystem::rename(File(), File().replace_extension(".old.jsonl"), error);
    const Json line = Json::Object(
        {{"time", Time::UtcMilliseconds()}, {"service", service}, {"event", event}, {"parameters", parameters}});
    std::ofstream(File(), std::ios::app) << line.Dump() << '\n';
}

}  // namespace

void CheckDependencies(Action<bool> answer) {
    // Opening for appending shows whether the file can be written without touching what it holds,
    // and creates it if it is missing.
    Services::Later([answer = std::move(answer)] { answer(std::ofstream(File(), std::ios::app).good()); });
}

void SetCollectionEnabled(bool enabled) { collecting = enabled; }
void SetUserProperty(std::string_view name, std::string_view value) {
    // Goes through LogEvent, so a property set while collection is off is not written.
    LogEvent("user_property", Json::Object({{name, value}}));
}

void LogEvent(std::string_view name, const Json& parameters) {
    if (collecting) Append("analytics", name, parameters);
}

void StartResourceTracking() { trackingResources = true; }

void LogResourceFlow(std::string_view flowType, std::string_view currency, float amount, std::string_view itemType,
                     std::string_view itemId) {
    if (!trackingResources) return;
    Append("economy", "resource_flow",
           Json::Object({{"flowType", flowType},
                         {"currency", currency},
                         {"amount", amount},
                         {"itemType", itemType},
                         {"itemId", itemId}}));
}

bool IsSocialInitialized() { return socialInitialized; }

void InitializeSocial(Action<> done) {
    // Set before the callback, which can thus already rely on IsSocialInitialized.
    Services::Later([done = std::move(done)] { socialInitialized = true, done(); });
}

void ActivateSocialApp() { Append("social", "app_activated", Json::Object()); }

}  // namespace ct::Analytics
