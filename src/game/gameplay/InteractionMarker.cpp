/*
 * Sizes a marker for the current player state and can keep it turned to the camera. The size is
 * set at the start and again on each state change.
 */
#include "game/gameplay/InteractionMarker.h"

#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"

namespace ct {

void InteractionMarker::OnStart() {
    ApplySize();
    if (!GameplayController::Instance) return;
    GameplayController::Instance->OnPlayerStateChanged.Subscribe(this, &InteractionMarker::ApplySize);
    // Mission mode hides the whole object, not just its mesh.
    if (GameData::gameConfig.gameMode == GameMode::Mission) Object().SetActive(false);
}

void InteractionMarker::ApplySize() {
    const bool driving =
        GameplayController::Instance && GameplayController::Instance->playerState == PlayerState::Driving;
    // A marker for both uses has the car's size only while the player drives; one for cars alone
    // always has it.
    markerMesh->SetLocalScale(forCar && (!forCharacter || driving) ? carMarkerScale : characterMarkerScale);
}

void InteractionMarker::OnFrame() {
    // Flattening the camera's direction keeps the marker upright when the camera looks down.
    if (faceCamera && GameplayCamera::Instance)
        Object().SetRotation(LookRotation(-ProjectOnPlane(GameplayCamera::Instance->Object().Forward(), kUp)));
}

}  // namespace ct
