/*
 * Draws the showcase scene and judges the result in two ways: by the colour where a point of the
 * world shows in the picture, and by the triangles or draw calls counted for the frame. The usual
 * path is to measure once, change something on a renderer, the camera or
 * `Graphics::CurrentQuality()`, draw again and compare. The counts belong to the frame drawn last,
 * so they are read right after a screenshot or a call of `At`, which takes one. Each test gets its
 * own game and scene from the fixture and so need not undo its changes to the scene.
 */
#include "platform/render/Effects.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/scene/Subtree.h"
#include "support/Showcase.h"
#include "support/TestGame.h"

namespace ct {
namespace {

class Render : public testing::Test {
protected:
    Color At(Vec3 point, std::string_view shot = {}) { return scene.ColorAt(game.Screenshot(shot), point); }

    /// A cube 4.6 m from the camera, up to `fullUpTo` metres, and a quad beyond.
    SceneObject& CubeWithACoarserQuad(const char* name, float fullUpTo) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition({0, 0.5f, -6});
        const auto add = [&](SceneObject& to, std::shared_ptr<Mesh> mesh) {
            auto& renderer = to.Add<MeshRenderer>();
            renderer.mesh = std::move(mesh);
            renderer.materials = scene.box->materials;
            return Ref<Renderer>(renderer);
        };
        object.Add<LodGroup>().levels = {{fullUpTo, {add(object, Mesh::Cube())}},
                                         {kInfinity, {add(object.AddChild("Coarse"), Mesh::Quad())}}};
        return object;
    }

    static constexpr Vec3 kBoxFront{-3.5f, 0.7f, -1}, kBoxTop{-3.5f, 2, 0};

