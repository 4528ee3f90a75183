#pragma once

#include <map>
#include <set>
#include <variant>

#include "platform/core/Files.h"

struct sqlite3;

namespace ct {

/// The SQLite file behind Preferences: one table of values, each in a section.
class StoreFile {
public:
    enum class Section { Plain, Protected, Device };
    using Key = std::pair<Section, std::string>;
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<Key, Value>;
    enum class Opening { Fine, Damaged, Unavailable };

    StoreFile() = default;
    StoreFile(const StoreFile&) = delete;
    ~StoreFile() { Close(); }

    Opening Open(const Path& file, Values& values);
    /// Brings the changed keys in line with `values`, all of them or none.
    bool Write(const Values& values, const std::set<Key>& changed);
    void Close();
    const std::string& LastError() const { return lastError; }

private:
    bool Run(const char* sql);
    bool WriteOne(const Key& key, const Value* value);
    Opening ReadAll(Values& values);

    sqlite3* database = nullptr;
    std::string lastError;
};

}  // namespace ct
