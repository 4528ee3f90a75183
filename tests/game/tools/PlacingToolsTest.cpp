/*
 * Runs the small scene-building tools on objects made on the spot and checks what they change:
 * heights, scales, materials, bones, lights and baked flares. Most tools act at once when called,
 * so a test sets the fields, calls the tool and reads the result. Frames are needed where physics
 * must know the colliders or where a light changes over time.
 */
#include "game/tools/AuthoringTools.h"
#include "game/tools/BillboardFlares.h"
#include "game/tools/CharacterPickers.h"
#include "game/tools/SceneUtilities.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "support/TestGame.h"

namespace ct {
namespace {

/// A slab whose top lies at y = 0.
BoxCollider& AddSlab(int layer) {
    SceneObject& slab = SceneObject::Create("Slab");
    slab.SetLayer(layer);
    auto& box = slab.Add<BoxCollider>();
    // Two high and centred one below the origin, the box spans y from -2 to 0. The collider is
    // returned so that a caller can move it by its centre.
    box.size = {100, 2, 100};
    box.center = kDown;
    return box;
}

TEST(PlacingTools, GroundIsFoundOnlyWithinReachAndOnItsLayer) {
    TestGame game;
    AddSlab(Layer::kGround);
    // Centred at 30, the roof spans y from 29 to 31.
    AddSlab(Layer::kDefault).center = kUp * 30.f;  // A roof over the ground, which Align does not see.
    game.Frames();
    auto& align = SceneObject::Create("Prop").Add<AlignByGround>();
    // 25 is under the roof and 975 above it, yet both end on the ground at 0. From 1025 nothing is
    // in reach and the prop must keep its height.
    for (const auto& [height, found] : {std::pair{25.f, true}, {975.f, true}, {1025.f, false}}) {
        SCOPED_TRACE(height);
        align.Object().SetPosition({5, height, 5});
        align.Align();
        EXPECT_EQ(align.Position().y, found ? 0 : height);
    }

    // Children land on whatever is first below them, and are switched on, hit or not.
    auto& scatter = SceneObject::Create("Scatter").Add<RandomizeScale>();
    SceneObject& over = scatter.Object().AddChild("Over", {0, 40, 0});
    // At x = 500 it is far outside the slabs, which end at 50, so it has nothing to land on.
    SceneObject& beyond = scatter.Object().AddChild("Beyond", {500, 10, 0});
    over.SetLocalScale(Vec3{3});
    beyond.SetActive(false);
    scatter.AlignByGround();
    scatter.Randomize();
    // Unlike the prop above, this child stops on the roof's top at 31 instead of going through to
    // the ground.
    EXPECT_EQ(over.Position().y, 31);
    EXPECT_EQ(beyond.Position().y, 10);
    EXPECT_TRUE(beyond.ActiveSelf());
    // The scale of 3 is replaced and not multiplied, so running the tool again cannot make
    // children grow or shrink step by step.
    EXPECT_EQ(over.LocalScale(), Vec3{1});
}

TEST(PlacingTools, MaterialsBonesAndPartsAreFoundByWhatTheyAreCalled) {
    TestGame game;
    // All three come from the same name, so a swap that compared names would change `other` too.
    // The match has to be by identity.
    const auto old = Material::Create("Lit"), fresh = Material::Create("Lit"), other = Material::Create("Lit");
    auto& swap = SceneObject::Create("Swap").Add<ReplaceMaterial>();
    MeshRenderer& renderer = swap.Object().AddChild("Hidden").Add<MeshRenderer>();
    // An inactive child must still be reached by the swap.
    renderer.Object().SetActive(false);
    renderer.materials = {old, other, old};
    swap.renderersParent = swap.Object();
    swap.replacedMaterial = old;
    swap.newMaterial = fresh;
    swap.Replace();
    EXPECT_EQ(renderer.materials, (std::vector{fresh, other, fresh}));

    SceneObject& skeleton = SceneObject::Create("Skeleton");
    SceneObject& first = skeleton.AddChild("Hip");
    // Two bones share a name at different depths. The checks below fix that the later one wins, so
    // the order in which the skeleton is walked matters.
    SceneObject& later = skeleton.AddChild("Spine").AddChild("Hip");
    auto& rebind = SceneObject::Create("Rebind").Add<BonesReassign>();
    SkinnedRenderer& skin = rebind.Object().Add<SkinnedRenderer>();
    skin.bones = {rebind.Object().AddChild("Hip"), rebind.Object().AddChild("Tail")};
    // Kept from before the call: the new skeleton has no "Tail", and a bone without a match must
    // stay as it was.
    const Ref<SceneObject> tail = skin.bones[1];
    rebind.skinnedMeshRenderer = skin;
    rebind.newBonesParent = skeleton;
    rebind.Reassign();
    EXPECT_NE(skin.bones[0].Pointer(), &first);
    EXPECT_EQ(skin.bones[0].Pointer(), &later);
    EXPECT_EQ(skin.bones[1], tail);

    auto& dresser = SceneObject::Create("Dresser").Add<CharSetupHelper>();
    // Parts are sorted by text found anywhere in the name, so "TopHair" counts both as a top and
    // as hair. That gives 2 tops and 3 hairs.
    for (const char* name : {"Hair0", "TopHair", "Top1", "Bottom0", "Hair2"})
        dresser.Object().AddChild(name).Add<MeshRenderer>();
    dresser.Find();
    EXPECT_EQ(dresser.tops.size(), 2U);
    EXPECT_EQ(dresser.hairs.size(), 3U);
    // A choice past the end of the 3 hairs shows none of them.
    dresser.hair = 4;
    dresser.OnEdited();
    EXPECT_TRUE(std::ranges::none_of(dresser.hairs, [](const auto& hair) { return hair->ActiveSelf(); }));
}

TEST(PlacingTools, AFlickeringLightStaysWithinItsDepthAndASteadyOneKeepsItsOwn) {
    TestGame game;
    Light& light = SceneObject::Create("Lamp").Add<Light>();
    light.intensity = 2;
    auto& flicker = light.Object().Add<LightFlicker>();
    // Both start at the opposite end of the range, so the first frame already sets them.
    float lowest = 2, highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game.Frames();
        lowest = std::min(lowest, light.intensity);
        highest = std::max(highest, light.intensity);
    }
    // With an intensity of 2 the light may dip to 1.5 but never rise above 2, and it must vary by
    // more than 0.2 to count as flickering.
    EXPECT_GE(lowest, 1.5f);
    EXPECT_LE(highest, 2);
    EXPECT_GT(highest - lowest, 0.2f);
    flicker.flicker = false;
    // Set after flickering is turned off: the component must leave the new value alone and not
    // write back the 2 it began with.
    light.intensity = 7;
    game.Frames(10);
    EXPECT_EQ(light.intensity, 7);
}

TEST(PlacingTools, FlaresFillChunksOfTenThousandAcrossTheGrid) {
    TestGame game;
    auto& flares = SceneObject::Create("Flares").Add<BillboardFlares>();
    EXPECT_TRUE(flares.IsEmpty());
    // Flares on one spot are all kept, unlike trees, which share a cell.
    for (int i = 0; i < 10001; ++i) flares.AddFlare({-99500.5f, 0, 0});
    // One unit further along x crosses from column 0 to column 1. That fits cells 500 wide counted
    // from -100000: -99500.5 gives 0, -99499.5 gives 1, and z = 0 gives row 200.
    flares.AddFlare({-99499.5f, 0, 0});
    EXPECT_FALSE(flares.IsEmpty());
    flares.BuildMeshes();
    const Ref<SceneObject> baked = flares.Object().Find("Chunks");
    ASSERT_TRUE(baked);
    std::vector<std::pair<std::string, size_t>> chunks;
    for (const SceneObject* chunk : baked->Children())
        chunks.emplace_back(chunk->name, chunk->Get<MeshRenderer>()->mesh->Data().positions.size());
    // Each flare has 4 corners, so 10000 of them make 40000, and the one left over opens a second
    // chunk under the same name.
    EXPECT_EQ(chunks, (std::vector<std::pair<std::string, size_t>>{{"0_200", 40000}, {"0_200", 4}, {"1_200", 4}}));
}

}  // namespace
}  // namespace ct
