#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace ct {

/// A steering wheel that one finger turns. It sits beside its Image, and writes the virtual axis "Horizontal".
class OnScreenSteeringWheelController : public Component, public PointerHandler {
public:
    float maximumSteeringAngle = 200;  ///< Degrees for full lock.
    float wheelReleasedSpeed = 200;    ///< Degrees per second at which the picture turns back.
    Color normalColor{1, 1, 1, 0.6f};
    Color pressedColor{1, 1, 1, 0.9f};

    /// -1..1.
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerCancel(const PointerEvent& pointer) override;

private:
    float FingerAngle(Vec2 position) const;

    Ref<Image> img;
    Vec2 centerPoint;
    float wheelAngle = 0;
    float wheelPrevAngle = 0;
    float rectAngle = 0;
    bool wheelBeingHeld = false;
};

}  // namespace ct
