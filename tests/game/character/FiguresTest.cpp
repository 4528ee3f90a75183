/*
 * Draws five characters with a fixed camera and checks how they move, dress and reach. Dress
 * changes outfits and yaw for the whole line, and Place reads bones in each body's own frame, so
 * that turning a figure does not change the numbers. The drawing tests take two pictures of the
 * same line with one setting changed, then compare the pixels and the statistics of the picture
 * just drawn.
 */
#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterInfo.h"
#include "game/character/CharacterMovementController.h"
#include "game/foundation/ToolsSpawn.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "support/TestGame.h"

namespace ct {
namespace {

/// The five characters side by side before a camera, each in another outfit.
class Figures : public testing::Test, public TestGame {
protected:
    using TestGame::Run;

    Figures() : TestGame({1600, 600}) {
        SceneObject& sun = SceneObject::Create("Sun");
        sun.SetEulerAngles({40, 160, 0});
        sun.Add<Light>().intensity = 0.55f;
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();
        camera.fieldOfView = 15;
        camera.Object().SetPose({0, 1, 8.5f}, Euler(0, 180, 0));
        for (int id = 0; id < 5; ++id) line.push_back(Tools::SpawnCharacter({2.2f - 1.1f * id, 0, 0}, {}, {id}));
        Dress(0, 20);
    }

    // The steps of 1, 2 and 3 share no factor with 5, so over outfits 0 to 4 a figure wears each
    // index from 0 to 4 once as hair, top and bottom. Figure 4 in outfit 1 gets hair 0, top 1 and
    // bottom 2. The hair colour stays with the figure.
    void Dress(int outfit, float yaw) {
        constexpr uint32_t kHair[] = {0x54371f, 0xc8642c, 0x2a201c, 0x3a2418, 0xd8b060};
        for (int id = 0; id < 5; ++id) {
            line[id]->Object().SetRotation(Euler(0, yaw, 0));
            line[id]->characterCustomization()->ApplyData(
                {(id + outfit) % 5, (id + 2 * outfit) % 5, (id + 3 * outfit) % 5, Color::Hex(kHair[id])});
        }
    }
    static Vec3 Place(Ref<CharacterComponents> who, std::string_view bone) {
        return who->Object().InverseTransformPoint(who->Object().Require(bone).Position());
    }

