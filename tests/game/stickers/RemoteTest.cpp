/*
 * Lets a bot join a room that the game hosts and spawn a car with more stickers than allowed, then
 * checks how the host draws it. Layers past the limit must not show, and the atlas has the width
 * set for networked cars.
 */
#include "game/stickers/CarStickers.h"
#include "game/stickers/StickersSettings.h"
#include "platform/render/Camera.h"
#include "support/Magenta.h"
#include "support/RoomGame.h"

namespace ct {
namespace {

TEST(RemoteStickers, ShowOnAnotherPlayersCarUpToTheLimit) {
    RoomGame game;
    game.Host();
    Bot bot(game.ServerAddress());
    bot.JoinAnyRoom();

    // The last layer within the limit is a magenta roof; those past it would cover it.
    const StickersSettings& settings = StickersSettings::Shared();
    CarData record = FromJsonText<CarData>(SaveManager::GetCarJson("Car_test")).value();
    // All layers lie on one spot. A cut one layer early leaves only white there, and a cut one
    // layer late puts white over the magenta.
    for (int i = 1; i <= settings.stickersLayersLimit + 5; ++i) {
        StickerLayer& layer = *record.stickersData.stickerLayers.emplace_back(std::make_shared<StickerLayer>());
        layer.prefabGuid = "shapes.Square";
        layer.projPos = {0, 5, -0.5f};
        layer.projRot = Euler(90, 0, 0);
        layer.size = 0.4f;
        layer.color = i == settings.stickersLayersLimit ? kMagenta : kWhite;
    }
    bot.Spawn(Json::Array({record.Serialize(), "{}", "", 1}));
    game.Hear(bot);

    const CarComponents& other = game.OtherCar();
    EXPECT_EQ(other.carStickers()->bakedStickersAtlas().Width(), settings.maxNetworkedCarsStickersRes);
    // The host's own car wears nothing and must not pay for an atlas.
    EXPECT_FALSE(game.Car().carStickers()->HasAtlas());
    other.Object().SetPosition({0, 500, 0});  // Clear of whatever stands where it appeared.
    Camera& above = SceneObject::Create("Above").Add<Camera>();
    above.order = 100;
    // Looks down from where the stickers' projector stands, so the roof belongs in the middle of
    // the picture.
    above.Object().SetPose(other.Object().TransformPoint({0, 5, -0.5f}), Euler(90, 0, 0));
    const Patch roof = FindMagenta(game.Screenshot("stickers-remote"));
    EXPECT_GT(roof.pixels, 5000);
    EXPECT_LT(Distance(roof.center, Vec2{640, 360}), 20);
}

}  // namespace
}  // namespace ct
