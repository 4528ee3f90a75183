/*
 * Drives cars on a test track and holds their behaviour to numeric bounds: seconds to a speed,
 * metres to a stop, slide angles, gears and surface effects. The EveryCar tests run once for each
 * name in kCarNames, with the car spawned by the fixture; the other driving tests spawn their own,
 * often with a callback that edits its CarData. A stop is measured from the speed the run before
 * it reached. The last test leaves the track aside and checks tyre force curves against worked
 * values.
 */
#include "game/vehicle/CarAudio.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/SharedEffects.h"
#include "game/vehicle/TireCurves.h"
#include "game/world/RaceStartPosition.h"
#include "platform/audio/Audio.h"
#include "platform/render/Effects.h"
#include "support/TestTrack.h"

namespace ct {
namespace {

class EveryCar : public testing::TestWithParam<std::string_view> {
protected:
    EveryCar() { track.Spawn(GetParam()); }
    TestTrack track;
};

TEST_P(EveryCar, StandsStillWhenParkedAndTracksStraight) {
    track.car->carState()->ChangeEngineState(EngineState::Off, false);
    track.Run(1);
    // Taken after a second's run, so that settling on the springs does not count as creeping.
    const Vec3 parked = track.car->Position();
    track.Run(20);
    EXPECT_LT(Distance(parked, track.car->Position()), 0.01f);
    EXPECT_NEAR(parked.y, 0, 0.01f);

    track.car->carState()->ChangeEngineState(EngineState::On, false);
    ASSERT_LT(track.SecondsToReach(120), 30);
    EXPECT_LT(std::abs(track.car->Position().x), 0.5f);
}

TEST_P(EveryCar, ShiftsUpWellShortOfTheLimiterWithoutHuntingAndStopsFrom100) {
    int shiftsDown = 0, laterShiftsUp = 0;
    float highestShift = 0;  // A share of the limit. In first gear a spinning wheel may hold the engine there.
    track.controller->OnGearChanged.Subscribe(Referent::Process(), [&](bool up) {
        shiftsDown += !up;
        if (!up || track.controller->gear < 3) return;
        ++laterShiftsUp;
        highestShift = std::max(highestShift, track.controller->engineRpmRatio());
    });
    EXPECT_LT(track.SecondsToReach(100), 15);
    // Checked before the braking below, which takes the gearbox back to first and would add
    // down-shifts.
    EXPECT_EQ(shiftsDown, 0);
    EXPECT_GE(track.controller->gear, 2);
    EXPECT_GE(laterShiftsUp, 1);
    EXPECT_LT(highestShift, 0.9f);
    EXPECT_NEAR(track.MetresToStop(), 40, 10);
    track.Run(3);
    EXPECT_EQ(track.controller->gear, 1);
    // The handler refers to locals of this body, and the fixture's car outlives them.
    track.controller->OnGearChanged.Clear();
}

TEST_P(EveryCar, StopsWhenRollingBackward) {
    track.Click("AutomaticGearChangeDirection");
    for (const float kmh : {3.f, 20.f}) {
        SCOPED_TRACE(kmh);
        ASSERT_LT(track.SecondsToReach(kmh), 5);
        ASSERT_LT(track.controller->speedLinear, 0);
        // Allows 1 m from 3 km/h and about 6.7 m from 20. The one click above serves both rounds,
        // as a stop leaves the direction in reverse.
        EXPECT_LT(track.MetresToStop(), kmh / 3);
    }
}

TEST_P(EveryCar, KeepsItsWheelsDownAndItsNoseAheadInAFullLockSwerve) {
    ASSERT_LT(track.SecondsToReach(100), 15);
    float leastUp = 1, mostSlide = 0;
    // Full gas throughout: right, left and right at full lock, then two spells straight ahead in
    // which the car must gather itself, 70 frames apiece.
    for (const float steering : {1.f, -1.f, 1.f, 0.f, 0.f}) {
        track.Drive(1, steering);
        for (int frame = 0; frame < 70; ++frame) {
            track.Frames();
            leastUp = std::min(leastUp, track.car->Object().Up().y);
            mostSlide = std::max(mostSlide, std::abs(track.controller->speedAngle));
        }
    }
    EXPECT_GT(leastUp, 0.98f);
    EXPECT_LT(mostSlide, 35);
    EXPECT_LT(std::abs(track.controller->speedAngle), 3);
}

TEST_P(EveryCar, StaysCalmAtBothEndsOfEverySlider) {
    const CarBody& body = *track.car->carBody();
    // A hundred times the mass at reduction level 9, the level the stiff end also sets. It is
    // worked out before the loop, which spawns new cars while `body` still refers to the first.
    const float stiffest = 100.f * (body.baseMass + 9 * body.massDecrementPerLevel);
    // Each bit of `ends` picks one end of a group of sliders.
    for (int ends = 0; ends < 8; ++ends) {
        SCOPED_TRACE(ends);
        // For example, `ends` at 5 is binary 101: stiff and big, but not tall. The eight values
        // cover every combination.
        const bool stiff = ends & 1, tall = ends & 2, big = ends & 4;
        track.Spawn(GetParam(), [&](CarData& data) {
            data.bodyData.massReductionLevel = stiff ? 9 : 0;
            data.bodyData.centerOfMassShift = big ? 0.1f : -0.1f;
            data.performanceData.driveRatio = tall ? 4.4f : 2.4f;
            data.suspensionData.maxSteerAngle = big ? 55 : 25;
            data.suspensionData.frontData = data.suspensionData.rearData = SuspensionSettings{
                stiff ? stiffest : 25000, tall ? 0.36f : 0.1f, big ? 5.f : -10.f, big ? 0.12f : -0.03f};
            data.wheelsData.frontWheelsSettings->radius = data.wheelsData.rearWheelsSettings->radius =
                big ? 0.38f : 0.3f;
        });
        track.Drive(-1);
        track.Run(2);
        EXPECT_LT(track.Kmh(), 0.2f);
        EXPECT_LT(Length(track.car->rb()->AngularVelocity()), 0.05f);
        EXPECT_LT(track.SecondsToReach(60), 15);
        EXPECT_LT(track.MetresToStop(), 30);
        EXPECT_GT(track.car->Object().Up().y, 0.98f);
    }
}

// GoogleTest builds the test names from these, so a car's name must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Handling, EveryCar, testing::ValuesIn(kCarNames),
                         [](const auto& info) { return std::string(info.param); });

TEST(Handling, TheRangeRunsFromASlowVanToAQuickSupercar) {
    TestTrack track;
    track.Spawn("Van");
    EXPECT_NEAR(track.SecondsToReach(100), 14, 1);
    track.Spawn("Super");
    EXPECT_LT(track.SecondsToReach(100), 4.5f);
}

TEST(Handling, NoCarCoversAStreetRaceQuickerThanARivalsFinishMayClaim) {
    constexpr float kCourseMetres = 380;
    TestTrack track;
    track.Spawn("Super", [](CarData& it) {
        it.performanceData.engineType = EngineType::V8;
        it.performanceData.v8EngineLevel = it.performanceData.transmissionLevel = it.bodyData.massReductionLevel = 9;
        it.performanceData.driveType = DriveType::AWD;
        it.wheelsData.tires = TireType::Drag;
    });
    const float start = Time::Now();
    track.Drive(1);
    // Distance is measured from the world's origin in a straight line, so it stands for the course
    // only while the car starts there and runs straight.
    ASSERT_TRUE(track.RunUntil([&] { return Length(track.car->Position()) >= kCourseMetres; }, 60));
    EXPECT_GT(Time::Now() - start, RaceStartPosition::FastestSeconds(kCourseMetres) * 1.3f);
}

TEST(Handling, EachUpgradeHelps) {
    TestTrack track;
    // Gives seconds to 100 as x and metres to stop as y. The run-up has to come first, since the
    // stop starts from its speed.
    const auto measure = [&](const TestTrack::Tuning& tune) {
        track.Spawn("Saloon", tune);
        const float seconds = track.SecondsToReach(100);
        return Vec2{seconds, track.MetresToStop()};
    };
    const Vec2 stock = measure({});
    EXPECT_LT(measure([](CarData& it) { it.performanceData.i6EngineLevel = 3; }).x, stock.x - 0.3f);
    EXPECT_LT(measure([](CarData& it) { it.performanceData.engineType = EngineType::V6; }).x, stock.x - 0.3f);
    EXPECT_LT(measure([](CarData& it) { it.performanceData.transmissionLevel = 9; }).x, stock.x - 0.2f);
    EXPECT_LT(measure([](CarData& it) { it.bodyData.massReductionLevel = 5; }).x, stock.x - 0.2f);
    const float brakes = measure([](CarData& it) { it.suspensionData.brakesLevel = 4; }).y;
    EXPECT_LT(brakes, stock.y - 2);
    // Compared with the brakes alone, not with stock, so that the gain is the tyres' own.
    EXPECT_LT(measure([](CarData& it) {
                  it.suspensionData.brakesLevel = 4;
                  it.wheelsData.tires = TireType::Sport;
              }).y,
              brakes - 1);
}

TEST(Handling, ARearDriveCarOnDriftTiresHoldsASlideWithSmokeMarksAndSqueal) {
    TestTrack track;
    track.Spawn("Muscle", [](CarData& data) {
        data.wheelsData.tires = TireType::Drift;
        data.performanceData.esp = false;
    });
    ASSERT_LT(track.SecondsToReach(45), 6);
    int sliding = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const float slide = -track.controller->speedAngle;  // To the right, the car travels left of its nose.
        // Steers towards a slide of 35 degrees: at 25 it turns in by half, at 35 it centres, at 45
        // it counter-steers by half, and from 20 degrees off it is at full lock.
        track.Drive(1, Clamp((35 - slide) / 20, -1, 1));
        track.Frames();
        sliding += slide > 15 && slide < 60 && track.Kmh() > 20;
    }
    EXPECT_GT(sliding, 400);
    EXPECT_GT(SharedSkidSmoke::Instance()->smoke->ParticleCount(), 20);
    EXPECT_GT(SharedTireMarks::Instance()->trail->MarkCount(), 100);
    EXPECT_GT(track.car->Object().Require("Sounds").Get<AudioSource>()->volume, 0.2f);
}

