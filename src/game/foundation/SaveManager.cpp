/*
 * Keeps a registry of saved keys beside the values in Preferences, and uses it to export the save.
 * The registry is itself a stored string, read once into cachedKeysData, mended against the store
 * and then served from memory. The setters put a new key in the registry before they write its
 * value, while the getters go straight to the store. Import and DeleteAll replace the store
 * beneath the cache, so the cache is dropped and rebuilt on the next use.
 */
#include "game/foundation/SaveManager.h"

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

namespace ct {
namespace {

constexpr std::string_view kRegistryKey = "KeysData";

ValueType TypeOf(Preferences::StoredType stored) {
    switch (stored) {
        case Preferences::StoredType::Int: return ValueType::Int;
        case Preferences::StoredType::Float: return ValueType::Float;
        case Preferences::StoredType::String: return ValueType::String;
        case Preferences::StoredType::Protected: return ValueType::ProtectedInt;
    }
    // Reached only by a value outside the enumerators.
    return ValueType::String;
}

/// Every value of the save is written through a registration, so a value that the registry does not list, or lists as
/// a type in which the store holds nothing for it, means that the registry was damaged: one changed digit of a type
/// would export the car list as a number. Mending it keeps such values in the export, and so in the cloud copy, each
/// under the type in which the store holds it.
bool MendFromTheStore(PlayerPrefsKeysData& registry) {
    const std::vector<Preferences::StoredKey> stored = Preferences::StoredKeys();
    // A key may be in the store under more than one type; its listing stands if any of them
    // matches.
    const auto holds = [&](const std::string& key, ValueType type) {
        return std::ranges::any_of(
            stored, [&](const Preferences::StoredKey& it) { return it.key == key && TypeOf(it.type) == type; });
    };
    bool mended = false;
    for (const Preferences::StoredKey& value : stored) {
        const ValueType type = TypeOf(value.type);
        // Looked up afresh for each value, since AddKey can grow the vector and invalidate
        // iterators. For example, a key listed as Int but stored only as Protected becomes
        // ProtectedInt. Listed keys with no stored value are left alone.
        const auto listed = std::ranges::find(registry.keysList, value.key, &KeyInfo::key);
        if (listed == registry.keysList.end()) {
            registry.AddKey(value.key, type);
            mended = true;
        } else if (!holds(listed->key, listed->valueType)) {
            listed->valueType = type;
            mended = true;
        }
    }
    return mended;
}

}  // namespace

// The reference points into the cache, so it must not be kept across DeleteAll.
PlayerPrefsKeysData& SaveManager::LoadKeysData() {
    if (cachedKeysData) return *cachedKeysData;
    const std::string stored = GetString(kRegistryKey);
    const std::optional<PlayerPrefsKeysData> read = PlayerPrefsKeysData::Read(stored);
    cachedKeysData = read.value_or(PlayerPrefsKeysData());
    // The registry lists its own key, so that it travels in the export like any other value.
    if (cachedKeysData->keysList.empty()) cachedKeysData->AddKey(kRegistryKey, ValueType::String);
    // The mending must stand first: after the unreadable-text test, short-circuiting would skip it
    // just when the list has been lost. An empty text alone is a new save and gives no warning.
    if (MendFromTheStore(*cachedKeysData) || (!read && !stored.empty())) {
        Log::Warning("The list of saved keys did not match the save, and has been mended from it");
        SaveKeysData(*cachedKeysData);
    }
    return *cachedKeysData;
}

void SaveManager::SaveKeysData(const PlayerPrefsKeysData& keysData) {
    Preferences::SetString(kRegistryKey, ToJsonText(keysData));
}
bool SaveManager::HasKey(std::string_view key) { return LoadKeysData().HasKey(key); }

void SaveManager::AddPlayerPrefsKey(std::string_view key, ValueType valueType) {
    // The registry is written again only for a new key, not on every change of a value.
    if (HasKey(key)) return;
    LoadKeysData().AddKey(key, valueType);
    SaveKeysData(LoadKeysData());
}

void SaveManager::RemovePlayerPrefsKey(std::string_view key) {
    LoadKeysData().RemoveKey(key);
    SaveKeysData(LoadKeysData());
}

int SaveManager::GetInt(std::string_view key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }
float SaveManager::GetFloat(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}
std::string SaveManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

void SaveManager::SetInt(std::string_view key, int value) {
    AddPlayerPrefsKey(key, ValueType::Int);
    Preferences::SetInt(key, value);
}

void SaveManager::SetFloat(std::string_view key, float value) {
    AddPlayerPrefsKey(key, ValueType::Float);
    Preferences::SetFloat(key, value);
}

void SaveManager::SetString(std::string_view key, std::string_view value) {
    AddPlayerPrefsKey(key, ValueType::String);
    Preferences::SetString(key, value);
}

void SaveManager::DeleteKey(std::string_view key) {
    // The reverse of the order in the setters: the value goes before its registration, so no step
    // leaves an unlisted value behind.
    Preferences::DeleteKey(key);
    RemovePlayerPrefsKey(key);
}

std::string SaveManager::ExportPlayerPrefsData() {
    PlayerPrefsData document;
    // Each entry reads its value from the store as it is built, under the type that the registry
    // gives.
    for (const KeyInfo& info : LoadKeysData().keysList) document.playerPrefsKeys.emplace_back(info);
    return document.Serialize();
}

bool SaveManager::ImportPlayerPrefsData(std::string_view jsonString) {
    // Parsed in full before DeleteAll, so a refused text costs the player nothing.
    const PlayerPrefsData document(jsonString);
    if (document.playerPrefsKeys.empty()) return false;
    DeleteAll();
    // Store bypasses the registry, which comes back as an entry of its own. If the document lacks
    // that entry, the next LoadKeysData rebuilds the list from the stored values. OnMoneyChanged
    // and OnXpChanged are not called here.
    for (const PlayerPrefsKey& entry : document.playerPrefsKeys) entry.Store();
    return true;
}

void SaveManager::DeleteAll() {
    Preferences::DeleteAll();
    // With a stale cache, HasKey would still report the deleted keys, and later writes would skip
    // saving the registry.
    cachedKeysData.reset();
}

}  // namespace ct
