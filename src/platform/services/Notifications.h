#pragma once

#include "platform/core/Fields.h"

namespace ct {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;

    void Fields(FieldList& fields) { CT_FIELDS(fields, id, name, description, importance); }
};

struct Notification {
    std::string title;
    std::string text;
    std::string intentData;
    int64_t fireTime = 0;  ///< Milliseconds since 1970.
    int64_t repeatMinutes = 0;
    std::string largeIcon;

    void Fields(FieldList& fields) { CT_FIELDS(fields, title, text, intentData, fireTime, repeatMinutes, largeIcon); }
};

/// A stored schedule of reminders, with one entry for each channel.
namespace Notifications {

enum class Permission { NotAsked = 0, Allowed = 1, Pending = 4 };

void RequestPermission();
Permission PermissionStatus();
void RegisterChannel(const NotificationChannel& channel);
/// Replaces the channel's earlier one, and returns its id.
int Schedule(const Notification& notification, std::string_view channelId);
/// By channel id: "channel", and once one is scheduled "notification" and "id".
Json StoredSchedule();

}  // namespace Notifications
}  // namespace ct
