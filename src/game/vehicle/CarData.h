#pragma once

#include "game/stickers/CarStickersData.h"
#include "game/vehicle/CarTypes.h"
#include "platform/core/Fields.h"

/// The saved record of a car and its parts. `Inherit` overwrites a part with the content of another.
namespace ct {

struct BodyData {
    Color bodyColor;
    BodyMaterial bodyMaterial = BodyMaterial::Metallic;
    bool neon = false;
    Color neonColor;
    int hornId = 0;
    std::string plateText;
    float centerOfMassShift = 0;  ///< Share of the wheelbase; positive is forward.
    int massReductionLevel = 0;
    int mufflerId = 0;
    bool twoMufflers = false;
    int spoilerId = 0;  ///< 0 is none, as for the rack and the scoop.
    Color spoilerColor;
    int roofRackId = 0;
    Color roofRackColor;
    int scoopId = 0;
    Color scoopColor;
    float dirtiness = 0;  ///< 0..1.

    void Inherit(const BodyData& other) { *this = other; }
    void Fields(FieldList& fields);
};

/// Each 0..1.
struct DamageData {
    float frontDamage = 0;
    float rearDamage = 0;
    float engineDamage = 0;

    void Inherit(const DamageData& other) { *this = other; }
    void Fields(FieldList& fields);
};

struct CarPerformanceData {
    EngineType engineType = EngineType::i4;
    int i4EngineLevel = 0;  ///< Each engine keeps its level while another is fitted.
    int i6EngineLevel = 0;
    int v6EngineLevel = 0;
    int v8EngineLevel = 0;
    int transmissionLevel = 0;
    DriveType driveType = DriveType::FWD;
    bool abs = false;  ///< Shown by the garage; the driving model does not read it.
    bool esp = false;
    bool manual = false;
    float driveRatio = 2.75f;

    void Inherit(const CarPerformanceData& other) { *this = other; }
    void Fields(FieldList& fields);
};

/// The wheels of one axle.
struct WheelSettings {
    float radius = 0.3f;  ///< m, before the car's `wheelsRadiusMult`.
    float rimSize = 1;
    float width = 1;
    int rimGroup = 0;
    int rimId = 0;
    Color rimsColor;

    void Inherit(const WheelSettings& other) { *this = other; }
    void Fields(FieldList& fields);
};

/// A live car always has both axles; only a new or a damaged record lacks one.
struct WheelsData {
    std::optional<WheelSettings> frontWheelsSettings;
    std::optional<WheelSettings> rearWheelsSettings;
    TireType tires = TireType::Road;

    const WheelSettings& OfWheel(int wheel) const {
        return (IsFrontWheel(wheel) ? frontWheelsSettings : rearWheelsSettings).value();
    }
    /// An axle that `other` lacks keeps its values.
    void Inherit(const WheelsData& other);
    void Fields(FieldList& fields);
};

/// The springs of one axle.
struct SuspensionSettings {
    float springForce = 40;  ///< N/m.
    float travel = 0.2f;     ///< m.
    float camber = 0;        ///< Degrees, for the eye only.
    float offset = 0;        ///< m that each wheel is moved outward.

    void Inherit(const SuspensionSettings& other) { *this = other; }
    void Fields(FieldList& fields);
};

/// Brakes come in four levels, 0 (stock) to 3 (race).
inline constexpr int kBrakesLevels = 4;

struct SuspensionData {
    std::optional<SuspensionSettings> frontData;
    std::optional<SuspensionSettings> rearData;
    float maxSteerAngle = 0;  ///< Degrees.
    int brakesLevel = 0;

    const SuspensionSettings& OfWheel(int wheel) const { return (IsFrontWheel(wheel) ? frontData : rearData).value(); }
    /// An axle that `other` lacks keeps its values.
    void Inherit(const SuspensionData& other);
    void Fields(FieldList& fields);
};

/// The parts bought for one car; never its stock parts.
struct PurchaseData {
    using Ids = std::optional<std::vector<int>>;

    Ids purchasedEngines;
    Ids purchasedBrakes;
    Ids purchasedTires;
    Ids purchasedDriveTypes;
    Ids purchasedHorns;
    Ids purchasedSpoilers;
    Ids purchasedMufflers;
    Ids purchasedRoofRacks;
    Ids purchasedScoops;
    std::optional<std::vector<std::string>> purchasedRims;  ///< "group/id".
    bool purchasedNeon = false;

    /// With every list present and empty.
    static PurchaseData Nothing();
    /// A list that `other` lacks stays as it is.
    void Inherit(const PurchaseData& other);
    void Fields(FieldList& fields);
};

struct CarStateData {
    float fuel = 0;  ///< Share of a full tank.
    float drivenDistance = 0;

    void Inherit(const CarStateData& other) { *this = other; }
    void Fields(FieldList& fields);
};

/// All that is kept of a car: in the save under its guid, in a room's spawn data and in a mission's preset.
struct CarData {
    std::string prefabName;  ///< The template's resource path.
    std::string guid;
    BodyData bodyData;
    DamageData damageData;
    CarPerformanceData performanceData;
    WheelsData wheelsData;
    SuspensionData suspensionData;
    PurchaseData purchaseData;
    CarStickersData stickersData;
    CarStateData stateData;

    std::string Serialize() const;
    void Fields(FieldList& fields);
};

/// A fixed car that a mission gives the player.
struct CarPreset {
    CarData data;

    void Fields(FieldList& fields);
};

}  // namespace ct
