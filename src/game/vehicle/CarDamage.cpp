/*
 * Turns hits on the local player's car into damage values, dents, sparks and smoke. A contact's
 * impulse raises the values in `data`, the Feed methods pass them to `LerpDamage`, and that blends
 * each mesh between two stored shapes; the new values then go to the network view. Cars of other
 * players leave the contact handlers at once, and their values come in through the Feed methods or
 * `ImportData`. The dents must have been worked out by `GenerateDamage` beforehand, since without
 * its vertex lists a damage value changes no mesh. Engine damage has no dent and shows only as
 * smoke, which `OnFrame` updates.
 */
#include "game/vehicle/CarDamage.h"

#include "game/foundation/GameData.h"
#include "game/multiplayer/CarNetworkView.h"
#include "platform/physics/Collider.h"
#include "platform/render/Effects.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

// An impulse of 11000 lies halfway, so its strength is 0.5: the speed multiplier becomes 6, and
// 27.5 particles are cut to 27.
constexpr float sparklesMinColForce = 2000, sparklesMaxColForce = 20000;  // N s.
constexpr float sparklesMinEmitAmount = 5, sparklesMaxEmitAmount = 50;
constexpr float sparklesMinVelMult = 2, sparklesMaxVelMult = 10;
constexpr float sparklesScratchMinForce = 50, sparklesScratchMaxForce = 200;  // N s.
constexpr float sparklesScratchMinVel = 5, sparklesScratchMaxVel = 20;        // m/s.
constexpr float sparklesScratchMinEmitAmount = 5, sparklesScratchMaxEmitAmount = 30;
// How long `scratchAmount` outlives the last scraping contact before `OnFrame` clears it.
constexpr float kScratchSeconds = 0.1f;
constexpr float kDamageThatHidesTheShape = 0.25f;  // From here on, the dents alone give the normals.

// The contact must hold at least one point, because the sum is divided by their number.
Vec3 MiddleOf(const Contact& contact) {
    Vec3 sum;
    for (const ContactPoint& point : contact.points) sum += point.point;
    return sum / static_cast<float>(contact.points.size());
}

/// The contact pushes the car across rather than along or up it: a side hit, even where the wheel arches bulge into
/// the zones at either end. A corner that meets a wall at a slant still dents its end.
bool IsSideHit(const Contact& contact, const SceneObject& car) {
    // The tangent of 70 degrees is about 2.75. A push of 0.95 across and 0.3 along is a side hit,
    // as 0.3 * 2.75 = 0.82 is less than 0.95; a push at 45 degrees is not, and counts for an end.
    constexpr float kSideHitDegrees = 70;  // Off the car's length.
    Vec3 push;
    // The sum needs no normalizing, since only the proportions of its parts are compared.
    for (const ContactPoint& point : contact.points) push += point.normal;
    const Vec3 local = glm::abs(car.InverseTransformDirection(push));
    return local.x > local.y && local.x > local.z * std::tan(kSideHitDegrees * kDegToRad);
}

// `at` gives only the pose. A missing template yields null, so users of the result have to check
// it.
Ref<ParticleSystem> SpawnEffect(std::string_view path, const SceneObject& at, SceneObject& car) {
    const Ref<SceneObject> effect = Resources::Template(path);
    return effect ? Instantiate(*effect, at.Position(), at.Rotation(), car).Get<ParticleSystem>() : nullptr;
}

