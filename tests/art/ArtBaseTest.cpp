/*
 * Tests the makers of shapes and the files that models, pictures and sounds are kept in. Shapes
 * are judged by measures that don't depend on how they are split into faces, such as signed
 * volume. Files are written to a temporary folder, read back and compared, and then damaged copies
 * must give an empty result.
 */
#include <gtest/gtest.h>

#include "art/base/Finishing.h"
#include "art/base/ModelBuilder.h"
#include "art/base/Painter.h"
#include "art/base/Track.h"
#include "support/TempFolder.h"

namespace ct::art {
namespace {

/// Negative for a shape that is inside out.
float Volume(const Shape& shape) {
    float sum = 0;
    // Each face adds the signed volume of the pyramid between it and the origin, a third of area
    // times height; the 6 is there because the area normal is twice the area long. Faces turned
    // away from the origin add, the others subtract.
    for (const Face& face : shape.faces) sum += Dot(face.Middle(), face.AreaNormal()) / 6;
    return sum;
}

TEST(Shape, EveryMakerGivesAClosedSolidThatFacesOut) {
    // The L covers 2 × 2 less a 1 × 1 corner, so 3, and a depth of 2 makes it 6.
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::pair<Shape, float> cases[] = {
        {Box({1, 2, 3}), 6},          {Box({1, 2, 3}, 0.02f).Scale({-1, 1, 1}), 6}, {Extrude(clockwiseL, 2), 6},
        {Sphere(Vec3{1}, 48), 4.19f}, {Cylinder({}, {1, 2, 2}, 1, 48), 3 * kPi},    {Box({1, 2, 3}).Cut(kUp, 0.3f), 6}};
    // Moving a closed solid leaves the sum as it was, but a missing face would shift it once the
    // origin lies elsewhere. The mirrored box must still come out positive, so Scale has to turn
    // its faces back. The cylinder's axis is 3 long, hence 3π.
    for (auto [shape, volume] : cases) EXPECT_NEAR(Volume(shape.Move({5, 6, 7})), volume, volume * 0.02f);
}

TEST(Shape, PackedUvsNeitherOverlapNorMirror) {
    Shape body = Box({2, 1, 4}, 0.2f), ball = Sphere(Vec3{1}), flat;
    PackUv({&body, &ball});
    // Lays a copy of each face out flat at its UVs. The normal's sign then tells a mirrored face,
    // and a ray at the middle tells whether an earlier face already covers that spot. The face
    // joins `flat` only afterwards, or it would hit itself.
    for (Face face : (body += ball).faces) {
        for (Corner& corner : face.corners) {
            ASSERT_EQ(corner.uv, glm::clamp(corner.uv, 0.f, 1.f));
            corner.position = Vec3(corner.uv, 0);
        }
        EXPECT_LT(face.AreaNormal().z, 0);
        EXPECT_FALSE(flat.Hit({face.Middle() - kForward}));
        flat.faces.push_back(face);
    }
}

TEST(Shape, AFarLevelHasFewerFacesAndTheSameBulk) {
    const Shape near = Sphere(Vec3{1}, 40), far = Simplified(near, 0.2f, 0.1f);
    EXPECT_LT(far.faces.size(), near.faces.size() / 3);
    // A unit sphere holds about 4.19, so the far level may differ by roughly a tenth.
    EXPECT_NEAR(Volume(far), Volume(near), 0.4f);
}

TEST(AssetFiles, AModelComesBackAsItWasWritten) {
    const TempFolder folder;
    ModelBuilder builder;
    builder.Define({"Glass", "Glass", {{"_Color", Color::Hex(0x336699)}}, {{"_Gloss", 0.5f}}});
    const int hip = builder.Node("Hip", {1, 2, 3}, ModelBuilder::kRoot, Euler(10, 20, 30));
    // Skin(1) applies to the sphere alone and counts within the list of joints given here, where 1
    // is the knee; it is not a node number.
    builder.AddSkinned("Body", Box({1, 2, 3}).Move({1, 0, 0}) += Sphere(Vec3{1}).Use("Glass").Skin(1),
                       {hip, builder.Node("Knee", {}, hip)});
    builder.model.clips.push_back({"Nod", 1, true, {{hip, {0, 1}, {}, {Quat(), Euler(0, 40, 0)}}}, {{0.5f, "Step"}}});
    const ModelData& written = builder.model;
    ASSERT_TRUE(WriteModel(folder / "a.glb", written));

    const ModelData read = ReadModel(folder / "a.glb").value();
    // These comparisons are exact, floats included, so whatever the writer converts the reader
    // must undo without rounding.
    EXPECT_EQ(read.meshes[0].positions, written.meshes[0].positions);
    EXPECT_EQ(read.meshes[0].indices, written.meshes[0].indices);
    // The sphere was added after the box, so the last vertex is one of its own and hangs on the
    // knee.
    EXPECT_EQ(read.meshes[0].boneWeights.back().joints[0], 1);
    EXPECT_EQ(read.nodes[hip].rotation, written.nodes[hip].rotation);
    EXPECT_EQ(read.nodes.back().materials, written.nodes.back().materials);
    EXPECT_EQ(read.materials[1].colors, written.materials[1].colors);
    EXPECT_EQ(read.skins[0].inverseBind, written.skins[0].inverseBind);
    EXPECT_EQ(read.clips[0].tracks[0].rotations, written.clips[0].tracks[0].rotations);
    EXPECT_EQ(read.clips[0].events[0].name, "Step");
}

TEST(AssetFiles, AModelCutShortOrWithAListOfAnotherTypeGivesNothing) {
    const TempFolder folder;
    ModelBuilder builder;
    // Text that looks like the file's own layout, in a name and in the extras, is only text.
    const std::string tricky = R"(a "b" \ {c}, [d]: e)";
    builder.Add(tricky, Box({1, 2, 3}));
    builder.model.nodes[0].extras = Json::Object({{tricky, tricky}});
    builder.model.extras = Json::Object({{"plan", Json::Array({tricky, 1.5f})}});
    ASSERT_TRUE(WriteModel(folder / "a.glb", builder.model));
    const std::optional<ModelData> whole = ReadModel(folder / "a.glb");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->nodes[0].name, tricky);
    EXPECT_EQ(whole->nodes[0].extras, builder.model.nodes[0].extras);
    EXPECT_EQ(whole->extras, builder.model.extras);
    EXPECT_EQ(whole->meshes[0].positions, builder.model.meshes[0].positions);

