#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarData.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/DamageArea.h"
#include "game/vehicle/PhysicsSettings.h"

namespace ct {

class ParticleSystem;

/// Turns contacts into damage, dents, sparks and engine smoke. A dent is not simulated: each zone knows its vertices
/// whole and fully crumpled, and the mesh is a blend of the two. Another player's car is only fed its values.
class CarDamage : public CarPart {
public:
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    const CarResources* resources = &CarResources::Shared();
    std::vector<Ref<MeshRenderer>> meshFilters;  ///< Every mesh that dents.
    Ref<SceneObject> damageSmokePosition;
    DamageArea frontDamageArea;
    DamageArea rearDamageArea;
    float scratchAmount = 0;  ///< How hard the body scrapes now, 0..1.
    bool displayAreas = false;
    float gizmoBoxesWidth = 2;
    float gizmoBoxesHeight = 1.2f;
    float gizmoBoxesVertPos = 0.7f;
    DamageData data;

    Event<float> OnCarCollision;  ///< With the impulse, N s.
    Event<Ref<Collider>> OnCarLeftTrigger;
    Event<Ref<Collider>> OnCarEnteredTrigger;

    void ImportData(const DamageData& other);
    void UpdateAllDamage();
    void ResetAllDamage();
    void FeedFrontDamage(float damage);
    void FeedRearDamage(float damage);
    void FeedEngineDamage(float damage) { data.engineDamage = damage; }
    void FeedDamage(float front, float rear, float engine);
    float GetTotalDamageRatio() const { return (data.frontDamage + data.rearDamage + data.engineDamage) / 3.f; }
    void LerpDamage(DamageArea& area, float damage);

    /// For a template: works out both zones' dents from `meshFilters`.
    void GenerateDamage();
    void ClearAllDamageInfo();
    static float PerlinNoise3D(Vec3 point, int seed);

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactStart(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnEdited() override;
    void OnDrawGizmos() override;

private:
    void GenerateZone(DamageArea& area) const;
    void ThrowSparkles(Vec3 point, float strength, Vec2 amounts);

    Ref<ParticleSystem> damageSmoke;
    Ref<ParticleSystem> sparkles;
    float lastScratchTime = 0;
};

}  // namespace ct
