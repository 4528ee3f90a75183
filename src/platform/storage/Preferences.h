#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Files.h"

/// The key-value store that holds the save. Reads and writes work on memory; what a frame wrote goes to the disk in one
/// transaction at its end. A key that holds nothing, or another type, reads as the default.
namespace ct::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// A protected value carries a keyed hash. One that fails its check is found when the save is opened (see Open).
int GetProtectedInt(std::string_view key, int fallback = 0);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetProtectedInt(std::string_view key, int value);
void DeleteKey(std::string_view key);
/// Plain and protected values alike.
void DeleteAll();

/// What belongs to this device and not to the save, and so outlasts DeleteAll. Empty when there is none.
std::string DeviceValue(std::string_view key);
void SetDeviceValue(std::string_view key, std::string_view value);

enum class StoredType { Int, Float, String, Protected };
struct StoredKey {
    std::string key;
    StoredType type = StoredType::String;
};
/// Every plain and protected key that holds a value, in no particular order.
std::vector<StoredKey> StoredKeys();

enum class Problem { None, WasDamaged, CannotWrite };
/// What the player should be told, once.
Problem TakeProblem();
/// Whether the save was found damaged when it was opened in this run, so that a cloud copy should take its place.
bool FoundDamage();

// The engine's steps.

/// A damaged file is moved aside. Protected values that fail their check, also for want of the key that made them,
/// are dropped, once a copy of the file as it was has been set beside it. Throws when another game has the folder.
void Open(const Path& dataFolder);
/// On failure the last good save stays, and the changes are tried again later.
void Commit();
void Close();

}  // namespace ct::Preferences
