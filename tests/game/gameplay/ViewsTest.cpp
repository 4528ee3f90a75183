/*
 * Drives a full map game to check the gameplay camera, the mini map and the big map. Camera tests
 * put the car or the walker in a chosen pose, run the game until the view settles, and then
 * measure the camera in the car's own space or let CameraFaults judge it frame by frame. Map tests
 * place objects in the world, attach markers to them and compare screen positions, or count legend
 * lines. Camera and map screen are reached through their Instance pointers, which the tests use
 * only after free play has started.
 */
#include "support/MapGame.h"

#include "content/maps/MapWorld.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterInfo.h"
#include "game/character/DriverHands.h"
#include "game/character/HouseComponents.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/MapMarker.h"
#include "game/gameplay/PhotoModeCamera.h"
#include "game/gameplay/SpawnPosition.h"
#include "game/menu/SettingsController.h"
#include "game/vehicle/CarDamage.h"
#include "platform/animation/Animator.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "support/CameraFaults.h"

namespace ct {
namespace {

using enum GameplayCameraMode;

float CameraYaw() { return GameplayCamera::Instance->Object().EulerAngles().y; }
// The difference is wrapped to the short way round, so headings of 350 and 10 degrees are 20 apart
// and not 340.
float YawFromCar() { return DeltaAngle(MapGame::Car().Object().EulerAngles().y, CameraYaw()); }

TEST(GameplayCamera, StepsThroughItsViewsAndRemembersThem) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    const GameplayCamera& camera = *GameplayCamera::Instance;
    // The list goes once round the cycle: the fifth press reaches DrivingFollowClose and the sixth
    // returns to DrivingFollowFar. That last view is the one the end of the test expects to find
    // again.
    for (const GameplayCameraMode next :
         {DrivingFollowFar, DrivingLookAt, DrivingInterior, DrivingHood, DrivingFollowClose, DrivingFollowFar}) {
        game.PressKey(Key::C);
        game.Run(1);
        EXPECT_EQ(camera.mode, next);
        game.Screenshot(Format("camera-{}", next));
    }
    game.Press("GetOut");
    game.Run(0.5f);
    game.Press("Camera");
    EXPECT_EQ(camera.mode, Character1stPerson);
    game.Controller().EnterCar();
    // Changing the view on foot must not overwrite the remembered driving view, so getting back in
    // restores the one chosen before getting out.
    EXPECT_EQ(camera.mode, DrivingFollowFar);
}

TEST(GameplayCamera, FromTheSeatThePlayerSeesTheirOwnHandsOnTheWheel) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    const CharacterInfo& info = *game.Character().characterInfo();
    const DriverHands& hands = *game.Character().Get<DriverHands>();
    const CarDriverController& seat = *game.Car().carDriverController();
    const int worn = game.Character().characterCustomization()->data.topId;
    // Flattens the renderers into one list, hands first and then sleeves, so that a single
    // comparison also catches a sleeve shown by mistake.
    const auto shown = [&] {
        std::vector<bool> enabled;
        for (const Ref<Renderer>& renderer : hands.hands) enabled.push_back(renderer->Enabled());
        for (const Ref<Renderer>& renderer : hands.sleeves) enabled.push_back(renderer->Enabled());
        return enabled;
    };
    ASSERT_FALSE(hands.hands.empty());
    // The worn top's id is the index of its sleeve. This check has to come first, because the
    // expected list below is written through a plain, unchecked index.
    ASSERT_TRUE(hands.sleeves.at(worn));
    std::vector<bool> none(hands.hands.size() + hands.sleeves.size(), false), own = none;
    std::fill_n(own.begin(), hands.hands.size(), true);
    // The sleeves follow the hands in the list: with two hands and a topId of 3, the entry set is
    // number 5.
    own[hands.hands.size() + worn] = true;
    EXPECT_EQ(shown(), none) << "the whole body shows from outside";

    GameplayCamera::Instance->SetCameraMode(DrivingInterior);
    InputFeed::KeyChange(Key::Left, true);  // The hands go round with the wheel.
    game.Run(0.6f);
    game.Screenshot("camera-hands-on-the-wheel");
    InputFeed::KeyChange(Key::Left, false);
    // From the seat the whole body is hidden, and the separate hands and the one matching sleeve
    // take its place.
    EXPECT_FALSE(info.meshParent->ActiveSelf());
    EXPECT_EQ(shown(), own);
    // Checked after the steering key has been held for 0.6 s, so the hands must have kept up with
    // their moving targets on the wheel.
    EXPECT_LT(Distance(info.leftHandIK->Position(), seat.leftHandTarget->Position()), 0.03f);
    EXPECT_LT(Distance(info.rightHandIK->Position(), seat.rightHandTarget->Position()), 0.03f);

