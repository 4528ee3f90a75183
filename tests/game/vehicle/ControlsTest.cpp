/*
 * Three tests drive the on-screen wheel, the dashboard and the horn through a running game and
 * read back what the player would see, steer with or hear. The wheel test builds its own canvas
 * and feeds touch events, while the other two start free play in a map and get into the car.
 * Inputs take effect as frames run, so the game is advanced between an input and its reading.
 */
#include "game/vehicle/CarAudio.h"
#include "game/vehicle/CarGauges.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/OnScreenSteeringWheelController.h"
#include "platform/audio/Audio.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/World.h"
#include "support/MapGame.h"

namespace ct {
namespace {

TEST(SteeringWheel, FollowsAFingerRoundToFullLockAndLetsGoAtOnce) {
    TestGame game;
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<UiRect>();
    canvas.Add<Canvas>();
    SceneObject& wheel = canvas.AddChild("Wheel");
    auto& rect = wheel.Add<UiRect>();
    rect.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    rect.SetSizeDelta(Vec2{300});
    wheel.Add<Image>().blocksTouches = true;
    wheel.Add<OnScreenSteeringWheelController>();
    game.Frames(2);
    rect.SetAnchoredPosition({-300, 0});  // As when the window changes after the start.
    game.Frames(2);

    const Vec2 middle = rect.ScreenRect().Center();
    // Zero degrees lies along +y and angles grow towards +x, so -90 is the point 100 to the left
    // of the middle.
    const auto onRim = [&](float degrees) {
        return middle + 100.f * Vec2{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
    };
    float finger = -90;
    // Moves the finger at most 10 degrees a frame from where the last call left it. MoveTowards
    // lands exactly on its target, which is what ends the float comparison.
    const auto circleTo = [&](float degrees) {
        for (; finger != degrees; game.Frames())
            InputFeed::TouchMove(0, onRim(finger = MoveTowards(finger, degrees, 10)));
        return VirtualInput::Axis("Horizontal");
    };
    InputFeed::TouchDown(0, onRim(finger));
    game.Frames();
    EXPECT_NEAR(circleTo(10), 0.5f, 0.01f);
    // The finger has now gone 250 degrees, past full lock at about 200. The excess is not stored:
    // going 100 degrees back to 60 gives half, where a stored 150 would give 0.75.
    EXPECT_EQ(circleTo(160), 1);
    EXPECT_NEAR(circleTo(60), 0.5f, 0.01f);
    InputFeed::TouchUp(0);
    game.Frames(2);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0);
    EXPECT_GT(Angle(wheel.LocalRotation(), Quat{}), 80);
}

TEST(CarGauges, ShowGearOdometerAndATankThatReadsFullAfterRefuelling) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    const CarGauges& gauges = *World::FindFirst<CarGauges>();
    CarStateData& state = game.Car().carState()->data;
    state = {0.5f, 1234.55f};
    game.Car().carController()->ToggleReverse(true);
    game.Run(3);
    EXPECT_EQ(gauges.fuelAmountText->Text(), "50%");
    EXPECT_EQ(gauges.gearText->Text(), "R");
    // The last digit is tenths and the rest is cut: 1234.55 reads 12345.
    EXPECT_EQ(gauges.odometerText0->Text() + gauges.odometerText1->Text() + gauges.odometerText2->Text() +
                  gauges.odometerText3->Text() + gauges.odometerText4->Text(),
              "12345");
    state.fuel = 1;
    game.Run(3);
    EXPECT_EQ(gauges.fuelAmountText->Text(), "100%");
}

TEST(Horn, SwellsAndDiesAwayRatherThanPopping) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    const auto& horns = CarResources::Shared().horns;
    const float full = game.Car().Object().GetInChildren<CarAudio>()->hornVolume;
    // Looks the source up afresh at each call and returns an empty Ref when none holds a horn
    // clip, so the ASSERT below must pass before the result is used.
    const auto horn = [&] {
        for (const Ref<AudioSource>& source : World::FindAll<AudioSource>())
            if (std::ranges::find(horns, source->clip) != horns.end()) return source;
        return Ref<AudioSource>();
    };
    ASSERT_TRUE(horn());

    VirtualInput::Press("Blink");
    game.Frames(1);
    EXPECT_TRUE(horn()->IsPlaying());
    EXPECT_LT(horn()->volume, full);
    game.Run(0.2f);
    EXPECT_EQ(horn()->volume, full);

    VirtualInput::Release("Blink");
    game.Frames(1);
    EXPECT_TRUE(horn()->IsPlaying()) << "it dies away first";
    game.Run(0.2f);
    EXPECT_FALSE(horn()->IsPlaying());
}

}  // namespace
}  // namespace ct