    // Members are made in this order and destroyed in reverse, so the game is there for as long as
    // the scene.
    TestGame game;
    Showcase scene;
};

bool IsMagenta(Color color) { return color.g < 0.05f && color.r > 0.3f; }

TEST_F(Render, TheSunLightsWhatFacesItAndCastsShadowsOnlyWhenTheyAreOn) {
    game.Run(1);
    EXPECT_GT(At(kBoxTop).g, At(kBoxFront).g + 0.15f);
    // Without a shadow map the two spots must look alike, which also makes sure that the
    // difference measured next comes from the shadow.
    EXPECT_NEAR(At(Showcase::kInTheBoxsShadow).r, At(Showcase::kInTheSun).r, 0.01f);
    Graphics::CurrentQuality().shadowMapSize = 2048;
    EXPECT_LT(At(Showcase::kInTheBoxsShadow, "showcase").r, At(Showcase::kInTheSun).r - 0.2f);
    const Color smoke = At(scene.smoke->Position() + kUp * 0.3f);
    EXPECT_GT(smoke.r, smoke.b + 0.4f);
    // Turned off, the shadow map is let go of, and turned on again it is made anew.
    Graphics::CurrentQuality().shadowMapSize = 0;
    EXPECT_NEAR(At(Showcase::kInTheBoxsShadow).r, At(Showcase::kInTheSun).r, 0.01f);
    Graphics::CurrentQuality().shadowMapSize = 2048;
    EXPECT_LT(At(Showcase::kInTheBoxsShadow).r, At(Showcase::kInTheSun).r - 0.2f);
}

TEST_F(Render, EveryQualitySettingChangesWhileRunningAndKeepsThePicture) {
    const Color before = At(kBoxFront);
    for (const Quality& quality :
         {Quality{.samples = 64}, Quality{.shadowMapSize = 512, .resolutionScale = 0.5f}, Quality{4, 1024, 2, 0.75f},
          Quality{.resolutionScale = 0.7f, .smoothScaling = false}, Quality{}}) {
        // The whole struct is replaced, so each round starts from the defaults for what it does
        // not name, and nothing is carried over from the round before.
        Graphics::CurrentQuality() = quality;
        EXPECT_NEAR(At(kBoxFront).g, before.g, 0.06f);
    }
}

TEST_F(Render, ASmallerSceneTakenUpWithoutFilteringShowsEachOfItsPixelsWhole) {
    constexpr float kScale = 0.7f;
    Graphics::CurrentQuality() = {.resolutionScale = kScale, .smoothScaling = false};
    const ImageData shot = game.Screenshot();
    // Hides the fixture's `scene` for the rest of the test. The mapping below holds only if this
    // rounds to the size at which the scene is really drawn.
    const glm::ivec2 scene = glm::round(Vec2(shot.width, shot.height) * kScale);
    // The scene's pixel under the middle of a pixel of the screen, along one side.
    const auto under = [&](int at, int screen, int picture) {
        // The middle of the screen's pixel is scaled into the picture and cut to a whole number.
        // With 10 pixels of screen over 7 of the picture, pixel 1 gives 1.5 × 7 / 10 = 1.05 and
        // pixel 2 gives 1.75, so both show picture pixel 1, while pixel 0 gives 0.35 and shows
        // pixel 0.
        return static_cast<int>((static_cast<float>(at) + 0.5f) * static_cast<float>(picture) /
                                static_cast<float>(screen));
    };
    int unlike = 0;
    for (int y = 0; y + 1 < shot.height; ++y) {
        for (int x = 0; x + 1 < shot.width / 2; ++x) {  // The showcase's panel, on the right, stays sharp.
            const bool sameAcross = under(x, shot.width, scene.x) == under(x + 1, shot.width, scene.x);
            const bool sameUp = under(y, shot.height, scene.y) == under(y + 1, shot.height, scene.y);
            if (sameAcross) {
                // Stops at the first mismatch, as a wrong filter would otherwise report a great
                // many pixels.
                ASSERT_EQ(shot.At(x, y), shot.At(x + 1, y)) << x << ", " << y;
            }
            if (sameUp) {
                ASSERT_EQ(shot.At(x, y), shot.At(x, y + 1)) << x << ", " << y;
            }
            unlike += !sameAcross && shot.At(x, y) != shot.At(x + 1, y);
        }
    }
    EXPECT_GT(unlike, shot.height);  // The scene is no flat colour, whose pixels would pass any way.
}

TEST_F(Render, ASkinnedMeshFollowsItsBones) {
    // The points fit a quarter turn about (2, 1, 0): what stood 0.7 above the elbow lies 0.7 to
    // the side of it afterwards, from (2, 1.7) to (1.3, 1).
    EXPECT_TRUE(IsMagenta(At({2, 1.7f, 0})));
    scene.elbow->SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(IsMagenta(At({2, 1.7f, 0})));
    EXPECT_TRUE(IsMagenta(At({1.3f, 1, 0})));
}

TEST_F(Render, ASkinnedMeshFollowsItsBonesHoweverManyEachVertexBlends) {
    Mesh& mesh = *scene.elbow->Parent()->Get<SkinnedRenderer>()->mesh;
    for (const int shares : {1, 2, 4}) {
        SCOPED_TRACE(shares);
        for (BoneWeights& each : mesh.Edit().boneWeights) {  // Each vertex's one bone, its weight shared out.
            // All places name the same bone, so any split of the weight has to give the same pose.
            // The weights still add up to 1: two shares give 0.5, 0.5, 0, 0.
            each.joints.fill(each.joints[0]);
            each.weights = Vec4{0};
            for (int i = 0; i < shares; ++i) each.weights[i] = 1.f / static_cast<float>(shares);
        }
        // The round before left the elbow bent.
        scene.elbow->SetLocalEulerAngles({});
        EXPECT_TRUE(IsMagenta(At({2, 1.7f, 0})));
        scene.elbow->SetLocalEulerAngles({0, 0, 90});
        EXPECT_FALSE(IsMagenta(At({2, 1.7f, 0})));
        EXPECT_TRUE(IsMagenta(At({1.3f, 1, 0})));
    }
}

TEST_F(Render, ASkinnedMeshWhoseVerticesAllFollowOneBoneMovesWithIt) {
    Mesh& mesh = *scene.elbow->Parent()->Get<SkinnedRenderer>()->mesh;
    for (BoneWeights& each : mesh.Edit().boneWeights) each.joints = {1};
    EXPECT_TRUE(IsMagenta(At({2, 0.5f, 0})));
    scene.elbow->SetLocalEulerAngles({0, 0, 90});  // The lower half turns out to the side, about the elbow.
    EXPECT_FALSE(IsMagenta(At({2, 0.5f, 0})));
    // Turned about the same elbow, a point 0.7 below it comes to (2.7, 1), opposite to the upper
    // half at (1.3, 1).
    EXPECT_TRUE(IsMagenta(At({2.7f, 1, 0})));
    EXPECT_TRUE(IsMagenta(At({1.3f, 1, 0})));
}

TEST_F(Render, ACopiedOrSavedFigureKeepsItsBindPose) {
    const SceneObject& figure = *scene.elbow->Parent();
    for (const Ref<SceneObject>& twin : {Ref(Instantiate(figure)), LoadSubtree(SaveSubtree(figure))})
        EXPECT_EQ(twin->Get<SkinnedRenderer>()->inverseBind, figure.Get<SkinnedRenderer>()->inverseBind);
}

TEST_F(Render, ARenderersPropertiesMergeAndLeaveItsMaterialAlone) {
    const Vec3 front = scene.paintedBox->Position() - kForward * 0.75f;
    scene.paintedBox->properties.SetColor("_PaintColor", {0, 0, 1});
    // Set after the colour, so the blue checked below also shows that a second property does not
    // push out the first.
    scene.paintedBox->properties.SetFloat("_ReflectPower", 0);
    EXPECT_LT(At(front).r, 0.1f);
    EXPECT_GT(At(front).b, 0.4f);
    scene.paintedBox->properties.SetFloat("_Dirtiness", 1);
    EXPECT_GT(At(front).r, 0.1f);
    EXPECT_FALSE(scene.paintedBox->materials[0]->Find("_PaintColor"));
}

TEST_F(Render, LampsAndProjectorsReachOnlyWhatIsBeforeThem) {
    const Vec3 under = Showcase::kInTheSun, beside = under + kRight * 2.5f;
    const Color plain = At(under);
    SceneObject& rig = SceneObject::Create("Rig");
    rig.SetPose(under + kUp * 2.f, Euler(90, 0, 0));
    auto& projector = rig.Add<Projector>();
    projector.material = Material::Create("Transparent", kBlack);
    EXPECT_LT(At(under).r, 0.05f);
    EXPECT_EQ(At(beside), plain);
    // This clears the black patch as well, so that the lamp's blue is measured on the plain floor.
    projector.layers = MaskOf(Layer::kGround);
    EXPECT_EQ(At(under), plain);

    auto& lamp = rig.Add<Light>();
    lamp.kind = Light::Kind::Spot;
    lamp.color = {0, 0, 1};
    EXPECT_GT(At(under).b, plain.b + 0.15f);
    EXPECT_NEAR(At(beside).b, plain.b, 0.01f);
}

TEST_F(Render, WhatIsMaskedTooFarOrBehindCostsNothing) {
    // The comma draws a frame first and then gives its count; reading the count alone would give
    // that of an older frame.
    const auto triangles = [&] { return game.Screenshot(), Graphics::Statistics().triangles; };
    const int all = triangles(), ofTheBox = static_cast<int>(Mesh::Cube()->Data().TriangleCount());
    scene.paintedBox->Object().SetLayer(Layer::kOffscreen);
    EXPECT_EQ(triangles(), all - ofTheBox);
    // Each reason for leaving the box out is taken back before the next is tried, so that one
    // cannot hide another.
    scene.paintedBox->Object().SetLayer(Layer::kDefault);
    scene.paintedBox->drawDistance = 5;
    EXPECT_EQ(triangles(), all - ofTheBox);
    scene.paintedBox->drawDistance = kInfinity;
    scene.paintedBox->Object().SetPosition({0, 4, -20});
    EXPECT_EQ(triangles(), all - ofTheBox);
}

TEST_F(Render, ARendererDrawsItsCoarserMeshFromFartherThanItsMeshShows) {
    const auto triangles = [&] { return game.Screenshot(), Graphics::Statistics().triangles; };
    const int all = triangles(), ofTheBox = static_cast<int>(Mesh::Cube()->Data().TriangleCount());
    const float away =
        Distance(scene.camera->Position(), scene.paintedBox->WorldBounds().ClosestPoint(scene.camera->Position()));
    scene.paintedBox->coarseMesh = Mesh::Quad();
    for (const auto& [from, drawn] : {std::pair{away + 1, ofTheBox}, {away - 1, 2}}) {
        scene.paintedBox->coarseFrom = from;
        EXPECT_EQ(triangles(), all - ofTheBox + drawn) << from;
    }
}

TEST_F(Render, TheQualityBringsCoarserLevelsNearerAndHidesWhatIsDrawnOnlySoFarSooner) {
    const auto triangles = [&] { return game.Screenshot(), Graphics::Statistics().triangles; };
    const int ofTheBox = static_cast<int>(Mesh::Cube()->Data().TriangleCount());
    const float away =
        Distance(scene.camera->Position(), scene.paintedBox->WorldBounds().ClosestPoint(scene.camera->Position()));
    scene.paintedBox->coarseMesh = Mesh::Quad();
    // With the scale at 0.5 this limit falls to 0.75 of the distance, so the box lies beyond it;
    // the group's 6 m fall to 3 m, short of its 4.6 m. At the full scale both show their cubes.
    scene.paintedBox->coarseFrom = scene.paintedBox->drawDistance = away * 1.5f;
    CubeWithACoarserQuad("Group", 6);
    const int full = triangles();
    // Each mesh gives way to its quad, or the painted box goes. As a part of a finer level, it goes with the levels.
    for (const auto& [quality, drawn, drawnAsFinerDetail] :
         {std::tuple{Quality{.detailScale = 0.5f}, full - 2 * ofTheBox + 4, full - 2 * ofTheBox + 2},
          {Quality{.drawDistanceScale = 0.5f}, full - ofTheBox, full},
          {Quality{}, full, full}}) {
        Graphics::CurrentQuality() = quality;
        for (const bool finer : {false, true}) {
            // As finer detail the box's drawing distance follows `detailScale` in place of
            // `drawDistanceScale`: at a detail scale of 0.5 it disappears and only the group's
            // quad is left, two triangles, while the other scale leaves it alone.
            scene.paintedBox->finerDetail = finer;
            EXPECT_EQ(triangles(), finer ? drawnAsFinerDetail : drawn)
                << quality.detailScale << " " << quality.drawDistanceScale << " " << finer;
        }
    }
}

TEST_F(Render, AMeshDrawnInPiecesLeavesOutWhatTheViewAndAProjectorDoNotReachAndLooksTheSame) {
    // A floor of 2 m squares in rows from behind the camera to far before it, the rows in order.
    constexpr int kSquares = 32;
    MeshData data;
    for (int row = 0; row < kSquares; ++row) {
        for (int column = 0; column < kSquares; ++column) {
            // Taken before the four corners are added: each square has vertices of its own, and
            // its two triangles count from here.
            const auto first = static_cast<uint32_t>(data.positions.size());
            // The floor spans x from -32 to 32 and z from -40 to 24: the last row, 31, starts at 2
            // × 31 - 40 = 22 and is 2 m deep.
            const Vec3 corner{2.f * static_cast<float>(column) - kSquares, 0, 2.f * static_cast<float>(row) - 40};
            for (const Vec3& offset : {Vec3{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}})
                data.positions.push_back(corner + offset);
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
        }
    }
    data.RecalculateNormals();
    scene.floor->mesh = Mesh::Create(data);
    scene.floor->Object().SetPose({}, {});
    scene.floor->Object().SetLocalScale(Vec3{1});
    SceneObject& rig = SceneObject::Create("Rig");
    rig.SetPose(Showcase::kInTheSun + kUp * 2.f, Euler(90, 0, 0));
    rig.Add<Projector>().material = Material::Create("Transparent", kBlack.WithAlpha(0.5f));
    const auto draw = [&] {
        game.Screenshot();  // The pieces are cut as the mesh goes to the device.
        const ImageData picture = game.Screenshot();
        return std::pair(picture, Graphics::Statistics().triangles);
    };
    const auto [whole, allTriangles] = draw();
    // A new mesh from the same data, since the old one has already gone to the device whole.
    scene.floor->mesh = Mesh::Create(data);
    scene.floor->mesh->DrawInPieces();
    // The floor has 2 × 32 × 32 = 2048 triangles and is drawn both for the view and for the
    // projector, so saving more than 2048, as is asked below, takes cuts in both.
    const auto [inPieces, someTriangles] = draw();
    EXPECT_EQ(inPieces.pixels, whole.pixels);
    // The rows behind the camera, and all but those that the projector reaches, are left out: together more than the
    // whole floor.
    EXPECT_LT(someTriangles, allTriangles - 2 * kSquares * kSquares);
}

TEST_F(Render, ATrailLaidWhileItIsDrawnDrawsOnlyWhatTheViewReaches) {
    const auto triangles = [&] { return game.Screenshot(), Graphics::Statistics().triangles; };
    const int without = triangles();
    SkidTrail& trail = SceneObject::Create("Trail").Add<SkidTrail>();
    trail.materials = {Material::Create("Transparent", kBlack)};
    // From before the camera to far behind it, a mark every half metre, and one more before each frame.
    const Vec3 back = Normalized(Vec3{-scene.camera->Object().Forward().x, 0, -scene.camera->Object().Forward().z});
    // The height is dropped, so the trail lies on the ground, and it starts 6 m before the camera.
    // Marks 0 to 11 lie before it, mark 12 beneath it, and the other early ones run on for some 94
    // m behind.
    const Vec3 start = scene.camera->Position() * Vec3{1, 0, 1} - back * 6.f;
    int previous = -1, marks = 0;
    // `AddMark` returns the number of the mark, which is handed in with the next one to join them;
    // -1 begins the trail.
    const auto lay = [&] { previous = trail.AddMark(start + back * (0.5f * marks++), kUp, 1, previous, 0.3f); };
    while (marks < 200) lay();
    for (int frame = 0; frame < 3; ++frame) {
        lay();
        const int drawn = triangles() - without;
        EXPECT_GT(drawn, 0);
        EXPECT_LT(drawn, trail.MarkCount() / 2);
    }
}

TEST_F(Render, OnlyWhatCanShadowTheViewCastsAShadow) {
    Graphics::CurrentQuality().shadowMapSize = 1024;
    const auto triangles = [&] { return game.Screenshot(), Graphics::Statistics().triangles; };
    const int all = triangles();
    const Vec3 underPole{-9, 0, 1.06f};
    // Taken before the pole exists, at the spot where its shadow is to fall.
    const Color lit = At(underPole);
    // Behind the camera, with the sun taking its shadow sideways: it costs nothing.
    const auto addBox = [&](const char* name, Vec3 middle, Vec3 size) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(middle);
        object.SetLocalScale(size);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = Mesh::Cube();
        renderer.materials = scene.box->materials;
        return Ref<SceneObject>(object);
    };
    addBox("Behind", {0, 1, -20}, Vec3{1});
    EXPECT_EQ(triangles(), all);
    // Out of the view to the left, and tall enough that the sun lays its shadow across the floor in view.
    const Ref<SceneObject> pole = addBox("Pole", {-15, 5, 0}, {0.6f, 10, 0.6f});
    // Its right side, 0.3 m from the middle, is left of the picture, so the pole itself is not in
    // view and only its shadow can darken the floor.
    EXPECT_LT(scene.camera->WorldToScreen(pole->Position() + Vec3{0.3f, 0, 0}).x, 0);
    EXPECT_LT(At(underPole).r, lit.r - 0.2f);
}

