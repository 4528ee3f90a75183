#pragma once

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/ActiveList.h"
#include "platform/scene/Component.h"

namespace ct {

/// Shines along its object's forward axis. One directional light is the sun; of the others, the nearest two light each
/// mesh.
class Light : public Component {
public:
    enum class Kind { Directional, Spot, Point };

    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    Kind kind = Kind::Directional;
    Color color = kWhite;
    float intensity = 1;
    float range = 30;      ///< m.
    float spotAngle = 70;  ///< The whole cone, degrees.
    std::shared_ptr<Texture> cookie;
    bool shadows = true;  ///< Only the sun has them.

    void OnEnable() override { ActiveList<Light>::Join(this); }
    void OnDisable() override { ActiveList<Light>::Leave(this); }
};

/// A glow around a lamp that always faces the camera. Its size on screen follows its brightness.
class Flare : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    Color color = kWhite;
    float brightness = 1;

    void OnEnable() override { ActiveList<Flare>::Join(this); }
    void OnDisable() override { ActiveList<Flare>::Leave(this); }
};

/// Casts its material along its object's forward axis onto what lies in its box: a blob shadow, neon.
class Projector : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    std::shared_ptr<Material> material;
    float orthographicSize = 1;  ///< Half the height, m.
    float aspectRatio = 1;
    float nearClip = 0;
    float farClip = 3;
    LayerMask layers = MaskOf(Layer::kDefault, Layer::kGround, Layer::kHouseInterior);

    void OnEnable() override { ActiveList<Projector>::Join(this); }
    void OnDisable() override { ActiveList<Projector>::Leave(this); }
};

}  // namespace ct
