#include "platform/physics/Physics.h"

#include "platform/physics/CapsuleMover.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"
#include "support/TestGame.h"

namespace ct {
namespace {

struct Witness : Component {
    int starts = 0, ends = 0, enters = 0, stays = 0, exits = 0, taps = 0;
    float impulse = 0;

    void OnContactStart(const Contact& contact) override { ++starts, impulse = Length(contact.impulse); }
    void OnContactEnd(const Contact&) override { ++ends; }
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnTapped() override { ++taps; }
};

BoxCollider& Box(Vec3 position, Vec3 size, bool trigger = false) {
    SceneObject& object = SceneObject::Create("Box");
    object.SetPosition(position);
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

BoxCollider& Floor() { return Box({0, -0.5f, 0}, {200, 1, 200}); }

RigidBody& Crate(Vec3 position, float mass = 100) {
    auto& body = Box(position, Vec3{1}).Object().Add<RigidBody>();
    body.SetMass(mass);
    return body;
}

/// A strip along z, of many triangles, through the given (z, y).
MeshCollider& Strip(Vec3 origin, const std::vector<Vec2>& profile) {
    constexpr uint32_t kColumns = 9;
    MeshData data;
    for (const Vec2& row : profile) {
        for (uint32_t column = 0; column < kColumns; ++column)
            data.positions.push_back(origin + Vec3{column - 4.f, row.y, row.x});
    }
    for (uint32_t i = 0; i + kColumns < data.positions.size(); ++i) {
        if (i % kColumns != kColumns - 1)
            data.indices.insert(data.indices.end(), {i, i + kColumns, i + 1, i + 1, i + kColumns, i + kColumns + 1});
    }
    auto& collider = SceneObject::Create("Strip").Add<MeshCollider>();
    collider.mesh = Mesh::Create(std::move(data));
    return collider;
}

CapsuleMover& Walker(Vec3 position) {
    auto& mover = SceneObject::Create("Walker").Add<CapsuleMover>();
    mover.Object().SetPosition(position);
    mover.radius = 0.3f;
    mover.height = 1.8f;
    mover.center = {0, 0.9f, 0};
    mover.overlapRecovery = false;
    return mover;
}

TEST(Physics, SphereCastIsSmoothOverSeamsAndUpARamp) {
    TestGame game;
    const Vec3 far{700, 0, -600};
    Strip(far, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0.25f}, {5, 0.5f}, {6, 0.75f}, {7, 1}});
    const float radius = 0.33f, secant = std::sqrt(1 + 0.25f * 0.25f);
    for (float z = 0.5f; z < 6.5f; z += 1 / 128.f) {
        const std::optional<CastHit> hit = Physics::SphereCast(far + Vec3{z - 3.5f, 2, z}, radius, kDown, 3);
        ASSERT_TRUE(hit) << z;
        const float onRamp = (z - 3) * 0.25f + radius * secant;
        EXPECT_NEAR(2 - hit->distance, std::max(radius, onRamp), 1e-4f) << z;
        EXPECT_NEAR(hit->normal.y, onRamp > radius ? 1 / secant : 1, 1e-4f) << z;
    }
}

TEST(Physics, CastsSkipWhatTheyStartInAndSeePosesAtOnce) {
    TestGame game;
    BoxCollider& floor = Floor();
    BoxCollider& box = Box({0, 2, 0}, Vec3{1});
    EXPECT_EQ(Physics::Raycast({0, 5, 0}, kDown, 10)->collider, Ref(box));
    EXPECT_EQ(Physics::Raycast({0, 2, 0}, kDown, 10)->collider, Ref(floor));
    EXPECT_EQ(Physics::SphereCast({0, 2.7f, 0}, 0.3f, kDown, 10)->collider, Ref(floor));
    EXPECT_EQ(Physics::RaycastAll({0, 5, 0}, kDown, 10).size(), 2u);

    box.Object().SetPosition({5, 2, 0});
    box.Object().SetLocalScale(Vec3{2});
    EXPECT_NEAR(Physics::Raycast({5, 5, 0}, kDown, 10)->distance, 2, 1e-5f);
    EXPECT_EQ(Physics::OverlapSphere({6.2f, 2, 0}, 0.3f).size(), 1u);
    EXPECT_FALSE(Physics::Raycast({5, 5, 0}, kDown, 10, MaskOf(Layer::kGround)));
    box.Object().SetActive(false);
    EXPECT_EQ(Physics::Raycast({5, 5, 0}, kDown, 10)->collider, Ref(floor));

    // Sliding down a wall that it starts in, a sphere must not land on the wall's own seams.
    Strip({20, 0, 0}, {{0, 0}, {0.01f, 1}, {0.02f, 2}, {0.03f, 3}, {0.04f, 4}});
    EXPECT_EQ(Physics::SphereCast({20, 3.5f, -0.2f}, 0.3f, kDown, 10)->collider, Ref(floor));
}

// A short cast is spared a wide mesh none of whose triangles lies near it, as a wheel is the town's grass, and must
// find the mesh once it turns a triangle under the cast, though its bounds stay the same.
TEST(Physics, AShortCastFindsAWideMeshThatTurnsATriangleUnderIt) {
    TestGame game;
    MeshData data;
    for (const Vec3& middle : {Vec3{0, 0, 20}, Vec3{20, 0, 8}, Vec3{0, 0, -20}, Vec3{-20, 0, 0}}) {
        const auto first = static_cast<uint32_t>(data.positions.size());
        for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}})
            data.positions.push_back(middle + Vec3{corner.x, 0, corner.y});
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    auto& ring = SceneObject::Create("Ring").Add<MeshCollider>();
    ring.mesh = Mesh::Create(std::move(data));
    const Vec3 above{8, 1, -20};
    EXPECT_TRUE(Physics::Raycast(Vec3{0, 1, 20}, kDown, 2));
    ring.Object().SetPosition({0, 0, 0.001f});  // Its place in the tree now has room around it.
    EXPECT_FALSE(Physics::Raycast(above, kDown, 2));
    ring.Object().SetRotation(Euler(0, 90, 0));  // What lay at (20, 8) now lies at (8, -20).
    EXPECT_NEAR(Physics::Raycast(above, kDown, 2)->distance, 1, 1e-3f);
}

