#pragma once

#include "game/foundation/DateTime.h"
#include "game/foundation/Delegates.h"
#include "game/foundation/PlayerPrefsData.h"
#include "game/vehicle/CarGuids.h"
#include "game/world/MissionTypes.h"
#include "platform/storage/ProtectedValue.h"

namespace ct {

struct CharacterData;
struct HouseData;
struct HousesData;

/// The one way to the save. Every write first registers its key, and only registered keys travel in the export.
class SaveManager {
public:
    /// After every write, also of the same value.
    static inline DelegateNoArgument OnMoneyChanged, OnXpChanged;

    // The registry

    static void AddPlayerPrefsKey(std::string_view key, ValueType valueType);
    static void RemovePlayerPrefsKey(std::string_view key);
    /// Whether it is registered, not whether it holds a value.
    static bool HasKey(std::string_view key);
    static PlayerPrefsKeysData& LoadKeysData();
    static void SaveKeysData(const PlayerPrefsKeysData& keysData);

    // Any key

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = emptyString);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    /// A record that is empty or unreadable counts as absent.
    template <class T>
    static std::optional<T> LoadRecord(std::string_view key) {
        return FromJsonText<T>(GetString(key));
    }

    // The whole save

    static std::string ExportPlayerPrefsData();
    /// Replaces everything, in one transaction. False, with nothing changed, for a text without entries.
    [[nodiscard]] static bool ImportPlayerPrefsData(std::string_view jsonString);
    static void DeleteAll();

    // Named values

    static ProtectedInt Money();
    static void SetMoney(ProtectedInt value);
    static ProtectedInt XP();
    static void SetXP(ProtectedInt value);
    static int SelectedCarId();
    static void SetSelectedCarId(int value);
    /// Made up and stored when there is none.
    static std::string PlayerName();
    static void SetPlayerName(std::string_view value);
    static DateTime LastPlayDate();
    static void SetLastPlayDate(DateTime value);
    static DateTime LastLimitedOfferWatchedDate();
    static void SetLastLimitedOfferWatchedDate(DateTime value);
    static int PlayDaysInRow();
    static void SetPlayDaysInRow(int value);
    static float PlayTimeSeconds();
    static void SetPlayTimeSeconds(float value);
    static bool ShowedNoStaminaMessage();
    static void SetShowedNoStaminaMessage(bool value);
    static bool TutorialDone();
    static void SetTutorialDone(bool value);
    static bool FirstGameLaunch();
    static void SetFirstGameLaunch(bool value);
    static int MenuEnterTimes();
    static void SetMenuEnterTimes(int value);
    static int LastWatchedAdLevel();
    static void SetLastWatchedAdLevel(int value);
    static int LastAdWatchDay();
    static void SetLastAdWatchDay(int value);
    static std::string LastPlayedVersion();
    static void SetLastPlayedVersion(std::string_view value);
    /// -1 for none; it never goes down.
    static int GetLastFinishedMission(MissionGroup group);
    static void SetLastFinishedMission(MissionGroup group, int value);

    // Cars

    static CarGuids GetCarGuids();
    static void SaveCarGuids(const CarGuids& guids);
    static void AddCarGuid(const std::string& guid);
    static void RemoveCarGuid(const std::string& guid);
    static int OwnedCarsCount();
    static void SaveCarJson(std::string_view guid, std::string_view jsonData);
    static std::string GetCarJson(std::string_view guid);
    static void RemoveCarJson(std::string_view guid);

    // The character and the houses

    static void SaveCharacterData(const CharacterData& data);
    static CharacterData LoadCharacterData();
    static bool IsCharacterPurchased(int id);
    static void SetCharacterPurchased(int id);
    static void SaveHousesData(const HousesData& data);
    static HousesData LoadHousesData();
    static void SaveHouseData(const HouseData& data, int houseId);
    static std::optional<HouseData> LoadHouseData(int houseId);

private:
    static constexpr std::string_view emptyString{};
    static constexpr std::string_view characterDataKey = "CharacterData", housesDataKey = "HousesData",
                                      houseDataKey = "HouseData";

    static inline std::optional<PlayerPrefsKeysData> cachedKeysData;
};

}  // namespace ct
