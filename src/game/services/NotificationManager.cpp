/*
 * Asks for permission to post notifications, registers the channel and schedules repeating
 * reminders on it. OnStart runs SetUp as a routine that waits for the player's answer over as many
 * frames as it takes; until then IsAllowed is false and SendLocalNotification drops what it is
 * given.
 */
#include "game/services/NotificationManager.h"

#include "game/foundation/DateTime.h"
#include "game/foundation/SingletonsList.h"
#include "platform/services/Notifications.h"

namespace ct {
namespace {

constexpr const char* kChannelId = "daily";
constexpr int kHighImportance = 4;
constexpr int64_t kLongestDelayMinutes = 100ll * 365 * 1440;  // Keeps the date within the calendar.

}  // namespace

void NotificationManager::OnCreate() { SingletonsList::KeepFirst(*this); }
void NotificationManager::OnStart() { StartRoutine(SetUp()); }

Routine NotificationManager::SetUp() {
    IsAllowed = false;
    co_await RequestNotificationPermission();
    Notifications::RegisterChannel({kChannelId, "Daily Reward Channel", "Generic notifications", kHighImportance});
}

Routine NotificationManager::RequestNotificationPermission() {
    Notifications::RequestPermission();
    co_await Until([] { return Notifications::PermissionStatus() != Notifications::Permission::Pending; });
    // Any outcome other than Allowed counts as a refusal.
    IsAllowed = Notifications::PermissionStatus() == Notifications::Permission::Allowed;
}

void NotificationManager::SendLocalNotification(std::string title, std::string text, std::string data, int64_t delay) {
    if (!IsAllowed) return;
    // Minutes become milliseconds: a delay of 1440 adds 86,400,000, one day. The cap is applied
    // before the multiplication, so a huge delay cannot overflow it.
    const int64_t fireTime = Time::UtcMilliseconds() + std::min(delay, kLongestDelayMinutes) * 60'000;
    const int id = Notifications::Schedule(
        {std::move(title), std::move(text), std::move(data), fireTime, delay, "icon_0"}, kChannelId);
    Log::Info("Notification scheduled with ID: {}, time: {}", id, DateTime::FromUtcMilliseconds(fireTime).ToString());
}

}  // namespace ct