TEST(Physics, AForceLastsOneStepAndDragIsARate) {
    TestGame game;
    RigidBody& body = Crate({}, 10);
    body.useGravity = false;
    body.AddForce({1000, 0, 0});
    game.Run(0.5f);
    EXPECT_NEAR(body.Velocity().x, 2, 1e-4f);
    body.drag = 1;
    game.Run(1);
    EXPECT_NEAR(body.Velocity().x, 2 * std::exp(-1.f), 0.03f);
}

TEST(Physics, ARestingBodyStaysInItsTriggerAndStartsOneContact) {
    TestGame game;
    Floor();
    BoxCollider& zone = Box({0, 1, 0}, {4, 4, 4}, true);
    SceneObject& root = SceneObject::Create("Root");
    root.SetPosition({0, 1, 0});
    root.Add<RigidBody>().SetMass(100);
    root.AddChild("Hull").Add<BoxCollider>();
    Witness& seen = root.Add<Witness>();
    game.Run(6);
    EXPECT_NEAR(root.Position().y, 0.5f, 0.02f);
    EXPECT_EQ(seen.starts, 1);
    EXPECT_NEAR(seen.impulse, 100 * std::sqrt(9.81f), 60);
    EXPECT_NEAR(seen.stays, 300, 1);

    root.SetActive(false);
    root.SetActive(true);
    game.Run(0.2f);
    EXPECT_EQ(seen.enters, 1);
    EXPECT_EQ(seen.exits, 0);
    zone.Object().SetPosition({10, 1, 0});
    game.Run(0.2f);
    EXPECT_EQ(seen.exits, 1);
}

TEST(Physics, MoreRestingBodiesThanBulletPoolsStillLandAndStartTheirContacts) {
    constexpr int kSide = 20;  // 400 crates, each with a manifold of its own against the floor.
    TestGame game;
    Floor();
    std::vector<std::pair<RigidBody*, Witness*>> crates;
    for (int x = 0; x < kSide; ++x) {
        for (int z = 0; z < kSide; ++z) {
            RigidBody& crate = Crate({3.f * x - 30, 1, 3.f * z - 30});
            crates.emplace_back(&crate, &crate.Object().Add<Witness>());
        }
    }
    game.Run(2);
    for (const auto& [crate, seen] : crates) {
        EXPECT_NEAR(crate->Object().Position().y, 0.5f, 0.02f);
        EXPECT_EQ(seen->starts, 1);
    }
}

