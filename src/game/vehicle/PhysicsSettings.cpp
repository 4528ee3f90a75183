/*
 * Gives cars their common tuning and picks the entry for a tyre type or a surface. Shared fetches
 * the settings by name from the resources, and both lookups return references into the settings
 * object, so they copy nothing and are valid only as long as it lives.
 */
#include "game/vehicle/PhysicsSettings.h"

#include "platform/scene/Resources.h"

namespace ct {

const PhysicsSettings& PhysicsSettings::Shared() { return Resources::Data<PhysicsSettings>("PhysicsSettings"); }

const TireTypeFrictionValues& PhysicsSettings::GetTireTypeFriction(TireType tireType) const {
    switch (tireType) {
        case TireType::Sport: return sportTireValues;
        case TireType::Drag: return dragTireValues;
        case TireType::Drift: return driftTireValues;
        case TireType::Offroad: return offroadTireValues;
        // Road tyres also stand in for a value that no case names, so there is a result for any
        // input.
        default: return roadTireValues;
    }
}

const SurfaceType& PhysicsSettings::GetSurfaceType(int id) const {
    // With three surfaces, ids 0 to 2 pick an entry, while -1 and 3 give the default. std::ssize
    // is signed, so the comparison with an int is sound.
    return id >= 0 && id < std::ssize(surfaces) ? surfaces[id] : defaultSurface;
}

void PhysicsSettings::Fields(FieldList& fields) {
    CT_FIELDS(fields, wheelRaycastMask, frontTire_longFrictionValues, frontTire_latFrictionValues,
              rearTire_longFrictionValues, rearTire_latFrictionValues, roadTireValues, sportTireValues, driftTireValues,
              dragTireValues, offroadTireValues, i4EnginePower, i6EnginePower, v6EnginePower, v8EnginePower,
              enginePowerPerLevel, enginePowerCurve, engineStartTime, fuelConsumptionRate, baseShiftTime,
              shiftTimeIncrement, baseBrakeTorque, brakeTorqueIncrement, roadTireGrip, sportTireGrip, driftTireGrip,
              dragTireGrip, offroadTireGrip, defaultSurface, surfaces, deformationRate, engineDamageRate,
              damageSmokeMinDamage);
}

}  // namespace ct
