#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Light.h"
#include "platform/ui/Controls.h"

namespace ct {

/// A scene with some of everything that the engine draws, and one of each widget. It needs no generated asset.
struct Showcase {
    Showcase();

    /// What the camera shows at a point of the world.
    Color ColorAt(const ImageData& picture, Vec3 point) const;

    static constexpr Vec3 kInTheSun{-5.5f, 0, -3};
    static constexpr Vec3 kInTheBoxsShadow{-1.6f, 0, 0};

    Ref<Camera> camera;
    Ref<Light> sun;
    Ref<MeshRenderer> floor, box, paintedBox;
    Ref<SceneObject> elbow;  ///< The figure is an upright arm, from (2, 0, 0) to (2, 2, 0).
    Ref<ParticleSystem> smoke;

    Ref<Button> button;
    Ref<Toggle> toggle;
    Ref<Slider> slider;
    Ref<InputField> field;
    Ref<ScrollView> list;
};

}  // namespace ct
