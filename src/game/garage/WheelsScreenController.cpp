/*
 * Edits the wheels of one axle directly on the shown car, and keeps a cached copy of the saved
 * wheels to compare with. Changes are previews until SaveCar stores them and refreshes the cache.
 * Switching axle or page reloads the saved car, which drops whatever was not saved. Events tell
 * the view when to redraw.
 */
#include "game/garage/WheelsScreenController.h"

#include "game/foundation/GameFinances.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarPurchaseData.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarWheels.h"

namespace ct {
namespace {

using Screen = WheelsScreenController;

constexpr int kFrontRightWheel = 1, kRearRightWheel = 3;

}  // namespace

Screen::WheelsScreenController() : carResources(&CarResources::Shared()) {}

void Screen::Fields(FieldList& fields) {
    CT_FIELDS(fields, frontRimFocusAngle, rearRimFocusAngle);
    CT_STATE_FIELDS(fields, wheelsState, wheelsSide, car, cachedWheelsData);
}

WheelSettings& Screen::AxleOf(WheelsData& wheels) const {
    return (wheelsSide == Side::Front ? wheels.frontWheelsSettings : wheels.rearWheelsSettings).value();
}

WheelSettings& Screen::WheelSettings() const { return AxleOf(car->carWheels()->data); }

void Screen::Initialize(Ref<CarComponents> tunedCar) {
    car = tunedCar;
    TuningController::OrbitCar();
    TuningController::FrameBesidePanels();
    ChangeWheelsSide(Side::Front);
    ChangeWheelsState(WheelsScreenState::Rims);
    OnInitialized();
}

void Screen::ChangeWheelsSide(Side newSide) {
    wheelsSide = newSide;
    DropPreview();
    const bool front = newSide == Side::Front;
    // Taken after DropPreview, so the camera aims at the wheel of the reloaded car.
    const Vec3 wheel = car->carSuspension()->wheelHolders[front ? kFrontRightWheel : kRearRightWheel]->Position();
    (front ? frontRimFocusAngle : rearRimFocusAngle).FocusOn(wheel);
    OnWheelsSideChanged();
}

void Screen::ChangeWheelsState(WheelsScreenState newState) {
    wheelsState = newState;
    // Without this, a rim merely tried on would still be on the car when the size or colour page
    // calls SaveCar.
    DropPreview();
    OnWheelsStateChanged();
}

void Screen::DropPreview() {
    TuningController::Instance->RevertCarChanges();
    CacheWheelsData();  // Only now, or a rim that was tried on would pass for installed.
}

void Screen::CacheWheelsData() { cachedWheelsData.Inherit(car->carWheels()->data); }

void Screen::SaveCar() {
    car->carDataHolder()->SaveCar();
    CacheWheelsData();
}

void Screen::TryRim(int group, int id) {
    WheelSettings().rimGroup = group;
    WheelSettings().rimId = id;
    // Rims are loaded before they are painted, so the axle's colour goes onto the new ones.
    car->carWheels()->LoadRims();
    car->carWheels()->PaintRims();
    OnRimChanged();
}

void Screen::SelectRimGroup(int groupId) {
    // Choosing the group already shown does nothing; otherwise it would jump back to that group's
    // first rim.
    if (groupId != WheelSettings().rimGroup) TryRim(groupId, 0);
}

void Screen::BuyRim() {
    CarPurchaseData& purchases = *car->carPurchaseData();
    const int group = WheelSettings().rimGroup, id = WheelSettings().rimId;
    // A rim already owned is charged at 0. If the purchase is refused, the rim stays on as a
    // preview and nothing is recorded.
    if (!GameFinances::MakePurchase(purchases.IsRimPurchased(group, id) ? 0 : int{carResources->rimPrice})) return;
    // Recorded before InstallRim raises OnRimChanged, so the view already finds the rim owned.
    purchases.SetRimPurchased(group, id);
    InstallRim();
}

void Screen::InstallRim() {
    SaveCar();
    OnRimChanged();
}

void Screen::Resize(float& measure, float value) {
    // The reference points into the shown car's settings for the current axle, so the assignment
    // itself is the edit; saving waits for the release of the control.
    measure = value;
    car->carWheels()->ScaleWheels();
}

void Screen::SetRimColor(Color color) {
    WheelSettings().rimsColor = color;
    car->carWheels()->PaintRims();
}

}  // namespace ct
