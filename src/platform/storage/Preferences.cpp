/*
 * Serves reads and writes from a map in memory and carries the changes to a StoreFile. Open comes
 * first: it locks the folder, loads the values, sets damage aside and makes sure of the secret
 * that seals protected values. After that the setters note the keys they touch in `changed`, and
 * Commit hands these to the file. Close commits a last time, empties the state and lets go of the
 * lock.
 */
#include "platform/storage/Preferences.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <unistd.h>

#include <span>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/StoreFile.h"

namespace ct::Preferences {
namespace {

using Section = StoreFile::Section;

constexpr std::string_view kHashKey = "protectionKey";
constexpr double kRetrySeconds = 5;

StoreFile file;
StoreFile::Values values;
// Keys touched since the last successful write. One that is missing from `values` has been erased.
std::set<StoreFile::Key> changed;
Problem problem = Problem::None;
bool foundDamage = false;
// True from the first failure until a write succeeds, so that a row of failures is reported once.
bool failing = false;
double nextTry = 0;
// Holds the folder's lock for as long as it is open; -1 when there is none.
int lock = -1;

template <class T>
T Get(Section section, std::string_view key, T fallback) {
    const auto found = values.find({section, std::string(key)});
    // Gives null when the value is of another type, so a float read as an int yields the fallback
    // and is not converted.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(Section section, std::string_view key, const StoreFile::Value& value) {
    const auto [entry, isNew] = values.try_emplace({section, std::string(key)}, value);
    // An existing entry is left alone by try_emplace, and the exchange then stores the new value
    // and compares the old one. Setting 5 over 5 marks nothing, so writing the same value every
    // frame costs no disk write.
    if (isNew || std::exchange(entry->second, value) != value) changed.insert(entry->first);
}

void Erase(Section section, std::string_view key) {
    if (values.erase({section, std::string(key)}) > 0) changed.emplace(section, key);
}

std::string ToHex(std::span<const unsigned char> bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += Format("{:02x}", byte);
    return text;
}

/// The stored form: the number, a colon and the hash, which also covers the key so that values cannot be swapped.
std::string Sealed(std::string_view key, int value) {
    // The secret's hexadecimal text is itself the key of the hash: 32 random bytes make 64
    // characters, the most libsodium takes. The hash has 16 bytes, so 7 is stored as "7:" and 32
    // digits. With another secret the stored seals would no longer match.
    const std::string message = Format("{}={}", key, value), secret = DeviceValue(kHashKey);
    unsigned char hash[crypto_generichash_BYTES_MIN] = {};
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()),
                       std::min<size_t>(secret.size(), crypto_generichash_KEYBYTES_MAX));
    return Format("{}:{}", value, ToHex(hash));
}

void ReportWriteFailure() {
    if (std::exchange(failing, true)) return;
    Log::Error("The game cannot be saved: {}", file.LastError());
    problem = Problem::CannotWrite;
}

