/*
 * Declares the controller behind the performance tab, which holds the car being tuned, the part on
 * show in each panel and the models that display it. Buttons and sliders call its methods, and a
 * view listens to its events and reads the state back from its public fields. Purchases and
 * toggles save at once; slider values go live through a Set method and are saved by the matching
 * Finished method.
 */
#pragma once

#include "game/vehicle/CarData.h"
#include "platform/scene/Component.h"

namespace ct {

class CarComponents;
class CarPurchaseData;
struct CarResources;

// The values serve as positions in the list of camera poses and in the view's lists of pages,
// buttons and redraw methods. A new or moved entry has to be matched in all of them.
enum class PerformanceState { Engine, Transmission, Brakes, Tires, Weight, DriveType, Suspension };

/// The tuning tab for the car's mechanics. Engines, brakes and tyres slide past a fixed camera as models. Whatever is
/// bought or switched is saved at once, and a slider when it is let go.
class PerformanceScreenController : public Component {
public:
    // Levels are stored from 0, so the last one is 9.
    static constexpr int kLevels = 10;  ///< Of an engine, the gearbox and the weight.
    // Set in `OnCreate`, so that it is there when the view subscribes in its `OnStart`.
    static inline Ref<PerformanceScreenController> Instance;

    PerformanceScreenController();

    // Points to the shared catalogue of prices, which this class reads and does not own.
    const CarResources* carResources;
    Ref<SceneObject> performanceBGCanvas;
    Ref<SceneObject> engineCameraPos, gearboxCameraPos, brakesCameraPos, tiresCameraPos, driveTypeCameraPos;
    Ref<SceneObject> engineTargetPos, transmissionTargetPos, brakesTargetPos, tiresTargetPos;
    Ref<SceneObject> i4EnginePrefab, i6EnginePrefab, v6EnginePrefab, v8EnginePrefab, transmissionPrefab;
    std::vector<Ref<SceneObject>> brakesPrefabs, tirePrefabs;
    float enginesDistance = 2, brakesDistance = 1, tiresDistance = 1;  ///< m.

    // What is being looked at.
    EngineType selectedEngineType = EngineType::i4;
    int selectedBrakesLevel = 0;
    TireType selectedTireType = TireType::Road;
    Side selectedSuspensionSide = Side::Front;
    PerformanceState performanceState = PerformanceState::Engine;
    // Set by `Initialize`; the accessors below dereference it, so they need it first.
    Ref<CarComponents> car;

    // The Changed events for engine, brakes and tyres report a new preview, the Installed ones a
    // part put on the car.
    Event<> OnInitialized, OnPerformanceStateChanged, OnChangedEngine, OnInstalledEngine, OnUpgradedEngine,
        OnUpgradedGearbox, OnBrakesInstalled, OnBrakesChanged, OnTiresChanged, OnTiresInstalled, OnUpgradedWeight,
        OnChangedSuspensionSide, OnDriveTypeChanged;

    CarPerformanceData& Performance() const;
    CarPurchaseData& Purchases() const;
    /// Of the selected side.
    SuspensionSettings& Axle() const;

    void Initialize(Ref<CarComponents> tunedCar);
    void ChangePerformanceState(PerformanceState newState);
    void HideUpgradeParts();
    void ToggleBGCanvas(bool on) { performanceBGCanvas->SetActive(on); }

    // Buying what is owned installs it for nothing.

    void NextEngine() { ChangeEngine(Stepped(selectedEngineType, 1)); }
    void PrevEngine() { ChangeEngine(Stepped(selectedEngineType, -1)); }
    // Selects an engine to look at; the car keeps its own until `BuyEngine`.
    void ChangeEngine(EngineType type);
    void BuyEngine();
    void UpgradeEngine();

    void UpgradeGearbox();
    void SetManual(bool on) { Switch(Performance().manual, on); }
    // Only writes the value, as it has nothing to apply to the car, unlike the suspension setters.
    void SetDriveRatio(float value) { Performance().driveRatio = value; }
    void FinishedSettingDriveRatio() { SaveCar(); }

    void NextBrakes() { ChangeBrakes(selectedBrakesLevel + 1); }
    // Not checked against the ends of the range: the view disables the arrow there.
    void PrevBrakes() { ChangeBrakes(selectedBrakesLevel - 1); }
    void ChangeBrakes(int level);
    void BuyBrakes();
    void ToggleABS(bool on) { Switch(Performance().abs, on); }
    void ToggleESP(bool on) { Switch(Performance().esp, on); }

    void NextTires() { ChangeTires(Stepped(selectedTireType, 1)); }
    void PrevTires() { ChangeTires(Stepped(selectedTireType, -1)); }
    void ChangeTires(TireType type);
    void BuyTires();

    void UpgradeWeight();
    void SetCogShift(float value);
    void FinishedSettingCogShift() { SaveCar(); }

    void BuyDriveType(DriveType type);

    void ChangeSuspensionSide(Side side);
    // Acts on the side picked by `ChangeSuspensionSide`, as do the next three. The steering angle
    // is shared by both sides.
    void SetTravel(float value) { Adjust(Axle().travel, value); }
    void SetStiffness(float value) { Adjust(Axle().springForce, value); }
    void SetCamber(float value) { Adjust(Axle().camber, value); }
    void SetOffset(float value) { Adjust(Axle().offset, value); }
    void SetSteerAngle(float value);
    void FinishedSettingSuspensionValue() { SaveCar(); }

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    // The canvas stays off until a panel with a camera pose of its own is opened.
    void OnStart() override { ToggleBGCanvas(false); }
    void OnFrame() override;

private:
    using Models = std::vector<Ref<SceneObject>>;

    template <class Enum>
    static Enum Stepped(Enum value, int step) {
        // Does not wrap round: a step past either end gives a value outside the enum, so callers
        // must stop at the ends.
        return static_cast<Enum>(static_cast<int>(value) + step);
    }
    void SaveCar();
    void Switch(bool& option, bool on);
    void Adjust(float& suspensionValue, float value);

    /// The models of that panel and no others; they are made when first shown.
    void ShowModels(std::optional<PerformanceState> panel);
    void MoveCarousel(bool immediately);
    void PlaceCamera();

    // Empty until their panel is first opened, then kept and only shown or hidden.
    Models spawnedEngines, spawnedTransmission, spawnedBrakes, spawnedTires;
};

}  // namespace ct
