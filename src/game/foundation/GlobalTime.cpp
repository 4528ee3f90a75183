/*
 * Asks a web server for the date and derives from it the moment the run began. Later readings add
 * the real time since launch, so no further request is needed.
 */
#include "game/foundation/GlobalTime.h"

#include "game/foundation/SingletonsList.h"
#include "platform/services/Services.h"
#include "platform/services/Web.h"

namespace ct {

void GlobalTime::OnCreate() { SingletonsList::KeepFirst(*this); }
void GlobalTime::OnStart() { Web::Get(Services::Settings().TimeUrl(), {this, &GlobalTime::OnAnswer}); }

void GlobalTime::OnAnswer(const WebResponse& response) {
    if (!response.reached) return;
    const std::optional<DateTime> now = DateTime::ParseHttpDate(response.date);
    if (!now) return Log::Error("The time server's answer has no usable \"date\" header");
    // An answer of 12:00:30 that arrives 30 s into the run gives 12:00:00.
    launchDateTime = now->AddSeconds(-Time::Real());
    // Set before the event, so that subscribers already see the time as known.
    initialized = true;
    OnGlobalTimeInitialized();
}

}  // namespace ct