TEST_F(Render, AShadowComesAndGoesUpToEachCornerOfTheView) {
    // A slab high over the floor, where it is never in the way of the view, shades a patch round a point. Only the
    // part of the shadow map that the view reads is drawn, so the patch must come and go wherever the view shows it.
    const Vec3 shaded{6, 0, 6}, light = scene.sun->Object().Forward();
    SceneObject& slab = SceneObject::Create("Slab");
    // Goes back along the light until it is 8 m higher, so that the middle of the shadow falls on
    // `shaded`. With a light of (0.6, -0.8, 0) the factor is 8 / 0.8 = 10 and the slab stands at
    // an offset of (-6, 8, 0).
    slab.SetPosition(shaded - light * (8 / -light.y));
    slab.SetLocalScale({2, 0.2f, 2});
    auto& renderer = slab.Add<MeshRenderer>();
    renderer.mesh = Mesh::Cube();
    renderer.materials = scene.box->materials;
    Graphics::CurrentQuality().shadowMapSize = 1024;
    const float lit = At(Showcase::kInTheSun).r;
    for (const float yaw : {0.f, 100.f, 190.f, 280.f}) {
        for (const Vec2& corner : {Vec2{0.03f, 0.03f}, {0.97f, 0.03f}, {0.03f, 0.97f}, {0.97f, 0.97f}}) {
            SCOPED_TRACE(Format("heading {}, corner {} {}", yaw, corner.x, corner.y));
            scene.camera->Object().SetRotation(Euler(40, yaw, 0));
            // The ray depends on the rotation, which is therefore set first. Standing 8 m back
            // along it puts `shaded` under the chosen corner of the picture.
            scene.camera->Object().SetPosition(
                shaded - scene.camera->ScreenPointToRay(corner * scene.camera->TargetSize()).direction * 8.f);
            slab.SetActive(true);
            EXPECT_LT(At(shaded).r, lit - 0.2f);
            // Checked both ways, since a floor that is dark for some other reason would pass the
            // first check alone.
            slab.SetActive(false);
            EXPECT_NEAR(At(shaded).r, lit, 0.05f);
        }
    }
}

