/*
 * Each frame, for a car with a controller in a gameplay scene, looks up the material of the
 * collider under each wheel in the list of surfaces. The index found goes to the controller's
 * wheel and that surface's friction to the wheel collider.
 */
#include "game/vehicle/CarTireFriction.h"

#include "game/foundation/GameData.h"
#include "game/vehicle/CarController.h"
#include "platform/physics/Collider.h"

namespace ct {

void CarTireFriction::OnStart() { gameplayScene = GameData::IsGameplayScene(); }

void CarTireFriction::OnFrame() {
    if (gameplayScene && components()->carController()) UpdateFriction();
}

void CarTireFriction::UpdateFriction() {
    const std::vector<SurfaceType>& surfaces = physicsSettings->surfaces;
    for (WheelSetup& wheel : components()->carController()->wheels) {
        // Stays -1 when the wheel touches nothing or its ground's material is not listed.
        wheel.surfaceTypeId = -1;
        const Ref<Collider> ground = wheel.wc->hitCollider;
        // The search does not stop at a match, so of two entries with the same material the later
        // one counts.
        for (int id = 0; ground && id < std::ssize(surfaces); ++id) {
            if (surfaces[id].material == ground->material.name) wheel.surfaceTypeId = id;
        }
        wheel.wc->surfaceGripFactor = physicsSettings->GetSurfaceType(wheel.surfaceTypeId).friction;
    }
}

}  // namespace ct
