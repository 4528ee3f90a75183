/*
 * Checks mesh splitting, atlas packing, line drawing, grading, lightmaps and three studio scenes
 * by comparing what goes in with what comes out. The splitter and the packer are compared triangle
 * by triangle and pixel by pixel, whatever order the pieces land in. The drawing test reads pixels
 * of a screenshot. The studio tests load a whole scene, press its buttons or run its clock, and
 * look at which objects are active or how much of an atlas is covered.
 */
#include "game/stickers/CarStickers.h"
#include "game/tools/Liney.h"
#include "game/tools/LutValuesController.h"
#include "game/tools/MeshSplit.h"
#include "game/tools/Packy.h"
#include "game/tools/SceneUtilities.h"
#include "game/tools/VideoCapture.h"
#include "game/vehicle/CustomReflectionZone.h"
#include "platform/core/Random.h"
#include "platform/render/Effects.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "support/TestGame.h"

namespace ct {
namespace {

using Triangle = std::tuple<const Material*, std::array<float, 9>>;

// Gathers each triangle with its material and its corners as the meshes store them, without the
// objects' transforms. A multiset ignores which piece or position a triangle came from but still
// counts repeats, so a lost or doubled triangle shows up. The object itself is searched as well as
// its children, which lets one function serve before and after a split.
std::multiset<Triangle> TrianglesBelow(const SceneObject& top) {
    std::multiset<Triangle> triangles;
    for (const Ref<MeshRenderer>& renderer : top.GetAllInChildren<MeshRenderer>()) {
        const MeshData& data = renderer->mesh->Data();
        for (size_t slot = 0; slot < data.SlotCount(); ++slot) {
            for (uint32_t i = 0; i < data.Slot(slot).indexCount; i += 3) {
                std::array<float, 9> corners;
                // n / 3 picks the corner and n % 3 the axis: n = 5 is the z of the second corner.
                for (int n = 0; n < 9; ++n)
                    corners[n] = data.positions[data.indices[data.Slot(slot).firstIndex + i + n / 3]][n % 3];
                triangles.emplace(renderer->materials[slot].get(), corners);
            }
        }
    }
    return triangles;
}

TEST(MeshSplit, PiecesHoldTheSourcesTrianglesAndMaterials) {
    TestGame game;
    MeshData data;
    const auto addQuad = [&](float x, float z) {
        AddQuad(data, {{{x, 0, z}, {x, 0, z + 1}, {x + 1, 0, z + 1}, {x + 1, 0, z}}}, kWhite);
    };
    for (int i = 0; i < 10001; ++i) {  // More than a piece holds.
        const int column = i % 150, row = i / 150;
        addQuad(static_cast<float>(column), static_cast<float>(row));
    }
    // The first of these lies exactly on a quad of the grid but has the other material, so mixing
    // up slots would change the multiset. The second lies far outside the grid's 150 columns.
    addQuad(5, 5), addQuad(250, 5);
    // 10001 quads of 6 indices make 60006, and the last two quads use the 12 after that.
    data.subMeshes = {{0, 60006}, {60006, 12}};
    SceneObject& object = SceneObject::Create("Land");
    auto& source = object.Add<MeshRenderer>();
    source.mesh = Mesh::Create(data);
    source.materials = {Material::Create(), nullptr};
    const Ref<MeshSplit> tool = object.Add<MeshSplit>();
    tool->Split();
    EXPECT_TRUE(game.Logged("Land have NULL material"));
    // A missing material stops the split before anything is touched: the tool is still there and
    // no pieces were made.
    ASSERT_TRUE(tool && object.Children().empty());

    source.materials[1] = Material::Create();
    // Taken now because a successful split removes the source renderer along with the tool.
    const auto before = TrianglesBelow(object);
    tool->Split();
    EXPECT_TRUE(object.Components().empty());
    // The first slot alone needs at least two of the four pieces, as its quads do not fit into
    // one.
    EXPECT_EQ(object.Children().size(), 4u);
    EXPECT_TRUE(TrianglesBelow(object) == before);
}

TEST(Packy, AnAtlasHoldsEveryPixelOfEachTextureTurnedOrNot) {
    Random random;
    std::vector<ImageData> textures{{12, 3}, {3, 16}, {5, 4}, {2, 7}};  // The first fits only on its side.
    for (ImageData& texture : textures) {
        // Random colours make a shifted or wrongly turned copy stand out, which a plain fill would
        // hide.
        for (Color32& pixel : texture.pixels) pixel = random.ColorHsv();
    }
    ImageData atlas;
    float efficiency = 0;
    const auto places = Packy::PackTextures(atlas, textures, 11, 16, efficiency);
    ASSERT_TRUE(places);
    // The four textures cover 36 + 48 + 20 + 14 = 118 of the atlas's 11 * 16 = 176 pixels, about
    // 0.67.
    EXPECT_NEAR(efficiency, (36 + 48 + 20 + 14) / 176.f, 1e-5f);
    for (size_t i = 0; i < textures.size(); ++i) {
        const ImageData& source = textures[i];
        // Places are given as fractions of the atlas, so they are scaled back to pixels and
        // rounded before use.
        const glm::ivec2 at = glm::round((*places)[i].Min() * Vec2(11, 16));
        // None of the textures is square, so a changed width is enough to tell that one was
        // turned.
        const bool turned = RoundToInt((*places)[i].width * 11) != source.width;
        for (int y = 0; y < source.height; ++y) {
            // In a turned copy x runs down from the top of the place and y runs across. For the 12
            // by 3 texture, pixel (0, 0) is found at (at.x, at.y + 11).
            for (int x = 0; x < source.width; ++x)
                ASSERT_EQ(turned ? atlas.At(at.x + y, at.y + source.width - 1 - x) : atlas.At(at.x + x, at.y + y),
                          source.At(x, y));
        }
    }
    // 8 * 8 = 64 pixels cannot hold 118. Failure is told by an empty result and an efficiency of
    // -1, and the atlas keeps the picture from before.
    EXPECT_FALSE(Packy::PackTextures(atlas, textures, 8, 8, efficiency));
    EXPECT_EQ(efficiency, -1);
    EXPECT_EQ(atlas.width, 11);
}

TEST(Liney, DrawsAlongAnyDirectionAndAScissorKeepsThePicturesScale) {
    TestGame game({200, 200});
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.background = Camera::Background::Color;
    // Turned to look along x, at the height and depth of the line's midpoint (1 and 1.55), so the
    // line runs through the middle of the screen.
    camera.Object().SetPose({-6, 1, 1.55f}, Euler(0, 90, 0));
    const Vec3 alongHelper{0.121f, 2, 3.1f};
    // Four fifths along the line, this point falls in the left half of the picture.
    const glm::ivec2 onLine = camera.WorldToScreen(alongHelper * 0.8f);
    Liney::DrawVector({}, alongHelper, 0.2f);
    EXPECT_EQ(game.Screenshot().At(onLine.x, onLine.y), Color32(Liney::color));

    // The rectangle is cut to the screen: -0.2 to 0.5 leaves a width of 0.5. The next one has no
    // width and must leave the viewport as it is.
    Liney::SetScissorRect(camera, {-0.2f, 0, 0.7f, 1});
    Liney::SetScissorRect(camera, {0.5f, 0.5f, 0, 0.2f});
    EXPECT_FLOAT_EQ(camera.viewport.width, 0.5f);
    // A new colour, so that the pixel checked next must come from the second drawing.
    Liney::color = {1, 0, 0};
    Liney::DrawVector({}, alongHelper, 0.2f);
    const ImageData picture = game.Screenshot();
    // The point stays on the same pixel, so the picture is cut off and not squeezed into the half.
    // Its mirror point across the centre is also near the line but lies in the half cut away.
    EXPECT_EQ(picture.At(onLine.x, onLine.y), Color32(Liney::color));
    EXPECT_NE(picture.At(200 - onLine.x, 200 - onLine.y), Color32(Liney::color));
}

TEST(LutValuesController, EasesIntoAZonesGradingAndBack) {
    TestGame game;
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.grading.contrast = 0.1f;
    auto& controller = camera.Object().Add<LutValuesController>();
    auto& zone = SceneObject::Create("Tunnel").Add<CustomReflectionZone>();
    zone.contrast = 0.7f;
    game.Frames();
    controller.SetCustomReflectionZone(zone);
    game.Frames();
    // The first frame covers a thirtieth of the gap of 0.6, taking the contrast from 0.1 to 0.12.
    EXPECT_NEAR(camera.grading.contrast, 0.1f + 0.6f / 30, 1e-4f);
    game.Run(4);
    EXPECT_NEAR(camera.grading.contrast, 0.7f, 1e-3f);
    // An empty zone means none, and the grading returns to the camera's own 0.1, which the
    // controller must have kept.
    controller.SetCustomReflectionZone({});
    game.Run(4);
    EXPECT_NEAR(camera.grading.contrast, 0.1f, 1e-3f);
}

TEST(SceneUtilities, AppliersOfOneLightmapShareItsEntry) {
    TestGame game;
    const std::shared_ptr<Texture> first = Texture::Create({1, 1}), second = Texture::Create({1, 1});
    std::vector<int> indices;
    for (const auto& picture : {first, second, first}) {
        auto& applier = SceneObject::Create("Room").Add<LightmapApplier>();
        // Called once with no renderer set, which it has to bear, and again below when there is
        // one.
        applier.GrabScaleOffset();
        applier.targetRenderer = applier.Object().Add<MeshRenderer>();
        applier.lightmapLight = picture;
        applier.GrabScaleOffset();
        game.Frames();
        indices.push_back(applier.targetRenderer->lightmapIndex);
    }
    // The third applier uses the first one's texture and gets its index 0 back, so the shared list
    // ends with two entries and not three.
    EXPECT_EQ(indices, (std::vector{0, 1, 0}));
    EXPECT_EQ(Graphics::SceneEnvironment().lightmaps.size(), 2u);
}

TEST(Studios, PickersShareTheirChoiceBetweenCharacters) {
    TestGame game;
    game.LoadScene("CharacterPickers");
    game.Press("CharaCustomFull/Characters/Male_02");
    game.Press("CharaCustomFull/Hair/Hair2");
    // The hair was picked while the male was shown and must carry over to the female.
    game.Press("CharaCustomFull/Characters/Female_02");
    game.Press("CharaCustom/Top/Top2");
    game.Screenshot("pickers");
    const SceneObject &full = *World::Find("Full"), &pair = *World::Find("Pair");
    EXPECT_TRUE(full.Require("Female_02/Hair2").ActiveInHierarchy());
    EXPECT_FALSE(full.Require("Female_02/Hair0").ActiveSelf());
    EXPECT_FALSE(full.Require("Male_02").ActiveSelf());
    // The button "Top2" shows the part "Top1" here, while "Hair2" in the other studio shows
    // "Hair2", so button names do not tell the part.
    EXPECT_TRUE(pair.Require("Char2/Top1").ActiveSelf());
}

TEST(Studios, TheCaptureStudioPutsItsCarsStickersBackOneLayerAtATime) {
    TestGame game;
    game.LoadScene("CaptureStudio");
    VideoCaptureHelper& helper = *World::FindFirst<VideoCaptureHelper>();
    ASSERT_TRUE(helper.garageCar);
    CarStickers& stickers = *helper.garageCar->carStickers();
    // Counts the atlas pixels that are not fully transparent, read back anew at each call.
    const auto covered = [&] {
        const ImageData atlas = stickers.bakedStickersAtlas().ReadPixels();
        return std::ranges::count_if(atlas.pixels, [](Color32 pixel) { return pixel.a > 0; });
    };
    game.Frames(2);
    // The full set is measured first, as the measure for the steps that follow.
    const auto all = covered();
    ASSERT_GT(all, 0);

    // With one second between layers, the atlas is empty at 0.5 s, partly covered at 1.5 s and
    // complete by 4 s, give or take a fiftieth.
    helper.stickersDelay = 1;
    helper.StartApplyingStickers();
    game.Run(0.5f);
    EXPECT_EQ(covered(), 0);
    game.Run(1);
    const auto first = covered();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, all);
    game.Run(2.5f);
    game.Screenshot("capture-studio-stickers");
    EXPECT_NEAR(static_cast<double>(covered()), static_cast<double>(all), all / 50.0);
}

TEST(Studios, TheTreeTestSwitchesToBillboardsAndBackByItsButton) {
    TestGame game;
    game.LoadScene("TreeTest");
    // Found before the first frames run, since the object is inactive when it is next looked at.
    const Ref<SceneObject> modelled = World::Find("ModelledTrees");
    game.Frames(3);
    game.Screenshot("billboards");
    EXPECT_FALSE(modelled->ActiveSelf());
    game.Press("Switch trees");
    EXPECT_TRUE(modelled->ActiveSelf());
}

}  // namespace
}  // namespace ct
