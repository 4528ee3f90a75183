#pragma once

#include <string>
#include <string_view>

#include "platform/core/Files.h"

/// The key-value store that holds the save. Reads and writes work on memory; what a frame wrote goes to the disk in one
/// transaction at its end. A key that holds nothing, or another type, reads as the default.
namespace ct::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// A protected value carries a keyed hash. One that was edited is logged, and reads as the default.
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

enum class Problem { None, WasDamaged, CannotWrite };
/// What the player should be told, once.
Problem TakeProblem();

// The engine's steps.

/// A damaged file is moved aside. Throws when another game has the folder.
void Open(const Path& dataFolder);
/// On failure the last good save stays, and the changes are tried again later.
void Commit();
void Close();

}  // namespace ct::Preferences
