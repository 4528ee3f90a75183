#include "game/foundation/PlayerPrefsData.h"

#include "platform/storage/Preferences.h"

namespace ct {

bool PlayerPrefsKeysData::HasKey(std::string_view key) const {
    return std::ranges::find(keysList, key, &KeyInfo::key) != keysList.end();
}

void PlayerPrefsKeysData::AddKey(std::string_view key, ValueType valueType) {
    if (!HasKey(key)) keysList.push_back({std::string(key), valueType});
}

void PlayerPrefsKeysData::RemoveKey(std::string_view key) {
    std::erase_if(keysList, [key](const KeyInfo& info) { return info.key == key; });
}

PlayerPrefsKey::PlayerPrefsKey(const KeyInfo& info) : key(info.key), type(info.valueType) {
    switch (type) {
        case ValueType::String: s = Preferences::GetString(key); break;
        case ValueType::Int: i = Preferences::GetInt(key); break;
        case ValueType::Float: f = Preferences::GetFloat(key); break;
        case ValueType::ProtectedInt: i = Preferences::GetProtectedInt(key); break;
    }
}

void PlayerPrefsKey::Store() const {
    switch (type) {
        case ValueType::String: Preferences::SetString(key, s); break;
        case ValueType::Int: Preferences::SetInt(key, i); break;
        case ValueType::Float: Preferences::SetFloat(key, f); break;
        case ValueType::ProtectedInt: Preferences::SetProtectedInt(key, i); break;
    }
}

PlayerPrefsData::PlayerPrefsData(std::string_view json) {
    ReadJson(Json::Parse(json).value_or(Json()), *this);
    std::erase_if(playerPrefsKeys, [](const PlayerPrefsKey& entry) {
        return entry.key.empty() || entry.type < ValueType::String || entry.type > ValueType::ProtectedInt;
    });
}

}  // namespace ct