/// Only the zone's vertices get new normals, so the rest of the panel keeps its modelled smoothness.
void Blend(const DeformedVertsArray& part, float damage) {
    // Positions come from the stored pair and not from the mesh as it is now, so damage can fall
    // as well as rise and errors do not add up. The indices must belong to this very mesh; `at`
    // throws on one beyond its end.
    MeshData& mesh = part.meshFilter->OwnMesh().Edit();
    for (const DeformedVert& vertex : part.deformedVerts)
        mesh.positions.at(vertex.vertIndex) = Lerp(vertex.defaultPos, vertex.deformedPos, damage);
    // Copied before the recalculation overwrites every normal of the mesh. The copy, changed only
    // at the zone's vertices, is put back at the end, and so the normals that the other zone's
    // dents have set survive too.
    std::vector<Vec3> normals = mesh.normals;
    mesh.RecalculateNormals();
    for (const DeformedVert& vertex : part.deformedVerts) {
        // At damage 0.1 the share is 0.1 / 0.25 = 0.4, so the normal is still mostly the modelled
        // one.
        const Vec3 dented =
            Lerp(vertex.defaultNormal, mesh.normals[vertex.vertIndex], damage / kDamageThatHidesTheShape);
        // At zero damage the stored normal is taken as it is, which gives a repaired panel exactly
        // its modelled shading.
        normals.at(vertex.vertIndex) = damage > 0 ? Normalized(dented) : vertex.defaultNormal;
    }
    mesh.normals = std::move(normals);
}

}  // namespace

void CarDamage::Fields(FieldList& fields) {
    CT_FIELDS(fields, meshFilters, damageSmokePosition, frontDamageArea, rearDamageArea, displayAreas, gizmoBoxesWidth,
              gizmoBoxesHeight, gizmoBoxesVertPos, data);
    CT_STATE_FIELDS(fields, scratchAmount);
    fields.Button("Generate damage", [this] { GenerateDamage(); });
    fields.Button("Clear damage info", [this] { ClearAllDamageInfo(); });
}

void CarDamage::OnStart() {
    // Outside gameplay scenes both effects stay null, which `OnFrame` and `ThrowSparkles` check
    // for.
    if (!GameData::IsGameplayScene()) return;
    damageSmoke = SpawnEffect(resources->damageSmokePath, *damageSmokePosition, Object());
    // Sparks are thrown only from the contact handlers, and those do nothing on a remote car.
    if (!components()->IsRemote()) sparkles = SpawnEffect(resources->sparklesPath, Object(), Object());
}

void CarDamage::OnFrame() {
    // Must come before the return below, or a car without smoke would keep its last scratch
    // amount.
    if (Time::Now() - lastScratchTime > kScratchSeconds) scratchAmount = 0;
    if (!damageSmoke) return;
    const float threshold = physicsSettings->damageSmokeMinDamage;
    if (data.engineDamage <= threshold) return damageSmoke->Stop();
    damageSmoke->Play();
    // The smoke thickens from the threshold up to full damage: with a threshold of 0.4, engine
    // damage of 0.7 gives an alpha of 0.5.
    damageSmoke->startColor.a = InverseLerp(threshold, 1, data.engineDamage);
}

void CarDamage::OnEdited() {
    if (IsActiveAndEnabled()) UpdateAllDamage();
}

void CarDamage::ImportData(const DamageData& other) {
    data.Inherit(other);
    UpdateAllDamage();
}

void CarDamage::UpdateAllDamage() {
    LerpDamage(frontDamageArea, data.frontDamage);
    LerpDamage(rearDamageArea, data.rearDamage);
}

void CarDamage::ResetAllDamage() {
    // `data` is emptied first because `UpdateAllDamage` reads the shares to show from it.
    const DamageData old = std::exchange(data, {});
    if (old.frontDamage <= 0 && old.rearDamage <= 0) return;
    UpdateAllDamage();
    CarNetworkView& view = *components()->carNetworkView();
    view.UpdateFrontDamage(0);
    view.UpdateEngineDamage(0);
    view.UpdateRearDamage(0);
}

// The value is stored as given; only the share that `LerpDamage` shows is clamped.
void CarDamage::FeedFrontDamage(float damage) { LerpDamage(frontDamageArea, data.frontDamage = damage); }
void CarDamage::FeedRearDamage(float damage) { LerpDamage(rearDamageArea, data.rearDamage = damage); }