void Lock(const Path& folder) {
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw std::runtime_error(Format("Cannot use the data folder {}", folder.string()));
    // Does not wait for another holder. Only a lock that is taken counts as a refusal; where
    // locking fails for another reason, the game goes on without it.
    if (flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(std::exchange(lock, -1));
    throw std::runtime_error(
        Format("Another game is using the data folder {}; give this one its own with --data-dir", folder.string()));
}

/// The next free name beside the save for a copy of what was found damaged.
Path AsideName(const Path& damaged) {
    std::error_code error;
    Path aside;
    // The empty path forces the first round. With ".damaged-1" taken, the result ends in
    // ".damaged-2".
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = Path(damaged).concat(Format(".damaged-{}", number));
    return aside;
}

void MoveAside(const Path& damaged) {
    const Path aside = AsideName(damaged);
    std::error_code error;
    // SQLite's write-ahead log can hold commits that are not yet in the main file, so it has to go
    // along, under the name that matches. Its absence is no error here.
    for (const char* suffix : {"", "-wal"})
        std::filesystem::rename(Path(damaged).concat(suffix), Path(aside).concat(suffix), error);
    Log::Error("The save was damaged, and has been moved to {}", aside.string());
    problem = Problem::WasDamaged;
    foundDamage = true;
}

/// Drops the protected values that fail their check. A value cannot be trusted without the key that sealed it, but what
/// was found is first copied aside, as it stands on the disk, so that nothing is lost.
void DropDamagedProtectedValues(const Path& file, bool keyWasThere) {
    std::vector<std::string> damaged;
    for (const auto& [key, value] : values) {
        if (key.first != Section::Protected) continue;
        const std::string* stored = std::get_if<std::string>(&value);
        const auto number = stored ? static_cast<int>(std::strtol(stored->c_str(), nullptr, 10)) : 0;
        // Sealing the parsed number again and comparing the whole text also catches a changed
        // number or stray characters. Without the old key nothing can match, as Open has just made
        // a new secret.
        if (!keyWasThere || !stored || *stored != Sealed(key.second, number)) damaged.push_back(key.second);
    }
    if (damaged.empty()) return;
    // Nothing has been committed since the file was read, so the copy still holds the old values.
    // The removals below reach the disk with a later Commit.
    const Path aside = AsideName(file);
    bool kept = true;
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        if (std::filesystem::exists(Path(file).concat(suffix), error))
            kept &= std::filesystem::copy_file(Path(file).concat(suffix), Path(aside).concat(suffix), error);
    }
    std::string names;
    for (const std::string& key : damaged) {
        if (kept)
            Erase(Section::Protected, key);  // Otherwise they stay, read as their defaults, until a copy can be kept.
        names += Format("{}\"{}\"", names.empty() ? "" : ", ", key);
    }
    Log::Error("The protected values {} of the save fail their check; {}", names,
               kept ? "the save as it was has been copied to " + aside.string() : "no copy of them could be kept");
    problem = Problem::WasDamaged;
    foundDamage = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(Section::Plain, key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(Section::Plain, key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(Section::Plain, key, std::string(fallback));
}
std::string DeviceValue(std::string_view key) { return Get(Section::Device, key, std::string()); }

int GetProtectedInt(std::string_view key, int fallback) {
    // A key that was never set gives the fallback quietly; only a value that fails its check is
    // logged.
    if (!values.contains({Section::Protected, std::string(key)})) return fallback;
    const std::string stored = Get(Section::Protected, key, std::string());
    const auto value = static_cast<int>(std::strtol(stored.c_str(), nullptr, 10));
    if (stored == Sealed(key, value)) return value;
    Log::Error("The protected value \"{}\" fails its check, and is ignored", key);
    return fallback;
}

void SetInt(std::string_view key, int value) { Set(Section::Plain, key, value); }
void SetFloat(std::string_view key, float value) { Set(Section::Plain, key, value); }
void SetString(std::string_view key, std::string_view value) { Set(Section::Plain, key, std::string(value)); }
void SetProtectedInt(std::string_view key, int value) { Set(Section::Protected, key, Sealed(key, value)); }
void SetDeviceValue(std::string_view key, std::string_view value) { Set(Section::Device, key, std::string(value)); }
// The sections are separate, so the same name can hold a plain and a protected value at once.
void DeleteKey(std::string_view key) { Erase(Section::Plain, key), Erase(Section::Protected, key); }

void DeleteAll() {
    // Walks a copy, because Erase takes entries out of the map and still needs the key afterwards.
    for (const auto& [key, value] : StoreFile::Values(values)) {
        if (key.first != Section::Device) Erase(key.first, key.second);
    }
}

std::vector<StoredKey> StoredKeys() {
    std::vector<StoredKey> keys;
    for (const auto& [key, value] : values) {
        if (key.first == Section::Protected) {
            keys.push_back({key.second, StoredType::Protected});
        } else if (key.first == Section::Plain) {
            constexpr StoredType kTypes[] = {StoredType::Int, StoredType::Float, StoredType::String};
            // The order of kTypes has to follow the alternatives of StoreFile::Value, whose index
            // picks the type.
            keys.push_back({key.second, kTypes[value.index()]});
        }
    }
    return keys;
}

Problem TakeProblem() { return std::exchange(problem, Problem::None); }
bool FoundDamage() { return foundDamage; }

void Open(const Path& dataFolder) {
    if (sodium_init() < 0) throw std::runtime_error("Cannot start libsodium");
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    // Comes before the file is opened, so that two games never work on one save.
    Lock(dataFolder);
    const Path path = dataFolder / "save.sqlite";
    StoreFile::Opening opening = file.Open(path, values);
    if (opening == StoreFile::Opening::Damaged) {
        file.Close();
        // The failed attempt may have left some values behind, and they must not mix with the new
        // file's.
        values.clear();
        MoveAside(path);
        opening = file.Open(path, values);
    }
    if (opening != StoreFile::Opening::Fine) {
        file.Close();  // What could not be read whole must not be written over.
        ReportWriteFailure();
    }
    // Has to be read before a new secret is stored, or a lost key would go unnoticed. A new save
    // has no key either, but also no protected values to drop.
    const bool keyWasThere = !DeviceValue(kHashKey).empty();
    if (!keyWasThere) {
        unsigned char secret[crypto_generichash_KEYBYTES];
        randombytes_buf(secret, sizeof secret);
        SetDeviceValue(kHashKey, ToHex(secret));
    }
    DropDamagedProtectedValues(path, keyWasThere);
}

void Commit() {
    // After a failure at 100 seconds the next try comes at 105. Until then `changed` goes on
    // collecting, so that the retry covers everything.
    if (changed.empty() || Time::Real() < nextTry) return;
    if (file.Write(values, changed)) {
        changed.clear();
        failing = false;
    } else {
        nextTry = Time::Real() + kRetrySeconds;
        ReportWriteFailure();
    }
}

void Close() {
    // Lifts the wait after a failure, so that the last changes get one more try. What still fails
    // is lost with the memory cleared below.
    nextTry = 0;
    Commit();
    file.Close();
    values.clear(), changed.clear();
    failing = false, foundDamage = false, nextTry = 0;
    // The lock goes last, once the file is closed, as another game may open the save from here on.
    close(std::exchange(lock, -1));
}

}  // namespace ct::Preferences
