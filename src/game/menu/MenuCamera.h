#pragma once

#include "platform/scene/Component.h"

namespace ct {

class Camera;

enum class MenuCameraMode { Orbit, Fixed, HouseOrbit, FurniturePropsPlacement, GardenPropsPlacement };

/// The menu's one camera. Each frame it works out the pose that its mode asks for, from swipes and pinches made while
/// the virtual button "Swipe" is held, and eases there. Angles are degrees, distances metres; a move rate of 5 covers
/// 8 % of the remaining way each frame.
class MenuCamera : public Component {
public:
    static inline Ref<MenuCamera> Instance;

    MenuCameraMode mode = MenuCameraMode::Orbit;

    float orbitMoveSpeed = 0.15f;  ///< Degrees for each pixel swiped.
    float orbitMoveRate = 9;
    float distanceSpeed = 0.15f;  ///< Metres for each pixel pinched.
    float minDistance = 4, maxDistance = 9;
    float orbitFov = 40;
    float autoRotSpeed = 0;  ///< Degrees per second.
    LayerMask cameraBlockLayer = 0;
    float x = 0, y = 0, distance = 0;  ///< Yaw, pitch and radius of the orbit.
    Vec3 orbitTargetPos;
    float orbitSideOffset = 0;
    bool orbitChangesAllowed = true;
    float orbitDistanceShift = 0, orbitDistanceShiftTarget = 0;

    float focusRate = 4;  ///< Share of the blend per second, and the move rate while focused.
    float focusDistance = 3;
    bool focused = false;
    float focusRatio = 0;

    float fixedFov = 42, fixedMoveRate = 6;

    float houseMinDistance = 16, houseMaxDistance = 45, houseMinY = 5, houseMaxY = 70;
    float houseFov = 45, houseOrbitSideOffset = 0;
    float houseOrbitX = 0, houseOrbitY = 0, houseOrbitDistance = 0;
    Vec3 houseTargetPos;

    Vec3 furniturePropRotation{90, 180, 0};
    float furniturePropMoveSpeed = 0.12f, furnitureMaxOffset = 7, furnitureFov = 50;
    float furnitureVertOffset = 14, furnitureFloorHeight = 3;
    Vec3 gardenPropRotation{62, 180, 0};
    float gardenPropMoveSpeed = 0.22f, gardenMaxOffset = 14, gardenFov = 50, gardenVertOffset = 26;
    float housePropX = 0, housePropY = 0;  ///< How far the two top views are panned.

    Event<> OnCameraMoved;  ///< A swipe or pinch moved the orbit.

    Ref<Camera> cam() const;

    void SetOrbitValues(Vec3 targetPosition, float yaw, float pitch, float newDistance, bool moveImmediately);
    void SetOrbitValues(Vec3 targetPosition, bool moveImmediately);
    void SetFixedValues(const SceneObject& pose, bool moveImmediately);
    void SetHouseValues(Vec3 targetPosition, float yaw, float pitch, float newDistance);
    void EnableFurnitureCamera() { EnableTopView(MenuCameraMode::FurniturePropsPlacement); }
    void EnableGardenCamera() { EnableTopView(MenuCameraMode::GardenPropsPlacement); }
    void SetCameraMode(MenuCameraMode newMode) { mode = newMode; }
    void SetOrbitSideOffset(float offset) { orbitSideOffset = offset; }
    void SetOrbitChangesAllowed(bool allowed) { orbitChangesAllowed = allowed; }
    void SetDistanceShift(float shift, bool immediately);
    /// Blends the orbit into a close look at `position`, until it is switched off or the player swipes.
    void SetFocus(bool on, Vec3 position = {}, float yaw = 0, float pitch = 0, float fov = 0);
    void DoCamera(bool moveImmediately);

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnFrame() override { DoCamera(false); }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        float fov;
        float moveRate;
    };

    void EnableTopView(MenuCameraMode view);
    Vec2 SwipeDelta() const;
    float PinchDelta() const;
    /// Turns and zooms an orbit by this frame's input; returns whether there was any to speak of.
    bool Steer(float& yaw, float& pitch, float& radius) const;
    void Pan(float speed, float maxOffset);

    Pose TargetPose();
    Pose OrbitPose();
    Pose HouseOrbitPose();
    Pose FurniturePose();
    Pose GardenPose();

    mutable Ref<Camera> camera;
    Vec3 focusPos;
    float focusX = 0, focusY = 0, focusFov = 0;
    Vec3 targetFixedPos;
    Quat targetFixedRot;
};

}  // namespace ct
