/*
 * Pins down the conventions that other code relies on: the sense and range of angles, the speed
 * limit of SmoothDamp, the shape of a Curve between its keys, and the bounds of a random range.
 */
#include <gtest/gtest.h>

#include "platform/core/Curve.h"
#include "platform/core/Random.h"

namespace ct {
namespace {

TEST(Math, YawTurnsRightPitchLooksDownAndAnglesReadBack) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, kDown), 1e-5f);
    EXPECT_LT(Distance(EulerAngles(Euler(-20, -90, 30)), Vec3(340, 270, 30)), 1e-2f);
    EXPECT_EQ(EulerAngles(Quat()), Vec3());
    // At a pitch of 90 yaw and roll turn about the same axis, so the angles are not unique and the
    // rotations are compared instead.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 40, 10))), Euler(90, 40, 10)), 0.1f) << "looking straight down";
    EXPECT_LT(Angle(LookRotation({1, 0, 1}), Euler(0, 45, 0)), 1e-3f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
}

TEST(Math, SmoothDampKeepsToItsSpeedAndNeverOvershoots) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 900; ++frame) {
        const float next = SmoothDamp(value, 10, velocity, 0.2f, 1 / 60.f, 2);
        ASSERT_LE(next, 10);
        // The exchange stores the new value and yields the old one, so this is the step of one
        // frame, at most 2 / 60 plus rounding.
        ASSERT_LE(next - std::exchange(value, next), 2.01f / 60);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    // The level stretch from 1 to 5 is where a curve with careless tangents would bulge above 10.
    const Curve curve{{0, 0}, {1, 10}, {5, 10}, {6, 2}};
    for (const Vec2& key : curve.keys) EXPECT_FLOAT_EQ(curve.Evaluate(key.x), key.y);
    for (float time = -1; time < 7; time += 0.05f) EXPECT_LE(curve.Evaluate(time), 10.0001f) << time;
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {2, 8}}.Evaluate(0.5f)), 2);
    EXPECT_EQ(curve.Evaluate(NAN), 0);
}

TEST(Random, AnIntegerRangeIsHalfOpen) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

}  // namespace
}  // namespace ct
