#pragma once

#include "platform/core/Event.h"
#include "platform/core/Json.h"

/// Values published in the server's JSON file. Fetched ones count once they are activated, and then also in later runs.
namespace ct::RemoteConfig {

void SetDefaults(Json table, Action<> done);
/// Always asks the server.
void Fetch(Action<> done);
bool LastFetchSucceeded();
void Activate(Action<> done);
void FetchAndActivate(Action<> done);

/// The activated value, or else the default.
std::string Text(std::string_view key);
/// 0 for a text that is no number.
double Number(std::string_view key);

}  // namespace ct::RemoteConfig
