/*
 * Runs small scenes in a TestGame to pin down the order of component callbacks, when destruction
 * takes effect, where references lead after a copy or a load, and how routines wait and end.
 * Probes note their callbacks in one shared diary and can run extra code inside one of them. The
 * tests drive frames or game time, then compare the diary, the references or the collected steps.
 */
#include <gmock/gmock.h>

#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Subtree.h"
#include "platform/scene/World.h"
#include "platform/ui/Widget.h"
#include "support/TestGame.h"

namespace ct {
namespace {

// Shared by all probes; TakeDiary returns it and leaves it empty, so a test sees what was noted
// since the last take.
std::string diary;

/// Notes its callbacks, and does something more in one of them.
class Probe : public Component {
public:
    std::string actIn;
    std::function<void(Probe&)> act;
    Ref<Probe> partner;
    std::vector<int> numbers;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, partner, numbers); }
    void Count(int number) { numbers.push_back(number); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& callback) {
        diary += Object().name + ":" + callback + " ";
        // The note is made before act runs, so a callback that throws or destroys its own object
        // is still in the diary. An empty actIn equals no callback name, which keeps an unset act
        // from being called.
        if (callback == actIn) act(*this);
    }
};

Probe& AddProbe(std::string name) { return SceneObject::Create(std::move(name)).Add<Probe>(); }
std::string TakeDiary() { return std::exchange(diary, ""); }

const SceneEntry kFamily("Family", [] {
    Probe& parent = AddProbe("a");
    // Made before b, yet the diary expects b first, as a child of a: callbacks follow the
    // hierarchy, not the order of creation.
    AddProbe("c");
    parent.Object().AddChild("b").Add<Probe>();
    parent.Object().AddChild("hidden").Add<Probe>().Object().SetActive(false);
});
const SceneEntry kEmpty("Empty", [] {});

TEST(World, AScenesComponentsAreAllCreatedThenAllStartedInHierarchyOrder) {
    TestGame game;
    game.LoadScene("Family");
    EXPECT_EQ(TakeDiary(),
              "a:create a:enable b:create b:enable c:create c:enable a:start b:start c:start a:frame b:frame c:frame ");

    World::Find("a")->SetActive(false);
    World::Find("c")->KeepAcrossLoads();
    game.LoadScene("Empty");
    // b is disabled along with its parent, and neither is disabled again on unloading. The kept c
    // has one frame before the old scene goes and one after.
    EXPECT_EQ(TakeDiary(), "a:disable b:disable c:frame a:destroy b:destroy c:frame ");
}

TEST(World, AnObjectCanDestroyItselfInAnyCallback) {
    TestGame game;
    for (const char* callback : {"create", "enable", "start", "frame", "disable", "destroy"}) {
        SCOPED_TRACE(callback);
        Ref<Probe> probe;
        // Assembling lets actIn and act be set before the callbacks come, so that even create can
        // be the one that acts.
        World::Assemble([&] {
            probe = AddProbe("p");
            probe->actIn = callback;
            probe->act = [](Probe& self) {
                DestroyNow(&self.Object());
                Destroy(&self.Object());
                self.numbers.push_back(1);  // Its memory is still there.
            };
        });
        game.Frames(2);
        // Running frames alone brings neither disable nor destroy, so those two cases need this
        // push from outside.
        if (probe) Destroy(&probe->Object());
        game.Frames();
        EXPECT_FALSE(probe);
        const std::string calls = TakeDiary();
        // The same place found from both ends means that destroy was noted only once, though the
        // probe asked for it twice.
        EXPECT_EQ(calls.find("destroy"), calls.rfind("destroy"));
        EXPECT_THAT(calls, testing::EndsWith("p:destroy "));
    }
}

TEST(World, UsingAnEmptyReferenceIsLoggedAndTheFrameGoesOn) {
    TestGame game;
    Probe& user = AddProbe("user");
    user.partner = AddProbe("gone");
    AddProbe("bystander");
    user.actIn = "frame";
    user.act = [](Probe& self) { self.partner->Count(1); };
    Destroy(user.partner);
    game.Frames();
    EXPECT_THAT(game.TakeExceptions(), testing::IsEmpty()) << "Destroy waits for the end of the frame";
    TakeDiary();
    game.Frames();
    EXPECT_THAT(game.TakeExceptions(), testing::ElementsAre(testing::HasSubstr("Probe")));
    EXPECT_EQ(TakeDiary(), "user:frame bystander:frame ");
}

