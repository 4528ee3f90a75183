#pragma once

#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace ct {

/// Puts a baked lightmap into the scene's table as it starts, and points one renderer at it. Appliers of one picture
/// share its entry.
class LightmapApplier : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnStart() override { Apply(); }

    void Apply();
    /// Takes over what the renderer is lit by now, if anything.
    void GrabScaleOffset();
    /// Logs the renderers at and below this object that are marked static.
    void CheckStaticObjects() const;

    Ref<Renderer> targetRenderer;
    Vec4 scaleOffset{1, 1, 0, 0};
    std::shared_ptr<Texture> lightmapLight;
    std::shared_ptr<Texture> lightmapDir;
    /// Two, when `lightmapLight` holds in its red and green how much of each reaches a texel, in half the memory.
    std::vector<Color> lightmapLights;
};

/// Merges the meshes at and below its object as it starts.
class StaticBatcher : public Component {
public:
    void OnStart() override { CombineStatic(Object()); }
};

/// Spins its object.
class RotateObject : public Component {
public:
    void Fields(FieldList& fields) override { CT_FIELDS(fields, rotation); }
    void OnFrame() override { Object().Rotate(rotation * Time::Delta()); }

    Vec3 rotation;  ///< Degrees per second, about its own axes.
};

/// Dims the light beside it by a random share of `flickerIntensity` each frame.
class LightFlicker : public Component {
public:
    void Fields(FieldList& fields) override { CT_FIELDS(fields, flicker, flickerIntensity); }
    void OnCreate() override;
    void OnFrame() override;

    bool flicker = true;
    float flickerIntensity = 0.5f;

private:
    float baseIntensity = 0;
    Ref<Light> lightComp;
};

}  // namespace ct
