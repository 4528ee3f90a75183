/*
 * Drives the character on foot through virtual axes, buttons and touches, lets time pass, and
 * measures where the feet end up. The fixture sets it on a lot at kLot, where some tests put up
 * blocks as stairs, a wall or a car. Several tests measure through SpeedAt, which pushes the
 * stick, waits for the speed to settle and times the distance covered. The last test leaves
 * walking aside and calls the footstep audio directly.
 */
#include "game/character/CharacterAudio.h"
#include "game/character/OnFoot.h"
#include "platform/audio/Audio.h"
#include "platform/input/VirtualInput.h"

namespace ct {
namespace {

class Walking : public OnFoot {
protected:
    /// The speed, in m/s, that a steady push on the stick settles at.
    float SpeedAt(float push) {
        // The axis is not released afterwards, so the figure still walks when this returns. The
        // test for a sliding foot relies on that.
        VirtualInput::SetAxis("CharacterY", push);
        Run(0.7f);
        const Vec3 start = Feet();
        Run(0.5f);
        return Distance(Feet(), start) / 0.5f;
    }
};

TEST_F(Walking, SpeedFollowsTheCurveAboveTheDeadZone) {
    const Curve& curve = Movement().movementSpeedCurve;
    // A push of 0.125 is still being blended in and gives half of the curve's speed. A push beyond
    // 1, such as 1.1, gives no more than 1 does.
    const std::pair<float, float> cases[] = {
        {0.09f, 0}, {0.125f, curve.Evaluate(0.125f) / 2}, {0.5f, curve.Evaluate(0.5f)}, {1.1f, curve.Evaluate(1)}};
    for (const auto& [push, speed] : cases) EXPECT_NEAR(SpeedAt(push), speed, 0.04f * speed + 0.005f) << push;
    EXPECT_NEAR(Feet().y, kLot.y, 0.05f);
}

TEST_F(Walking, AFootOnTheGroundDoesNotSlide) {
    const SceneObject& foot = Character().Object().Require("RightFoot");
    for (const float push : {0.5f, 1.f}) {
        const float speed = SpeedAt(push);
        int planted = 0;
        for (int frame = 0; frame < 80; ++frame) {
            const Vec3 before = foot.Position();
            Frames();
            const float slide = Length(ProjectOnPlane(foot.Position() - before, kUp)) / Time::Delta();
            // Counts the frames in which the foot is low and nearly still over the ground. A foot
            // that slid along with the body would move at about the full speed and not count.
            planted += slide < 0.12f * speed && foot.Position().y - Feet().y < 0.2f;
        }
        EXPECT_GE(planted, push < 1 ? 32 : 12) << push;
    }
}

TEST_F(Walking, ClimbsKerbsAndStairsAndIsStoppedByAWall) {
    constexpr int kSteps = 10;
    constexpr float kRise = 0.18f, kTread = 0.28f, kFirst = 3;
    // The slabs are 6 m deep and each begins one tread after the one below, so their front edges
    // form the stairs. The last edge is at 3 + 9 * 0.28 = 5.52 m, its top at 1.8 m.
    for (int step = 0; step < kSteps; ++step)
        AddBlock(kLot + Vec3{0, kRise * (step + 0.5f), kFirst + kTread * step + 3}, {4, kRise, 6});
    // The wall's near face is at z = 8.5, before the target at 12, so the walk fails with the feet
    // about 0.3 m short of it.
    AddBlock(kLot + Vec3{0, 3, 9}, {4, 6, 1});
    EXPECT_FALSE(WalkTo(kLot + kForward * 12.f, 8));
    EXPECT_NEAR(Feet().y - kLot.y, kSteps * kRise, 0.05f);
    EXPECT_NEAR(Feet().z - kLot.z, 8.2f, 0.15f);
    EXPECT_TRUE(WalkTo(kLot, 8));
    EXPECT_NEAR(Feet().y, kLot.y, 0.05f);
}

TEST_F(Walking, KeepsClearOfATrafficCarButPassesAlongAndAwayFromIt) {
    // The block's near side is at z = 2 and it reaches 6 m either way in x, so both targets at z =
    // 3 lie inside it.
    constexpr float kSideZ = 2;
    // As a car's body, it floats above the kerbs.
    AddBlock(kLot + Vec3{0, 0.9f, kSideZ + 1}, {12, 1.2f, 2}).SetLayer(Layer::kTraffic);
    EXPECT_FALSE(WalkTo(kLot + Vec3{0, 0, kSideZ + 1}, 2));
    // On this slanting walk the part of the push along the car must still carry the figure
    // sideways.
    EXPECT_FALSE(WalkTo(kLot + Vec3{3, 0, kSideZ + 1}, 4));
    EXPECT_NEAR(kLot.z + kSideZ - Feet().z, 0.39f, 0.05f) << "The capsule alone would come as near as 0.29 m";
    EXPECT_GT(Feet().x - kLot.x, 2);
    EXPECT_TRUE(WalkTo(kLot, 4));
}

TEST_F(Walking, HoldingJumpRepeatsNoFasterThanTheIntervalAndLandsAgain) {
    std::vector<float> takeOffs;
    float highest = 0;
    bool airborne = false;
    VirtualInput::Press("CharacterJump");
    for (int frame = 0; frame < 200; ++frame) {
        Frames();
        const float height = Feet().y - kLot.y;
        highest = std::max(highest, height);
        // exchange stores the new state and returns the old one before the right operand is read,
        // so a take-off is noted just in the frame that goes from ground to air.
        if (!std::exchange(airborne, height > 0.1f) && airborne) takeOffs.push_back(Time::Now());
    }
    VirtualInput::Release("CharacterJump");
    ASSERT_GE(takeOffs.size(), 2u);
    EXPECT_GE(takeOffs[1] - takeOffs[0], Movement().minJumpInterval - 0.02f);
    // The height follows v * v / 2g with jumpHeight as the take-off speed: a value of 5 would give
    // about 1.27 m.
    EXPECT_NEAR(highest, std::pow(Movement().jumpHeight, 2.f) / (2 * 9.81f), 0.08f);
    Run(1.2f);
    EXPECT_NEAR(Feet().y, kLot.y, 0.05f);
}

TEST_F(Walking, WithoutStaminaOnlyWalksAndIsToldSoOnce) {
    Movement().currentStamina = 0.02f;
    VirtualInput::SetAxis("CharacterY", 1);
    ASSERT_TRUE(RunUntil([&] { return Shows("Out of breath"); }, 3));
    Run(0.5f);
    Press("Ok");
    Movement().currentStamina = 0;
    // A slow recovery keeps the stamina near zero while the speed is measured, so a full push is
    // held to the speed of half a push.
    Movement().badStaminaRecoveryRate = Movement().goodStaminaRecoveryRate = 0.02f;
    EXPECT_NEAR(SpeedAt(1), Movement().movementSpeedCurve.Evaluate(0.5f), 0.08f);
    EXPECT_GT(Movement().currentStamina, 0);

    Load({});
    Run(1);
    StandAt(kLot);
    Movement().currentStamina = 0.01f;
    VirtualInput::SetAxis("CharacterY", 1);
    ASSERT_TRUE(RunUntil([] { return Movement().currentStamina == 0; }, 3));
    Run(0.5f);
    EXPECT_FALSE(Shows("Out of breath"));
}

TEST_F(Walking, OneFingerWalksWhileAnotherTurnsTheCamera) {
    const SceneObject& camera = GameplayCamera::Instance->Object();
    const Vec2 left{300, 300}, right{800, 400};
    InputFeed::TouchDown(0, left);
    Frames(2);
    InputFeed::TouchMove(0, left + Vec2{0, 200});
    InputFeed::TouchDown(1, right);
    const float yawBefore = camera.EulerAngles().y;
    for (int frame = 1; frame <= 40; ++frame) {
        Frames();
        InputFeed::TouchMove(1, right + Vec2{5.f * frame, 0});
    }
    Run(0.5f);
    Screenshot("walking");
    EXPECT_FLOAT_EQ(VirtualInput::Axis("CharacterY"), 1.1f);
    EXPECT_GT(Distance(Feet(), kLot), 3);
    EXPECT_GT(DeltaAngle(yawBefore, camera.EulerAngles().y), 25);

    // The camera's finger is the only one now, and holds still.
    InputFeed::TouchUp(0);
    for (int frame = 0; frame < 10; ++frame) {
        Frames();
        EXPECT_EQ(VirtualInput::Axis("CharacterRotateX"), 0);
    }
    EXPECT_EQ(Movement().moveVectorMag, 0);
}

TEST_F(Walking, HungerAndThirstGrowWithEffort) {
    // Full effort adds 0.001 thirst a second and half as much hunger. Standing still counts as
    // 0.3, so two seconds give 0.0006 and 0.0003.
    for (const auto& [push, effort] : {std::pair{0.f, 0.3f}, std::pair{1.f, 1.f}}) {
        VirtualInput::SetAxis("CharacterY", push);
        Frames(2);
        Look().hunger = Look().thirst = 0;
        Run(2);
        EXPECT_NEAR(Look().thirst, effort * 0.002f, 4e-5f);
        EXPECT_NEAR(Look().hunger, effort * 0.001f, 2e-5f);
    }
}

TEST_F(Walking, AStepTakesAQuietSourceOrElseCutsTheOneNearerItsEnd) {
    CharacterAudio& audio = *Character().Get<CharacterAudio>();
    SoundData second;
    second.samples.resize(static_cast<size_t>(second.sampleRate));
    audio.footstepClips = {std::make_shared<AudioClip>(second)};
    const std::vector<Ref<AudioSource>> sources =
        Character().Object().Require("Sounds").GetAllInChildren<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    // These are the playback positions, not moments in time: a value near 0 means that the source
    // has just started.
    const auto startedAt = [&] { return std::array{sources[0]->Time(), sources[1]->Time()}; };

    audio.OnFootstep(false);
    Run(0.1f);
    audio.OnFootstep(false);  // Too soon after the last: nothing.
    Run(1.5f);
    audio.OnFootstep(false);  // The first is quiet again, and takes this one too.
    EXPECT_FALSE(sources[1]->IsPlaying());
    Run(0.3f);
    audio.OnFootstep(false);
    EXPECT_TRUE(sources[1]->IsPlaying());
    Run(0.3f);
    audio.OnFootstep(true);  // Both play: the first is further along, and starts again.
    EXPECT_LT(startedAt()[0], 0.05f);
    EXPECT_GT(startedAt()[1], 0.25f);
    EXPECT_EQ(sources[0]->volume, audio.maxFootstepVolume);
}

}  // namespace
}  // namespace ct
