/*
 * Turns the key registry and the exported save from JSON into structs, and moves single values
 * between those structs and Preferences. Both readers check the parsed JSON before ReadJson fills
 * a struct, so one bad entry rejects the whole text. They differ on unknown types: the registry
 * reader refuses them, while the export reader lets them through its check and drops them
 * afterwards. An entry's type decides which store call is made and which of s, i and f it uses.
 */
#include "game/foundation/PlayerPrefsData.h"

#include "platform/storage/Preferences.h"

namespace ct {
namespace {

// Relies on String being the first enumerator and ProtectedInt the last: 0 to 3 pass, -1 and 4 do
// not.
bool IsKnown(int64_t type) {
    return type >= static_cast<int>(ValueType::String) && type <= static_cast<int>(ValueType::ProtectedInt);
}

bool HasKeyText(const Json& entry) { return entry.IsObject() && !entry["key"].String().empty(); }

/// Its key, a type, and a value of the kind that the type reads; a missing value is the type's default.
bool IsWholeEntry(const Json& entry) {
    if (!HasKeyText(entry) || !entry["type"].IsInteger()) return false;
    // An entry of type 1 whose i is a text fails here; the same entry with no i at all passes.
    const auto sound = [&](std::string_view field, bool (Json::*kind)() const) {
        return !entry.Has(field) || (entry[field].*kind)();
    };
    switch (entry["type"].Int()) {
        case static_cast<int>(ValueType::String): return sound("s", &Json::IsString);
        case static_cast<int>(ValueType::Int):
        case static_cast<int>(ValueType::ProtectedInt): return sound("i", &Json::IsInteger);
        case static_cast<int>(ValueType::Float): return sound("f", &Json::IsNumber);
        // Passing here keeps one entry of an unknown type from rejecting the document; the
        // constructor of PlayerPrefsData erases it after reading.
        default: return true;
    }
}

}  // namespace

std::optional<PlayerPrefsKeysData> PlayerPrefsKeysData::Read(std::string_view json) {
    const std::optional<Json> registry = Json::Parse(json);
    if (!registry || !(*registry)["keysList"].IsArray()) return std::nullopt;
    for (const Json& entry : (*registry)["keysList"]) {
        if (!HasKeyText(entry) || !entry["valueType"].IsInteger() || !IsKnown(entry["valueType"].Int()))
            return std::nullopt;
    }
    PlayerPrefsKeysData read;
    ReadJson(*registry, read);
    return read;
}

bool PlayerPrefsKeysData::HasKey(std::string_view key) const {
    return std::ranges::find(keysList, key, &KeyInfo::key) != keysList.end();
}

void PlayerPrefsKeysData::AddKey(std::string_view key, ValueType valueType) {
    // A second call for a listed key changes nothing, even with another type.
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
    const std::optional<Json> document = Json::Parse(json);
    // On failure the list stays empty, which ImportPlayerPrefsData takes as a refusal.
    if (!document || !(*document)["playerPrefsKeys"].IsArray() ||
        !std::ranges::all_of((*document)["playerPrefsKeys"], IsWholeEntry))
        return;
    ReadJson(*document, *this);
    std::erase_if(playerPrefsKeys, [](const PlayerPrefsKey& entry) { return !IsKnown(static_cast<int>(entry.type)); });
}

}  // namespace ct
