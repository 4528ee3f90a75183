#pragma once

#include "platform/core/Event.h"
#include "platform/core/Json.h"

/// Analytics and the social start: JSON lines in analytics.jsonl in the data folder, which is bounded in size. Nothing
/// leaves the machine.
namespace ct::Analytics {

/// Answers whether the file can be written.
void CheckDependencies(Action<bool> answer);
void SetCollectionEnabled(bool enabled);
void SetUserProperty(std::string_view name, std::string_view value);
void LogEvent(std::string_view name, const Json& parameters = Json::Object());

/// The second service, which follows the game's economy.
void StartResourceTracking();
void LogResourceFlow(std::string_view flowType, std::string_view currency, float amount, std::string_view itemType,
                     std::string_view itemId);

bool IsSocialInitialized();
void InitializeSocial(Action<> done);
void ActivateSocialApp();

}  // namespace ct::Analytics
