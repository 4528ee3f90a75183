#pragma once

#include "platform/scene/Component.h"

namespace ct {

class Camera;
class Texture;

/// Orbits the player's car or character. It eases by shares of a frame, so that it also moves while time stands still.
class PhotoModeCamera : public Component {
public:
    static constexpr float moveSensetivity = 0.16f;
    static inline Ref<PhotoModeCamera> Instance;

    Ref<Camera> cam() const;
    Vec3 TargetPos() const;

    /// Yaw and pitch, degrees.
    void SetAngle(float yaw, float pitch, bool immediately);
    /// Metres to the right, up and back.
    void SetOffsets(float right, float up, float back, bool immediately);
    void SetFieldOfView(float degrees, bool immediately);
    void SetContrast(float value);
    void SetBrightness(float value);
    void SetSharpness(float value);
    void SetSaturation(float value);
    void SetLutTex(std::shared_ptr<Texture> table);

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnLateFrame() override;
    int LateOrder() const override { return kCameraLateOrder; }

private:
    mutable Ref<Camera> camera;
    float xOffset = 0, yOffset = 0, zOffset = 0;  ///< m right, up and back.
    float xOffsetTarget = 0, yOffsetTarget = 0, zOffsetTarget = 0;
    float x = 0, y = 0, x_target = 0, y_target = 0;
    float fov = 50, fovTarget = 50;
};

}  // namespace ct
