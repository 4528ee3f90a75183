#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Files.h"

namespace ct {

/// Where the outside services are. assets/services.json holds the defaults, a services.json in the data folder goes
/// over them, and flags go over both; docs/settings.md explains each.
struct ServiceSettings {
    std::string applicationId;
    std::string server;  ///< HOST:PORT; empty runs one inside the game.
    int builtInServerPort = 0;
    Json regionServers;  ///< HOST:PORT by region code, for those that are not on `server`.
    std::string timeUrl;
    std::string configUrl;
    std::string cloudDir;
    std::string storeUrl;
    std::string socialUrl;
    Json adUnitIds;
    bool useTestAdUnitIds = false;

    Path dataDir;

    /// These fall back on `server` and the data folder.
    std::string TimeUrl() const;
    std::string ConfigUrl() const;
    Path CloudDir() const;

    void Fields(FieldList& fields);
};

/// What the services share. None answers inside the call that asks, and each always answers, on the main thread.
namespace Services {

ServiceSettings& Settings();
/// Runs `job` at the start of a later frame.
void Later(std::function<void()> job, int frames = 1);

// The engine's steps.
void Start(const Path& dataFolder);
void Deliver();
void Stop();

/// The user's own, by the XDG rules.
Path DefaultDataFolder();

}  // namespace Services
}  // namespace ct