    game.Press("GetOut");
    game.Run(0.5f);
    GameplayCamera::Instance->SetCameraMode(Character1stPerson);
    game.Frames(2);
    EXPECT_EQ(shown(), none) << "a walker's hands hang out of sight";
}

TEST(GameplayCamera, HoldsASwipeWhileStandingAndLooksBackInReverse) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    game.Press("Reverse");
    game.Run(2);
    // The sign is dropped because 180 and -180 are the same heading, and rounding decides which of
    // them comes out.
    EXPECT_NEAR(std::abs(YawFromCar()), 180, 2);
    game.Press("Reverse");
    game.Run(2);
    game.Drag({500, 400}, {740, 400});
    // The long wait is the point of the test: a camera that drifted back behind the standing car
    // would have lost the angle by now. The swipe of 240 pixels is expected to leave about 60
    // degrees, a quarter of a degree per pixel.
    game.Run(5);
    EXPECT_NEAR(YawFromCar(), 60, 8);
}

TEST(GameplayCamera, StaysInFrontOfAWallAndShakesOnlyBriefly) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    const SceneObject& car = game.Car().Object();
    World::Assemble([&] {
        SceneObject& wall = SceneObject::Create("Wall");
        // The wall's centre is 3.5 behind the car's origin and the wall is 1 thick, so its near
        // face lies at -3.0. The camera expected at -2.7 therefore keeps 0.3 clear of it.
        wall.SetPose(car.TransformPoint({0, 2, -3.5f}), car.Rotation());
        wall.Add<BoxCollider>().size = {8, 6, 1};
    });
    game.Run(1);
    const GameplayCamera& camera = *GameplayCamera::Instance;
    EXPECT_NEAR(car.InverseTransformPoint(camera.Position()).z, -2.7f, 0.1f);

    game.Car().carDamage()->OnCarCollision(20'000);
    game.Frames(3);
    // The shake is read as an offset of the camera object from its parent, apart from the movement
    // of the chase rig. It must show within three frames and have all but died away a second
    // later.
    EXPECT_GT(Length(camera.cam()->Object().LocalPosition()), 0.01f);
    game.Run(1);
    EXPECT_LT(Length(camera.cam()->Object().LocalPosition()), 0.002f);
}

TEST(GameplayCamera, MeetsATreesTrunkWhereItsCrownWouldHideTheCar) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    game.PressKey(Key::C);
    ASSERT_EQ(GameplayCamera::Instance->mode, DrivingFollowFar);  // The highest of the chase views.
    // A plot has a tree at the back of its drive. The car backs up the drive towards it, until the camera, high
    // above the ground, would look over the foot of the trunk from behind the crown.
    const SceneObject& plot = World::FindAll<SpawnPosition>().at(0)->Object();
    constexpr Vec3 kTreeOnPlot{12, 0, -12};
    // The car faces away from the tree with its origin this far in front of the trunk's centre, so
    // the trunk is straight behind it.
    for (const float ahead : {6.5f, 5.5f}) {
        SCOPED_TRACE(ahead);
        Tools::PutCarOnGround(&game.Car(), plot.TransformPoint(kTreeOnPlot + kForward * ahead), plot.Rotation(), false);
        game.Run(2);
        game.Screenshot("camera-before-a-tree");
        // Behind the car z is negative, hence the minus sign. With the trunk 6.5 behind, the
        // camera must be less than 6.2 behind, which keeps it on the car's side of the trunk.
        EXPECT_LT(-game.Car().Object().InverseTransformPoint(GameplayCamera::Instance->Position()).z, ahead - 0.3f);
    }
}

