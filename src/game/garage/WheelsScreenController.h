#pragma once

#include "game/garage/TuningController.h"
#include "game/vehicle/CarData.h"

namespace ct {

struct CarResources;

enum class WheelsScreenState { Rims, Size, Color };

/// The tuning tab for the wheels, one axle at a time. A rim stays once it is bought or installed; size and colour are
/// free, and saved when their slider is let go.
class WheelsScreenController : public Component {
public:
    static inline Ref<WheelsScreenController> Instance;

    WheelsScreenController();

    WheelsScreenState wheelsState = WheelsScreenState::Rims;
    Side wheelsSide = Side::Front;
    Ref<CarComponents> car;
    WheelsData cachedWheelsData;  ///< As saved: its rims are the installed ones.
    const CarResources* carResources;
    CameraFocusAngle frontRimFocusAngle, rearRimFocusAngle;

    Event<> OnInitialized, OnWheelsStateChanged, OnWheelsSideChanged, OnRimChanged;

    /// The edited axle of a record; and of the car as it is shown.
    ct::WheelSettings& AxleOf(WheelsData& wheels) const;
    ct::WheelSettings& WheelSettings() const;

    void Initialize(Ref<CarComponents> tunedCar);
    void ChangeWheelsSide(Side newSide);
    void ChangeWheelsState(WheelsScreenState newState);

    void NextRim() { TryRim(WheelSettings().rimGroup, WheelSettings().rimId + 1); }
    void PrevRim() { TryRim(WheelSettings().rimGroup, WheelSettings().rimId - 1); }
    void SelectRimGroup(int groupId);
    void BuyRim();
    void InstallRim();

    void SetRimSize(float value) { Resize(WheelSettings().rimSize, value); }
    void SetRimRadius(float value) { Resize(WheelSettings().radius, value); }
    void SetRimWidth(float value) { Resize(WheelSettings().width, value); }
    void FinishedChangingRimSize() { SaveCar(); }
    void SetRimColor(Color color);
    void FinishedChangingRimColor() { SaveCar(); }
    void SaveCar();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }

private:
    void CacheWheelsData();
    void DropPreview();
    void TryRim(int group, int id);
    void Resize(float& measure, float value);
};

}  // namespace ct
