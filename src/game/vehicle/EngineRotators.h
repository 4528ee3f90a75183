#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace ct {

struct EngineBeltMaterial {
    std::shared_ptr<Material> mat;
    Vec2 offsetSpeed;  ///< Textures per second.
    Vec2 offset;

    void Fields(FieldList& fields) { CT_FIELDS(fields, mat, offsetSpeed, offset); }
};

/// Runs a cut-away engine model: pulleys turn, belts slide, and each piston follows its rod.
class EngineRotator : public Component {
public:
    std::vector<Ref<SceneObject>> pulleys;
    std::vector<Ref<SceneObject>> rods;  ///< Each has its origin on its crank pin, and is carried by a pulley.
    std::vector<Ref<SceneObject>> pistons;
    std::vector<EngineBeltMaterial> beltMaterials;
    float rotationSpeed = 240;  ///< Degrees per second.

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// Its y axis is that of the rod's cylinder.
    virtual const SceneObject& CrankFrame(size_t rod) const = 0;
    virtual Vec3 RodUp() const = 0;

    float rodLength = 0;
};

class i4EngineRotator : public EngineRotator {
public:
    Ref<SceneObject> crankshaftCenter;

    void Fields(FieldList& fields) override;

private:
    const SceneObject& CrankFrame(size_t) const override { return *crankshaftCenter; }
    Vec3 RodUp() const override { return -Object().Forward(); }
};

class V6EngineRotator : public EngineRotator {
public:
    Ref<SceneObject> crankshaftCenterLeft, crankshaftCenterRight;

    void Fields(FieldList& fields) override;

private:
    const SceneObject& CrankFrame(size_t rod) const override {
        return rod % 2 == 0 ? *crankshaftCenterLeft : *crankshaftCenterRight;
    }
    Vec3 RodUp() const override { return Object().Up(); }
};

}  // namespace ct