    const std::string bytes = ReadFile(folder / "a.glb").value();
    uint32_t jsonLength = 0;
    // In a GLB file a 12-byte header comes first, then the JSON chunk's length and type, 4 bytes
    // each, so the JSON itself starts at 20.
    std::memcpy(&jsonLength, bytes.data() + 12, sizeof jsonLength);
    const size_t jsonEnd = 20 + jsonLength;
    // The cuts fall after the header, a byte short of the first chunk's header, inside the JSON,
    // right after it, after the next chunk's header, and 4 bytes before the end.
    for (const size_t length : {size_t{12}, size_t{19}, size_t{100}, jsonEnd, jsonEnd + 8, bytes.size() - 4}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(WriteFile(folder / "cut.glb", bytes.substr(0, length)));
        EXPECT_FALSE(ReadModel(folder / "cut.glb"));
    }
    // The positions' list said to hold two numbers a vertex, and the first list said to hold bytes.
    for (const auto& [from, to] :
         {std::pair<std::string_view, std::string_view>{R"("type":"VEC3")", R"("type":"VEC2")"},
          {R"("componentType":5126)", R"("componentType":5121)"}}) {
        std::string changed = bytes;
        // Both replacements are as long as what they replace, so the chunk lengths still hold and
        // only the stated type is wrong. If the writer ever spells these differently, `find` fails
        // and `replace` throws, which fails the test.
        changed.replace(changed.find(from), from.size(), to);
        ASSERT_TRUE(WriteFile(folder / "changed.glb", changed));
        EXPECT_FALSE(ReadModel(folder / "changed.glb")) << to;
    }
}

TEST(AssetFiles, PicturesAndSoundsComeBackAndDamagedFilesGiveNothing) {
    const TempFolder folder;
    const ImageData picture = Painter(8, 6).Circle({2, 2}, 2, Color::Hex(0xff8000)).image;
    const SoundData sound = Track(0.1f).Ping(0, 440, 0.05f).OneShot();
    ASSERT_TRUE(WritePng(folder / "a.png", picture) && WriteWav(folder / "a.wav", sound) &&
                WriteFile(folder / "junk", std::string(60, 'x')) && WriteFile(folder / "empty", ""));
    EXPECT_EQ(ReadPng(folder / "a.png").value().pixels, picture.pixels);
    // Pixels must match exactly, but a sample may be rounded a little. `at` makes a sound that
    // came back too short fail rather than be read past its end.
    EXPECT_NEAR(ReadWav(folder / "a.wav").value().samples.at(500), sound.samples[500], 1e-4f);
    // 60 bytes are more than a GLB header or the usual 44-byte WAV header, so the junk must be
    // refused for its content, not its length.
    EXPECT_FALSE(ReadPng(folder / "junk") || ReadWav(folder / "junk") || ReadModel(folder / "junk"));
    EXPECT_FALSE(ReadModel(folder / "empty") || ReadModel(folder / "missing"));
}

}  // namespace
}  // namespace ct::art
