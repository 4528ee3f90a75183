/*
 * Carries out everything the performance tab does to the car being tuned: it previews parts, takes
 * payment, writes the result into the car's data and saves it. `Initialize` must come first, since
 * the other steps read the car through `car`. The selected engine, brakes and tyres are only a
 * preview until a Buy method copies them into the car's data. Each change ends in an event from
 * which the view redraws, while slider setters raise none.
 */
#include "game/garage/PerformanceScreenController.h"

#include "game/foundation/GameFinances.h"
#include "game/garage/TuningController.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuController.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarPerformance.h"
#include "game/vehicle/CarPurchaseData.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarWheels.h"

namespace ct {
namespace {

using Screen = PerformanceScreenController;
using Models = std::vector<Ref<SceneObject>>;

// Multiplied by the frame time: a frame of 0.02 s covers 0.02 * 20 = 0.4 of the distance that is
// left, so the row slows down as it arrives.
constexpr float kSlidePerSecond = 20;

// An owned part goes through the same purchase call at a price of 0. Callers touch the car only if
// this returns true.
bool PayUnless(bool owned, int price) { return GameFinances::MakePurchase(owned ? 0 : price); }

// Hiding a group that was never shown creates nothing. The models are all made at the target
// itself, and it is `Slide` that spreads them into a row.
void ShowGroup(Models& spawned, const Models& prefabs, const SceneObject& target, bool on) {
    if (on && spawned.empty()) {
        for (const Ref<SceneObject>& prefab : prefabs)
            spawned.push_back(Instantiate(*prefab, target.Position(), target.Rotation()));
    }
    for (const Ref<SceneObject>& model : spawned) model->SetActive(on);
}

/// Moves the model at `index` a share of the way to the target, and the others in a row with it.
void Slide(const Models& models, int index, const SceneObject& target, float spacing, float share) {
    // Only the model at `index` is interpolated; the rest are placed from it, so the gaps hold
    // while the row moves. With a spacing of 2 and index 1, four models stand at -2, 0, 2 and 4
    // from it.
    const Vec3 shown = Lerp(models.at(index)->Position(), target.Position(), share);
    for (int i = 0; const Ref<SceneObject>& model : models)
        model->SetPosition(shown + target.Right() * spacing * static_cast<float>(i++ - index));
}

}  // namespace

Screen::PerformanceScreenController() : carResources(&CarResources::Shared()) {}

void Screen::Fields(FieldList& fields) {
    CT_FIELDS(fields, performanceBGCanvas, engineCameraPos, gearboxCameraPos, brakesCameraPos, tiresCameraPos,
              driveTypeCameraPos, engineTargetPos, transmissionTargetPos, brakesTargetPos, tiresTargetPos,
              i4EnginePrefab, i6EnginePrefab, v6EnginePrefab, v8EnginePrefab, transmissionPrefab, brakesPrefabs,
              tirePrefabs, enginesDistance, brakesDistance, tiresDistance);
    CT_STATE_FIELDS(fields, selectedEngineType, selectedBrakesLevel, selectedTireType, selectedSuspensionSide,
                    performanceState, car);
}

CarPerformanceData& Screen::Performance() const { return car->carPerformance()->data; }

CarPurchaseData& Screen::Purchases() const { return *car->carPurchaseData(); }

// Gives a reference into the car's own data, so a write through it changes the car. `ApplyValues`
// has to follow.
SuspensionSettings& Screen::Axle() const {
    SuspensionData& suspension = car->carSuspension()->data;
    return (selectedSuspensionSide == Side::Front ? suspension.frontData : suspension.rearData).value();
}

void Screen::SaveCar() { car->carDataHolder()->SaveCar(); }

void Screen::Initialize(Ref<CarComponents> tunedCar) {
    // Set before the panel is opened, which reads the installed parts through it.
    car = tunedCar;
    ChangePerformanceState(PerformanceState::Engine);
    TuningController::FrameBesidePanels();
    OnInitialized();
}

void Screen::ChangePerformanceState(PerformanceState newState) {
    performanceState = newState;
    // Opening a panel puts the selection back to what is on the car, which drops a preview that
    // was not bought.
    selectedEngineType = Performance().engineType;
    selectedBrakesLevel = car->carSuspension()->data.brakesLevel;
    selectedTireType = car->carWheels()->data.tires;
    // A record may name any type; the car then stands on road tyres.
    if (!IsListed(carResources->tirePrices, static_cast<int>(selectedTireType))) selectedTireType = TireType::Road;
    // The models must exist before the carousel moves, because `Slide` looks up the selected one
    // with `at`.
    ShowModels(newState);
    MoveCarousel(true);
    PlaceCamera();
    // Goes through the setter, so the side's own event is raised before the panel's.
    if (newState == PerformanceState::Suspension) ChangeSuspensionSide(Side::Front);
    OnPerformanceStateChanged();
}

void Screen::PlaceCamera() {
    // By panel. Those without a pose show the car itself.
    const Ref<SceneObject> poses[] = {
        engineCameraPos, gearboxCameraPos, brakesCameraPos, tiresCameraPos, {}, driveTypeCameraPos, {}};
    // Indexed by the enum: Weight is 4 and Suspension is 6, both empty, so they orbit the car with
    // the background canvas off.
    const Ref<SceneObject> pose = poses[static_cast<int>(performanceState)];
    pose ? MenuCamera::Instance->SetFixedValues(*pose, true) : TuningController::OrbitCar();
    ToggleBGCanvas(static_cast<bool>(pose));
}

void Screen::ShowModels(std::optional<PerformanceState> panel) {
    // An empty `panel` equals none of the states, so passing `nullopt` hides all four groups.
    ShowGroup(spawnedEngines, {i4EnginePrefab, i6EnginePrefab, v6EnginePrefab, v8EnginePrefab}, *engineTargetPos,
              panel == PerformanceState::Engine);
    ShowGroup(spawnedTransmission, {transmissionPrefab}, *transmissionTargetPos,
              panel == PerformanceState::Transmission);
    ShowGroup(spawnedBrakes, brakesPrefabs, *brakesTargetPos, panel == PerformanceState::Brakes);
    ShowGroup(spawnedTires, tirePrefabs, *tiresTargetPos, panel == PerformanceState::Tires);
}

void Screen::HideUpgradeParts() {
    ShowModels(std::nullopt);
    ToggleBGCanvas(false);
}

void Screen::OnFrame() {
    // The panel state outlives the tab, so the menu is checked too before any model is moved.
    if (MenuController::Instance->menuState == MenuState::Tuning &&
        TuningController::Instance->state == TuningState::Performance)
        MoveCarousel(false);
}

void Screen::MoveCarousel(bool immediately) {
    const float share = immediately ? 1 : Time::Delta() * kSlidePerSecond;
    // The gearbox has a single model and needs no sliding.
    if (performanceState == PerformanceState::Engine)
        Slide(spawnedEngines, static_cast<int>(selectedEngineType), *engineTargetPos, enginesDistance, share);
    if (performanceState == PerformanceState::Brakes)
        Slide(spawnedBrakes, selectedBrakesLevel, *brakesTargetPos, brakesDistance, share);
    if (performanceState == PerformanceState::Tires)
        Slide(spawnedTires, static_cast<int>(selectedTireType), *tiresTargetPos, tiresDistance, share);
}

void Screen::ChangeEngine(EngineType type) {
    selectedEngineType = type;
    OnChangedEngine();
}

void Screen::BuyEngine() {
    if (!PayUnless(Purchases().IsEnginePurchased(selectedEngineType), carResources->GetEnginePrice(selectedEngineType)))
        return;
    // The car and the purchase record are both changed before the save, so that one save holds
    // both, and the event comes last so that the view reads the finished state.
    Performance().engineType = selectedEngineType;
    Purchases().SetEnginePurchased(selectedEngineType);
    SaveCar();
    OnInstalledEngine();
}

void Screen::UpgradeEngine() {
    const int level = car->carPerformance()->GetEngineLevel(selectedEngineType);
    if (!GameFinances::MakePurchase(carResources->GetEngineUpgradePrice(selectedEngineType, level))) return;
    CarPerformanceData& data = Performance();
    // Must keep the order of `EngineType`, whose value picks the entry. Pointers let the counter
    // be raised in place.
    const std::array levels{&data.i4EngineLevel, &data.i6EngineLevel, &data.v6EngineLevel, &data.v8EngineLevel};
    ++*levels.at(static_cast<size_t>(data.engineType));
    SaveCar();
    OnUpgradedEngine();
}

void Screen::UpgradeGearbox() {
    // A reference, so the price is taken for the present level and the increment then lands in the
    // car's data.
    int& level = Performance().transmissionLevel;
    if (!GameFinances::MakePurchase(carResources->GetGearboxUpgradePrice(level))) return;
    ++level;
    SaveCar();
    OnUpgradedGearbox();
}

void Screen::Switch(bool& option, bool on) {
    option = on;
    SaveCar();
}

void Screen::ChangeBrakes(int level) {
    selectedBrakesLevel = level;
    OnBrakesChanged();
}

void Screen::BuyBrakes() {
    if (!PayUnless(Purchases().IsBrakePurchased(selectedBrakesLevel),
                   carResources->brakesPrices.at(selectedBrakesLevel)))
        return;
    car->carSuspension()->data.brakesLevel = selectedBrakesLevel;
    // The brake level is part of the suspension data, so it is the suspension that has to apply
    // it.
    car->carSuspension()->ApplyValues();
    Purchases().SetBrakePurchased(selectedBrakesLevel);
    SaveCar();
    OnBrakesInstalled();
}

void Screen::ChangeTires(TireType type) {
    selectedTireType = type;
    OnTiresChanged();
}

void Screen::BuyTires() {
    const int price = carResources->tirePrices.at(static_cast<size_t>(selectedTireType));
    if (!PayUnless(Purchases().IsTirePurchased(selectedTireType), price)) return;
    car->carWheels()->data.tires = selectedTireType;
    Purchases().SetTirePurchased(selectedTireType);
    // Runs once the new type is in the data it loads from.
    car->carWheels()->LoadAll();
    SaveCar();
    OnTiresInstalled();
}

void Screen::UpgradeWeight() {
    CarBody& body = *car->carBody();
    if (!GameFinances::MakePurchase(carResources->GetWeightUpgradePrice(body.data.massReductionLevel))) return;
    ++body.data.massReductionLevel;
    body.UpdateMass();
    SaveCar();
    OnUpgradedWeight();
}

// Called while the slider moves, so the mass is updated but nothing is saved until
// `FinishedSettingCogShift`.
void Screen::SetCogShift(float value) {
    car->carBody()->data.centerOfMassShift = value;
    car->carBody()->UpdateMass();
}

// Has no preview step: the type comes straight from the button pressed.
void Screen::BuyDriveType(DriveType type) {
    if (!PayUnless(Purchases().IsDriveTypePurchased(type), carResources->GetDriveTypePrice(type))) return;
    Performance().driveType = type;
    Purchases().SetDriveTypePurchased(type);
    SaveCar();
    OnDriveTypeChanged();
}

void Screen::ChangeSuspensionSide(Side side) {
    selectedSuspensionSide = side;
    OnChangedSuspensionSide();
}

void Screen::SetSteerAngle(float value) { Adjust(car->carSuspension()->data.maxSteerAngle, value); }

// `suspensionValue` must refer to a field of the car's suspension data, or `ApplyValues` would not
// see the change. Saving is left to the end of the drag.
void Screen::Adjust(float& suspensionValue, float value) {
    suspensionValue = value;
    car->carSuspension()->ApplyValues();
}

}  // namespace ct
