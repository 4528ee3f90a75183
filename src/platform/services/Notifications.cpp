/*
 * Keeps the channels and the latest notification of each as one JSON text in a device value. Every
 * change reads the whole schedule, sets one part and stores it again. The permission is held in
 * memory alone, so each run starts at NotAsked.
 */
#include "platform/services/Notifications.h"

#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"

namespace ct::Notifications {
namespace {

constexpr std::string_view kScheduleKey = "notifications";

Permission permission = Permission::NotAsked;

void Store(std::string_view channelId, std::string_view part, Json value) {
    Json schedule = StoredSchedule();
    // Setting the channel to its own value first makes sure of an entry, and keeps its other
    // parts.
    schedule.Set(channelId, schedule[channelId]).Set(part, std::move(value));
    Preferences::SetDeviceValue(kScheduleKey, schedule.Dump());
}

}  // namespace

void RequestPermission() {
    permission = Permission::Pending;
    Services::Later([] { permission = Permission::Allowed; });
}

Permission PermissionStatus() { return permission; }
void RegisterChannel(const NotificationChannel& channel) { Store(channel.id, "channel", ToJson(channel)); }

int Schedule(const Notification& notification, std::string_view channelId) {
    // After 7 comes 8, and after INT32_MAX comes 1, without overflow.
    const int id = StoredSchedule()[channelId]["id"].Int() % INT32_MAX + 1;
    Store(channelId, "notification", ToJson(notification));
    Store(channelId, "id", id);
    return id;
}

Json StoredSchedule() { return Json::Parse(Preferences::DeviceValue(kScheduleKey)).value_or(Json::Object()); }

}  // namespace ct::Notifications
