/*
 * Switches the garage between its four tuning tabs and hands each the same car. Initialize stores
 * the car and opens Performance, ChangeState cleans up after the old tab before it starts the new
 * one, and Leave cleans up and goes home. The tabs share one menu camera, so its focus is released
 * at each switch.
 */
#include "game/garage/TuningController.h"

#include "game/garage/AppearanceScreenController.h"
#include "game/garage/PerformanceScreenController.h"
#include "game/garage/WheelsScreenController.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuUI.h"
#include "game/stickers/StickersScreenController.h"
#include "game/vehicle/CarDataHolder.h"

namespace ct {
namespace {

constexpr float kSideOffsetMetres = 0.2f;

}  // namespace

void CameraFocusAngle::FocusOn(Vec3 position) const { MenuCamera::Instance->SetFocus(true, position, x, y, fov); }

void TuningController::OrbitCar() {
    MenuCamera::Instance->SetOrbitValues(MenuController::Instance->garageCameraTarget->Position(), true);
}

void TuningController::FrameBesidePanels() {
    MenuCamera& camera = *MenuCamera::Instance;
    camera.orbitSideOffset = kSideOffsetMetres;
    camera.orbitChangesAllowed = true;
    camera.SetDistanceShift(0, false);
}

void TuningController::Fields(FieldList& fields) { CT_STATE_FIELDS(fields, state, car); }

void TuningController::Initialize(Ref<CarComponents> tunedCar) {
    car = tunedCar;
    // The car must be set first, because ChangeState may reload it and passes it to the tab.
    // OnInitialized comes last, so its listeners already find the tab chosen.
    ChangeState(TuningState::Performance);
    OnInitialized();
}

void TuningController::ChangeState(TuningState newState) {
    // The new state is stored before the event, so listeners read the new tab, while the old one
    // decides the cleanup. Going from Wheels to Stickers, the saved car is reloaded before
    // Stickers gets it.
    const TuningState previous = std::exchange(state, newState);
    OnStateChanged();
    if (previous == TuningState::Appearance || previous == TuningState::Wheels) RevertCarChanges();
    if (previous == TuningState::Stickers) StickersScreenController::Instance->Deinitialize();
    if (state != TuningState::Performance) PerformanceScreenController::Instance->HideUpgradeParts();
    // Must precede the Initialize calls: the wheels tab sets its own focus there, which a later
    // release would undo.
    MenuCamera::Instance->SetFocus(false);

    if (state == TuningState::Performance) PerformanceScreenController::Instance->Initialize(car);
    if (state == TuningState::Appearance) AppearanceScreenController::Instance->Initialize(car);
    if (state == TuningState::Stickers) StickersScreenController::Instance->Initialize(car);
    if (state == TuningState::Wheels) WheelsScreenController::Instance->Initialize(car);
}

void TuningController::Leave() {
    if (state == TuningState::Stickers) StickersScreenController::Instance->Deinitialize();
    MenuCamera::Instance->SetFocus(false);
    PerformanceScreenController::Instance->HideUpgradeParts();
    RevertCarChanges();
    MenuUI::Instance->OpenHome();
}

void TuningController::RevertCarChanges() { car->carDataHolder()->LoadCar(); }

}  // namespace ct