// A sleeping body that met no trigger is not looked at again until something changes; each of these is such a change.
TEST(Physics, ASleepingBodyMeetsATriggerThatIsSwitchedOnGrownOrLetInAgain) {
    TestGame game;
    Floor();
    RigidBody& crate = Crate({0, 0.5f, 0});
    const Witness& seen = crate.Object().Add<Witness>();
    BoxCollider& around = Box({0, 1, 0}, {4, 4, 4}, true);
    around.Object().SetActive(false);
    BoxCollider& beside = Box({6, 1, 0}, {2, 2, 2}, true);
    game.Run(1);
    crate.Sleep();
    game.Run(0.1f);

    around.Object().SetActive(true);
    game.Run(0.1f);
    EXPECT_EQ(seen.enters, 1) << "Switched on";
    around.Object().SetActive(false);
    game.Run(0.1f);

    beside.size = {14, 2, 2};
    beside.Refresh();
    game.Run(0.1f);
    EXPECT_EQ(seen.enters, 2) << "Grown";

    Physics::IgnoreLayerCollision(Layer::kDefault, Layer::kDefault);
    game.Run(0.1f);
    EXPECT_EQ(seen.exits, 1);
    Physics::IgnoreLayerCollision(Layer::kDefault, Layer::kDefault, false);
    game.Run(0.1f);
    EXPECT_EQ(seen.enters, 3) << "Let in again";

    beside.Object().SetLayer(Layer::kProp);
    Physics::IgnoreLayerCollision(Layer::kDefault, Layer::kProp);
    game.Run(0.1f);
    EXPECT_EQ(seen.exits, 2);
    beside.Object().SetLayer(Layer::kDefault);
    game.Run(0.1f);
    EXPECT_EQ(seen.enters, 4) << "Moved to a layer that meets the crate";
    Physics::IgnoreLayerCollision(Layer::kDefault, Layer::kProp, false);
}

TEST(Physics, WalkersKinematicBodiesAndMovedTriggersMeetTriggers) {
    TestGame game;
    Box({}, {20, 4, 20}, true);
    RigidBody& held = Crate({3, 0, 0});
    held.SetKinematic(true);
    BoxCollider& carried = Box({50, 0, 0}, Vec3{1}, true);
    const std::array seen{&Walker({}).Object().Add<Witness>(), &held.Object().Add<Witness>(),
                          &carried.Object().Add<Witness>()};
    game.Run(0.1f);
    carried.Object().SetPosition({-10.3f, 0, 0});
    game.Run(1);
    for (const Witness* witness : seen) EXPECT_GE(witness->stays, 49);
    EXPECT_EQ(held.Position(), Vec3(3, 0, 0));
}

TEST(Physics, ABallTriggerThatOnlyTurnsMeetsWhatMovesAndIsMovedLikeAnyOther) {
    TestGame game;
    Box({0, 0, 1}, Vec3{1});  // Stands still, so a still trigger never hears of it.
    SceneObject& ball = SceneObject::Create("Ball");
    auto& sphere = ball.Add<SphereCollider>();
    sphere.center = kUp * 0.5f;
    sphere.radius = 2;
    sphere.isTrigger = true;
    Witness& witness = ball.Add<Witness>();
    RigidBody& crate = Crate({5, 0, 0});
    crate.useGravity = false;
    for (int frame = 0; frame < 60; ++frame) {
        ball.SetRotation(Euler(0, static_cast<float>(frame) * 7, 0));
        game.Frames();
    }
    EXPECT_EQ(witness.stays, 0);
    crate.Object().SetPosition({1, 0, 0});
    game.Run(0.5f);
    EXPECT_GE(witness.stays, 24);  // The crate, and only it.
    EXPECT_LE(witness.stays, 26);
    ball.SetPosition({0, 0, 0.5f});
    witness.stays = 0;
    game.Run(0.5f);
    EXPECT_GE(witness.stays, 48);  // Moved, it meets the box too.
}

TEST(Physics, AFastBodyIsStoppedByAThinWallUnlessThePairIsIgnored) {
    for (const bool ignored : {false, true}) {
        TestGame game;
        MeshCollider& wall = Strip({0, -2, 10}, {{0, 0}, {0, 4}});
        RigidBody& body = Crate({0.3f, 0, 0});
        body.useGravity = false;
        body.continuous = true;
        Physics::IgnoreCollision(wall, *body.Get<Collider>(), ignored);
        body.SetVelocity({0, 0, 150});
        game.Run(0.5f);
        EXPECT_EQ(body.Position().z > 10, ignored);
    }
}