TEST(Handling, SandGripsLessRaisesDustAndDirtiesTheCar) {
    TestTrack track;
    const auto stoppingDistance = [&] {
        track.Spawn("Hatch");
        EXPECT_LT(track.SecondsToReach(70), 20);
        return track.MetresToStop();
    };
    const float onAsphalt = stoppingDistance();
    // The surface goes by the material's name. The lambda then spawns a new car, so the dirt found
    // below comes from the sand alone.
    track.ground->material.name = "Sand";
    EXPECT_GT(stoppingDistance(), onAsphalt * 1.3f);
    EXPECT_GT(track.car->carBody()->data.dirtiness, 0.05f);
    ASSERT_LT(track.SecondsToReach(40), 10);
    EXPECT_GT(SharedSandSmoke::Instance()->smoke->ParticleCount(), 20);
}

TEST(Handling, TheManualGearboxStepsFromReverseToTopAndCruiseControlHoldsItsSpeed) {
    TestTrack track;
    track.Spawn("Saloon", [](CarData& data) { data.performanceData.manual = true; });
    const auto shift = [&](std::string_view button, int times) {
        for (int i = 0; i < times; ++i) track.Click(button), track.Run(0.4f);
        return track.controller->gear;
    };
    EXPECT_EQ(shift("ShiftDown", 2), -1);
    // Nine clicks are more than the steps from -1 to 5, so the surplus shows that the gearbox
    // stays in top.
    EXPECT_EQ(shift("ShiftUp", 9), 5);
    EXPECT_EQ(shift("ShiftDown", 3), 2);

    std::vector<bool> heard;
    track.controller->OnCruiseControlChanged.Subscribe(Referent::Process(), [&](bool on) { heard.push_back(on); });
    ASSERT_LT(track.SecondsToReach(70), 15);
    track.Click("CruiseControl");
    track.Drive(0);
    track.Run(10);
    EXPECT_NEAR(track.Kmh(), 68, 4);
    track.MetresToStop();
    EXPECT_EQ(heard, (std::vector{true, false}));
}

