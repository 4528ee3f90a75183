#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/ActiveList.h"
#include "platform/scene/Component.h"

namespace ct {

/// A colour-grading pass over a camera's picture. The defaults change nothing and cost nothing.
struct ColorGrading {
    std::shared_ptr<Texture> lookup;  ///< A strip of N squares of side N, or none.
    float lookupAmount = 1;
    float brightness = 0;
    float contrast = 0;
    float saturation = 0;
    float sharpness = 0;

    bool ChangesAnything() const;
    void Fields(FieldList& fields);
};

/// Draws the scene as seen along its object's forward axis: each frame while enabled, or on demand.
class Camera : public Component {
public:
    enum class Background { Sky, Color, Keep };

    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }
    /// The enabled camera that draws the screen first; empty when there is none.
    static Ref<Camera> Main();

    float fieldOfView = 60;  ///< Vertical, degrees.
    float nearClip = 0.2f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height, m.
    LayerMask cullingMask = ~MaskOf(Layer::kOffscreen);
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    int order = 0;                          ///< Lower draws first.
    std::shared_ptr<RenderTexture> target;  ///< None is the screen.
    ColorGrading grading;
    Rect viewport{0, 0, 1, 1};  ///< The part of the target that it fills, in shares.
    std::optional<Mat4> customProjection;
    Event<> OnBeforeRender;

    /// Draws into `target` now, enabled or not.
    void Render();
    /// Pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 pixel) const;
    Vec2 TargetSize() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const;

    void OnEnable() override { ActiveList<Camera>::Join(this); }
    void OnDisable() override { ActiveList<Camera>::Leave(this); }
};

}  // namespace ct
