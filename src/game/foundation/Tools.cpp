/*
 * Turns numbers, times, enum values and vectors into text, and reads some of them back. The format
 * functions cut or round a value first and then add separators, units or a translated name. Both
 * number readers strip the text with WithoutBlanksAndPlus and hand it to ParseWhole, which accepts
 * it whole or not at all. Vectors and quaternions travel as parts joined by "%", so the
 * serializers and ParseComponents must agree on that sign and on the order of the parts.
 */
#include "game/foundation/Tools.h"

#include <charconv>

#include "game/foundation/LanguageManager.h"

namespace ct::Tools {
namespace {

using namespace FoundationLines;

/// Puts commas into the whole part of a written number.
std::string Grouped(std::string number) {
    // The minus is skipped so that "-100" does not become "-,100". "-1234567" first becomes
    // "-1234,567" and then "-1,234,567".
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    for (size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3;) number.insert(end -= 3, 1, ',');
    return number;
}

// The place in the list must match the number of the enum value. A negative index turns into a
// huge size_t, fails the bound check and gives an empty text.
template <class Index>
std::string NameAt(Index index, std::initializer_list<Line> lines) {
    return static_cast<size_t>(index) < lines.size()
               ? LanguageManager::GetString(lines.begin()[static_cast<size_t>(index)])
               : "";
}

std::string_view WithoutBlanksAndPlus(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For a text of blanks the search finds nothing, and npos + 1 wraps to 0, which leaves it
    // empty.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // is refused later.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Leftover characters fail the parse, as in "12km". The finite check is needed because
    // from_chars reads "inf" and "nan" as doubles.
    return error == std::errc() && end == text.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// "1%x%3" gives (1, 0, 3), but "1%2" has too few parts for three components and gives nothing.
template <int Count>
std::optional<glm::vec<Count, float>> ParseComponents(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '%');
    if (parts.size() != Count) return std::nullopt;
    glm::vec<Count, float> vector;
    for (int i = 0; i < Count; ++i) vector[i] = ParseFloat(parts[i]).value_or(0);
    return vector;
}

}  // namespace

int Truncate(float value) { return RoundToInt(std::trunc(value)); }

std::string FormatMoney(int money, bool withCr) { return Grouped(std::to_string(money)) + (withCr ? " CR" : ""); }
std::string FormatXp(int xp) { return Grouped(std::to_string(xp)) + " XP"; }
std::string FormatRealMoney(float money) { return "$" + Grouped(Format("{:.2f}", money)); }
// Cut, not rounded: 0.999 shows as 99%.
std::string FormatPercentage(float normalizedValue) { return Format("{}%", Truncate(normalizedValue * 100.f)); }
std::string FormatFuel(float fuelNorm) { return FormatPercentage(fuelNorm); }
std::string FormatHP(int hp) { return Format("{}HP", hp); }
std::string FormatBrakesForce(float force) { return Grouped(std::to_string(Truncate(std::round(force)))) + " N"; }

std::string FormatRaceTime(float time) {
    // The tenths are cut as well: 65.75 s is 6575 hundredths and shows as "1:05.7".
    const int hundredths = Truncate(time * 100.f);
    return Format("{}:{:02}.{}", hundredths / 6000, hundredths % 6000 / 100, hundredths % 100 / 10);
}

std::string FormatNormalTime(float time) {
    const int hundredths = Truncate(time * 100.f);
    return Format("{}m {:02}s", hundredths / 6000, hundredths % 6000 / 100);
}

std::string FormatOnlineGameMode(OnlineGameMode mode) {
    const std::string name = NameAt(mode, {kFreePlay, kRushHour, kFreestyleDrift, kBomb, kDeathmatch});
    // A mode beyond the list shows as free play.
    return name.empty() ? LanguageManager::GetString(kFreePlay) : name;
}

std::string FormatMissionGroup(MissionGroup group) { return NameAt(group, {kParking, kRacing, kStunt}); }
std::string FormatEngineName(EngineType type) { return NameAt(type, {kEngineI4, kEngineI6, kEngineV6, kEngineV8}); }
std::string FormatBrakesName(int brakesLevel) {
    return NameAt(brakesLevel, {kBrakesStock, kBrakesStreet, kBrakesSport, kBrakesRace});
}
std::string FormatTireName(TireType type) {
    return NameAt(type, {kTireRoad, kTireSport, kTireDrag, kTireDrift, kTireOffroad});
}

// Small values come out with an exponent, such as 1E-05, which ParseFloat can read.
std::string FormatFloat(float value) { return Format("{:.7G}", value + 0.f); }  // Adding zero drops the sign of -0.

std::string RoundFloat(float f, int digits) {
    if (digits == 0) return std::to_string(Truncate(f));
    const auto scale = static_cast<float>(std::pow(10, digits));
    // With one digit, 0.25 becomes 2.5, then 2, then 0.2, while 0.75 becomes 0.8.
    return FormatFloat(std::nearbyint(f * scale) / scale);
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string plain(WithoutBlanksAndPlus(text));
    const auto wholePartEnd = plain.begin() + static_cast<long>(std::min(plain.find_first_of(".eE"), plain.size()));
    // Commas go only from the whole part: "1,234.5" is read, but "1.2,3" and ",5" are refused.
    if (!plain.starts_with(',')) plain.erase(std::remove(plain.begin(), wholePartEnd, ','), wholePartEnd);
    const std::optional<double> value = ParseWhole<double>(plain);
    // Parsing as a double lets 1e39 be refused as too large for a float, while 1e-50 simply
    // becomes 0.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? std::optional(static_cast<float>(*value))
                                                                          : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(WithoutBlanksAndPlus(text)); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The "<=" yields the last empty piece: "a%" gives "a" and "", and an empty text gives one
    // empty piece. The pieces point into `text`, which must outlive them.
    for (size_t start = 0; start <= text.size(); start += pieces.back().size() + 1)
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    return pieces;
}

std::string SerializeVector3(Vec3 vector) {
    return Format("{0}%{1}%{2}", FormatFloat(vector.x), FormatFloat(vector.y), FormatFloat(vector.z));
}
Vec3 DeserializeVector3(std::string_view s) { return ParseComponents<3>(s).value_or(Vec3{}); }
std::string SerializeQuaternion(Quat q) {
    return Format("{0}%{1}%{2}%{3}", FormatFloat(q.x), FormatFloat(q.y), FormatFloat(q.z), FormatFloat(q.w));
}

Quat DeserializeQuaternion(std::string_view s) {
    const Vec4 parts = ParseComponents<4>(s).value_or(Vec4{0, 0, 0, 1});
    // The text holds x, y, z, w, but the constructor takes w first.
    return {parts.w, parts.x, parts.y, parts.z};
}

std::string GenerateRandomString(int length) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    // A length of zero or less gives an empty text, as ssize is signed.
    std::string text;
    while (std::ssize(text) < length) text += Random::Shared().Pick(kAlphabet);
    return text;
}

std::string GenerateCarGuid() {
    constexpr int kGuidLength = 10;
    return "Car_" + GenerateRandomString(kGuidLength);
}

}  // namespace ct::Tools
