/*
 * Puts sticker layers on spawned cars and judges them from photographs or from the baked atlas
 * itself. Wear() imports a set of layers into the parked car, and Photograph() aims an
 * orthographic camera squarely at a spot on it, so that lengths on the car turn into known numbers
 * of pixels. Stickers are magenta by default, which lets FindMagenta() tell their area and centre
 * from the white car. Positions are given in the car's own space throughout.
 */
#include "game/foundation/ToolsSpawn.h"
#include "game/stickers/CarStickers.h"
#include "game/stickers/StickerSystemCore.h"
#include "game/stickers/StickersSettings.h"
#include "game/stickers/TextStickerCreator.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDataHolder.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "support/Magenta.h"
#include "support/TestGame.h"

namespace ct {
namespace {

// The 640 by 360 picture thus shows 6.4 by 3.6 metres, and the expected areas and offsets follow
// from this scale.
constexpr float kPixelsPerMetre = 100;
constexpr Vec2 kScreen{640, 360};
constexpr float kLeftSide = -1, kRightSide = 1;

/// A white car at an odd place, photographed square on.
class Bake : public testing::Test {
protected:
    Bake() {
        camera.orthographic = true;
        // Half the height of the view: 360 / 2 / 100 = 1.8 metres.
        camera.orthographicSize = kScreen.y / 2 / kPixelsPerMetre;
        // Flat white ambient light keeps colours even over the car, so that pixels can be compared
        // by colour.
        Graphics::SceneEnvironment().flatAmbient = true;
        Graphics::SceneEnvironment().ambientSky = kWhite;
        Park("Cars/Saloon");
    }

    // Away from the origin and turned by 70 degrees, so that mixing up car space and world space
    // would show. Kinematic, the car does not fall between two photographs.
    void Park(std::string_view model) {
        if (car) DestroyNow(&car->Object());
        car = Tools::SpawnCar(model, nullptr, {30, 2, -7}, Euler(0, 70, 0));
        car->rb()->SetKinematic(true);
    }

    /// On the right side, about `spot`.
    static StickerLayer Layer(std::string guid, Vec3 spot, float size) {
        StickerLayer layer;
        layer.prefabGuid = std::move(guid);
        // The projector stands 5 metres out on the right and, turned by -90 degrees, looks back at
        // the car.
        layer.projPos = spot + kRight * 5.f;
        layer.projRot = Euler(0, -90, 0);
        layer.size = size;
        layer.color = kMagenta;
        return layer;
    }

    // Copies each layer, so a test can go on changing its own without touching what the car wears.
    void Wear(std::initializer_list<StickerLayer> layers) {
        CarStickersData data;
        for (const StickerLayer& layer : layers) data.stickerLayers.push_back(std::make_shared<StickerLayer>(layer));
        car->carStickers()->ImportData(data);
    }

    /// With `spot` in the middle of the picture, from `metres` away.
    ImageData Photograph(float side, Vec3 spot, std::string_view name = {}, float metres = 6) {
        const SceneObject& root = car->Object();
        // `side` is 1 or -1: it picks the side on which the camera stands and turns it to face the
        // car from there.
        camera.Object().SetPose(root.TransformPoint(spot + kRight * (side * metres)),
                                root.Rotation() * Euler(0, -90 * side, 0));
        return game.Screenshot(name);
    }

