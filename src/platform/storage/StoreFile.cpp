/*
 * Loads a SQLite table of int, float and text values into the caller's map and writes single
 * changes back. Open sets up the file, then has ReadAll check it and fill the map; Write later
 * looks up the changed keys in such a map and stores them in one transaction. A failure leaves
 * SQLite's message in lastError.
 */
#include "platform/storage/StoreFile.h"

#include <sqlite3.h>

#include <utility>

#include "platform/core/Format.h"

namespace ct {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The pointer stays null when the SQL cannot be compiled, for instance because the table is
// missing. WriteOne tests for that; in ReadAll, stepping a null statement gives an error code,
// which counts as damage.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string TextAt(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

/// Every byte is escaped, so that nothing in the path reads as a parameter.
std::string UnchangingUri(const Path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) uri += Format("%{:02x}", byte);
    return uri + "?immutable=1";
}

void Bind(const Statement& statement, int index, int value) { sqlite3_bind_int(statement.get(), index, value); }
// The value column has no declared type, so SQLite keeps 2.0 a float instead of making it the
// integer 2, and ReadAll finds the same kind again.
void Bind(const Statement& statement, int index, float value) { sqlite3_bind_double(statement.get(), index, value); }
void Bind(const Statement& statement, int index, const std::string& value) {
    // SQLITE_STATIC means that no copy is made: the string must stay alive and unchanged until the
    // statement has been stepped.
    sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

bool StoreFile::Run(const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

StoreFile::Opening StoreFile::Open(const Path& file, Values& values) {
    Close();
    // The log survives a killed process without a wait for the disk in every frame.
    const bool ready =
        sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
        Run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS store(section INTEGER, key TEXT, value, PRIMARY KEY(section, key))");
    // Taken before ReadAll, whose own SQLite calls would replace the message.
    lastError = sqlite3_errmsg(database);
    const int code = sqlite3_errcode(database);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return Opening::Damaged;
    const Opening reading = ReadAll(values);
    if (ready) return reading;
    if (reading != Opening::Fine) {
        // A save in a read-only folder can still be played, but only when SQLite is told to make no log beside it.
        Close();
        // The failed read may have left some rows behind.
        values.clear();
        sqlite3_open_v2(UnchangingUri(file).c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (ReadAll(values) != Opening::Fine) values.clear();
    }
    // Reported even when the values could be read, because setting up the file failed.
    return Opening::Unavailable;
}

StoreFile::Opening StoreFile::ReadAll(Values& values) {
    const Statement check = Prepare(database, "PRAGMA quick_check");
    if (sqlite3_step(check.get()) != SQLITE_ROW || TextAt(check, 0) != "ok") return Opening::Damaged;
    const Statement row = Prepare(database, "SELECT section, key, value FROM store");
    int step = 0;
    while ((step = sqlite3_step(row.get())) == SQLITE_ROW) {
        Value& value = values[{static_cast<Section>(sqlite3_column_int(row.get(), 0)), TextAt(row, 1)}];
        switch (sqlite3_column_type(row.get(), 2)) {
            case SQLITE_INTEGER: value = sqlite3_column_int(row.get(), 2); break;
            case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(row.get(), 2)); break;
            default: value = TextAt(row, 2);
        }
    }
    return step == SQLITE_DONE ? Opening::Fine : Opening::Damaged;
}

// A null value deletes the key. Both statements take section and key first, so they share these
// bindings, and deleting an absent key still ends in SQLITE_DONE.
bool StoreFile::WriteOne(const Key& key, const Value* value) {
    const Statement statement = Prepare(
        database, value ? "REPLACE INTO store VALUES(?, ?, ?)" : "DELETE FROM store WHERE section = ? AND key = ?");
    if (!statement) return false;
    Bind(statement, 1, static_cast<int>(key.first));
    Bind(statement, 2, key.second);
    if (value) std::visit([&](const auto& it) { Bind(statement, 3, it); }, *value);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

bool StoreFile::Write(const Values& values, const std::set<Key>& changed) {
    const auto write = [&](const Key& key) { return WriteOne(key, values.contains(key) ? &values.at(key) : nullptr); };
    if (!database) return false;
    // The first failure skips the rest, COMMIT included; the error is then copied before ROLLBACK
    // can replace it.
    if (Run("BEGIN") && std::ranges::all_of(changed, write) && Run("COMMIT")) return true;
    lastError = sqlite3_errmsg(database);
    Run("ROLLBACK");
    return false;
}

// The pointer is cleared, so a second call passes null, which SQLite ignores.
void StoreFile::Close() { sqlite3_close(std::exchange(database, nullptr)); }

}  // namespace ct