void CarDamage::FeedDamage(float front, float rear, float engine) {
    if (front != data.frontDamage) FeedFrontDamage(front);
    if (rear != data.rearDamage) FeedRearDamage(rear);
    FeedEngineDamage(engine);
}

void CarDamage::LerpDamage(DamageArea& area, float damage) {
    // The comparison also turns NaN into 0. Otherwise it would spread into the vertices, and the
    // check below would never find the share unchanged.
    const float share = damage > 0 ? Clamp01(damage) : 0;
    // `shownDamage` records what the meshes show now, so an unchanged share costs no mesh work. It
    // has to stay true to the meshes, or a needed blend would be skipped.
    if (std::exchange(area.shownDamage, share) == share) return;
    for (const DeformedVertsArray& part : area.deformedVertArrays) Blend(part, share);
    area.LerpLicensePlate(Object(), share);
}

void CarDamage::ThrowSparkles(Vec3 point, float strength, Vec2 amounts) {
    if (!sparkles) return;
    sparkles->Object().SetPosition(point);
    sparkles->startSpeedMultiplier = Lerp(sparklesMinVelMult, sparklesMaxVelMult, strength);
    sparkles->Emit(static_cast<int>(Lerp(amounts.x, amounts.y, strength)));
}

void CarDamage::OnContactStart(const Contact& contact) {
    if (components()->IsRemote()) return;
    const Vec3 point = MiddleOf(contact);
    const float impulse = Length(contact.impulse);
    if (const float strength = InverseLerp(sparklesMinColForce, sparklesMaxColForce, impulse); strength > 0)
        ThrowSparkles(point, strength, {sparklesMinEmitAmount, sparklesMaxEmitAmount});

    // The damage added is the rate times this dose: an impulse of 10000 over a step of 0.02 s
    // gives 200, and a rate of 0.001 would then add 0.2.
    const float dose = impulse * Time::Delta();
    const float along = Object().InverseTransformPoint(point).z;
    CarNetworkView& view = *components()->carNetworkView();
    const bool end = !IsSideHit(contact, Object());
    // A hit between the two zones, or from the side, leaves the values alone but still throws
    // sparks and raises the event. Only a hit at the front harms the engine. The view is told
    // after feeding, so that it sends the new values.
    if (end && along > frontDamageArea.zStart) {
        FeedFrontDamage(Clamp01(data.frontDamage + physicsSettings->deformationRate * dose));
        FeedEngineDamage(Clamp01(data.engineDamage + physicsSettings->engineDamageRate * dose));
        view.UpdateFrontDamage(data.frontDamage);
        view.UpdateEngineDamage(data.engineDamage);
    } else if (end && along < rearDamageArea.zStart) {
        FeedRearDamage(Clamp01(data.rearDamage + physicsSettings->deformationRate * dose));
        view.UpdateRearDamage(data.rearDamage);
    }
    OnCarCollision(impulse);
}

void CarDamage::OnContactStay(const Contact& contact) {
    if (components()->IsRemote()) return;
    // Scraping takes both speed and pressure, hence the product. At 12.5 m/s and 125 N s each
    // factor is 0.5, the amount is 0.25, and 11 particles fly. If either factor is 0, there is no
    // scratch.
    scratchAmount = InverseLerp(sparklesScratchMinVel, sparklesScratchMaxVel, Length(contact.relativeVelocity)) *
                    InverseLerp(sparklesScratchMinForce, sparklesScratchMaxForce, Length(contact.impulse));
    if (scratchAmount <= 0) return;
    lastScratchTime = Time::Now();
    ThrowSparkles(MiddleOf(contact), scratchAmount, {sparklesScratchMinEmitAmount, sparklesScratchMaxEmitAmount});
}

// Unlike contacts, triggers are passed on for remote cars as well.
void CarDamage::OnTriggerEnter(Collider& other) { OnCarEnteredTrigger(other); }
void CarDamage::OnTriggerExit(Collider& other) { OnCarLeftTrigger(other); }

