/*
 * Plants trees in a billboard forest and checks the tree records, the meshes baked from them and
 * the trunks a car can hit. Trees are added first, a rebuild turns them into chunks with child
 * objects, and trunks appear once the scene runs or colliders are generated. Rays and a coasting
 * car then probe for the trunks from outside, while the mesh tests read the chunks directly.
 */
#include "content/tools/Scenery.h"
#include "game/tools/BillboardFlares.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Subtree.h"
#include "platform/scene/World.h"
#include "support/MapGame.h"

namespace ct {
namespace {

/// Ground on the default layer, for x from -50 to 50.
void AddGround() {
    World::Assemble([] {
        auto& ground = SceneObject::Create("Ground").Add<BoxCollider>();
        // The box is 1 high and its centre is lowered by half of that, so its top lies at y = 0,
        // where the trees stand.
        ground.size = {100, 1, 100};
        ground.center = kDown * 0.5f;
    });
}

// The reference points into the mesh the chunk has now, so fetch it again after a rebuild.
const MeshData& MeshOf(const BillboardForest::Chunk& chunk) {
    return chunk.gameObject->Get<MeshRenderer>()->mesh->Data();
}
// The ray runs along z from 2 before the base to 1 past it, at `height` above the base, so it
// crosses a trunk standing there.
bool HasTrunk(Vec3 base, float height) { return Physics::Raycast(base + Vec3{0, height, -2}, kForward, 3).has_value(); }

TEST(Forest, ACellHoldsOneTreeAndBakesItsPictureMirroredByItsFacing) {
    TestGame game;
    BillboardForest& forest = AddForest();
    forest.AddTreeIndex({3.2f, 1, 4.2f}, 0);
    // Both points fall in the cell at x = 3, z = 4. A second tree of the same kind changes nothing
    // there, while one of another kind takes over the record in place, which keeps the reference
    // `tree` valid.
    forest.AddTreeIndex({3.8f, 1, 4.8f}, 0);
    ASSERT_EQ(forest.TreeCount(), 1);
    BillboardForest::Tree& tree = forest.chunks[0].trees[0];
    EXPECT_EQ(tree.pos, Vec3(3.2f, 1, 4.2f));
    forest.AddTreeIndex({3.8f, 1, 4.8f}, 2);
    EXPECT_EQ(tree.pos, Vec3(3.8f, 1, 4.8f));

    const ForestAtlas::TreeSettings kind = forest.treesSources->GetSettings(2);
    for (const int dir : {1, -1}) {
        tree.dir = dir;
        forest.RebuildMeshes();
        const MeshData& mesh = MeshOf(forest.chunks[0]);
        // All four corners sit on the tree's base. The normal carries the corner's offset and the
        // facing instead, so a mirrored tree differs in its normals' z and in swapped u and u1.
        EXPECT_EQ(mesh.positions, std::vector<Vec3>(4, tree.pos));
        EXPECT_EQ(mesh.normals[0], Vec3(-kind.width, kind.height, dir));
        EXPECT_EQ(mesh.uv[0], Vec2(dir == 1 ? kind.u : kind.u1, kind.v1));
        EXPECT_EQ(mesh.uv3[3], Vec2(kind.scale * tree.scaleRnd, tree.darknessRnd));
        EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    }
    EXPECT_FLOAT_EQ(forest.chunks[0].bounds.max.y, 1 + 2 * kind.scale * tree.scaleRnd + 5);
}

TEST(Forest, AFullChunkIsFollowedByAnotherOfTheSameName) {
    TestGame game;
    BillboardForest& forest = AddForest();
    auto& flares = SceneObject::Create("Flares").Add<BillboardFlares>();
    for (int i = 0; i < 10001; ++i) {
        // The half step puts each tree in the middle of its own cell; none is dropped as a
        // duplicate. Tree 10000 lands in column 100 of row 66.
        forest.AddTreeIndex(Vec3(i % 150, 0, i / 150) + 0.5f, 0);
        flares.AddFlare(Vec3(i % 150, 0, i / 150));
    }
    forest.Rebuild();
    flares.BuildMeshes();
    // The forest holds its chunks as direct children, the flares under a child of their own. The
    // second chunk has 4 corners, so it holds just the one item that was left over.
    for (const SceneObject* holder : {&forest.Object(), &flares.Object().Require("Chunks")}) {
        ASSERT_EQ(holder->Children().size(), 2u);
        EXPECT_EQ(holder->Children()[0]->name, holder->Children()[1]->name);
        EXPECT_EQ(holder->Children()[1]->Get<MeshRenderer>()->mesh->Data().positions.size(), 4u);
    }
    forest.chunkSize = 50;
    forest.ForceRebuild();
    // Columns 0 to 149 fill three chunks of 50 and rows 0 to 66 reach into two, which makes 3 * 2
    // = 6.
    EXPECT_EQ(forest.chunks.size(), 6u);
    EXPECT_EQ(forest.TreeCount(), 10001);
}

TEST(Forest, TreesOverGroundGetTrunksAsTheSceneStarts) {
    TestGame game;
    AddGround();
    BillboardForest& forest = AddForest();
    for (const float x : {10.f, 80.f}) forest.AddTreeIndex({x, 0, 5}, 0);
    forest.Rebuild();
    game.Frames();
    EXPECT_TRUE(HasTrunk({10, 0, 5}, 19));
    // The trunk's top is between 19 and 21 above its base. The tree at x = 80 is past the ground's
    // edge at 50 and gets no trunk.
    EXPECT_FALSE(HasTrunk({10, 0, 5}, 21));
    EXPECT_FALSE(HasTrunk({80, 0, 5}, 1));
}

TEST(Forest, TheTrunksOfASavedForestStopACarInTheMap) {
    constexpr Vec3 kOpenGround{250, 0.12f, -545};
    MapGame game;
    BillboardForest& forest = AddForest();
    // Eight trees one apart, from x = -3.5 to 3.5, form a fence 12 ahead of where the car is put.
    for (float x = -4; x < 4; ++x) forest.AddTreeIndex(kOpenGround + Vec3{x + 0.5f, 0, 12}, 0);
    forest.Rebuild();
    const Json saved = SaveSubtree(forest.Object());
    game.StartFreePlay();
    game.StartDriving();
    const auto distanceCoasted = [&] {
        game.PutCar(kOpenGround + kUp);
        MapGame::Car().Get<RigidBody>()->SetVelocity(kForward * 16.f);
        game.Run(2);
        return MapGame::Car().Position().z - kOpenGround.z;
    };
    // Getting past 13 means crossing the row at 12, so the forest planted before the map started
    // no longer stands there. Once the saved copy is loaded, the car must stop short of 11.
    EXPECT_GT(distanceCoasted(), 13);
    LoadSubtree(saved);
    EXPECT_LT(distanceCoasted(), 11);
}

TEST(Forest, AnErasedChunkTakesItsBakedTrunksWithIt) {
    TestGame game;
    AddGround();
    BillboardForest& forest = AddForest();
    forest.AddTreeIndex({10, 0, 5}, 0);
    forest.Rebuild();
    forest.GenerateColliders();
    forest.ConvertToReflections();  // The collider's object has no renderer.
    EXPECT_TRUE(HasTrunk({10, 0, 5}, 1));
    // The point is 1 from the tree across the ground and 500 above it, so only the flat distance
    // can count against the radius of 2.
    forest.RemoveInArea({10, 500, 6}, 2);
    forest.Rebuild();
    EXPECT_FALSE(HasTrunk({10, 0, 5}, 1));
    EXPECT_TRUE(forest.chunks.empty());
    EXPECT_TRUE(forest.Object().Children().empty());
}

}  // namespace
}  // namespace ct
