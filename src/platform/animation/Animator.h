#pragma once

#include "platform/scene/Component.h"

namespace ct {

class Model;

/// One clip, or several blended by a float parameter.
struct AnimatorState {
    std::string name;
    std::vector<std::string> clips;
    std::string blendParameter;
    std::vector<float> thresholds;  ///< The parameter's value at which each clip plays alone.
    float speed = 1;
    std::string trigger;  ///< Setting it enters this state, which returns to the first when its clip ends.

    void Fields(FieldList& fields) { CT_FIELDS(fields, name, clips, blendParameter, thresholds, speed, trigger); }
};

/// Poses the objects below its own with a model's clips, matched by name. It starts in its first state, and leaves the
/// pose alone while disabled.
class Animator : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    std::shared_ptr<Model> model;
    std::vector<AnimatorState> states;
    float speed = 1;
    Event<std::string> onEvent;  ///< A clip passed one of its events.

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    /// Fades to a state, or to a clip, by name.
    void Play(std::string_view name, float fadeSeconds = 0.15f);
};

/// Bends an arm so that its hand reaches `target`, with the elbow towards `pole`; after animation, while enabled.
class TwoBoneIk : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    Ref<SceneObject> upper;
    Ref<SceneObject> lower;
    Ref<SceneObject> hand;
    Ref<SceneObject> target;
    Ref<SceneObject> pole;

    /// Solves now.
    void Align();
};

namespace Animation {

/// The engine's step: clips, then their events, then the hands.
void Update();

}  // namespace Animation
}  // namespace ct
