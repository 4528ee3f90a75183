/*
 * Spawns cars on a test track and checks what their bodies show: roof lights, mirrored
 * surroundings, neon, engine, interior and wheel knuckles. Each test changes one input, such as a
 * button, a zone, the hood or the quality, lets time pass and then reads the component or the
 * drawn picture. The waits matter, because many of these effects ease or follow over several
 * frames. Quality settings are shared by the whole program, so the test that changes them puts
 * them back.
 */
#include "game/vehicle/CarBody.h"

#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CustomReflectionZone.h"
#include "game/vehicle/Flashers.h"
#include "game/vehicle/SuspensionWheel.h"
#include "game/vehicle/WheelColliderNew.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "support/TestTrack.h"

namespace ct {
namespace {

// Roof rack ids that bring a flasher with them; without one of these the body has no such part to
// test.
constexpr int kPoliceRack = 3, kTaxiRack = 4;

// The object is returned so that a test can move the camera later. It keeps the default rotation.
SceneObject& AddCamera(Vec3 position) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPosition(position);
    camera.Add<Camera>();
    return camera;
}

TEST(PoliceFlasher, AlternatesTwiceASecondAndWailsOnlyWithADriver) {
    TestTrack track;
    track.Spawn("Saloon", [](CarData& data) { data.bodyData.roofRackId = kPoliceRack; });
    const PoliceFlasher& flasher = *track.car->carBody()->policeFlasher;
    AddCamera(flasher.Position() + kUp * 10.f);
    track.Click("PoliceFlasher");

    const auto leftLeads = [&] { return flasher.leftFlare->brightness > flasher.rightFlare->brightness; };
    // Waiting for the left to fall behind and then lead again finds the start of a cycle. Without
    // this the timing would begin somewhere inside one.
    ASSERT_TRUE(track.RunUntil([&] { return !leftLeads(); }, 1));
    ASSERT_TRUE(track.RunUntil(leftLeads, 1));
    const float start = Time::Now();
    ASSERT_TRUE(track.RunUntil([&] { return !leftLeads(); }, 1));
    ASSERT_TRUE(track.RunUntil(leftLeads, 1));
    // From one start of the left's lead to the next is a full cycle, and 0.5 s is two a second.
    EXPECT_NEAR(Time::Now() - start, 0.5f, 0.04f);
    // The camera is 10 away, and the two flares together give the set brightness divided by that
    // distance.
    EXPECT_NEAR(flasher.leftFlare->brightness + flasher.rightFlare->brightness, flasher.brightness / 10, 0.01f);

    EXPECT_FALSE(flasher.sirenSource->IsPlaying());
    track.car->carDriverController()->characterInSeat = true;
    track.Frames(2);
    EXPECT_TRUE(flasher.sirenSource->IsPlaying());
    // Holding the horn button while the siren runs changes its clip and does not stop it.
    VirtualInput::Press("Blink");
    track.Frames(3);
    EXPECT_EQ(flasher.sirenSource->clip, flasher.sirenClip1);
    EXPECT_TRUE(flasher.sirenSource->IsPlaying());

    // Released first, so that the silence checked next comes from the flasher being off.
    VirtualInput::Release("Blink");
    track.Click("PoliceFlasher");
    EXPECT_FALSE(flasher.sirenSource->IsPlaying());
    EXPECT_EQ(flasher.leftFlare->brightness + flasher.rightFlare->brightness, 0);
}

TEST(TaxiFlasher, DimsWithDistanceAndCopesWithNoCameraOrOneInsideIt) {
    TestTrack track;
    track.Spawn("Saloon", [](CarData& data) { data.bodyData.roofRackId = kTaxiRack; });
    const TaxiFlasher& sign = *track.car->carBody()->taxiFlasher;
    // The taxi sign answers to the same button as the police flasher.
    track.Click("PoliceFlasher");
    track.Run(1);
    // With no camera there is no distance to divide by, and the sign stays dark.
    EXPECT_LT(sign.flare->brightness, 0.01f);

    SceneObject& camera = AddCamera(sign.Position() + kUp * 20.f);
    track.Run(1);
    EXPECT_NEAR(sign.flare->brightness, sign.brightness / 20, 0.005f);
    // A camera right on the sign makes the distance 0. The bound of ten times the brightness shows
    // that the division does not run away.
    camera.SetPosition(sign.Position());
    track.Run(1);
    EXPECT_LT(sign.flare->brightness, 10 * sign.brightness);
    track.Click("PoliceFlasher");
    track.Run(1);
    EXPECT_LT(sign.flare->brightness, 0.01f);
}

TEST(CarBody, PaintMirrorsTheSceneAndADimZoneAndKeepsWhatItHadWhereNothingIsGiven) {
    for (const bool sceneHasOne : {true, false}) {
        SCOPED_TRACE(sceneHasOne);
        TestTrack track;
        const std::shared_ptr<Texture> sky = Texture::LoadCube("Maps/Harbourside/Reflection");
        const std::shared_ptr<Texture> tunnel = Texture::LoadCube("Town/TunnelReflection");
        ASSERT_TRUE(sky && tunnel);
        if (sceneHasOne) SceneObject::Create("Sky").Add<CarReflectionInfo>().probe = sky;
        track.Spawn("Hatch", [](CarData& data) { data.bodyData.bodyMaterial = BodyMaterial::Metallic; });
        // Held by reference, so the checks below read whatever the renderer has at that moment.
        const PropertyBlock& paint = track.car->carBody()->paintableParts[0].renderer->properties;
        EXPECT_EQ(paint.GetTexture("_EnvCubemap"), sceneHasOne ? sky : nullptr);

        SceneObject& zones = SceneObject::Create("Zones");
        for (const std::shared_ptr<Texture>& probe : {std::shared_ptr<Texture>(), tunnel}) {
            // The zone with a texture stands at the car's start and the empty one at x = 50. At 10
            // wide, each reaches 5 to either side, so they do not overlap.
            SceneObject& zone = zones.AddChild("Tunnel", {probe ? 0.f : 50.f, 0, 0});
            zone.tag = CustomReflectionZone::kTag;
            auto& reflection = zone.Add<CustomReflectionZone>();
            reflection.probe = probe;
            reflection.strength = 0.4f;
            auto& trigger = zone.Add<BoxCollider>();
            trigger.isTrigger = true;
            trigger.size = Vec3{10};
        }
        track.Run(1);
        // The paint's own 0.75 times the zone's strength of 0.4 gives 0.3.
        EXPECT_FLOAT_EQ(paint.GetFloat("_ReflectPower"), 0.3f);
        EXPECT_EQ(paint.GetTexture("_EnvCubemap"), tunnel);

        for (const float x : {100.f, 50.f}) {  // Into the open, then into a zone that has nothing to mirror.
            Tools::PutCarOnGround(track.car, {x, 0, 0}, {}, false);
            track.Run(1);
            // Leaving the tunnel restores the scene's reflection if there is one; otherwise the
            // tunnel's texture and strength stay. A zone without a texture counts as open road,
            // and its strength of 0.4 is not applied.
            EXPECT_FLOAT_EQ(paint.GetFloat("_ReflectPower"), sceneHasOne ? 0.75f : 0.3f);
            EXPECT_EQ(paint.GetTexture("_EnvCubemap"), sceneHasOne ? sky : tunnel);
        }
    }
}

TEST(CarBody, OtherPlayersCarsEachGlowInTheirOwnNeon) {
    TestTrack track;
    // Spawns a car at `x` and gives it a neon colour through a changed copy of its body data, the
    // way a record is brought in.
    const auto glowing = [](Color color, float x) {
        const Ref<CarBody> body = Tools::SpawnCar("Cars/Hatch", nullptr, {x, 0, 0}, {})->carBody();
        BodyData data = body->data;
        data.neon = true;
        data.neonColor = color;
        body->ImportData(data, true);
        return body;
    };
    const Ref<CarBody> red = glowing({1, 0, 0}, 0), blue = glowing({0, 0, 1}, 10);
    // The blue car comes second. If both shared a material, its colour would have reached the red
    // car as well, and this would read 0.
    EXPECT_EQ(red->neon->material->GetColor("_Color").r, 1);
    EXPECT_EQ(blue->neon->material->GetColor("_Color").r, 0);
}

TEST(CarBody, TheEngineIsDrawnOnlyWhileTheHoodIsOpenOverIt) {
    TestTrack track;
    track.Spawn("Hatch");
    CarBody& body = *track.car->carBody();
    track.Run(0.1f);
    EXPECT_FALSE(body.engineBlock->Enabled());
    body.hoodOpen = true;
    track.Frames(2);
    EXPECT_TRUE(body.engineBlock->Enabled());
    body.hoodOpen = false;
    // The engine may disappear only when the hood has shut: 0.3 s after the order it is still
    // visible, and a second later it is gone.
    track.Run(0.3f);
    EXPECT_TRUE(body.engineBlock->Enabled()) << "The hood is still closing.";
    track.Run(1);
    EXPECT_FALSE(body.engineBlock->Enabled());
}

TEST(CarBody, TheSteeringWheelAndDialsAreDrawnOnlyWithTheFullMeshes) {
    TestTrack track;
    track.Spawn("Hatch");
    AddCamera({0, 2, -6});  // Where the chasing camera is, looking on along the car.
    const SceneObject& car = track.car->Object();
    const Ref<Renderer> full = car.Require("Body").Get<Renderer>(),
                        wheel = car.Require("SteeringWheel").Get<Renderer>();
    // The screenshot is taken for its effect: it draws a frame, so that the count returned belongs
    // to the present state.
    const auto triangles = [&] { return track.Screenshot(), Graphics::Statistics().triangles; };
    // The lowest detail brings the middle meshes as near as this, though what is drawn only so far still shows.
    for (const float detailScale : {1.f, 0.35f}) {
        SCOPED_TRACE(detailScale);
        Graphics::CurrentQuality() = {.detailScale = detailScale, .drawDistanceScale = 0.6f};
        const int drawn = triangles();
        // Hiding the wheel lowers the count only if it was being drawn. That must agree with
        // whether the body still shows its full mesh.
        wheel->SetEnabled(false);
        EXPECT_EQ(drawn > triangles(), !full->hiddenByLod);
        wheel->SetEnabled(true);
    }
    Graphics::CurrentQuality() = {};
}

TEST(SuspensionWheel, TheKnuckleFollowsTheWheelAcrossButKeepsTheHeightOfTheModel) {
    TestTrack track;
    track.Spawn("Hatch");
    for (const Ref<SuspensionWheel>& arm : track.car->carSuspension()->suspensionWheels) {
        const SceneObject& knuckle = *arm->knuckle;
        // Read before the wheel is pushed sideways, as the height that must not change.
        const float height = knuckle.LocalPosition().y;
        arm->wc->sideOffset = 0.04f;
        track.Run(0.5f);
        const SceneObject& rig = arm->Object();
        // Rigs on one side of the car are mirrored by a negative x scale. A scale of -1 gives 1
        // here, so the step inwards below goes against the rig's right.
        const float outward = -Sign(rig.LocalScale().x);
        // The wheel's centre hangs below the collider along its own up axis, by the smoothed
        // travel less the compression.
        const Vec3 centre =
            arm->wc->Position() - arm->wc->Object().Up() * (arm->wc->travelSmooth - arm->wc->compression);
        // From the wheel's centre the point goes inwards by the gap between disc and knuckle, then
        // by the 0.04 of side offset, and is turned into the frame of the knuckle's parent. Only x
        // and z are compared with it.
        const Vec3 inner = knuckle.Parent()->InverseTransformPoint(
            centre - rig.Right() * (outward * Distance(arm->brakeDisk->Position(), knuckle.Position())) +
            rig.Right() * 0.04f);
        EXPECT_FLOAT_EQ(knuckle.LocalPosition().y, height);
        EXPECT_NEAR(knuckle.LocalPosition().x, inner.x, 1e-3f);
        EXPECT_NEAR(knuckle.LocalPosition().z, inner.z, 1e-3f);
    }
}

}  // namespace
}  // namespace ct
