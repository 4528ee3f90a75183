#pragma once

#include <map>

#include "platform/scene/Component.h"

namespace ct {

class Model;
struct ClipData;

/// One clip, or several blended by a float parameter.
struct AnimatorState {
    std::string name;
    std::vector<std::string> clips;
    std::string blendParameter;
    std::vector<float> thresholds;  ///< The parameter's value at which each clip plays alone.
    float speed = 1;
    std::string trigger;  ///< Setting it plays this state once, over the bones that its clip moves.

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
    /// It poses its objects in one frame of so many, animators taking turns, with the time of them all: for a figure
    /// too far off for a finer pose to show.
    int framesPerPose = 1;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    /// Fades to a state, or to a clip, by name.
    void Play(std::string_view name, float fadeSeconds = 0.15f);

    void OnEnable() override;
    void OnDisable() override;
    /// The facility's step.
    void Advance(float seconds);

private:
    struct Bone {
        Ref<SceneObject> object;  ///< Empty for a node that no clip moves.
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };
    /// A state as it plays. Its clips share one phase, so that their steps fall together.
    struct Motion {
        AnimatorState state;
        std::vector<const ClipData*> clips;
        float phase = 0;  ///< 0..1.
    };
    struct Blend {
        const ClipData& from;
        const ClipData& to;
        float share;
    };

    void Bind();
    Motion Start(const AnimatorState& state) const;
    Blend BlendOf(const Motion& motion) const;
    void Run(Motion& motion, float seconds, bool withEvents);
    void Pose(const Motion& motion, float weight);
    void Sample(const ClipData& clip, float phase, float weight);

    std::vector<Bone> bones;  ///< By node.
    std::map<std::string, float, std::less<>> parameters;
    Motion current, previous, action;
    float fade = 1;  ///< From `previous` to `current`.
    float fadeRate = 0;
    std::vector<const std::string*> dueEvents;
    float unposedSeconds = 0;  ///< Of the frames in which it was not its turn to pose.
    int poseTurn = 0;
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

    /// Switches it on, for that target.
    void Reach(Ref<SceneObject> newTarget, Ref<SceneObject> newPole);
    /// Solves now.
    void Align();

    void OnEnable() override;
    void OnDisable() override;
};

namespace Animation {

/// The engine's step: clips, then their events, then the hands.
void Update();

}  // namespace Animation
}  // namespace ct