    std::vector<Ref<CharacterComponents>> line;
};

TEST_F(Figures, StrideWithArmsAgainstLegsAndAskForTwoFootstepsACycle) {
    int footsteps = 0;
    line[0]->animator()->onEvent.Subscribe(Referent::Process(),
                                           [&](const std::string& name) { footsteps += name == "Footstep"; });
    Run(1);
    Screenshot("figures-idle");
    EXPECT_EQ(footsteps, 0);

    // The outfit counter lives across both speeds and goes up in the name of the screenshot. The
    // six frames after each figure let them start out of step with one another.
    for (int outfit = 1; const float moveSpeed : {0.5f, 1.f}) {
        Dress(outfit, 35.f * outfit);
        for (const auto& character : line) {
            character->animator()->SetFloat("MoveSpeed", moveSpeed);
            Frames(6);
        }
        Screenshot(Format("figures-stride{}", outfit++));
        footsteps = 0;
        int strides = 0;
        float inStep = 0;
        for (int frame = 0; frame < 300; ++frame) {
            // How far the right bone is ahead of the left. The feet's lead changes sign twice a
            // cycle, once a step, which is what the footsteps are counted against. Multiplied by
            // the hands' lead it is negative while the opposite arm is in front, so a sum below 0
            // means arms against legs.
            const auto lead = [&](const std::string& bone) {
                return Place(line[0], "Right" + bone).z - Place(line[0], "Left" + bone).z;
            };
            const float before = lead("Foot");
            Frames();
            strides += Sign(before) != Sign(lead("Foot"));
            inStep += lead("Foot") * lead("Hand");
        }
        EXPECT_LT(inStep, 0);
        EXPECT_GT(strides, 8);
        // One more or less is allowed, as a step at either end of the 300 frames may fall on one
        // side of the count.
        EXPECT_NEAR(footsteps, strides, 1);
    }
}

TEST_F(Figures, FromAfarEveryOutfitIsDrawnCoarserInItsOwnColours) {
    Camera& camera = *Camera::Main();
    // The narrower view keeps the line of figures as large on the screen as from near.
    const float metres = 40, nearMetres = camera.Position().z;
    // From 8.5 to 40 metres, the view of 15 degrees narrows to about 3.2.
    camera.fieldOfView = 2 * std::atan(std::tan(camera.fieldOfView / 2 * kDegToRad) * nearMetres / metres) / kDegToRad;
    camera.Object().SetPosition({0, 1, metres});
    // The camera is at 40, so a threshold of 12 brings in the coarse mesh and an infinite one
    // keeps the full mesh. The triangles have to be read before another picture is drawn.
    const auto seen = [&](bool coarse) {
        for (const Ref<CharacterComponents>& figure : line) {
            for (const Ref<MeshRenderer>& renderer : figure->Object().GetAllInChildren<MeshRenderer>(Inactive::Include))
                renderer->coarseFrom = coarse && renderer->coarseMesh ? 12 : kInfinity;
        }
        ImageData picture = Screenshot();
        return std::pair{std::move(picture), Graphics::Statistics().triangles};
    };
    for (const int outfit : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(outfit);
        Dress(outfit, 20);
        const auto [full, fullTriangles] = seen(false);
        const auto [coarse, coarseTriangles] = seen(true);
        EXPECT_LT(coarseTriangles, fullTriangles * 0.7f);
        int unlike = 0;
        for (size_t i = 0; i < full.pixels.size(); ++i)
            unlike += Distance(full.pixels[i].ToColor().Rgb(), coarse.pixels[i].ToColor().Rgb()) > 0.15f;
        // A 200th of a picture of 1600 by 600 is 4800 pixels.
        EXPECT_LT(unlike, static_cast<int>(full.pixels.size()) / 200);
    }
}

TEST_F(Figures, TheBodyAndTheClothesOnItAreOneDrawCallThatShowsAChangeOfClothesAtOnce) {
    Time::SetScale(0);  // The same pose in every picture.
    // Switches between the merged skin and the parts it is made of. Exactly one of the two is on,
    // or the body would be drawn twice or not at all.
    const auto seen = [&](bool apart) {
        for (const Ref<CharacterComponents>& figure : line) {
            const Ref<MergedSkin> outfit = figure->Object().GetAllInChildren<MergedSkin>().at(0);
            outfit->SetEnabled(!apart);
            for (const Ref<SkinnedRenderer>& part : outfit->parts) part->SetEnabled(apart);
        }
        ImageData picture = Screenshot();
        return std::pair{std::move(picture), Graphics::Statistics().drawCalls};
    };
    for (const int outfit : {1, 3}) {
        SCOPED_TRACE(outfit);
        Dress(outfit, 20);
        // The merged picture comes first after the change of clothes, so a skin that lagged behind
        // by a picture would show the old outfit and fail.
        const auto [together, calls] = seen(false);
        const auto [apart, callsApart] = seen(true);
        // Two calls fewer for each figure, as three parts become one: 10 for the line of five.
        EXPECT_EQ(calls, callsApart - 2 * static_cast<int>(line.size()));
        // Drawn apart, which of two surfaces at the same depth wins is as the sorting left them.
        int unlike = 0;
        for (size_t i = 0; i < apart.pixels.size(); ++i) unlike += together.pixels[i] != apart.pixels[i];
        EXPECT_LT(unlike, static_cast<int>(apart.pixels.size()) / 10000);
    }
    Time::SetScale(1);
}

TEST_F(Figures, EveryGesturePlaysOnceAndEnds) {
    Dress(3, -15);
    Frames();
    // One figure's hand serves as the measure for all five, since Place leaves out where they
    // stand and how they are turned.
    const Vec3 atRest = Place(line[0], "RightHand");
    for (int id = 0; id < 5; ++id) line[id]->charMoveController()->ShowGesture(id);
    Run(1.3f);
    Screenshot("figures-gestures");
    for (const auto& character : line) EXPECT_GT(Distance(Place(character, "RightHand"), atRest), 0.2f);
    Run(2.5f);
    Dress(4, 160);
    Screenshot("figures-backs");
    for (const auto& character : line) EXPECT_LT(Distance(Place(character, "RightHand"), atRest), 0.06f);
}

TEST_F(Figures, AHandReachesItsTargetWithTheElbowTowardsThePole) {
    Frames();
    SceneObject& body = line[0]->Object();
    SceneObject& target = body.AddChild("Target", {0.2f, 1.3f, 0.35f});
    line[0]->characterInfo()->rightHandIK->Reach(target, body.AddChild("Pole", {2, 1.3f, 0}));
    Frames();
    EXPECT_LT(Distance(Place(line[0], "RightHand"), target.LocalPosition()), 0.002f);
    EXPECT_GT(Place(line[0], "RightForearm").x, 0.35f);

    // Out of reach, the target can just be pointed at: the arm is stretched to its full length of
    // about 0.55.
    target.SetLocalPosition({0.2f, 1.3f, 5});
    Frames();
    EXPECT_NEAR(Distance(Place(line[0], "RightHand"), Place(line[0], "RightUpperArm")), 0.55f, 0.01f);
}

}  // namespace
}  // namespace ct
