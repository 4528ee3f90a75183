/*
 * Checks where the rush hour pointer is placed and which way its arrow turns, by calling the
 * static Place with screen positions; no game or scene is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/multiplayer/RushHourTargetPointer.h"

namespace ct {
namespace {

TEST(RushHourPointer, StandsOverATargetInViewAndOtherwiseOnARingTurnedTowardsIt) {
    constexpr Vec2 kScreen{1280, 720};
    constexpr float kMargin = 70;
    struct Case {
        const char* where;
        Vec3 onScreen;  ///< Pixels, and metres ahead of the camera.
        bool inView;
        float arrowDegrees;  ///< Counter-clockwise from up.
    };
    // A target behind the camera appears mirrored: x = 1000 lies right of the centre at 640, yet
    // the arrow must point left. One exactly behind gives no direction and falls back to down. At
    // x = 1250 the target is on the screen but past 1280 - 70 = 1210, so it counts as out of view.
    for (const Case& target :
         {Case{"ahead", {900, 400, 80}, true, 180}, Case{"off the right edge", {1900, 360, 80}, false, -90},
          Case{"off the left edge", {-400, 360, 80}, false, 90},
          Case{"above the top, ahead", {640, 1500, 80}, false, 0},
          Case{"behind, mirrored to the left", {1000, 360, -50}, false, 90},
          Case{"right behind", {640, 360, -50}, false, 180}, Case{"in the margin", {1250, 360, 80}, false, -90}}) {
        SCOPED_TRACE(target.where);
        const RushHourTargetPointer::Placement placement =
            RushHourTargetPointer::Place(target.onScreen, kScreen, kMargin);
        EXPECT_EQ(placement.inView, target.inView);
        // Compares the angles around the circle, so -180 and 180 count as equal.
        EXPECT_NEAR(std::remainder(placement.arrowDegrees - target.arrowDegrees, 360.f), 0, 0.01f);
        if (target.inView) {
            EXPECT_EQ(placement.pixel, Vec2(target.onScreen));
            continue;
        }
        // Clear of the corners, where the board, the toolbar and the pedals are.
        EXPECT_GT(placement.pixel.x, 0.1f * kScreen.x);
        EXPECT_LT(placement.pixel.x, 0.9f * kScreen.x);
        EXPECT_GT(placement.pixel.y, 0.3f * kScreen.y);
        EXPECT_LT(placement.pixel.y, 0.82f * kScreen.y);
    }
}

}  // namespace
}  // namespace ct