// For 4 kN: lengthwise D = 4040 and B = 1000 / (1.45 D); sideways D = 3960 and B = 1500 sin(2 atan(4 / 7)) / (1.35 D).
TEST(TireCurve, MatchesTheFormulaWorkedByHand) {
    const TireCurve lengthwise = TireCurve::Longitudinal({1.45f, -10, 1050, 0, 250}, 4, 1);
    // Lengthwise slip is a ratio, taken as a percentage: 0.02 gives D sin(1.45 atan(2 B)), with B
    // about 0.1707, which is 1855.
    EXPECT_NEAR(lengthwise.Force(0.02f), 1855.0f, 1);
    EXPECT_NEAR(lengthwise.Force(0.5f), 3469.8f, 1);
    // The true peak is near 0.1105, and steps of 0.01 first pass it at 0.12.
    EXPECT_NEAR(lengthwise.PeakSlip(0.01f, 0.5f, 0), 0.12f, 1e-4f);  // One step past the peak.

    const TireCurve sideways = TireCurve::Lateral({1.35f, -15, 1050, 1500, 7}, 4, 1);
    EXPECT_NEAR(sideways.Force(2), 2261.9f, 1);
    // Sideways slip is in degrees and goes in unscaled. The peak is near 9.6, so steps of 0.5 stop
    // at 10.
    EXPECT_EQ(sideways.PeakSlip(0.5f, 20, -kInfinity), 10);
}

}  // namespace
}  // namespace ct
