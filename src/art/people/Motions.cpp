/*
 * Turns formulas for body poses into sampled animation clips. Each pose function takes a phase
 * from 0 to 1 and builds a Pose; Record samples it at even steps and rearranges the results into
 * one track per joint. Within a pose the order of calls matters: hips and spine are normally set
 * first, because reaching and aiming solve against the joints above as they stand at that moment.
 * Gesture gives a single pose from the same functions, for still pictures.
 */
#include "art/people/Motions.h"

#include "platform/core/Format.h"

namespace ct::art {
namespace {

constexpr std::array kSides{1.f, -1.f};
constexpr Vec3 kElbowsOut{0.8f, -0.7f, -0.3f};

float Wave(float cycles) { return std::sin(2 * kPi * cycles); }
/// Rises from 0 to 1 and falls back between the two phases.
float Hump(float from, float to, float phase) { return Wave(InverseLerp(from, to, phase) / 2); }

/// `tilt` is in degrees, toes down; the foot rolls over its toes or its heel.
void PlaceFoot(Pose& pose, float side, float ahead, float lift, float tilt, float track = 0.1f) {
    // The ankle rises as the foot tilts, over toes 0.14 m ahead or a heel 0.04 m behind. At 38
    // degrees it rises 0.086 m and at -16 degrees 0.011 m, so both results are positive.
    const float roll = std::sin(tilt * kDegToRad) * (tilt > 0 ? 0.14f : -0.04f);
    pose.Reach(kThigh, {track, RestPosition(kFoot).y + lift + roll, ahead}, {0.08f, 0, 1}, side);
    // The aim cancels the rotation of the leg, so it has to follow the reach that sets the leg.
    pose.Aim(kFoot, {tilt, 5, 0}, side);
}

void SwingArm(Pose& pose, float side, float forward, float elbow, float fist = 15) {
    pose.Turn(kUpperArm, {-forward, -elbow * 0.15f, -3}, side);
    pose.Turn(kForearm, {-elbow, 0, 0}, side);
    pose.Turn(kFingers, {0, 0, -fist}, side);
}

Pose Idle(float phase) {
    Pose pose;
    // Whole numbers of waves make phase 1 equal phase 0, so the loop closes without a jump. The
    // body sways once and breathes twice.
    const float breath = Wave(2 * phase), sway = Wave(phase);
    pose.pelvisShift = {0.012f * sway, -0.006f, 0};
    pose.Turn(kPelvis, {0, 0, 1.2f * sway});
    pose.Turn(kSpine, {0, 0, -1.6f * sway});
    pose.Turn(kChest, {-1.2f * breath, 1.5f * sway, 0});
    pose.Turn(kHead, {breath, 5 * Wave(phase + 0.2f), 0});
    for (const float side : kSides) {
        PlaceFoot(pose, side, 0.015f * side, 0, 0, 0.115f);
        SwingArm(pose, side, -3 + breath, 13 + 2 * breath);
    }
    return pose;
}

// The two feet run half a cycle apart. A stance above 0.5 therefore leaves moments with both feet
// down, and one below 0.5 leaves moments with neither.
struct Gait {
    float metresPerSecond, seconds;
    float stance;                       ///< The share of the cycle for which a foot is down.
    float behind;                       ///< m by which the feet trail the hips.
    float lift;                         ///< m.
    float crouch, bob;                  ///< m.
    float highestPhase;                 ///< When the hips are highest.
    float lean, armSwing, elbow, fist;  ///< Degrees.
};

constexpr Gait kWalk{1.6f, 0.86f, 0.54f, 0.03f, 0.07f, 0.034f, 0.022f, 0.26f, 3, 26, 22, 20};
constexpr Gait kRun{4.6f, 0.64f, 0.26f, 0.1f, 0.3f, 0.05f, 0.035f, 0.38f, 12, 44, 85, 85};

/// The right foot lands at phase 0. A foot on the ground moves back at exactly the gait's speed, so it does not slide.
Pose Stride(const Gait& gait, float phase) {
    Pose pose;
    // `swing` is 1 when the right foot lands and -1 when the left one does. The hips and the spine
    // turn opposite ways with it.
    const float swing = Wave(phase + 0.25f), travel = gait.metresPerSecond * gait.seconds * gait.stance;
    // The hips rise and fall twice per cycle, once for each foot. The run peaks at 0.38, midway
    // between leaving the ground at 0.26 and the other foot's landing at 0.5.
    pose.pelvisShift = {0.012f * Wave(phase), gait.bob * Wave(2 * (phase - gait.highestPhase) + 0.25f) - gait.crouch,
                        0};
    pose.Turn(kPelvis, {gait.lean * 0.5f, -7 * swing, 2 * Wave(phase)});
    pose.Turn(kSpine, {gait.lean * 0.5f, 6 * swing, -2 * Wave(phase)});
    pose.Turn(kChest, {0, gait.armSwing * 0.2f * swing, 0});
    // Aimed after the spine and chest are turned, so the head keeps a steady angle whatever they
    // do.
    pose.Aim(kHead, {gait.lean * 0.3f, 0, 0});
    for (const float side : kSides) {
        const float own = Repeat(phase + (side < 0 ? 0.5f : 0), 1);
        if (own < gait.stance) {
            const float t = own / gait.stance;
            // The foot lands on its heel at -16 degrees, is flat from 0.2 to 0.62 of the stance,
            // then rolls up to 38 degrees. Adding the two ramps needs Lerp to hold its end values.
            const float tilt = Lerp(-16, 0, t / 0.2f) + Lerp(0, 38, (t - 0.62f) / 0.38f);
            PlaceFoot(pose, side, travel * (0.5f - t) - gait.behind, 0, tilt, 0.08f);
        } else {
            const float t = InverseLerp(gait.stance, 1, own);
            // The wave is 0 at both ends, so the foot leaves and lands where the stance expects
            // it. In between it trails further back, then passes the landing point and returns, by
            // up to 0.225 m in the run.
            const float overshoot = -gait.lift * 0.75f * Wave(t);
            // The swing begins at 38 degrees and ends at -16, the same tilts as the stance's end
            // and start. The power moves the highest lift forward to about t = 0.42.
            PlaceFoot(pose, side, travel * (SmoothStep(0, 1, t) - 0.5f) + overshoot - gait.behind,
                      gait.lift * Hump(0, 1, std::pow(t, 0.8f)),
                      SmoothStep(38, -16, t) + 110 * gait.lift * Hump(0, 0.7f, t), 0.085f);
        }
        // Each arm swings against the leg on its own side. The offset of 0.25 takes it further
        // back than forward: 32.5 against 19.5 degrees in the walk.
        const float forward = -side * swing;
        SwingArm(pose, side, gait.armSwing * (forward - 0.25f), gait.elbow + 12 * forward, gait.fist);
    }
    return pose;
}

constexpr float kJumpSeconds = 1.05f;
// Phases, not seconds. The pose and the clip's events both use them, so changing one here keeps
// the two together.
constexpr float kTakeOff = 0.11f, kLanding = 0.8f;

Pose Jump(float phase) {
    Pose pose;
    // The first crouch lasts beyond take-off, so the legs are still stretching as the feet leave;
    // the second begins just before landing.
    const float crouch = Hump(0, kTakeOff * 1.5f, phase) + Hump(kLanding - 0.03f, 1, phase);
    const float flight = Hump(kTakeOff, kLanding, phase);
    // The hips never rise above their rest height, so the clip holds no jump height. Flight shows
    // only in the drawn-up feet, 0.26 m for the right and 0.14 m for the left.
    pose.pelvisShift.y = -0.01f - 0.16f * crouch;
    pose.Turn(kSpine, {18 * crouch + 6 * flight, 0, 0});
    pose.Aim(kHead, {});
    for (const float side : kSides) {
        PlaceFoot(pose, side, 0.17f * side * flight, (0.2f + 0.06f * side) * flight, 30 * flight);
        pose.Turn(kUpperArm, {25 * crouch + (30 * side - 25) * flight, 0, 35 * flight}, side);
        pose.Turn(kForearm, {-25 - 45 * flight, 0, 0}, side);
    }
    return pose;
}

Pose Greeting(float phase) {
    // Starting from idle gives the joints not mentioned below a natural pose. Later turns replace
    // those of idle and do not add to them.
    Pose pose = Idle(0);
    pose.Turn(kChest, {0, 0, 4});
    pose.Turn(kHead, {-3, 0, -7});
    pose.Reach(kUpperArm, {0.42f + 0.09f * Wave(4 * phase), 1.62f, 0.12f}, kElbowsOut, 1);
    pose.Turn(kFingers, {0, 0, 15});
    return pose;
}

Pose Clap(float phase) {
    Pose pose = Idle(0);
    pose.Turn(kHead, {3 * Wave(3 * phase), 0, 0});
    for (const float side : kSides) {
        // The absolute value brings the wrists together twice per wave, so three waves give six
        // openings, from 0.04 to 0.14 m either side of the middle.
        pose.Reach(kUpperArm, {0.04f + 0.1f * std::abs(Wave(3 * phase)), 1.25f, 0.27f}, kElbowsOut, side);
        pose.Aim(kHand, {-130, 0, -8}, side);
        pose.Turn(kFingers, {0, 0, 15}, side);
    }
    return pose;
}

Pose Cheer(float phase) {
    Pose pose = Idle(0);
    pose.Turn(kChest, {-6, 0, 0});
    pose.Turn(kHead, {-10, 0, 0});
    for (const float side : kSides) {
        pose.Reach(kUpperArm, {0.38f, 1.77f + 0.08f * Wave(3 * phase), 0.06f}, kElbowsOut, side);
        pose.Turn(kFingers, {0, 0, -95}, side);
    }
    return pose;
}

Pose Bow(float phase) {
    Pose pose = Idle(0);
    const float depth = Hump(0, 1, phase);
    // The arm is placed while the body is still upright, so the hand then travels with the chest
    // as it bends. Reaching after the spine turns would pin it in the air.
    pose.Reach(kUpperArm, {0.02f, 1.12f, 0.17f}, {1, -0.3f, 0.2f}, 1);
    pose.Turn(kUpperArm, {25 * depth, 0, 35 * depth}, -1);
    pose.Turn(kSpine, {28 * depth, 0, 0});
    pose.Turn(kChest, {20 * depth, 0, 0});
    pose.Turn(kHead, {8 * depth, 0, 0});
    return pose;
}

Pose Dance(float phase) {
    Pose pose;
    const float beat = Wave(3 * phase), up = 0.5f + 0.5f * beat;
    // The hips sink at twice the rate of the sway: lowest at either side, highest in the middle.
    pose.pelvisShift = {-0.07f * beat, -0.05f - 0.025f * Wave(6 * phase - 0.25f), 0};
    pose.Turn(kPelvis, {0, 8 * beat, -7 * beat});
    pose.Turn(kSpine, {3, -14 * beat, 9 * beat});
    pose.Turn(kHead, {-12 * beat, 14 * beat, 0});
    for (const float side : kSides) PlaceFoot(pose, side, 0, 0, 0, 0.19f);
    pose.Reach(kUpperArm, Lerp(Vec3{0, 1.02f, 0.28f}, Vec3{0.45f, 1.76f, 0.15f}, up), kElbowsOut, 1);
    // The target is mirrored for the left side, so subtracting the shift makes the hand follow the
    // hips. With a shift of -0.07 it is at x = -0.28, still 0.21 from their centre.
    pose.Reach(kUpperArm, {0.21f - pose.pelvisShift.x, 0.98f, 0.04f}, {1, 0, -0.3f}, -1);
    return pose;
}

/// A clip that leaves out the legs lets them go on walking.
enum class Moves { WholeBody, UpperBody };

ClipData Record(std::string name, float seconds, bool loop, Moves moves, const std::function<Pose(float)>& poseAt,
                std::vector<ClipEvent> events = {}) {
    constexpr float kKeysPerSecond = 30;
    // Rounding up keeps the spacing at or below a thirtieth of a second, and the loop includes
    // both ends. The jump, at 1.05 s, gets 32 steps and 33 keys. `seconds` must be above 0, or the
    // phase is 0 / 0.
    const int steps = CeilToInt(seconds * kKeysPerSecond);
    std::vector<Pose> poses;
    std::vector<float> times;
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / static_cast<float>(steps);
        poses.push_back(poseAt(phase));
        times.push_back(phase * seconds);
    }
    ClipData clip{std::move(name), seconds, loop, {}, std::move(events)};
    for (int joint = 0; joint < kJointCount; ++joint) {
        // This depends on the numbering of joints: the left leg comes last of all, so one
        // comparison covers it. The pelvis counts as lower because it carries the legs.
        const bool lower = joint == kPelvis || (joint >= kThigh && joint <= kFoot) || joint >= OnSide(kThigh, -1);
        if (lower && moves == Moves::UpperBody) continue;
        ClipTrack& track = clip.tracks.emplace_back(ClipTrack{joint, times});
        for (const Pose& pose : poses) {
            track.rotations.push_back(glm::normalize(pose.turns[joint]));
            // Only the pelvis moves; other joints just rotate, which keeps the bones' lengths. The
            // key holds the full position, not the shift alone.
            if (joint == kPelvis) track.positions.push_back(RestPosition(kPelvis) + pose.pelvisShift);
        }
    }
    return clip;
}

ClipData RecordGait(std::string name, const Gait& gait) {
    return Record(std::move(name), gait.seconds, true, Moves::WholeBody,
                  [&](float phase) { return Stride(gait, phase); },
                  {{0.02f * gait.seconds, "Footstep"}, {0.52f * gait.seconds, "Footstep"}});
}

// The position is the gesture's id, which also numbers its clip and its icon, so the icons' phases
// must follow the same order.
constexpr std::array<Pose (*)(float), kGestureCount> kGestures{Greeting, Clap, Cheer, Bow, Dance};

}  // namespace

// An id outside the table throws std::out_of_range.
Pose Gesture(int id, float phase) { return kGestures.at(id)(phase); }

ModelData Motions() {
    ModelBuilder builder;
    AddSkeleton(builder);
    std::vector<ClipData>& clips = builder.model.clips;
    clips.push_back(Record("idle", 5, true, Moves::WholeBody, Idle));
    clips.push_back(RecordGait("walk", kWalk));
    clips.push_back(RecordGait("run", kRun));
    clips.push_back(Record("jump", kJumpSeconds, false, Moves::WholeBody, Jump,
                           {{kTakeOff * kJumpSeconds, "JumpStarted"}, {kLanding * kJumpSeconds, "Landed"}}));
    for (int id = 0; id < kGestureCount; ++id) {
        // Dance moves the hips and feet itself, so it needs the whole body; the others leave the
        // legs to another clip.
        const bool dance = kGestures[id] == Dance;
        clips.push_back(Record(Format("gesture{}", id), dance ? 3.2f : 2, false,
                               dance ? Moves::WholeBody : Moves::UpperBody, kGestures[id]));
    }
    return builder.model;
}

}  // namespace ct::art
