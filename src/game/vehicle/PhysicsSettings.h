#pragma once

#include "game/vehicle/CarTypes.h"
#include "platform/scene/Component.h"

namespace ct {

/// How much grip a tyre type gives each axle, sideways and lengthwise.
struct TireTypeFrictionValues {
    float frontLat = 1;
    float frontLong = 1;
    float rearLat = 1;
    float rearLong = 1;

    void Fields(FieldList& fields) { CT_FIELDS(fields, frontLat, frontLong, rearLat, rearLong); }
};

/// A kind of ground.
struct SurfaceType {
    std::string name;
    std::string material;  ///< The name of the physics material by which it is recognised.
    float friction = 1;
    bool skidSmoke = false;
    bool dustSmoke = false;
    float dirtinessRate = 0;

    void Fields(FieldList& fields) { CT_FIELDS(fields, name, material, friction, skidSmoke, dustSmoke, dirtinessRate); }
};

/// The tuning that all cars share: assets/data/PhysicsSettings.json. Torques are N m, times seconds.
struct PhysicsSettings {
    using LongCoefficients = std::array<float, 14>;
    using LatCoefficients = std::array<float, 18>;

    static const PhysicsSettings& Shared();

    LayerMask wheelRaycastMask = MaskOf(Layer::kDefault, Layer::kGround, Layer::kHouseInterior);
    LongCoefficients frontTire_longFrictionValues{};
    LatCoefficients frontTire_latFrictionValues{};
    LongCoefficients rearTire_longFrictionValues{};
    LatCoefficients rearTire_latFrictionValues{};
    TireTypeFrictionValues roadTireValues, sportTireValues, driftTireValues, dragTireValues, offroadTireValues;
    float i4EnginePower = 0, i6EnginePower = 0, v6EnginePower = 0, v8EnginePower = 0;
    float enginePowerPerLevel = 0;
    Curve enginePowerCurve;  ///< Share of the torque, over the share of the redline.
    float engineStartTime = 0;
    float fuelConsumptionRate = 0;  ///< Tanks per second, at full throttle.
    float baseShiftTime = 0, shiftTimeIncrement = 0;
    float baseBrakeTorque = 0, brakeTorqueIncrement = 0;
    float roadTireGrip = 1, sportTireGrip = 1, driftTireGrip = 1, dragTireGrip = 1, offroadTireGrip = 1;
    SurfaceType defaultSurface;
    std::vector<SurfaceType> surfaces;
    float deformationRate = 0, engineDamageRate = 0;  ///< Per N s of impulse and second of step.
    float damageSmokeMinDamage = 0.7f;

    const TireTypeFrictionValues& GetTireTypeFriction(TireType tireType) const;
    /// The default surface for an id outside the list.
    const SurfaceType& GetSurfaceType(int id) const;

    void Fields(FieldList& fields);
};

}  // namespace ct
