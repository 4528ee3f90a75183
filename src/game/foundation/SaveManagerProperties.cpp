/*
 * Gives the named values of the save their keys, types and defaults on top of the generic getters
 * and setters. Most pairs pass straight through, so a getter and its setter must agree on both key
 * and stored type. Money is the exception that talks to Preferences itself, because it is stored
 * as a protected value. Lists such as the owned cars are one JSON string, which is read, changed
 * and written back whole.
 */
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "platform/storage/Preferences.h"

namespace ct {
namespace {

constexpr std::string_view moneyKey = "Money";
constexpr std::string_view xpKey = "XP";
constexpr std::string_view selectedCarIdKey = "SelectedCarId";
constexpr std::string_view playerNameKey = "PlayerName";
constexpr std::string_view lastPlayDateKey = "LastPlayDate";
constexpr std::string_view lastLimitedOfferWatchDayKey = "LastLimitedOfferWatchDay";
constexpr std::string_view playDaysInRowKey = "PlayDaysInRow";
constexpr std::string_view playTimeKey = "PlayTime";
constexpr std::string_view tutorialDoneKey = "TutorialDone";
constexpr std::string_view lastLaunchedVersionKey = "LastLaunchedVersion";
constexpr std::string_view lastParkingMissionKey = "LastParkingMission";
constexpr std::string_view lastRacingMissionKey = "LastRacingMission";
constexpr std::string_view lastStuntMissionKey = "LastStuntMission";
constexpr std::string_view guidsKey = "CarGuids";
constexpr std::string_view characterPurchasedKey = "CharacterPurchased";

constexpr int kRandomNameLength = 6;

/// Empty for a value that is no group.
std::string_view KeyOf(MissionGroup group) {
    // Indexed by the numeric value of the group, so the order here must follow that of
    // MissionGroup.
    constexpr std::string_view kKeys[] = {lastParkingMissionKey, lastRacingMissionKey, lastStuntMissionKey};
    // The cast to size_t lets one comparison reject both ends: -1 becomes a huge number, and 3 is
    // already past the last index.
    return static_cast<size_t>(group) < std::size(kKeys) ? kKeys[static_cast<size_t>(group)] : "";
}

}  // namespace

ProtectedInt SaveManager::Money() { return Preferences::GetProtectedInt(moneyKey); }

void SaveManager::SetMoney(ProtectedInt value) {
    // Registered by hand, since SetInt would list the key as a plain Int and the export would then
    // read it with the wrong call.
    AddPlayerPrefsKey(moneyKey, ValueType::ProtectedInt);
    Preferences::SetProtectedInt(moneyKey, value);
    // Called after the write, so a listener that asks for Money() gets the new value.
    OnMoneyChanged();
}

// Unlike the money, this is stored as a plain Int; ProtectedInt is only the type in which it is
// passed.
ProtectedInt SaveManager::XP() { return GetInt(xpKey); }

void SaveManager::SetXP(ProtectedInt value) {
    SetInt(xpKey, value);
    OnXpChanged();
}

std::string SaveManager::PlayerName() {
    // This getter can write to the save: a missing or empty name is replaced once, and later calls
    // return the same stored name.
    if (!HasKey(playerNameKey) || GetString(playerNameKey).empty())
        SetPlayerName("User_" + Tools::GenerateRandomString(kRandomNameLength));
    return GetString(playerNameKey);
}

void SaveManager::SetPlayerName(std::string_view value) { SetString(playerNameKey, value); }
int SaveManager::SelectedCarId() { return GetInt(selectedCarIdKey); }
void SaveManager::SetSelectedCarId(int value) { SetInt(selectedCarIdKey, value); }
DateTime SaveManager::LastPlayDate() { return DateTime::ParseTicks(GetString(lastPlayDateKey)); }
// The ticks are stored as decimal text, the form that ParseTicks is given on reading.
void SaveManager::SetLastPlayDate(DateTime value) { SetString(lastPlayDateKey, std::to_string(value.ticks)); }
DateTime SaveManager::LastLimitedOfferWatchedDate() {
    return DateTime::ParseTicks(GetString(lastLimitedOfferWatchDayKey));
}
void SaveManager::SetLastLimitedOfferWatchedDate(DateTime value) {
    SetString(lastLimitedOfferWatchDayKey, std::to_string(value.ticks));
}
int SaveManager::PlayDaysInRow() { return GetInt(playDaysInRowKey); }
void SaveManager::SetPlayDaysInRow(int value) { SetInt(playDaysInRowKey, value); }
float SaveManager::PlayTimeSeconds() { return GetFloat(playTimeKey); }
void SaveManager::SetPlayTimeSeconds(float value) { SetFloat(playTimeKey, value); }
// Only 1 counts as true, so a flag that was never written reads as false.
bool SaveManager::ShowedNoStaminaMessage() { return GetInt("ShowedNoStaminaMessage") == 1; }
void SaveManager::SetShowedNoStaminaMessage(bool value) { SetInt("ShowedNoStaminaMessage", value); }
bool SaveManager::TutorialDone() { return GetInt(tutorialDoneKey) == 1; }
void SaveManager::SetTutorialDone(bool value) { SetInt(tutorialDoneKey, value); }
// The default is 1 here, so a save without this value counts as a first launch, and
// SetFirstGameLaunch(false) must be called to end that state.
bool SaveManager::FirstGameLaunch() { return GetInt("FirstGameLaunch", 1) == 1; }
void SaveManager::SetFirstGameLaunch(bool value) { SetInt("FirstGameLaunch", value); }
int SaveManager::MenuEnterTimes() { return GetInt("MenuEnterTimes"); }
void SaveManager::SetMenuEnterTimes(int value) { SetInt("MenuEnterTimes", value); }
// The default of -1 keeps "none yet" apart from a stored level 0.
int SaveManager::LastWatchedAdLevel() { return GetInt("LastWatchedAd", -1); }
void SaveManager::SetLastWatchedAdLevel(int value) { SetInt("LastWatchedAd", value); }
int SaveManager::LastAdWatchDay() { return GetInt("LastAdWatchDay"); }
void SaveManager::SetLastAdWatchDay(int value) { SetInt("LastAdWatchDay", value); }
std::string SaveManager::LastPlayedVersion() { return GetString(lastLaunchedVersionKey); }
void SaveManager::SetLastPlayedVersion(std::string_view value) { SetString(lastLaunchedVersionKey, value); }

int SaveManager::GetLastFinishedMission(MissionGroup group) {
    return KeyOf(group).empty() ? -1 : GetInt(KeyOf(group), -1);
}

void SaveManager::SetLastFinishedMission(MissionGroup group, int value) {
    // With 5 stored, a value of 3 leaves 5 and a value of 7 stores 7. With nothing stored, the
    // comparison starts from -1, so mission 0 is recorded. An unknown group writes nothing.
    if (!KeyOf(group).empty()) SetInt(KeyOf(group), std::max(GetLastFinishedMission(group), value));
}

// Returns a fresh copy, so changes to it reach the save only through SaveCarGuids.
CarGuids SaveManager::GetCarGuids() { return LoadRecord<CarGuids>(guidsKey).value_or(CarGuids()); }
void SaveManager::SaveCarGuids(const CarGuids& guids) { SetString(guidsKey, ToJsonText(guids)); }
int SaveManager::OwnedCarsCount() { return static_cast<int>(GetCarGuids().list.size()); }

void SaveManager::AddCarGuid(const std::string& guid) {
    CarGuids guids = GetCarGuids();
    // Adding a listed guid again keeps a single entry, so OwnedCarsCount does not rise. The car's
    // own JSON is saved separately by SaveCarJson.
    if (std::ranges::count(guids.list, guid) == 0) guids.list.push_back(guid);
    SaveCarGuids(guids);
}

void SaveManager::RemoveCarGuid(const std::string& guid) {
    CarGuids guids = GetCarGuids();
    // Erases the first match only, which is enough for a list built through AddCarGuid. The car's
    // JSON stays until RemoveCarJson.
    if (const auto found = std::ranges::find(guids.list, guid); found != guids.list.end()) guids.list.erase(found);
    SaveCarGuids(guids);
}

// The guid is the whole key, without a prefix, so car records share one key space with the named
// values.
void SaveManager::SaveCarJson(std::string_view guid, std::string_view jsonData) { SetString(guid, jsonData); }
std::string SaveManager::GetCarJson(std::string_view guid) { return GetString(guid); }

void SaveManager::RemoveCarJson(std::string_view guid) {
    // DeleteKey rewrites the registry even when nothing is listed, so the check spares that write.
    if (HasKey(guid)) DeleteKey(guid);
}

// There is one key for each character: id 3 is kept under "CharacterPurchased3".
bool SaveManager::IsCharacterPurchased(int id) { return GetInt(Format("{}{}", characterPurchasedKey, id)) == 1; }
void SaveManager::SetCharacterPurchased(int id) { SetInt(Format("{}{}", characterPurchasedKey, id), 1); }

}  // namespace ct