    TestGame game{kScreen};
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Ref<CarComponents> car;
};

TEST_F(Bake, AStickerLiesWhereItWasPutAndOnItsOwnPartOfEveryCar) {
    for (const char* model : {"Hatch", "Saloon", "Van", "Pickup", "Offroader", "Muscle", "Sport", "Super"}) {
        SCOPED_TRACE(model);
        Park(Format("Cars/{}", model));
        const Bounds glass = car->Object().Require("Glass").Get<MeshRenderer>()->mesh->LocalBounds();
        // 0.3 metres below the lowest edge of this model's glass, so that the spot is on bodywork
        // whatever the car's height.
        const Vec3 door{0, glass.min.y - 0.3f, 0.1f};
        // The size of a circle is its radius: pi * 0.12 * 0.12 * 100 * 100 is about 452 pixels,
        // give or take a quarter for the curve of the door.
        constexpr float kRadius = 0.12f, kArea = kPi * kRadius * kRadius * kPixelsPerMetre * kPixelsPerMetre;

        StickerLayer layer = Layer("shapes.Circle", door, kRadius);
        Wear({layer});
        const Patch patch = FindMagenta(Photograph(kRightSide, door, model));
        EXPECT_NEAR(patch.pixels, kArea, kArea * 0.25f);
        EXPECT_LT(Distance(patch.center, kScreen / 2.f), 3);
        // Without `mirror` the projection must not come out on the far side.
        EXPECT_EQ(FindMagenta(Photograph(kLeftSide, door)).pixels, 0);

        // A square over the whole car.
        layer = Layer("shapes.Square", door, 4);
        // Only the target differs between these pictures; its number goes into the name, so that
        // each is kept apart.
        const auto covered = [&](StickerTarget target) {
            layer.stickerTarget = target;
            Wear({layer});
            return Photograph(kRightSide, door, Format("{}{}", model, static_cast<int>(target)));
        };
        const ImageData body = covered(StickerTarget::Body), windows = covered(StickerTarget::Window);
        // The middle of the picture is the door: covered when the body is the target, bare when
        // the windows are. Everything has to add the windows' share to the body's.
        EXPECT_TRUE(IsMagenta(body.At(320, 180)));
        EXPECT_FALSE(IsMagenta(windows.At(320, 180)));
        EXPECT_GT(FindMagenta(windows).pixels, 500);
        EXPECT_GT(FindMagenta(covered(StickerTarget::Everything)).pixels, FindMagenta(body).pixels + 500);
    }
}

TEST_F(Bake, AFartherCarShowsItsStickersAndPaintOnItsCoarserMeshes) {
    const Vec3 door{0, 0.55f, 0.1f};
    car->carBody()->data.bodyColor = {0.1f, 0.3f, 0.9f};
    car->carBody()->UpdateBodyColor();
    Wear({Layer("shapes.Circle", door, 0.15f)});
    const ImageData near = Photograph(kRightSide, door);
    const Ref<Renderer> middle = car->Object().Require("MidBody").Get<Renderer>();
    // This and the check after the far picture make sure that the two pictures use different
    // meshes; otherwise they would agree without proving anything.
    ASSERT_TRUE(middle->hiddenByLod);
    // Square on, the picture has the same scale from any distance.
    const ImageData far = Photograph(kRightSide, door, {}, 25);
    ASSERT_FALSE(middle->hiddenByLod);
    const Patch sticker = FindMagenta(far);
    EXPECT_NEAR(sticker.pixels, FindMagenta(near).pixels, FindMagenta(near).pixels * 0.05f);
    EXPECT_LT(Distance(sticker.center, kScreen / 2.f), 2);
    // Bare paint a metre to either side of the middle, well outside the sticker's radius of 15
    // pixels.
    for (const glm::ivec2& paint : {glm::ivec2{420, 180}, glm::ivec2{220, 170}})
        EXPECT_LT(Distance(far.At(paint.x, paint.y).ToColor().Rgb(), near.At(paint.x, paint.y).ToColor().Rgb()), 0.05f);
}

TEST_F(Bake, TheOtherSideIsAMirrorImageHoweverItIsTurnedOrFlipped) {
    const Vec3 door{0, 0.55f, 0.1f};
    StickerLayer layer = Layer("shapes.Crescent", door, 0.2f);  // Heavier on its left.
    layer.mirror = true;
    // Each row holds a turn, a flip and where the heavy side must then point on the right. The
    // flip comes first, then 90 degrees take (x, y) to (-y, x): (-1, 0) becomes (0, -1), and
    // flipped, (1, 0) becomes (0, 1).
    for (const auto& [angle, flip, heavySide] :
         {std::tuple{0.f, false, Vec2{-1, 0}}, {0.f, true, {1, 0}}, {90.f, false, {0, -1}}, {90.f, true, {0, 1}}}) {
        SCOPED_TRACE(Format("{} {}", angle, flip));
        layer.angle = angle;
        layer.flip = flip;
        Wear({layer});
        const Vec2 right = FindMagenta(Photograph(kRightSide, door)).center - kScreen / 2.f;
        const Vec2 left = FindMagenta(Photograph(kLeftSide, door)).center - kScreen / 2.f;
        EXPECT_GT(Dot(right, heavySide), 6);
        // Only x changes sign: a centre at (-10, 3) on the right belongs at (10, 3) on the left.
        EXPECT_LT(Distance(left, right * Vec2{-1, 1}), 2);
    }
}

TEST_F(Bake, LaterLayersCoverEarlierOnesAndAPreviewLooksAsItWillBaked) {
    const Vec3 door{0, 0.55f, 0.1f};
    StickerLayer veil = Layer("shapes.Square", door, 0.3f);
    veil.color = {0, 1, 0, 0.5f};
    Wear({Layer("shapes.Square", door, 0.3f), veil});
    const Color32 baked = Photograph(kRightSide, door).At(320, 180);
    // Half green over magenta leaves red and green about equal. In the opposite order the opaque
    // magenta would hide the green.
    EXPECT_NEAR(baked.r, baked.g, 12);

    CarStickers& stickers = *car->carStickers();
    StickerSystemCore& core = StickerSystemCore::Instance();
    // Bakes without the veil, as the plain magenta then shows, so that the preview alone has to
    // supply it.
    core.ApplyStickers(stickers, stickers.data.stickerLayers, 1);
    EXPECT_TRUE(IsMagenta(Photograph(kRightSide, door).At(320, 180)));
    stickers.SetPreviewStickersTexture(core.projector().RenderTexture());
    // The car already shows the projector's texture; preparing the layer and forcing a render fill
    // it before the photograph.
    core.projector().PrepareForLayer(veil, false, stickers);
    core.projector().ForceRender();
    const Color32 previewed = Photograph(kRightSide, door).At(320, 180);
    EXPECT_LT(Distance(previewed.ToColor().Rgb(), baked.ToColor().Rgb()), 0.02f);
}

TEST_F(Bake, AnOpenHoodTakesItsStickerAsAShutOneDoes) {
    StickerLayer layer = Layer("shapes.Star", {}, 0.4f);
    // 5 metres above the hood, looking straight down.
    layer.projPos = {0, 5, 1.5f};
    layer.projRot = Euler(90, 0, 0);
    Wear({layer});
    const ImageData shut = car->carStickers()->bakedStickersAtlas().ReadPixels();
    EXPECT_GT(FindMagenta(shut).pixels, 1000);
    car->carBody()->hood->SetLocalEulerAngles({-48, 0, 0});
    Wear({layer});
    // Not merely alike: each pixel of the atlas has to match. The hood must also still be open
    // after the bake, with -48 degrees read back as 360 - 48 = 312.
    EXPECT_TRUE(car->carStickers()->bakedStickersAtlas().ReadPixels().pixels == shut.pixels);
    EXPECT_NEAR(car->carBody()->hood->LocalEulerAngles().x, 312, 0.1f);
}

TEST_F(Bake, ARecordLosesWhatCannotBeDrawnAndAPlainCarCostsNothing) {
    CarStickers& stickers = *car->carStickers();
    stickers.ImportData(FromJsonText<CarStickersData>("{}").value());
    EXPECT_FALSE(stickers.HasAtlas());

    const std::string good = ToJsonText(Layer("shapes.Star", {0, 0.5f, 0}, 0.3f));
    const std::string wild = R"({"prefabGuid":"text.Slab","stickerTarget":77,"size":-1e38,"projRot":{"w":0}})";
    // Five entries go in. The null, the number and the unknown guid are dropped; the good layer
    // stays first and is exported unchanged, and the wild one is kept but must not spoil the bake.
    stickers.ImportData(
        FromJsonText<CarStickersData>(R"({"stickerLayers":[null,7,{"prefabGuid":"gone"},)" + good + "," + wild + "]}")
            .value());
    ASSERT_EQ(stickers.data.stickerLayers.size(), 2u);
    EXPECT_NE(car->carDataHolder()->ExportJson().find(R"("stickerLayers":[)" + good), std::string::npos);
    EXPECT_GT(FindMagenta(stickers.bakedStickersAtlas().ReadPixels()).pixels, 0);

    stickers.SetStockModification();
    EXPECT_EQ(FindMagenta(stickers.bakedStickersAtlas().ReadPixels()).pixels, 0);
}

TEST_F(Bake, EveryStickerOfTheCatalogueHasItsArt) {
    const StickersSettings& settings = StickersSettings::Shared();
    for (const StickerCategory& category : settings.stickerCategories) {
        for (const StickerPrefab& sticker : category.stickers) {
            SCOPED_TRACE(sticker.prefabGuid);
            // Compares addresses, so a guid that two stickers share fails here.
            EXPECT_EQ(settings.GetStickerPrefab(sticker.prefabGuid), &sticker);
            EXPECT_TRUE(category.textCategory ? sticker.GetFont().has_value() : sticker.GetTexture(true) != nullptr);
            const std::shared_ptr<Texture> texture = settings.TextureOf(sticker.prefabGuid, "Go");
            ASSERT_TRUE(texture);
            EXPECT_GT(std::ranges::count(texture->ReadPixels().pixels, Color32(kWhite)), 2000);
        }
    }
}

TEST_F(Bake, ATextKeepsTheLastFontAndIsCutToWhatCanBeTyped) {
    const auto pixels = [](std::string_view text, std::optional<Font> font) {
        return TextStickerCreator::Render(128, text, font)->ReadPixels().pixels;
    };
    const std::string longest(TextStickerCreator::kLongestText, 'W');
    // Script has to be rendered last: the call without a font below takes up the one used before
    // it.
    const auto slab = pixels(longest, Font::Slab), script = pixels(longest, Font::Script);
    EXPECT_FALSE(slab == script);
    EXPECT_TRUE(pixels(longest + std::string(50000, 'W'), std::nullopt) == script);
    // An empty text still gives a texture, transparent all over.
    EXPECT_TRUE(std::ranges::all_of(pixels("", Font::Slab), [](Color32 pixel) { return pixel.a == 0; }));
}

}  // namespace
}  // namespace ct
