/*
 * Dresses a car from its data record: paint, plate, neon, bolt-on parts and mass. ImportData
 * merges a record, replaces unusable ids with stock ones and then runs ApplyAllValues, which
 * pushes each value into the scene. The spawn methods first remove what they fitted before, so
 * they can be called again after a change of data. Colour methods also work alone, on the part
 * that is currently fitted.
 */
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFittings.h"
#include "game/vehicle/Flashers.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Effects.h"
#include "platform/render/Light.h"

namespace ct {
namespace {

constexpr float kPearlHueShift = 0.15f;
constexpr float kPearlLeastTint = 0.3f;  // Saturation and value.
constexpr float kPearlShade = 0.8f;
constexpr float kGlossySpecular = 0.5f;
constexpr int kTopWeightLevel = 9;

/// Empty when the entry has no model.
template <class List>
Ref<SceneObject> Fit(const List& list, int id, Ref<SceneObject> anchor) {
    // The id is tested before the list is indexed, so an id outside the list simply yields no
    // part. Callers rely on this and pass ids and anchors unchecked.
    const Ref<SceneObject> model = IsListed(list, id) ? list[id].GetPrefab() : nullptr;
    if (!model || !anchor) return nullptr;
    SceneObject& part = Instantiate(*model, anchor);
    // The part takes its anchor's layer, as do all objects below it, whatever layer the prefab was
    // saved with.
    part.SetLayerOfSubtree(anchor->GetLayer());
    return part;
}

void Remove(const Ref<Component>& part) {
    // Destroys the whole object that carries the component, not just the component.
    if (part) DestroyNow(&part->Object());
}

void PaintAll(Ref<SceneObject> part, Color color) {
    if (!part) return;
    for (const Ref<Renderer>& renderer : part->GetAllInChildren<Renderer>(Inactive::Include))
        renderer->properties.SetColor("_Color", color);
}

Color PearlSheen(Color paint) {
    const Vec3 hsv = paint.ToHsv();
    // A grey has no hue to shift, so it keeps the one it has. Hue runs in a circle from 0 to 1:
    // 0.9 + 0.15 = 1.05 wraps to 0.05.
    const float hue = hsv.y > 0 ? hsv.x + kPearlHueShift : hsv.x;
    // The floor of 0.3 gives even black or white paint a visible tint in the sheen.
    return Color::FromHsv(hue > 1 ? hue - 1 : hue, std::max(hsv.y, kPearlLeastTint), std::max(hsv.z, kPearlLeastTint));
}

}  // namespace

void CarBody::ImportData(const BodyData& bodyData, bool networkedCar) {
    data.Inherit(bodyData);
    // Checks one id field against its own list, and falls back to the stock id of the same field.
    // It must run after Inherit, which may have brought in ids that these resources lack.
    const auto check = [this](int BodyData::*id, const auto& list) {
        if (!IsListed(list, data.*id)) data.*id = stockData.*id;
    };
    check(&BodyData::hornId, resources->horns);
    check(&BodyData::mufflerId, resources->mufflers);
    check(&BodyData::spoilerId, resources->spoilers);
    check(&BodyData::roofRackId, resources->roofRacks);
    check(&BodyData::scoopId, resources->scoops);
    if (data.massReductionLevel < 0 || data.massReductionLevel > kTopWeightLevel)
        data.massReductionLevel = stockData.massReductionLevel;
    ApplyAllValues(networkedCar);
}

void CarBody::ApplyAllValues(bool networkedCar) {
    appliedValues = true;
    UpdateBodyColor();
    UpdatePlateText();
    SpawnMufflers();
    SpawnSpoiler();
    SpawnRoofRack();
    SpawnScoop();
    UpdateNeon();
    UpdateMass();
    UpdateDirtiness(true);
    SetupShadow(networkedCar);
}

void CarBody::UpdateBodyColor() {
    SetSceneReflection();
    const bool pearl = data.bodyMaterial == BodyMaterial::Pearl;
    // Pearl and metallic get a specular of 0.5, other materials 1.
    const float specular = pearl || data.bodyMaterial == BodyMaterial::Metallic ? kGlossySpecular : 1;
    for (const PaintablePart& part : paintableParts) {
        PropertyBlock& properties = part.renderer->properties;
        properties.SetColor("_PaintColor", pearl ? data.bodyColor * kPearlShade : data.bodyColor);
        properties.SetColor("_RimColor", pearl ? PearlSheen(data.bodyColor) : data.bodyColor);
        properties.SetColor("_SpecColor", {specular, specular, specular});
    }
}

void CarBody::UpdateNeon() {
    // The material is cloned on the first call only. Later calls recolour that same clone, so the
    // shared material keeps its colour.
    if (!neonMaterial) neon->material = neonMaterial = neon->material->Clone();
    neon->SetEnabled(data.neon);
    neonMaterial->SetColor("_Color", data.neonColor);
}

void CarBody::UpdatePlateText() { frontPlateText->text = rearPlateText->text = data.plateText; }

void CarBody::SpawnSpoiler() {
    Remove(spawnedSpoiler);
    // Id 0 stands for the car's own wing, which would otherwise show together with a fitted
    // spoiler.
    if (stockWing) stockWing->SetActive(data.spoilerId == 0);
    if (const Ref<SceneObject> spoiler = Fit(resources->spoilers, data.spoilerId, spoilerPos))
        spawnedSpoiler = spoiler->Get<Renderer>();
    UpdateSpoilerColor();
}

void CarBody::UpdateSpoilerColor() {
    if (spawnedSpoiler) spawnedSpoiler->properties.SetColor("_Color", data.spoilerColor);
}

void CarBody::SpawnMufflers() {
    const auto refit = [this](Ref<Muffler>& fitted, Ref<SceneObject> anchor) {
        Remove(fitted);
        if (const Ref<SceneObject> muffler = Fit(resources->mufflers, data.mufflerId, anchor))
            fitted = muffler->Get<Muffler>();
    };
    refit(spawnedMufflerLeft, leftMufflerPos);
    // With a single muffler the right side gets no anchor. Refit still removes the old right
    // muffler, and Fit then adds none.
    refit(spawnedMufflerRight, data.twoMufflers ? rightMufflerPos : nullptr);
}

Ref<SceneObject> CarBody::RoofRackPosTransform(RoofRackPosition position) const {
    if (position == RoofRackPosition::Frontal) return frontalRoofRackPos;
    return position == RoofRackPosition::Central ? centralRoofRackPos : nullptr;
}

void CarBody::SpawnRoofRack() {
    DestroyNow(spawnedRoofRack);
    const std::vector<RoofRackPrefab>& racks = resources->roofRacks;
    // This test is needed besides the one in Fit, because the next line reads the rack's position
    // from the list.
    if (!IsListed(racks, data.roofRackId)) return;
    spawnedRoofRack = Fit(racks, data.roofRackId, RoofRackPosTransform(racks[data.roofRackId].position));
    if (!spawnedRoofRack) return;
    // The flashers belong to the rack, so they are looked up again for each new one.
    policeFlasher = spawnedRoofRack->Get<PoliceFlasher>();
    taxiFlasher = spawnedRoofRack->Get<TaxiFlasher>();
    UpdateRoofRackColor();
}

void CarBody::UpdateRoofRackColor() {
    if (IsListed(resources->roofRacks, data.roofRackId) && resources->roofRacks[data.roofRackId].paintable)
        PaintAll(spawnedRoofRack, data.roofRackColor);
}

void CarBody::SpawnScoop() {
    DestroyNow(spawnedScoop);
    spawnedScoop = Fit(resources->scoops, data.scoopId, scoopPosition);
    UpdateScoopColor();
}

void CarBody::UpdateScoopColor() { PaintAll(spawnedScoop, data.scoopColor); }

void CarBody::UpdateMass() {
    components()->rb()->SetMass(static_cast<float>(baseMass + massDecrementPerLevel * data.massReductionLevel));
    // A car without a controller gets its mass but no new balance point.
    if (const Ref<CarController> controller = components()->carController()) {
        // A shift of 0 puts the centre midway between the axles, -0.5 on the rear axle and 0.5 on
        // the front. The value takes effect only through SetCoG.
        controller->cogPosition = data.centerOfMassShift + 0.5f;
        controller->SetCoG();
    }
}

}  // namespace ct
