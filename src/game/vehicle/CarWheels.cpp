/*
 * Fits tyre and rim models to the four wheels, then sizes and paints them and gives the colliders
 * held by CarSuspension their radius and grip. LoadAll runs the whole chain, and its order
 * matters: scaling reaches into the fitted tyres and painting into the fitted rims, so both must
 * be there first. Import, start and editing all end in LoadAll.
 */
#include "game/vehicle/CarWheels.h"

#include "game/vehicle/CarFittings.h"
#include "game/vehicle/CarSuspension.h"

namespace ct {
namespace {

constexpr float kModelRadius = 1 / 3.f;  // m.

/// Puts a copy of `model` in place of what `fitted` names.
template <class T>
void Refit(Ref<T>& fitted, Ref<SceneObject> model, SceneObject& holder, int wheel) {
    // The old copy goes even if there is no model to follow it.
    if (fitted) DestroyNow(&fitted->Object());
    if (!model) return;
    SceneObject& copy = Instantiate(*model, holder);
    copy.SetLayerOfSubtree(holder.GetLayer());
    // The models are made for the left side, so a right wheel's copy is mirrored along x.
    copy.SetLocalScale({IsLeftWheel(wheel) ? 1 : -1, 1, 1});
    fitted = copy.Get<T>();
}

}  // namespace

void CarWheels::Fields(FieldList& fields) {
    CT_FIELDS(fields, rimHolders, tireHolders, wheelsRadiusMult, stockData, data);
    CT_STATE_FIELDS(fields, spawnedTires, spawnedRims);
}

void CarWheels::OnStart() {
    if (!appliedValues) LoadAll();
}

void CarWheels::OnEdited() { LoadAll(); }

void CarWheels::ImportData(const WheelsData& otherData) {
    data.Inherit(otherData);
    for (const auto axle : {&WheelsData::frontWheelsSettings, &WheelsData::rearWheelsSettings}) {
        WheelSettings& own = *(data.*axle);
        // Rims that cannot be found are replaced by the stock ones, group and id together, because
        // the lookup needs a matching pair. The stock data must therefore hold both axles: value()
        // throws on an empty one.
        if (carResources->GetRimPrefab(own.rimGroup, own.rimId)) continue;
        own.rimGroup = (stockData.*axle).value().rimGroup;
        own.rimId = (stockData.*axle).value().rimId;
    }
    LoadAll();
}

void CarWheels::SetStockModification() { ImportData(stockData); }

void CarWheels::LoadAll() {
    appliedValues = true;
    LoadTires();
    LoadRims();
    ScaleWheels();
    PaintRims();
    ApplyTireFrictionValues();
}

void CarWheels::LoadTires() {
    for (int i = 0; i < kWheelCount; ++i)
        Refit(spawnedTires[i], carResources->GetTirePrefab(data.tires), *tireHolders[i], i);
    // The grip factor by tyre type is set only on a car with a controller, unlike the friction
    // values that LoadAll applies at its end.
    if (components()->carController()) ApplyGrip();
}

void CarWheels::LoadRims() {
    for (int i = 0; i < kWheelCount; ++i) {
        const RimPrefab* rim = carResources->GetRimPrefab(data.OfWheel(i).rimGroup, data.OfWheel(i).rimId);
        Refit(spawnedRims[i], rim ? rim->GetPrefab() : nullptr, *rimHolders[i], i);
    }
}

void CarWheels::ScaleWheels() {
    for (int i = 0; i < kWheelCount; ++i) {
        const WheelSettings& axle = data.OfWheel(i);
        // Model scale, not metres: a radius of 0.35 gives 0.35 / (1/3) = 1.05 at a multiplier of
        // 1. With a rimSize of 0.9 the rim is then scaled to 0.945.
        const float size = axle.radius / kModelRadius * wheelsRadiusMult, width = axle.width * wheelsRadiusMult;
        tireHolders[i]->SetLocalScale({width, size, size});
        rimHolders[i]->SetLocalScale({width, size * axle.rimSize, size * axle.rimSize});
        // The bone lies inside the holder, which already carries the size, so it takes only the
        // rim's share.
        if (spawnedTires[i]) spawnedTires[i]->sizeBone->SetLocalScale({1, axle.rimSize, axle.rimSize});
    }
    ApplyRadius();
}

void CarWheels::ApplyRadius() {
    // Uses the same multiplier as the models, so that the collider and the visible wheel stay the
    // same size.
    for (int i = 0; i < kWheelCount; ++i)
        components()->carSuspension()->wcs[i]->radius = wheelsRadiusMult * data.OfWheel(i).radius;
}

void CarWheels::PaintRims() {
    for (int i = 0; i < kWheelCount; ++i) {
        // Each refit makes a fresh copy, so the colour has to be set again after LoadRims.
        if (spawnedRims[i]) spawnedRims[i]->SetRimsColor(data.OfWheel(i).rimsColor);
    }
}

void CarWheels::ApplyTireFrictionValues() {
    const TireTypeFrictionValues& values = physicsSettings->GetTireTypeFriction(data.tires);
    for (int i = 0; i < kWheelCount; ++i) {
        WheelColliderNew& wheel = *components()->carSuspension()->wcs[i];
        wheel.lateralGrip = IsFrontWheel(i) ? values.frontLat : values.rearLat;
        wheel.longitudinalGrip = IsFrontWheel(i) ? values.frontLong : values.rearLong;
    }
}

void CarWheels::ApplyGrip() {
    const PhysicsSettings& settings = *physicsSettings;
    // Must keep the order of TireType, whose value is the index: Drift is 3 and picks
    // driftTireGrip. A type beyond the list gets a factor of 1.
    const std::array byType{settings.roadTireGrip, settings.sportTireGrip, settings.dragTireGrip,
                            settings.driftTireGrip, settings.offroadTireGrip};
    const int type = static_cast<int>(data.tires);
    for (const Ref<WheelColliderNew>& wheel : components()->carSuspension()->wcs)
        wheel->tireGripFactor = IsListed(byType, type) ? byType[type] : 1;
}

}  // namespace ct
