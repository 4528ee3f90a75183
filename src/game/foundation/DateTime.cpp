/*
 * Converts between UTC times, texts and tick counts that stand for local time. FromUtcMilliseconds
 * adds the zone offset once, and the calendar functions then read the ticks as they are.
 */
#include "game/foundation/DateTime.h"

#include <charconv>
#include <ctime>
#include <iomanip>

#include "platform/core/Format.h"
#include "platform/core/Time.h"

namespace ct {
namespace {

// From the start of the year 1: 719,162 days of 86,400 seconds.
constexpr int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;  // The end of the year 9999.

std::tm Calendar(DateTime date) {
    const time_t seconds = date.ticks / DateTime::kTicksPerSecond - kSecondsBefore1970;
    std::tm parts{};
    // The ticks are local already; localtime_r would add the offset a second time.
    gmtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

DateTime DateTime::FromUtcMilliseconds(int64_t sinceUnixEpoch) {
    const time_t seconds = sinceUnixEpoch / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, summer time included. In a zone one hour
    // ahead, 0 gives 01:00 on 1 January 1970.
    return {(kSecondsBefore1970 + local.tm_gmtoff) * kTicksPerSecond + sinceUnixEpoch * (kTicksPerSecond / 1000)};
}

DateTime DateTime::Now() { return FromUtcMilliseconds(Time::UtcMilliseconds()); }

std::optional<DateTime> DateTime::ParseHttpDate(const std::string& text) {
    constexpr const char* kForm = "%a, %d %b %Y %H:%M:%S GMT";
    std::tm parts{};
    std::istringstream in(text);
    std::ostringstream back;
    in.imbue(std::locale::classic()), back.imbue(std::locale::classic());
    in >> std::get_time(&parts, kForm);
    // Also normalises the parts, so 31 February turns into a day in March and a wrong weekday is
    // corrected; the text written back then differs.
    const time_t seconds = timegm(&parts);
    back << std::put_time(&parts, kForm);  // Only a real date in the exact form comes back the same.
    return in && back.view() == text ? std::optional(FromUtcMilliseconds(int64_t{seconds} * 1000)) : std::nullopt;
}

DateTime DateTime::ParseTicks(std::string_view text) {
    int64_t ticks = 0;
    // Trailing characters make the text invalid: "12a" gives 0. A number too large for the type
    // leaves ticks at 0.
    const bool whole = std::from_chars(text.begin(), text.end(), ticks).ptr == text.end();
    return {whole && ticks >= 0 && ticks <= kLastTick ? ticks : 0};
}

DateTime DateTime::AddSeconds(double seconds) const { return {ticks + std::llround(seconds * kTicksPerSecond)}; }
int DateTime::Day() const { return Calendar(*this).tm_mday; }

std::string DateTime::ToString() const {
    const std::tm at = Calendar(*this);
    // Months count from 0 here and years from 1900. The hour goes to the 12-hour clock: 0 gives
    // 12, 12 gives 12 and 13 gives 1.
    return Format("{}/{}/{} {}:{:02}:{:02} {}", at.tm_mon + 1, at.tm_mday, at.tm_year + 1900,
                  (at.tm_hour + 11) % 12 + 1, at.tm_min, at.tm_sec, at.tm_hour < 12 ? "AM" : "PM");
}

}  // namespace ct