TEST_F(Render, ANearObjectCastsTheShadowOfItsNextLevelOfDetail) {
    const auto triangles = [&] { return game.Screenshot(), Graphics::Statistics().triangles; };
    SceneObject& object = CubeWithACoarserQuad("Near", 5);
    Graphics::CurrentQuality().shadowMapSize = 1024;
    // The object is 4.6 m away and shows its cube up to 5 m, while its shadow is cast by the quad.
    // With the level stretched to 50 m the cube casts the shadow as well, which adds a cube and
    // takes away the quad's 2 triangles.
    const int shadowed = triangles();
    object.Get<LodGroup>()->levels[0].upToDistance = 50;  // Beyond the distance from which shadows are chosen.
    EXPECT_EQ(triangles(), shadowed + static_cast<int>(Mesh::Cube()->Data().TriangleCount()) - 2);
}

TEST_F(Render, AMeshKeptOnTheDeviceAloneDrawsTheSameOnceItHasLetGoOfItsVertices) {
    const Color before = At(kBoxFront);
    const Bounds bounds = scene.box->WorldBounds();
    const size_t corners = scene.box->mesh->Data().indices.size();
    // A copy, so that the showcase's own mesh, which others may use, keeps its vertices.
    scene.box->mesh = Mesh::Create(scene.box->mesh->Data());
    scene.box->mesh->KeepOnDeviceOnly();
    for (int frame = 0; frame < 2; ++frame) {  // As it is uploaded, and then drawn from the device's copy.
        EXPECT_NEAR(At(kBoxFront).g, before.g, 0.01f);
        EXPECT_TRUE(scene.box->mesh->Data().positions.empty() && scene.box->mesh->Data().indices.empty());
        EXPECT_EQ(scene.box->mesh->IndexCount(), corners);
        EXPECT_TRUE(scene.box->WorldBounds().min == bounds.min && scene.box->WorldBounds().max == bounds.max);
    }
}

