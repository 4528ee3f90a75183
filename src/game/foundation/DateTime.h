#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace ct {

/// A local date and time, without its zone.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0;  ///< Since the start of the year 1.

    static DateTime FromUtcMilliseconds(int64_t sinceUnixEpoch);
    /// By the device's clock; the game's days go by GlobalTime.
    static DateTime Now();
    /// "Sun, 14 Mar 2027 12:00:00 GMT", exactly.
    static std::optional<DateTime> ParseHttpDate(const std::string& text);
    /// Tick 0 for a text that is no tick count.
    static DateTime ParseTicks(std::string_view text);

    DateTime AddSeconds(double seconds) const;
    /// Of the month.
    int Day() const;
    double SecondsOfDay() const { return static_cast<double>(ticks % (86400 * kTicksPerSecond)) / kTicksPerSecond; }
    double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond; }
    /// "3/14/2027 1:05:00 PM".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace ct
