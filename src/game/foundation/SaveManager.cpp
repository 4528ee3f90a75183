#include "game/foundation/SaveManager.h"

#include "platform/storage/Preferences.h"

namespace ct {
namespace {

constexpr std::string_view kRegistryKey = "KeysData";

}  // namespace

PlayerPrefsKeysData& SaveManager::LoadKeysData() {
    if (!cachedKeysData) cachedKeysData = LoadRecord<PlayerPrefsKeysData>(kRegistryKey).value_or(PlayerPrefsKeysData());
    if (cachedKeysData->keysList.empty()) cachedKeysData->AddKey(kRegistryKey, ValueType::String);
    return *cachedKeysData;
}

void SaveManager::SaveKeysData(const PlayerPrefsKeysData& keysData) {
    Preferences::SetString(kRegistryKey, ToJsonText(keysData));
}
bool SaveManager::HasKey(std::string_view key) { return LoadKeysData().HasKey(key); }

void SaveManager::AddPlayerPrefsKey(std::string_view key, ValueType valueType) {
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
    Preferences::DeleteKey(key);
    RemovePlayerPrefsKey(key);
}

std::string SaveManager::ExportPlayerPrefsData() {
    PlayerPrefsData document;
    for (const KeyInfo& info : LoadKeysData().keysList) document.playerPrefsKeys.emplace_back(info);
    return document.Serialize();
}

bool SaveManager::ImportPlayerPrefsData(std::string_view jsonString) {
    const PlayerPrefsData document(jsonString);
    if (document.playerPrefsKeys.empty()) return false;
    DeleteAll();
    for (const PlayerPrefsKey& entry : document.playerPrefsKeys) entry.Store();
    return true;
}

void SaveManager::DeleteAll() {
    Preferences::DeleteAll();
    cachedKeysData.reset();
}

}  // namespace ct
