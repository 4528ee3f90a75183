/*
 * Loads the service settings and runs the queue that lets services answer in a later frame. Start
 * builds the settings anew, with the data folder's file read over the shipped one. Deliver hands
 * out web answers first and then runs the jobs that are due, while Stop drops those still waiting.
 */
#include "platform/services/Services.h"

#include "platform/scene/Resources.h"
#include "platform/services/Web.h"

namespace ct {
namespace {

constexpr std::string_view kSettingsFile = "services.json";

// Keyed by the frame a job is due in; jobs of the same frame run in the order they were added.
std::multimap<int, std::function<void()>> jobsByFrame;

}  // namespace

void ServiceSettings::Fields(FieldList& fields) {
    CT_FIELDS(fields, applicationId, server, builtInServerPort, regionServers, timeUrl, configUrl, cloudDir, storeUrl,
              socialUrl, adUnitIds, useTestAdUnitIds);
}

std::string ServiceSettings::TimeUrl() const { return timeUrl.empty() ? Format("http://{}/time", server) : timeUrl; }
std::string ServiceSettings::ConfigUrl() const {
    return configUrl.empty() ? Format("http://{}/config", server) : configUrl;
}
Path ServiceSettings::CloudDir() const { return cloudDir.empty() ? dataDir / "cloud" : Path(cloudDir); }

ServiceSettings& Services::Settings() {
    static ServiceSettings settings;
    return settings;
}

void Services::Later(std::function<void()> job, int frames) {
    jobsByFrame.emplace(Time::FrameCount() + frames, std::move(job));
}

void Services::Start(const Path& dataFolder) {
    Settings() = {.dataDir = dataFolder};
    ReadJson(Resources::JsonFile(kSettingsFile), Settings());
    if (const std::optional<std::string> text = ReadFile(dataFolder / kSettingsFile)) {
        const std::optional<Json> own = Json::Parse(*text);
        // A missing file is fine, but a broken one stops the start rather than being passed over.
        if (!own) throw std::runtime_error(Format("{} is not valid JSON", (dataFolder / kSettingsFile).string()));
        ReadJson(*own, Settings());
    }
}

void Services::Deliver() {
    Web::Deliver();
    // Each job leaves the queue before it runs, so it may call Later itself. Asked for in frame
    // 100 with the default of 1, the new job is due in 101, and this loop does not reach it.
    while (!jobsByFrame.empty() && jobsByFrame.begin()->first <= Time::FrameCount())
        Guarded(jobsByFrame.extract(jobsByFrame.begin()).mapped());
}

void Services::Stop() {
    Web::Stop();
    jobsByFrame.clear();
}

Path Services::DefaultDataFolder() {
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is ignored. With HOME=/home/me the result is
    // /home/me/.local/share/crosstown.
    return (data && Path(data).is_absolute() ? Path(data) : Path(home ? home : ".") / ".local/share") / "crosstown";
}

}  // namespace ct
