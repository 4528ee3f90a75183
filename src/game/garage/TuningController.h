#pragma once

#include "platform/scene/Component.h"

namespace ct {

class CarComponents;

enum class TuningState { Performance, Appearance, Stickers, Wheels };

/// How the menu's camera looks at one part of the car. All are degrees.
struct CameraFocusAngle {
    float x = 0;  ///< Yaw.
    float y = 0;  ///< Pitch.
    float fov = 40;

    void FocusOn(Vec3 position) const;
    void Fields(FieldList& fields) { CT_FIELDS(fields, x, y, fov); }
};

/// The hub of the four tuning tabs. They show every change on the car at once and save only what is paid for or
/// installed; the hub drops the rest by loading the saved car again.
class TuningController : public Component {
public:
    static inline Ref<TuningController> Instance;

    /// Jumps the camera to its orbit around the car.
    static void OrbitCar();
    /// Lets the player turn that orbit, with the car a little aside of the panels.
    static void FrameBesidePanels();

    TuningState state = TuningState::Performance;
    Ref<CarComponents> car;
    Event<> OnInitialized, OnStateChanged;

    void Initialize(Ref<CarComponents> tunedCar);
    void ChangeState(TuningState newState);
    void Leave();
    void RevertCarChanges();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
};

}  // namespace ct