/// From all round the trunk: the player stands with their back to it, the camera behind them, and backs into it.
void BackIntoATrunk(MapGame& game, Vec3 trunk, CameraFaults& faults) {
    GameplayCamera& camera = *GameplayCamera::Instance;
    // Eight directions, from 0 to 315 degrees. The walker starts 1.6 from the trunk's centre,
    // looking away from it and slightly above the ground.
    for (float yaw = 0; yaw < 360; yaw += 45) {
        const Vec3 away = Euler(0, yaw, 0) * kForward;
        MapGame::Character().Object().SetPose(trunk + away * 1.6f + kUp * 0.3f, LookRotation(away));
        camera.SetCameraMode(StaticCam);
        camera.SetCameraMode(Character3rdPerson);  // Straight behind the player.
        // These first 0.4 s are not judged, which gives walker and camera time to settle after the
        // jump.
        game.Run(0.4f);
        VirtualInput::SetAxis("CharacterY", -0.6f);
        for (int frame = 0; frame < 100; ++frame) game.Frames(1), faults.Judge();
        // The axis keeps its value until it is removed, and would otherwise carry the walk into
        // the next direction. The 20 frames after it are judged too, as the camera may still be
        // moving when the walker stops.
        VirtualInput::RemoveAxis("CharacterY");
        for (int frame = 0; frame < 20; ++frame) game.Frames(1), faults.Judge();
    }
}

TEST(GameplayCamera, TheWalkingCameraKeepsOutOfTreeTrunks) {
    MapGame game;
    game.StartFreePlay();
    // The tree at the back of a plot's drive, and the forest's trees nearest to it.
    const SceneObject& plot = World::FindAll<SpawnPosition>().at(0)->Object();
    std::vector<Vec3> trunks{plot.TransformPoint({12, 0, -12})};
    const std::shared_ptr<Model> map = Model::Require("Maps/Harbourside");
    std::vector<Vec3> forest;
    for (const Json& tree : map->data.extras["trees"]) forest.push_back(PointOf(tree));
    // Sorted by distance from the drive's tree, so the first two entries are its nearest
    // neighbours. The insertion below takes exactly two and needs the map to list at least that
    // many.
    std::ranges::sort(forest, {}, [&](Vec3 at) { return Distance(at, trunks[0]); });
    trunks.insert(trunks.end(), forest.begin(), forest.begin() + 2);
    for (const Vec3& trunk : trunks) {
        SCOPED_TRACE(Format("{} {} {}", trunk.x, trunk.y, trunk.z));
        // A fresh count for each trunk, so that the trace names the tree at which a fault
        // occurred.
        CameraFaults faults;
        BackIntoATrunk(game, trunk, faults);
        game.Screenshot("camera-backed-into-a-tree");
        faults.ExpectNone();
    }
}

TEST(GameplayCamera, TheChaseCameraStaysOutOfAHouseBehindTheCar) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    // The car stands with its tail to the back wall of the player's own house, square to it and at a slant, so that
    // the camera, wanting to be behind it, would be inside the house.
    const SceneObject& house = PlayerSpawner::Instance->playerHouse->Object();
    constexpr float kBackWall = -3.5f;  // The first house's, in its own space.
    CameraFaults faults;
    for (const float slant : {0.f, 35.f, -35.f, 70.f}) {
        for (const float gap : {0.6f, 2.f}) {
            SCOPED_TRACE(Format("{} degrees, {} m", slant, gap));
            // The back wall faces the house's negative z. Half a turn points the car's nose away
            // from it, and the slant is added to that.
            const Quat facing = house.Rotation() * Euler(0, 180 + slant, 0);
            const Vec3 tail = house.TransformPoint({0, 0, kBackWall - gap});
            // The tail is placed first, and the car's origin 2.3 ahead of it. With no slant and a
            // gap of 0.6 the tail is at -4.1 in the house's space and the origin at -6.4.
            Tools::PutCarOnGround(&game.Car(), tail + facing * kForward * 2.3f, facing, false);
            // Sets the driving camera up anew for this pose, so the view left over from the
            // previous one has no part in the result.
            GameplayCamera::Instance->InitDrivingCamera();
            game.Run(0.5f);
            for (int frame = 0; frame < 30; ++frame) game.Frames(1), faults.Judge();
            if (slant == 0 && gap < 1) game.Screenshot("camera-tail-to-a-wall");
        }
    }
    // One count covers all eight poses of 30 judged frames each. Only passing through something
    // solid is tested here, not the other faults.
    EXPECT_EQ(faults.throughSolid, 0) << "of " << faults.frames << " frames";
}

Vec2 OnScreen(const MapMarker& marker) { return marker.Get<UiRect>()->ScreenRect().Center(); }

TEST(GameplayCamera, WithoutViewDistancesKeepsItsFarClipAndPhotoModeTakesTheSame) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    GameplayCamera& camera = *GameplayCamera::Instance;
    const float farClip = camera.cam()->farClip;
    // Without distances, applying the settings must leave the far clip as it was and log the lack
    // of them. Photo mode is opened afterwards and has to take over that same value.
    camera.cullDistances.clear();
    SettingsController::OnSettingsChanged();
    EXPECT_EQ(camera.cam()->farClip, farClip);
    EXPECT_TRUE(game.Logged("no view distances"));
    game.Press("Photo");
    game.Frames(2);
    EXPECT_EQ(PhotoModeCamera::Instance->cam()->farClip, farClip);
}

