/*
 * Runs small scenes and checks where Animator and TwoBoneIk put child objects. For the animator,
 * each test builds children named like the model's nodes, fills the model with clips, then lists
 * states that name those clips. Heights are chosen so that a bone's y tells which clip, blend or
 * key posed it. One animator test takes its model through a .glb file, the other two build it in
 * memory.
 */
#include "platform/animation/Animator.h"

#include "platform/render/Model.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace ct {
namespace {

/// Holds the one node at a height.
ClipData Holding(std::string name, float height, float seconds, bool loop, std::vector<ClipEvent> events = {}) {
    // A single key at time 0 holds the height for the whole clip, so a blend of two such clips
    // depends on their weights and not on the time.
    return {std::move(name), seconds, loop, {{0, {0}, {kUp * height}}}, std::move(events)};
}

TEST(Animator, BlendsByParameterAndPlaysATriggeredClipOnce) {
    TestGame game;
    SceneObject& figure = SceneObject::Create("Figure");
    const SceneObject& bone = figure.AddChild("Bone");
    Animator& animator = figure.Add<Animator>();
    animator.model = std::make_shared<Model>();
    animator.model->data.nodes = {{"Bone"}};
    animator.model->data.clips = {Holding("idle", 0, 1, true), Holding("run", 4, 0.5f, true, {{0.25f, "Step"}}),
                                  Holding("jump", 10, 1, false, {{0.5f, "Up"}})};
    animator.states = {{"Move", {"idle", "run"}, "Speed", {0, 1}},
                       {.name = "Jump", .clips = {"jump"}, .trigger = "Jump"}};
    std::vector<std::string> events;
    animator.onEvent.Subscribe(&animator, [&](const std::string& name) { events.push_back(name); });

    animator.SetFloat("Speed", 0.25f);
    game.Frames();
    // Speed 0.25 lies a quarter of the way from idle at 0 to run at 1, so the height is 0.25 * 4 =
    // 1.
    EXPECT_FLOAT_EQ(bone.LocalPosition().y, 1);
    animator.SetFloat("Speed", 1);
    game.Run(1);
    // One second is two rounds of the half-second run, each passing its event at 0.25 s. The
    // exchange empties the list for the check after the jump.
    EXPECT_EQ(std::exchange(events, {}), (std::vector<std::string>{"Step", "Step"}));

    animator.SetTrigger("Jump");
    game.Run(0.7f);
    // At 0.7 s the jump has taken over fully and passed its event at 0.5 s, and run has added no
    // Step. At 1.2 s the one-second clip is over, and Speed, still 1, gives run's height of 4
    // again.
    EXPECT_FLOAT_EQ(bone.LocalPosition().y, 10);
    EXPECT_EQ(events, std::vector<std::string>{"Up"});
    game.Run(0.5f);
    EXPECT_FLOAT_EQ(bone.LocalPosition().y, 4);
}

// Three far figures take all three turns, whatever the process ran before, and their clip rises and falls back, so
// that the near and the far figure, whose times differ in the last bit, meet no seam where the pose jumps.
TEST(Animator, OnePosedInOneFrameOfThreeKeepsTheClipsTimeAndEvents) {
    TestGame game;
    std::array<std::vector<std::string>, 4> events;
    std::array<const SceneObject*, 4> bones{};
    for (size_t i = 0; i < bones.size(); ++i) {
        SceneObject& figure = SceneObject::Create("Figure");
        bones[i] = &figure.AddChild("Bone");
        Animator& animator = figure.Add<Animator>();
        animator.model = std::make_shared<Model>();
        animator.model->data.nodes = {{"Bone"}};
        animator.model->data.clips = {
            {"walk", 1, true, {{0, {0, 0.5f, 1}, {Vec3{}, kUp * 10.f, Vec3{}}}}, {{0.4f, "Step"}}}};
        animator.states = {{"Walk", {"walk"}}};
        // The first figure is posed in each frame and is the measure for the others.
        animator.framesPerPose = i == 0 ? 1 : 3;
        animator.onEvent.Subscribe(&animator, [&events, i](const std::string& name) { events[i].push_back(name); });
    }
    std::array<int, 4> posed{};
    for (int frame = 0; frame < 150; ++frame) {
        std::array<float, 4> before{};
        for (size_t i = 0; i < bones.size(); ++i) before[i] = bones[i]->LocalPosition().y;
        game.Frames();
        for (size_t i = 1; i < bones.size(); ++i) {
            // An unchanged height marks a frame in which the figure was not posed, so only new
            // poses are counted and compared.
            if (bones[i]->LocalPosition().y == before[i]) continue;
            ++posed[i];
            EXPECT_NEAR(bones[i]->LocalPosition().y, bones[0]->LocalPosition().y, 1e-3f) << i << " " << frame;
        }
    }
    // One pose in three of 150 frames makes 50. The first entry stays 0 because the loop above
    // starts at 1.
    EXPECT_EQ(posed, (std::array{0, 50, 50, 50}));
    for (size_t i = 1; i < bones.size(); ++i) EXPECT_EQ(events[i], events[0]) << i;
    EXPECT_EQ(events[0].size(), 3u);
}

// Tracks that share their times look their keys up once, but one with times of its own is posed by them.
TEST(Animator, EachTrackOfAClipReadFromAFileIsPosedByItsOwnTimes) {
    const TempFolder folder;
    ModelData written;
    written.nodes = {{"A"}, {"B"}, {"C"}};
    written.clips = {{"rise",
                      1,
                      true,
                      {{0, {0, 1}, {Vec3{}, kUp * 10.f}},
                       {1, {0, 1}, {Vec3{}, kUp * 20.f}},
                       {2, {0, 0.25f, 1}, {Vec3{}, kUp * 8.f, kUp * 8.f}}}}};
    ASSERT_TRUE(WriteModel(folder / "rise.glb", written));

    TestGame game;
    SceneObject& figure = SceneObject::Create("Figure");
    const std::array bones{&figure.AddChild("A"), &figure.AddChild("B"), &figure.AddChild("C")};
    Animator& animator = figure.Add<Animator>();
    animator.model = std::make_shared<Model>();
    animator.model->data = ReadModel(folder / "rise.glb").value();
    animator.states = {{"Rise", {"rise"}}};
    game.Run(0.25f);
    // At 0.25 s A and B are a quarter of the way up, at 2.5 and 5, while C reaches its key at 8;
    // read by A's times it would be near 2. Each tolerance is worth about 0.02 s of movement.
    EXPECT_NEAR(bones[0]->LocalPosition().y, 2.5f, 0.2f);
    EXPECT_NEAR(bones[1]->LocalPosition().y, 5, 0.4f);
    EXPECT_NEAR(bones[2]->LocalPosition().y, 8, 0.6f);
}

TEST(TwoBoneIk, ReachesItsTargetWithTheElbowTowardThePole) {
    TestGame game;
    SceneObject& upper = SceneObject::Create("Upper");
    SceneObject& lower = upper.AddChild("Lower", {0, -0.3f, 0});
    SceneObject& hand = lower.AddChild("Hand", {0, -0.3f, 0});
    SceneObject &target = SceneObject::Create("Target"), &pole = SceneObject::Create("Pole");
    TwoBoneIk& arm = hand.Add<TwoBoneIk>();
    arm.upper = upper;
    arm.lower = lower;
    arm.hand = hand;
    arm.Reach(target, pole);
    pole.SetPosition(kRight);

    target.SetPosition({0, 0.1f, 0.4f});
    game.Frames();
    // The target is 0.41 away and the arm is 0.6 long, so the elbow must bend. It then stands
    // about 0.22 off the line to the target, on the pole's side, which is +x.
    EXPECT_LT(Distance(hand.Position(), target.Position()), 1e-3f);
    EXPECT_GT(lower.Position().x, 0.15f);
    target.SetPosition({0, 0, 5});
    game.Frames();
    EXPECT_LT(Distance(hand.Position(), {0, 0, 0.6f}), 0.01f) << "out of reach, it points there";
}

}  // namespace

}  // namespace ct