TEST_F(Render, ALightmapOfTwoLightsSharesLightsAsOneOfTheirSumDoes) {
    const Color sky{0.6f, 0.65f, 0.75f}, sun{0.56f, 0.5f, 0.37f};
    // In red this is 0.6 × 0.8 + 0.56 × 0.6 = 0.816. The first lightmap holds half of it, 0.408,
    // and the second only the shares 0.8 and 0.6 in red and green, with the two colours kept
    // beside the texture.
    const Vec3 light = sky.Rgb() * 0.8f + sun.Rgb() * 0.6f;
    Graphics::SceneEnvironment().lightmaps = {
        {Texture::Create(ImageData(1, 1, Color(light.r / 2, light.g / 2, light.b / 2)), {.mipmaps = false})},
        {Texture::Create(ImageData(1, 1, Color(0.8f, 0.6f, 0)), {.mipmaps = false, .redAndGreen = true}),
         nullptr,
         {sky, sun}}};
    const Color unlit = At(kBoxFront);
    std::vector<Color> lit;
    for (const int lightmap : {0, 1}) {
        scene.box->lightmapIndex = lightmap;
        lit.push_back(At(kBoxFront));
    }
    // Makes sure that a lightmap changes the box at all; otherwise two ignored ones would agree.
    EXPECT_GT(std::abs(lit[0].g - unlit.g), 0.05f);
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(lit[1].Rgb()[channel], lit[0].Rgb()[channel], 0.01f);
}

