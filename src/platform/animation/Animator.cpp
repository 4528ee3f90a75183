/*
 * Plays a model's clips on scene objects. Each frame `Animation::Update` advances the enabled
 * animators and then aligns the arms, which therefore work on finished poses. `Advance` moves the
 * phases on, lays the previous, current and action motions over the rest pose in that order,
 * writes the result to the objects and only then raises the events it collected. Motions point
 * into the model's clip data, so that data must stay in place while they play.
 */
#include "platform/animation/Animator.h"

#include "platform/render/Model.h"
#include "platform/scene/ActiveList.h"

namespace ct {
namespace {

constexpr float kActionFadeSeconds = 0.14f;

}  // namespace

void Animator::Fields(FieldList& fields) { CT_FIELDS(fields, model, states, speed); }

void Animator::OnEnable() {
    ActiveList<Animator>::Join(this);
    static int enabled = 0;
    // Successive numbers spread the work: with `framesPerPose` at 3, animators 0, 1 and 2 pose in
    // different frames.
    poseTurn = enabled++;
}

void Animator::OnDisable() {
    ActiveList<Animator>::Leave(this);
    // An interrupted action does not resume when the animator is enabled again.
    action = {};
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = parameters.find(name);
    (found != parameters.end() ? found->second : parameters[std::string(name)]) = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : 0;
}

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

void Animator::SetTrigger(std::string_view name) {
    const auto state = std::ranges::find(states, name, &AnimatorState::trigger);
    if (state != states.end() && Enabled()) action = Start(*state);
}

void Animator::Play(std::string_view name, float fadeSeconds) {
    // Asking again for the state that plays does not restart it, so a caller may ask every frame.
    if (current.state.name == name) return;
    const auto state = std::ranges::find(states, name, &AnimatorState::name);
    // A name that is no state is tried as a clip, in a state made up for it with default settings.
    Motion next = Start(state != states.end() ? *state : AnimatorState{std::string(name), {std::string(name)}});
    // When a clip is missing, the current motion plays on.
    if (next.clips.empty()) return;
    previous = std::exchange(current, std::move(next));
    // With nothing to fade from, the new motion has its full weight at once.
    fade = fadeSeconds > 0 && !previous.clips.empty() ? 0.f : 1.f;
    fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
}

// Needs `model` once the state names a clip. One missing clip empties the whole motion, which
// callers recognise by its empty `clips`.
Animator::Motion Animator::Start(const AnimatorState& state) const {
    Motion motion{state};
    for (const std::string& name : state.clips) {
        const auto clip = std::ranges::find(model->data.clips, name, &ClipData::name);
        if (clip == model->data.clips.end()) {
            Log::Error("The model {} has no clip \"{}\"", model->resourcePath, name);
            return {};
        }
        motion.clips.push_back(&*clip);
    }
    return motion;
}

void Animator::Bind() {
    bones.resize(model->data.nodes.size());
    for (const ClipData& clip : model->data.clips) {
        for (const ClipTrack& track : clip.tracks) {
            Ref<SceneObject>& object = bones[track.node].object;
            if (!object) object = Object().Find(model->data.nodes[track.node].name);
        }
    }
    // A motion that `Play` began before the first `Advance` is kept.
    if (current.clips.empty() && !states.empty()) current = Start(states.front());
}

// Needs at least one clip. With too few thresholds the first clip plays alone.
Animator::Blend Animator::BlendOf(const Motion& motion) const {
    const std::vector<float>& thresholds = motion.state.thresholds;
    if (motion.clips.size() < 2 || thresholds.size() < motion.clips.size())
        return {*motion.clips[0], *motion.clips[0], 0};
    const float value = GetFloat(motion.state.blendParameter);
    // Finds the pair of clips around the value: with thresholds 0, 2 and 6, a value of 3 gives the
    // second and third clips and a share of 0.25.
    size_t to = 1;
    while (to + 1 < motion.clips.size() && value > thresholds[to]) ++to;
    return {*motion.clips[to - 1], *motion.clips[to], InverseLerp(thresholds[to - 1], thresholds[to], value)};
}

void Animator::Run(Motion& motion, float seconds, bool withEvents) {
    if (motion.clips.empty()) return;
    const Blend blend = BlendOf(motion);
    const ClipData& leading = blend.share > 0.5f ? blend.to : blend.from;
    const float before = motion.phase;
    // Phases are fractions of a clip, so the rates are blended, not the lengths: clips of 1 s and
    // 0.5 s at equal shares advance 1.5 phases a second.
    const float after =
        before + seconds * motion.state.speed * Lerp(1 / blend.from.length, 1 / blend.to.length, blend.share);
    motion.phase = leading.loop ? Repeat(after, 1) : std::min(after, 1.f);
    if (!withEvents) return;
    for (const ClipEvent& event : leading.events) {
        const float at = event.time / leading.length;
        // The range excludes its end, so an event exactly there waits for the next step instead of
        // firing twice. The second test is for the wrap: from 0.9 to 1.1, an event at 0.05 counts
        // as 1.05.
        if ((before <= at && at < after) || (leading.loop && at + 1 < after)) dueEvents.push_back(&event.name);
    }
}

void Animator::Pose(const Motion& motion, float weight) {
    if (motion.clips.empty()) return;
    const Blend blend = BlendOf(motion);
    const float second = weight * blend.share;
    // The second sample dilutes the first, which is made stronger to compensate. With weight 0.5
    // and share 0.5 the first goes in at 1/3 and the second at 1/4, and each ends up with 1/4.
    if (second < 1) Sample(blend.from, motion.phase, (weight - second) / (1 - second));
    if (second > 0) Sample(blend.to, motion.phase, second);
}

void Animator::Sample(const ClipData& clip, float phase, float weight) {
    const float time = phase * clip.length;
    size_t a = 0, b = 0;
    float t = 0;
    for (const ClipTrack& track : clip.tracks) {
        // Such a track reuses the keys and fraction found for the track before it, so the order of
        // tracks matters.
        if (!track.timesAsBefore) {
            const size_t passed = std::ranges::upper_bound(track.times, time) - track.times.begin();
            // With keys at 0, 1 and 2, time 1.5 falls between the second and third. Outside the
            // keys both indices name the nearest one.
            a = std::max<size_t>(passed, 1) - 1, b = std::min(passed, track.times.size() - 1);
            t = InverseLerp(track.times[a], track.times[b], time);
        }
        const auto blend = [&](auto& value, const auto& keys) {
            if (!keys.empty()) value = Lerp(value, Lerp(keys[a], keys[b], t), weight);
        };
        Bone& bone = bones[track.node];
        blend(bone.position, track.positions);
        blend(bone.rotation, track.rotations);
        blend(bone.scale, track.scales);
    }
}

void Animator::Advance(float seconds) {
    if (!model) return;
    if (bones.empty()) Bind();
    // Skipped frames add up here, so a motion keeps its pace however seldom it is posed.
    unposedSeconds += seconds;
    if (framesPerPose > 1 && (Time::FrameCount() + poseTurn) % framesPerPose != 0) return;
    seconds = std::exchange(unposedSeconds, 0.f) * speed;
    // An action with events of its own, as a jump has, silences the steps below it.
    Run(current, seconds, action.clips.empty() || action.clips[0]->events.empty());
    Run(action, seconds, true);
    fade = std::min(fade + seconds * fadeRate, 1.f);

    // Samples blend into what the bones hold, so without this reset the last pose would leak into
    // the new one.
    for (size_t i = 0; i < bones.size(); ++i) {
        const ModelNode& rest = model->data.nodes[i];
        bones[i] = {bones[i].object, rest.position, rest.rotation, rest.scale};
    }
    if (fade < 1) {
        Run(previous, seconds, false);
        Pose(previous, 1);
    }
    Pose(current, fade);
    if (!action.clips.empty()) {
        // Seconds of the clip to its nearer end: 0.07 s after the start the action has half its
        // weight.
        const float fromEnds = std::min(action.phase, 1 - action.phase) * action.clips[0]->length;
        Pose(action, SmoothStep(0, 1, fromEnds / kActionFadeSeconds));
        // A looping clip wraps before reaching 1, so only one that does not loop ends here.
        if (action.phase >= 1) action.clips.clear();
    }
    for (const Bone& bone : bones) {
        if (!bone.object) continue;
        bone.object->SetLocalPose(bone.position, bone.rotation);
        if (bone.scale != bone.object->LocalScale()) bone.object->SetLocalScale(bone.scale);
    }

    // The objects are already posed, so handlers see this frame's pose.
    for (const std::string* name : dueEvents) Guarded([&] { onEvent(*name); });
    dueEvents.clear();
}

void Animation::Update() {
    // By index: an event's handler may switch animators on and off.
    const std::vector<Animator*>& animators = ActiveList<Animator>::All();
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < animators.size(); ++i) animators[i]->Advance(Time::Delta());
    for (TwoBoneIk* arm : ActiveList<TwoBoneIk>::All()) arm->Align();
}

}  // namespace ct