TEST(Maps, TheMiniMapTurnsWithTheCarAndKeepsFarMarksOnItsEdge) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    game.PutCar(game.Car().Position(), Euler(0, 90, 0));
    Gameplay_UI& ui = *Gameplay_UI::Instance;
    SceneObject& target = SceneObject::Create("Target");
    const Ref<MapMarker> marker = ui.AddMiniMapMarker("icon:star", kWhite, target, true, true, true);
    const Rect area = ui.maps.mapArea->ScreenRect();
    // The car has been turned to face east. South is then on its right, so the mark 900 away is
    // far off the map and must stop at the middle of the right edge, half the map's width from the
    // centre.
    const std::pair<Vec3, Vec2> cases[] = {{{50, 0, 0}, {0, 50 * ui.maps.miniMapScale}},  // East is ahead, so up.
                                           {{0, 0, -900}, {area.width / 2, 0}}};
    for (const auto& [away, expected] : cases) {
        target.SetPosition(game.Car().Position() + away);
        game.Frames(2);
        EXPECT_LT(Distance(OnScreen(*marker) - area.Center(), expected), 3);
    }
    Destroy(&target);
    game.Frames(3);
    // The marker goes with the object it follows, and the reference then tests as empty.
    EXPECT_FALSE(marker);
}

TEST(Maps, ATapMarksThatPlaceOfTheWorldAndASecondRemovesIt) {
    MapGame game;
    game.StartFreePlay();
    SceneObject& place = SceneObject::Create("Place");
    place.SetPosition(game.Car().Position() * 0.8f);
    const Ref<MapMarker> marker =
        Gameplay_UI::Instance->AddBigMapMarker("icon:star", kWhite, place, true, false, "", false);
    game.PressKey(Key::M);
    game.Frames(2);
    game.Drag({400, 400}, {440, 420});
    game.Run(2);
    EXPECT_FALSE(World::Find("CustomMark")) << "a drag is no tap";

    // The marker's place on the screen is read only now, after the drag, because dragging may have
    // moved the map under it.
    game.Tap(OnScreen(*marker));
    game.Frames(2);
    game.Screenshot("big-map");
    ASSERT_TRUE(World::Find("CustomMark"));
    // Height is left out of the comparison, since a tap on a flat map gives only a place on the
    // ground.
    EXPECT_LT(Length(ProjectOnPlane(World::Find("CustomMark")->Position() - place.Position(), kUp)), 2);
    EXPECT_TRUE(game.Shows("Your mark"));
    EXPECT_EQ(std::ranges::count(Ui::VisibleWidgets(), "Taxi mission", &WidgetInfo::text), 1)
        << "one line for three jobs";
    EXPECT_TRUE(game.Shows("Fuel station") && game.Shows("Car wash")) << "the services painted on the picture";
    // This tap does not aim at the mark. While a mark exists, a tap must remove it and not put a
    // new one in its place.
    game.Tap({300, 300});
    game.Frames(3);
    EXPECT_FALSE(World::Find("CustomMark"));
    EXPECT_FALSE(game.Shows("Your mark"));
}

TEST(Maps, ALegendLineStaysUntilTheLastOfItsObjectsHasGone) {
    MapGame game;
    game.StartFreePlay();
    const auto mark = [] {
        const Ref<SceneObject> place = SceneObject::Create("Place");
        Gameplay_UI::Instance->AddBigMapMarker("icon:star", kWhite, place, true, true, "Sight", false);
        return place;
    };
    // Waits three frames before counting, so that created and destroyed objects have reached the
    // legend.
    const auto lines = [&] {
        game.Frames(3);
        return std::ranges::count(Ui::VisibleWidgets(), "Sight", &WidgetInfo::text);
    };
    // As after a taxi ride: the next jobs come in the frame in which the last one goes, with the map closed.
    Destroy(mark());
    const Ref<SceneObject> second = mark(), third = mark();
    game.PressKey(Key::M);
    EXPECT_EQ(lines(), 1);
    Destroy(third);
    EXPECT_EQ(lines(), 1);
    Destroy(second);
    EXPECT_EQ(lines(), 0);
}

}  // namespace

}  // namespace ct