// Bodies that touch are solved together, fall asleep together and wake together, while the rest sleep on: a stack that
// has come to rest wakes as a kinematic body pushes its bottom out, and the crates above it fall.
TEST(Physics, AStackSleepsAndWakesAsOneWhileACrateApartSleepsOn) {
    TestGame game;
    Floor();
    const std::array stack{&Crate({0, 0.5f, 0}), &Crate({0, 1.5f, 0}), &Crate({0, 2.5f, 0})};
    RigidBody& apart = Crate({10, 0.5f, 0});
    const auto asleep = [](const RigidBody* body) {
        return body->Velocity() == Vec3{} && body->AngularVelocity() == Vec3{};
    };
    game.Run(4);
    EXPECT_TRUE(std::ranges::all_of(stack, asleep));
    EXPECT_TRUE(asleep(&apart));
    const Vec3 rest = apart.Position();

    // Moved in each step and measured before the next, so that where the frames fall between steps does not matter.
    struct Pusher : Component {
        void OnPhysicsStep() override {
            deepest = std::max(deepest, Object().Position().x + 0.5f - (pushed->Position().x - 0.5f));
            Object().SetPosition(Object().Position() + kRight * 0.06f);
        }
        const RigidBody* pushed = nullptr;
        float deepest = 0;
    };
    SceneObject& paddle = Box({-2, 0.4f, 0}, {1, 0.6f, 3}).Object();
    paddle.Add<RigidBody>().SetKinematic(true);
    paddle.Add<Pusher>().pushed = stack[0];
    game.Run(1.5f);
    // The crate woke in the step in which the pusher met it, and was solved in that step.
    EXPECT_LT(paddle.Get<Pusher>()->deepest, 0.03f);
    EXPECT_GT(stack[0]->Position().x, 1.5f);
    EXPECT_LT(stack[2]->Position().y, 2);
    EXPECT_TRUE(asleep(&apart));
    EXPECT_EQ(apart.Position(), rest);

    paddle.SetActive(false);
    game.Run(5);
    EXPECT_TRUE(std::ranges::all_of(stack, asleep));
}

// Bodies awake that pass over a mesh well within its bounds, and clear of its triangles for a while, as cars over the
// town's ground, are not looked at by the solver until they come near a triangle, and must meet it then.
TEST(Physics, BodiesOverAWideMeshComeDownOnItAndRestThere) {
    struct Throw {
        Vec3 from, velocity;
    };
    for (const auto& [from, velocity] : {Throw{{0, 3, 0}, {}}, Throw{{0, 0.62f, -40}, {0, 0, 9}},
                                         Throw{{0, 8, 30}, {0, 2, -14}}, Throw{{0, 1.5f, -10}, {0, -30, 0}}}) {
        SCOPED_TRACE(Format("from {} at {}", from, velocity));
        TestGame game;
        Strip({}, {{-60, 0}, {45, 0}, {45, 10}, {60, 10}});  // The wall at its end makes its bounds tall.
        RigidBody& crate = Crate(from);
        const Witness& seen = crate.Object().Add<Witness>();
        crate.SetVelocity(velocity);
        game.Run(4);
        EXPECT_NEAR(crate.Position().y, 0.5f, 0.01f);
        EXPECT_GE(seen.starts, 1);
    }
}

TEST(Physics, ACapsuleClimbsAKerbFollowsASlopeAndStopsAtAWall) {
    TestGame game;
    Strip({}, {{-2, 0}, {2, 0}, {2, 0.2f}, {4, 0.2f}, {10, -3}, {14, -3}, {14, -2.3f}, {20, -2.3f}});
    CapsuleMover& mover = Walker({});
    for (int frame = 0; frame < 400; ++frame) {
        mover.Move({0.002f, 0, 0.08f});
        ASSERT_TRUE(mover.IsGrounded()) << mover.Position().z;
    }
    EXPECT_NEAR(mover.Position().z, 13.7f, 0.03f);
    EXPECT_NEAR(mover.Position().y, -3, 0.01f);
    EXPECT_NEAR(mover.Position().x, 0.8f, 0.02f);  // It slid along the wall.
    mover.Move({0, 0.1f, 0});
    EXPECT_FALSE(mover.IsGrounded());
}

