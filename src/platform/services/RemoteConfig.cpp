/*
 * Looks values up in the activated table, then in the defaults. Fetch only fills `fetched`;
 * Activate stores that table as a device value, which Text parses anew on each call.
 */
#include "platform/services/RemoteConfig.h"

#include "platform/services/Services.h"
#include "platform/services/Web.h"
#include "platform/storage/Preferences.h"

namespace ct::RemoteConfig {
namespace {

constexpr std::string_view kActivatedKey = "remoteConfig";
constexpr int kHttpOk = 200;

Json defaults;
Json fetched;
bool lastFetchSucceeded = false;

}  // namespace

void SetDefaults(Json table, Action<> done) {
    defaults = std::move(table);
    Services::Later(std::move(done));
}

void Fetch(Action<> done) {
    const auto take = [done = std::move(done)](const WebResponse& response) {
        const Json table = Json::Parse(response.body).value_or(Json());
        lastFetchSucceeded = response.status == kHttpOk && table.IsObject();
        // A failed fetch leaves the earlier table, which Activate can still store.
        if (lastFetchSucceeded) fetched = table;
        done();
    };
    Web::Get(Services::Settings().ConfigUrl(), {Referent::Process(), take});
}

bool LastFetchSucceeded() { return lastFetchSucceeded; }

void Activate(Action<> done) {
    // With nothing fetched in this run, the table activated in an earlier one stays.
    if (fetched.IsObject()) Preferences::SetDeviceValue(kActivatedKey, fetched.Dump());
    Services::Later(std::move(done));
}

void FetchAndActivate(Action<> done) {
    // Activates after a failed fetch too, so `done` runs either way.
    Fetch({Referent::Process(), [done = std::move(done)] { Activate(done); }});
}

std::string Text(std::string_view key) {
    const Json activated = Json::Parse(Preferences::DeviceValue(kActivatedKey)).value_or(Json());
    const Json& value = activated.Has(key) ? activated[key] : defaults[key];
    return value.String(value.IsNull() ? "" : value.Dump());
}

// Going through the text lets the number 2.5 and the string "2.5" both give 2.5.
double Number(std::string_view key) { return Json::Parse(Text(key)).value_or(Json()).Double(); }

}  // namespace ct::RemoteConfig