TEST_F(Render, AMeshOfMoreVerticesThanSixteenBitIndicesReachDrawsTheSame) {
    const Color before = At(kBoxFront);
    constexpr uint32_t kUnused = 70'000;  // Before the box's own corners, which are numbered past them.
    MeshData data = scene.box->mesh->Data();
    const auto pad = [&](auto& list) {
        // Copies of the first entry keep the bounds as they are, and a list that is empty stays
        // empty, so the mesh gains no attribute that it lacked.
        if (!list.empty()) list.insert(list.begin(), kUnused, list.front());
    };
    pad(data.positions), pad(data.normals), pad(data.uv), pad(data.uv2), pad(data.colors);
    // Follows the padding: corner 5 is now 70005, which is beyond the 65535 that sixteen bits can
    // hold.
    for (uint32_t& index : data.indices) index += kUnused;
    scene.box->mesh = Mesh::Create(std::move(data));
    EXPECT_NEAR(At(kBoxFront).g, before.g, 0.01f);
}

TEST_F(Render, BatchingKeepsThePictureInFewerDrawCalls) {
    SceneObject& row = SceneObject::Create("Row");
    for (const float x : {0.f, 1.f, 2.f}) {
        SceneObject& copy = Instantiate(scene.paintedBox->Object(), {x - 2, 0.3f, -4}, {}, row);
        copy.SetLocalScale({x == 1 ? -0.5f : 0.5f, 0.5f, 0.5f});  // One is mirrored.
    }
    // The front of the mirrored copy: scaling by a negative number turns its triangles' winding
    // round, which combining has to make up for.
    const Color before = At({-1, 0.3f, -4.25f});
    const int calls = Graphics::Statistics().drawCalls;
    CombineStatic(row);
    EXPECT_NEAR(At({-1, 0.3f, -4.25f}).r, before.r, 0.01f);
    // The three copies took a call each and now share one, hence two fewer. The count is that of
    // the frame drawn by the line before.
    EXPECT_EQ(Graphics::Statistics().drawCalls, calls - 2);
}

TEST_F(Render, PartsDrawnAsOneMeshKeepThePictureAndStillMoveOnTheirOwn) {
    SceneObject& rig = SceneObject::Create("Rig");
    std::vector<Ref<MeshRenderer>> parts;
    for (const float x : {-2.f, -1.f, 0.f}) {
        auto& part = rig.AddChild("Part", {x, 0.3f, -4}).Add<MeshRenderer>();
        part.Object().SetLocalScale({x == -1 ? -0.5f : 0.5f, 0.5f, 0.5f});  // One is mirrored.
        part.mesh = scene.box->mesh;
        part.materials = scene.box->materials;
        parts.emplace_back(part);
    }
    const Vec3 middle{-1, 0.3f, -4.25f}, raised = middle + kUp * 1.5f;
    const Color before = At(middle), behind = At(raised);
    const int calls = Graphics::Statistics().drawCalls;
    CombineMoving(rig.AddChild("Parts").Add<SkinnedRenderer>(), parts);
    EXPECT_NEAR(At(middle).g, before.g, 0.01f);
    EXPECT_EQ(Graphics::Statistics().drawCalls, calls - 2);
    parts[1]->Object().SetPosition(parts[1]->Position() + kUp * 1.5f);
    EXPECT_NEAR(At(raised).g, before.g, 0.02f);
    EXPECT_GT(Distance(At(middle).Rgb(), before.Rgb()), 0.1f);
    // Without this the check at `raised` could pass merely because the background there looks like
    // the part.
    EXPECT_GT(Distance(behind.Rgb(), before.Rgb()), 0.1f);
}

