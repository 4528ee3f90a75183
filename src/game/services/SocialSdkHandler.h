#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Analytics.h"

namespace ct {

/// Starts the social service, and reports that the game was opened, once a run.
class SocialSdkHandler : public Component {
public:
    void OnCreate() override {
        if (std::exchange(initialized, true)) return;
        Analytics::IsSocialInitialized() ? Analytics::ActivateSocialApp()
                                         : Analytics::InitializeSocial({Process(), Analytics::ActivateSocialApp});
    }

private:
    static inline bool initialized = false;
};

}  // namespace ct