/// A box on four ray wheels.
std::vector<WheelCollider*> WheeledBox(Vec3 position) {
    auto& body = Box(position, {1.7f, 0.6f, 4}).Object().Add<RigidBody>();
    body.SetMass(1200);
    std::vector<WheelCollider*> wheels;
    for (const Vec3& corner : {Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{-1, 0, -1}, Vec3{1, 0, -1}})
        wheels.push_back(
            &body.Object().AddChild("Wheel", corner * Vec3{0.75f, 0, 1.3f} - kUp * 0.2f).Add<WheelCollider>());
    return wheels;
}

TEST(Physics, RayWheelsDriveSteerAndHoldOnASlope) {
    TestGame game;
    Floor().Object().SetEulerAngles({-6, 0, 0});
    const std::vector<WheelCollider*> wheels = WheeledBox({0, 0.8f, 0});
    RigidBody& body = *wheels[0]->Object().GetInParents<RigidBody>();
    for (WheelCollider* wheel : wheels) wheel->brakeTorque = 1500;
    game.Run(3);
    EXPECT_LT(Length(body.Velocity()), 0.01f);

    for (WheelCollider* wheel : wheels) wheel->brakeTorque = 0, wheel->motorTorque = 350;
    wheels[0]->steerAngle = wheels[1]->steerAngle = 10;
    game.Run(3);
    EXPECT_GT(Length(body.Velocity()), 6);
    EXPECT_NEAR(body.Object().EulerAngles().y, 45, 15);
}

TEST(Physics, RayWheelsThatLookForTheGroundInEveryOtherStepRideAsTheOthersAndLookAgainWhenPutElsewhere) {
    TestGame game;
    Strip({-3, 0, 0}, {{-4, 0}, {6, 0}, {8, 0.3f}, {40, 0.3f}});
    Strip({3, 0, 0}, {{-4, 0}, {6, 0}, {8, 0.3f}, {40, 0.3f}});
    const std::vector<WheelCollider*> everyStep = WheeledBox({-3, 0.8f, 0}), everyOther = WheeledBox({3, 0.8f, 0});
    for (WheelCollider* wheel : everyOther) wheel->probeEveryStep = false;
    const auto body = [](const std::vector<WheelCollider*>& wheels) -> SceneObject& {
        return wheels[0]->Object().GetInParents<RigidBody>()->Object();
    };
    game.Run(2);
    EXPECT_NEAR(body(everyOther).Position().y, body(everyStep).Position().y, 0.005f);

    // Up the ramp and along the raised part.
    for (auto* wheels : {&everyStep, &everyOther}) {
        for (WheelCollider* wheel : *wheels) wheel->motorTorque = 300;
    }
    game.Run(4);
    for (auto* wheels : {&everyStep, &everyOther})
        EXPECT_TRUE(std::ranges::all_of(*wheels, &WheelCollider::IsGrounded));
    EXPECT_NEAR(body(everyOther).Position().y, body(everyStep).Position().y, 0.02f);
    EXPECT_NEAR(body(everyOther).Position().z, body(everyStep).Position().z, 0.3f);
    EXPECT_GT(body(everyStep).Position().z, 10);

    // Set down over a platform, it stands on that and not on the surface that it last met.
    for (auto* wheels : {&everyStep, &everyOther}) {
        for (WheelCollider* wheel : *wheels) wheel->motorTorque = 0, wheel->brakeTorque = 1500;
    }
    Box({3, 1.5f, 30}, {4, 1, 8});
    body(everyOther).SetPosition({3, 2.8f, 30});
    body(everyOther).Get<RigidBody>()->SetVelocity({});
    game.Run(2);
    EXPECT_NEAR(body(everyOther).Position().y, body(everyStep).Position().y + 1.7f, 0.05f);
}

TEST(Physics, ATapMustBeginAndEndOnTheSameCollider) {
    TestGame game;
    Witness& seen = Box({0, 0, 5}, Vec3{1}).Object().Add<Witness>();
    seen.Object().SetLayer(Layer::kProp);
    Physics::PickBegan({});
    Physics::PickEnded({{}, kRight});
    EXPECT_EQ(seen.taps, 0);
    Physics::PickBegan({});
    Physics::PickEnded({});
    EXPECT_EQ(seen.taps, 1);
}

}  // namespace
}  // namespace ct