TEST(World, AClickCanLoadAScene) {
    TestGame game;
    const Ref<Button> button = Widget::Screen(SceneObject::Create("Screen")).Button("Go", "Go").Width(200);
    button->onClick.Subscribe(&*button, [&] {
        // Loading inside the handler must not free the button that is calling it; the reference is
        // empty only once Press has returned.
        Scenes::Load("Family");
        EXPECT_TRUE(button);
    });
    game.Press("Go");
    EXPECT_FALSE(button);
    EXPECT_EQ(Scenes::CurrentName(), "Family");
}

TEST(World, ACopyPointsIntoItselfAndKeepsWhatPointsOut) {
    TestGame game;
    Probe& outsider = AddProbe("outsider");
    const Widget row = Widget::Screen(SceneObject::Create("Screen")).Row("Row").Hidden();
    Probe &first = row.Add<Probe>(), &second = row.Group("Inner").Add<Probe>();
    // One reference stays inside the row and the other leaves it; the copy must point the first at
    // its own Inner and keep the second on the outsider.
    first.partner = second;
    first.numbers = {1};
    second.partner = outsider;
    row.Button("Count", "").OnClick(first, &Probe::Count, 5);

    SceneObject& copy = Instantiate(row.Object(), row.Object().Parent());
    // The copied button calls Count on the copy's probe, so 5 joins the copied 1 while the
    // original keeps {1}.
    copy.GetInChildren<Button>()->onClick();
    EXPECT_EQ(copy.Get<Probe>()->numbers, (std::vector{1, 5}));
    EXPECT_EQ(first.numbers, std::vector{1});
    EXPECT_EQ(copy.Get<Probe>()->partner, copy.Require("Inner").Get<Probe>());
    EXPECT_EQ(copy.Get<Probe>()->partner->partner, Ref(outsider));

    const Ref<SceneObject> loaded = LoadSubtree(Json::Parse(SaveSubtree(copy).Dump()).value());
    EXPECT_EQ(loaded->Get<Probe>()->numbers, (std::vector{1, 5}));
    EXPECT_EQ(loaded->Get<Probe>()->partner, loaded->Require("Inner").Get<Probe>());
    // The outsider is not part of the saved subtree, so the reference to it comes back empty.
    EXPECT_FALSE(loaded->Get<Probe>()->partner->partner);
}

TEST(World, ReparentingKeepsTheWorldPoseAlsoUnderAMirror) {
    TestGame game;
    SceneObject &parent = SceneObject::Create("Parent"), &child = SceneObject::Create("Child");
    parent.SetPose({1, 2, 3}, Euler(0, 90, 0));
    parent.SetLocalScale({-2, 2, 2});
    child.SetPose({5, 0, 0}, Euler(10, 20, 30));
    // A point away from the child's origin also catches a wrong rotation or scale, which the
    // position alone would miss.
    const Vec3 tip = child.TransformPoint({1, 2, 3});
    child.SetParent(parent);
    EXPECT_LT(Distance(child.TransformPoint({1, 2, 3}), tip), 1e-4f);
    parent.SetPosition({1, 12, 3});
    EXPECT_LT(Distance(child.Position(), Vec3(5, 10, 0)), 1e-4f);
}

Routine Inner(std::string& steps) {
    steps += "inner ";
    co_await Seconds(1);
    steps += "woke ";
}

// The handle comes by reference because the routine already runs to its first wait inside
// StartRoutine, before the caller's variable is assigned; Stop is called after that.
Routine Outer(std::string& steps, const RoutineHandle& self) {
    co_await Inner(steps);
    self.Stop();
    steps += "stopped ";
    // Stop does not cut off code that is running: the routine gets as far as this wait and is not
    // resumed.
    co_await NextFrame();
    steps += "never ";
}

TEST(Routine, RunsToItsFirstWaitAtOnceWaitsInGameTimeAndCanStopItself) {
    TestGame game;
    std::string steps;
    RoutineHandle handle;
    handle = AddProbe("owner").StartRoutine(Outer(steps, handle));
    EXPECT_EQ(steps, "inner ");
    Time::SetScale(0);
    // Two seconds at scale 0 count for nothing, 0.9 falls short of the one second, and the last
    // run passes it.
    game.Run(2);
    Time::SetScale(1);
    game.Run(0.9f);
    EXPECT_EQ(steps, "inner ");
    game.Run(1);
    EXPECT_EQ(steps, "inner woke stopped ");
    EXPECT_FALSE(handle);
}

TEST(Routine, EndsWithItsOwner) {
    TestGame game;
    std::string steps;
    Probe& owner = AddProbe("owner");
    owner.StartRoutine(Inner(steps));
    Destroy(&owner.Object());
    game.Run(2);
    EXPECT_EQ(steps, "inner ");
}

}  // namespace
}  // namespace ct
