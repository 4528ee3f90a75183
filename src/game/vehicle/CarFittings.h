#pragma once

#include "platform/scene/Component.h"

/// The small components on the models that are fitted to a car.
namespace ct {

class Renderer;

class Rim : public Component {
public:
    Ref<Renderer> rimRenderer;

    void SetRimsColor(Color color);
    /// For a template.
    void FindRenderer();

    void Fields(FieldList& fields) override;
};

class TireController : public Component {
public:
    Ref<Renderer> meshRenderer;
    Ref<SceneObject> sizeBone;  ///< Scales the inner ring to fit the rim.

    /// 0..1.
    void SetDirtiness(float dirtiness);

    void Fields(FieldList& fields) override;

private:
    std::optional<float> lastDirtinessSet;
};

class Muffler : public Component {
public:
    std::vector<Ref<SceneObject>> exhaustPoints;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, exhaustPoints); }
};

}  // namespace ct
