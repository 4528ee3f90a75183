#pragma once

#include "game/foundation/ToolsSpawn.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/vehicle/CarTypes.h"
#include "game/world/MissionTypes.h"
#include "platform/core/Random.h"

/// Texts for the player and for the network. None depends on the process's locale.
namespace ct::Tools {

/// "12,500", or "12,500 CR".
std::string FormatMoney(int money, bool withCr);
std::string FormatRealMoney(float money);
/// "12,500 XP": experience is grouped as money is.
std::string FormatXp(int xp);
std::string FormatPercentage(float normalizedValue);
std::string FormatFuel(float fuelNorm);
std::string FormatHP(int hp);
std::string FormatBrakesForce(float force);
/// "1:05.4".
std::string FormatRaceTime(float time);
/// "2m 05s".
std::string FormatNormalTime(float time);
std::string FormatOnlineGameMode(OnlineGameMode mode);
std::string FormatMissionGroup(MissionGroup group);
std::string FormatEngineName(EngineType type);
std::string FormatBrakesName(int brakesLevel);
std::string FormatTireName(TireType type);
constexpr float KmhToMph(float kmh) { return kmh * 0.62f; }
/// Toward zero; it saturates, and NaN gives 0.
int Truncate(float value);

/// At most 7 significant digits.
std::string FormatFloat(float value);
/// With no digits it truncates; otherwise a half goes to the even neighbour.
std::string RoundFloat(float f, int digits);
/// Takes blanks around it, a sign, group separators and an exponent; never nan, inf or hex.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The components joined by "%". With the wrong count of parts, reading gives zero or the identity; a part that is no
/// number gives 0.
std::string SerializeVector3(Vec3 vector);
Vec3 DeserializeVector3(std::string_view s);
std::string SerializeQuaternion(Quat quaternion);
Quat DeserializeQuaternion(std::string_view s);

std::string GenerateRandomString(int length);
std::string GenerateCarGuid();

template <class T>
void ShuffleList(std::vector<T>& list) {
    for (T& element : list) std::swap(element, Random::Shared().Pick(list));
}

}  // namespace ct::Tools
