#pragma once

#include "platform/core/Fields.h"

namespace ct {

enum class ValueType { String, Int, Float, ProtectedInt };

struct KeyInfo {
    std::string key;
    ValueType valueType = ValueType::String;

    void Fields(FieldList& fields) { CT_FIELDS(fields, key, valueType); }
};

/// The registry of saved keys, in the order in which they were first written. A key keeps its first type.
struct PlayerPrefsKeysData {
    std::vector<KeyInfo> keysList;

    /// Nothing unless the text is a whole registry: every entry with its key and a known type.
    static std::optional<PlayerPrefsKeysData> Read(std::string_view json);

    bool HasKey(std::string_view key) const;
    void AddKey(std::string_view key, ValueType valueType);
    void RemoveKey(std::string_view key);

    void Fields(FieldList& fields) { CT_FIELDS(fields, keysList); }
};

/// One saved value in the export; only the field of its type counts.
struct PlayerPrefsKey {
    PlayerPrefsKey() = default;
    /// Reads the stored value.
    explicit PlayerPrefsKey(const KeyInfo& info);
    /// Writes it, without registering the key.
    void Store() const;

    std::string key;
    ValueType type = ValueType::String;
    std::string s;
    int i = 0;
    float f = 0;

    void Fields(FieldList& fields) { CT_FIELDS(fields, key, type, s, i, f); }
};

/// The whole save as one document.
struct PlayerPrefsData {
    PlayerPrefsData() = default;
    /// Empty for a text that is no export, and for one with an entry that cannot be read whole, so that a damaged
    /// document is never taken in part. Entries of a type unknown here are left out.
    explicit PlayerPrefsData(std::string_view json);
    std::string Serialize() const { return ToJsonText(*this); }

    std::vector<PlayerPrefsKey> playerPrefsKeys;

    void Fields(FieldList& fields) { CT_FIELDS(fields, playerPrefsKeys); }
};

}  // namespace ct
