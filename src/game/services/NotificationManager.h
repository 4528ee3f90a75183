#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Asks once a run for leave to post reminders, and schedules them.
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> Instance;
    static inline bool IsAllowed = false;

    /// First due in `delay` minutes, and then every so often. It replaces the earlier one.
    static void SendLocalNotification(std::string title, std::string text, std::string data, int64_t delay);

    void OnCreate() override;
    void OnStart() override;

private:
    Routine SetUp();
    Routine RequestNotificationPermission();
};

}  // namespace ct
