#pragma once

#include "platform/scene/Component.h"

namespace ct {

class Material;
class Renderer;
class WheelColliderNew;

/// The arm, shock absorber, knuckle and brake disc that one sees behind a wheel. It is modelled for the left side; on
/// the right its object is mirrored.
class SuspensionWheel : public Component {
public:
    Ref<WheelColliderNew> wc;
    Ref<SceneObject> armStart, armEnd, shockBottom, shockTop, knuckle, brakeDiskHolder, brakeDisk;
    Ref<Renderer> suspensionRenderer;

    /// Degrees, radians, degrees.
    void FeedValues(float steer, float rotation, float wheelCamber);
    void SetMaterial(std::shared_ptr<Material> material);

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    float armLength = 0;
    float steerAngle = 0;
    float rotationAngle = 0;
    float camber = 0;
};

}  // namespace ct