TEST_F(Render, AParticleDrawnOnlyWhereItsPictureCanShowLeavesThePictureAsItsWholeQuadWould) {
    // A soft, streaked blob off the middle, so that a picture read upside down or from the wrong level would show.
    ImageData blob(32, 32);
    for (int y = 0; y < blob.height; ++y) {
        for (int x = 0; x < blob.width; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / 32.f;
            const float alpha =
                SmoothStep(1, 0, Distance(uv, {0.4f, 0.6f}) / 0.35f) * (0.6f + 0.4f * std::sin(uv.x * 20));
            blob.At(x, y) = Color32(kWhite.WithAlpha(alpha * 0.8f));
        }
    }
    const std::shared_ptr<Material> smoke = Material::Create("Transparent");
    smoke->SetTexture("_MainTex", Texture::Create(blob));
    const SceneObject& eye = scene.camera->Object();
    std::vector<Ref<ParticleSystem>> puffs;
    // The alphas fall, and the order matters, as the last puff with an outline is taken to be the
    // faintest below.
    for (const float alpha : {1.f, 0.4f, 0.1f, 0.02f, 0.004f, 0.001f}) {
        auto& puff = SceneObject::Create("Puff").Add<ParticleSystem>();
        puff.materials = {smoke};
        puff.startSize = {1.2f, 1.2f};
        puff.lifetime = {100, 100};
        puff.alphaOverLife = {{0, 1}, {1, 1}};
        // Puffs 1.2 m wide stand 1.3 m apart, from -3.2 to 3.3 across, so that they do not
        // overlap.
        const float across = static_cast<float>(puffs.size()) * 1.3f - 3.2f;
        puff.Emit(eye.Position() + eye.Forward() * 5.f + eye.Right() * across, kWhite.WithAlpha(alpha), Vec3{});
        puffs.emplace_back(puff);
    }
    const Mat4 viewer = Compose(eye.Position(), eye.Rotation());
    // The strongest texel gives at most 0.001 × 0.8 × 255, about 0.2 of a colour step.
    EXPECT_TRUE(puffs.back()->MeshFor(viewer, 1)->Data().positions.empty());  // Too faint to change any pixel.

    for (const int mipLimit : {0, 1}) {
        SCOPED_TRACE(mipLimit);
        Graphics::CurrentQuality().textureMipLimit = mipLimit;
        const ImageData drawn = game.Screenshot();
        // Each puff's whole quad, from the corners of the square that its outline lies in.
        MeshData whole;
        float faintestShare = 1;
        for (const Ref<ParticleSystem>& puff : puffs) {
            const MeshData& outline = puff->MeshFor(viewer, 1)->Data();
            if (outline.positions.empty()) continue;
            const std::vector<Vec3>& at = outline.positions;
            const std::vector<Vec2>& uv = outline.uv;
            // Three corners of the outline give the map from texture coordinates to positions:
            // `alongU` and `alongV` are the steps for a whole unit of u and v, and `origin` is
            // where both are 0. With coordinates (0.2, 0.2), (0.8, 0.2), (0.8, 0.8) the
            // determinant is 0.36, and a first side of 0.72 m gives 0.72 × 0.6 / 0.36 = 1.2 m for
            // the whole quad. The three corners must not lie on one line, or the determinant is 0.
            const Vec2 du = uv[1] - uv[0], dv = uv[2] - uv[0];
            const float determinant = du.x * dv.y - du.y * dv.x;
            const Vec3 alongU = ((at[1] - at[0]) * dv.y - (at[2] - at[0]) * du.y) / determinant;
            const Vec3 alongV = ((at[2] - at[0]) * du.x - (at[1] - at[0]) * dv.x) / determinant;
            const Vec3 origin = at[0] - alongU * uv[0].x - alongV * uv[0].y;
            AddQuad(whole, {origin, origin + alongV, origin + alongU + alongV, origin + alongU}, outline.colors[0]);
            float share = 0;
            for (size_t i = 0; i < uv.size(); ++i) {
                const Vec2 from = uv[i], to = uv[(i + 1) % uv.size()];
                // The shoelace formula: the cross products add up to twice the outline's area,
                // signed by its direction. The whole quad has area 1 in texture coordinates, so
                // half of the sum is the share that is drawn.
                share += from.x * to.y - from.y * to.x;
            }
            faintestShare = std::abs(share) / 2;
        }
        EXPECT_LT(faintestShare, 0.3f);

        // The quads take the puffs' place rather than joining them, and the puffs come back for
        // the next round once the quads are destroyed.
        for (const Ref<ParticleSystem>& puff : puffs) puff->SetEnabled(false);
        auto& quads = SceneObject::Create("Quads").Add<MeshRenderer>();
        quads.mesh = Mesh::Create(std::move(whole));
        quads.materials = {smoke};
        const ImageData expected = game.Screenshot();
        int most = 0;
        for (size_t i = 0; i < drawn.pixels.size(); ++i) {
            const Color32 a = drawn.pixels[i], b = expected.pixels[i];
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_EQ(most, 0);
        DestroyNow(&quads.Object());
        for (const Ref<ParticleSystem>& puff : puffs) puff->SetEnabled(true);
    }
}

TEST_F(Render, SoftSmokeDrawnAtHalfTheResolutionLooksAsAtTheWholeAndStaysBehindWhatIsBeforeIt) {
    ImageData blob(32, 32);
    for (int y = 0; y < blob.height; ++y) {
        for (int x = 0; x < blob.width; ++x)
            blob.At(x, y) =
                Color32(kWhite.WithAlpha(SmoothStep(1, 0, Distance((Vec2(x, y) + 0.5f) / 32.f, Vec2{0.5f}) * 2)));
    }
    scene.smoke->SetEnabled(false);
    auto& smoke = SceneObject::Create("Thick smoke").Add<ParticleSystem>();
    smoke.materials = {Material::Create("Transparent", {0.9f, 0.8f, 1})};
    smoke.materials[0]->SetTexture("_MainTex", Texture::Create(blob));
    smoke.startSize = {3, 3};  // Thick enough, a screen of texels or more, to go through the layer.
    smoke.lifetime = {100, 100};
    smoke.alphaOverLife = {{0, 1}, {1, 1}};
    // Behind the box and round its edges, and over the open floor.
    constexpr Vec3 kBoxFace{-3.5f, 1, -1}, kOpenSmoke{0.5f, 0.8f, -3};
    for (int i = 0; i < 25; ++i) {
        // A grid of 5 by 5: i = 7 gives (2, 1) and so (0, -1). It spreads 1.2 m to each side
        // behind the box and 0.6 m over the floor.
        const Vec2 spread{static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 2};
        smoke.Emit(Vec3{-3.5f, 1, 2.5f} + Vec3(spread * 0.6f, 0), kWhite.WithAlpha(0.4f), Vec3{});
        smoke.Emit(kOpenSmoke + Vec3(spread * 0.3f, 0), kWhite.WithAlpha(0.3f), Vec3{});
    }

    struct Case {
        const char* name;
        Quality quality;
        Rect viewport;
        // Whether the smoke goes through the layer of half the resolution, which costs one more
        // draw call.
        bool layered;
    };
    for (const Case& each :
         {Case{"screen", {}, {0, 0, 1, 1}, true},
          Case{"smaller picture", {.resolutionScale = 0.7f, .smoothScaling = false}, {0, 0, 1, 1}, true},
          Case{"part of the screen", {}, {0.15f, 0.1f, 0.7f, 0.75f}, true},
          Case{"multisampled", {.samples = 4}, {0, 0, 1, 1}, false}}) {
        SCOPED_TRACE(each.name);
        Graphics::CurrentQuality() = each.quality;
        scene.camera->viewport = each.viewport;
        smoke.soft = true;
        const ImageData soft = game.Screenshot();
        const int softCalls = Graphics::Statistics().drawCalls;
        const Color softBox = At(kBoxFace), softOpen = At(kOpenSmoke);
        smoke.soft = false;
        const ImageData whole = game.Screenshot();
        EXPECT_EQ(softCalls, Graphics::Statistics().drawCalls + (each.layered ? 1 : 0));  // The layer laid over.
        // The same but for a texel's width along the box's edges, where the smoke behind it is cut more coarsely.
        int apart = 0;
        for (size_t i = 0; i < soft.pixels.size(); ++i) {
            const Color32 a = soft.pixels[i], b = whole.pixels[i];
            apart += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
        }
        EXPECT_LT(apart, static_cast<int>(soft.pixels.size()) / 200);
        EXPECT_NEAR(softBox.g, At(kBoxFace).g, 2 / 255.f);
        EXPECT_NEAR(softOpen.r, At(kOpenSmoke).r, 3 / 255.f);
        EXPECT_NEAR(softOpen.b, At(kOpenSmoke).b, 3 / 255.f);
        EXPECT_GT(softOpen.b, softOpen.g + 0.05f);  // It is smoke that shows there.
    }
}

TEST_F(Render, TheScreenReadIntoAnOldPictureIsAsReadIntoANewOne) {
    const ImageData fresh = game.engine->Screenshot();
    // One old picture of the right size full of white, where anything not overwritten would show,
    // and one far too small that has to be resized. They are copied out of the list because the
    // call takes them over.
    for (ImageData old : {ImageData(fresh.width, fresh.height, Color32(kWhite)), ImageData(2, 2)}) {
        const ImageData again = game.engine->Screenshot(std::move(old));
        EXPECT_EQ(again.width, fresh.width);
        EXPECT_TRUE(again.pixels == fresh.pixels);
    }
}

TEST_F(Render, TheScreenIsReadInItsOwnColoursAndOpaqueWhateverItsAlpha) {
    scene.camera->background = Camera::Background::Color;
    scene.camera->backgroundColor = {1, 0.5f, 0, 0.2f};
    const ImageData picture = game.engine->Screenshot();
    for (const glm::ivec2& corner : {glm::ivec2{0, picture.height - 1}, {picture.width - 1, picture.height - 1}}) {
        const Color32 pixel = picture.At(corner.x, corner.y);
        EXPECT_EQ(pixel.r, 255);
        // 0.5 × 255 is 127.5, which may round either way.
        EXPECT_NEAR(pixel.g, 128, 1);
        EXPECT_EQ(pixel.b, 0);
        EXPECT_EQ(pixel.a, 255);
    }
}

TEST_F(Render, ACameraGradesItsPictureAndDrawsIntoATextureThatCanBeReadBack) {
    const Color plain = At(kBoxFront);
    // Twice: a frame that grades nothing lets go of what grading draws through.
    for (int time = 0; time < 2; ++time) {
        scene.camera->grading.saturation = -1;
        EXPECT_NEAR(At(kBoxFront).g, At(kBoxFront).r, 0.01f);
        scene.camera->grading = {};
        EXPECT_NEAR(At(kBoxFront).g, plain.g, 0.001f);
    }
    scene.camera->background = Camera::Background::Color;
    // Unlike the screen, a texture keeps the alpha: the clear background has to be read back as 0
    // below.
    scene.camera->backgroundColor = kClear;
    scene.camera->target = RenderTexture::Create(256, 256);
    scene.camera->Render();
    const ImageData picture = scene.camera->target->ReadPixels();
    EXPECT_GT(scene.ColorAt(picture, kBoxFront).g, 0.4f);
    EXPECT_EQ(picture.At(5, 250).a, 0);
}

TEST_F(Render, UnderACoverTheSceneIsLeftOutAndTheNextFrameDrawsItAgain) {
    scene.camera->background = Camera::Background::Color;
    scene.camera->backgroundColor = {0, 0, 1};
    const Color box = At(kBoxFront);
    Graphics::Preload();
    game.Frames(1);
    Graphics::CoverScreen();
    // `At` draws the covered frame: just the background's blue, with no green of the box.
    const Color covered = At(kBoxFront);
    EXPECT_NEAR(covered.b, 1, 0.01f);
    EXPECT_NEAR(covered.g, 0, 0.01f);
    game.Frames(1);
    EXPECT_NEAR(At(kBoxFront).g, box.g, 0.01f);
}

}  // namespace
}  // namespace ct