// Averages flat noise over all six ordered pairs of axes, so the result stays within the range of
// `PerlinNoise`. The seed shifts the first coordinate, which lets two zones differ.
float CarDamage::PerlinNoise3D(Vec3 p, int seed) {
    const auto noise = [seed](float u, float v) { return PerlinNoise(u + static_cast<float>(seed), v); };
    return (noise(p.x, p.y) + noise(p.x, p.z) + noise(p.y, p.z) + noise(p.y, p.x) + noise(p.z, p.x) + noise(p.z, p.y)) /
           6;
}

void CarDamage::GenerateDamage() {
    // The order matters: `GenerateZone` takes the present mesh for the whole shape, so dents are
    // smoothed out first, and that needs the old vertex lists, which are cleared only afterwards.
    LerpDamage(frontDamageArea, 0);
    LerpDamage(rearDamageArea, 0);
    ClearAllDamageInfo();
    GenerateZone(frontDamageArea);
    GenerateZone(rearDamageArea);
    UpdateAllDamage();
}

void CarDamage::GenerateZone(DamageArea& area) const {
    const float inward = area.deformationDirection < 0 ? -1 : 1;
    for (const Ref<MeshRenderer>& renderer : meshFilters) {
        // The reference serves one pass only, since the next `emplace_back` may move the array.
        DeformedVertsArray& part = area.deformedVertArrays.emplace_back(DeformedVertsArray{renderer});
        const MeshData& mesh = renderer->mesh->Data();
        const Mat4 toCar = Object().WorldToLocal() * renderer->Object().LocalToWorld();
        // The dent is measured in the car's units but stored in the mesh's own: at a scale of
        // 0.01, a dent of 0.1 becomes 10. Only x is read, so the scale must be uniform and not
        // zero.
        const float scale = renderer->Object().LocalScale().x;
        for (int i = 0; i < std::ssize(mesh.positions); ++i) {
            const Vec3 vertex = mesh.positions[i], inCar = TransformPoint(toCar, vertex);
            // Grows from 0 at `zStart` to 1 at `zEnd`, whichever is larger. From -1 to -2, a
            // vertex at -1.5 gets half the dent.
            const float weight = InverseLerp(area.zStart, area.zEnd, inCar.z);
            if (weight <= 0) continue;
            // Sampled in the car's space, so that a hood with a pivot of its own crumples with the wings beside it.
            const auto noise = [&](float fineness) {
                return PerlinNoise3D(inCar / area.deformationStep * fineness, area.seed);
            };
            // Across and up, the noise is spread to -1..1 so that vertices move both ways: 0.75
            // with a power of 0.2 gives 0.1. Along the car it keeps one sign, so the end is only
            // pushed in. A different fineness for each axis keeps them from moving in step.
            const Vec3 dent{area.deformPower_X * (2 * noise(1) - 1), area.deformPower_Y * (2 * noise(5.3f) - 1),
                            area.deformPower_Z * inward * noise(10.7f)};
            part.deformedVerts.push_back({i, vertex, vertex + dent * (weight / scale), mesh.normals.at(i)});
        }
    }
}

// The meshes are not touched, and without the lists they cannot be blended back, so the dents
// should be at 0 by then, as in `GenerateDamage`.
void CarDamage::ClearAllDamageInfo() {
    frontDamageArea.deformedVertArrays.clear();
    rearDamageArea.deformedVertArrays.clear();
}

void CarDamage::OnDrawGizmos() {
    if (!displayAreas) return;
    for (const DamageArea* area : {&frontDamageArea, &rearDamageArea}) {
        const Bounds box = Bounds::FromCenter({0, gizmoBoxesVertPos, (area->zStart + area->zEnd) / 2},
                                              {gizmoBoxesWidth, gizmoBoxesHeight, std::abs(area->zEnd - area->zStart)});
        Gizmos::DrawBox(box, {1, 0, 0, 0.5f}, Object().LocalToWorld());
    }
}

}  // namespace ct
