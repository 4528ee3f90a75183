#pragma once

#include "game/foundation/DateTime.h"
#include "game/foundation/Delegates.h"
#include "platform/scene/Component.h"

namespace ct {

struct WebResponse;

/// The date by a server's clock, which the player cannot set. It is asked for once a run; without an answer it stays
/// unknown, and nothing daily happens.
class GlobalTime : public Component {
public:
    static inline Ref<GlobalTime> Instance;
    static inline DateTime launchDateTime;
    static inline bool initialized = false;
    static inline DelegateNoArgument OnGlobalTimeInitialized;

    static DateTime GetNowTime() { return launchDateTime.AddSeconds(Time::Real()); }

    void Fields(FieldList& fields) override { CT_STATE_FIELDS(fields, initialized); }
    void OnCreate() override;
    void OnStart() override;

private:
    void OnAnswer(const WebResponse& response);
};

}  // namespace ct
