/*
 * Puts cars, their parts and bare engines in front of a camera, checks that they fit and move, and
 * keeps pictures of them. A test spawns its subject and calls Photograph, which renders one tile
 * and appends it to `tiles`. WriteSheet then lays the tiles out four across, so the order of the
 * calls is the order on the sheet. An image file is written only when CROSSTOWN_SHOTS is set, to
 * the folder it names; the rendering and the other checks run either way.
 */
#include "game/character/CharacterData.h"
#include "game/character/CharacterInfo.h"
#include "game/character/CharacterMovementController.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarCameraSettings.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/EngineRotators.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "support/TestTrack.h"

namespace ct {
namespace {

/// Pictures of cars side by side. With CROSSTOWN_SHOTS set, they can be looked at.
class Showroom : public testing::Test {
protected:
    static constexpr glm::ivec2 kTile{480, 270};

    Showroom() {
        SceneObject& sun = SceneObject::Create("Sun");
        sun.SetEulerAngles({50, 200, 0});
        sun.Add<Light>();
        auto& floor = track.ground->Object().AddChild("Floor", {}, Euler(90, 0, 0)).Add<MeshRenderer>();
        floor.Object().SetLocalScale(Vec3{200});
        floor.mesh = Mesh::Quad();
        floor.materials = {Material::Create("Lit", Color::Hex(0x8b9096))};
    }

    ImageData Photograph(Vec3 from, Vec3 at, float fieldOfView = 24) {
        camera.Object().SetPose(from, LookRotation(at - from));
        camera.fieldOfView = fieldOfView;
        // A view wider than 40 degrees is the one from inside the cabin, where a near plane at 1
        // would cut away what is close to the eye. The 62-degree view gets 0.05, the default 24
        // gets 1.
        camera.nearClip = fieldOfView > 40 ? 0.05f : 1;
        camera.target = RenderTexture::Create(kTile.x, kTile.y);
        camera.Render();
        return tiles.emplace_back(camera.target->ReadPixels());
    }

    void WriteSheet(std::string_view name) {
        constexpr int kColumns = 4;
        // Rounds up: 16 tiles give 4 rows, 17 would give 5.
        const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
        ImageData sheet(kTile.x * kColumns, kTile.y * rows);
        for (int i = 0; i < std::ssize(tiles); ++i) {
            for (int y = 0; y < kTile.y; ++y) {
                // Tile 0 goes to the rows with the highest y, so images are taken to run from the
                // bottom up. In a sheet of 16, tile 5 starts at x 480, y 540.
                std::copy_n(&tiles[i].At(0, y), kTile.x,
                            &sheet.At(i % kColumns * kTile.x, (rows - 1 - i / kColumns) * kTile.y + y));
            }
        }
        // Emptied whether or not a file is written, or the next sheet would begin with these.
        tiles.clear();
        if (const char* folder = std::getenv("CROSSTOWN_SHOTS")) {
            EXPECT_TRUE(WritePng(Path(folder) / Format("{}.png", name), sheet));
        }
    }

    TestTrack track;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    std::vector<ImageData> tiles;
};

TEST_F(Showroom, EveryCarSeatsItsDriverUnderItsRoofAndLetsThemOut) {
    for (const std::string_view name : kCarNames) {
        SCOPED_TRACE(name);
        track.Spawn(name);
        CarDriverController& seat = *track.car->carDriverController();
        const Vec3 eye = track.car->carCameraSettings()->InteriorCamPos()->Position();
        Photograph(eye, eye + Vec3{0, -0.15f, 1}, 62);
        seat.AssignCharacter(Tools::SpawnCharacter({5, 0, 0}, {}, {}));
        seat.character->charMoveController()->SetEnabled(false);  // There is no gameplay camera to walk by.
        seat.PutCharacterOnSeat();
        track.Frames(2);
        EXPECT_LT(Distance(seat.character->characterInfo()->pelvisBone->Position(), seat.DriverSeatWorldPos()), 0.001f);
        EXPECT_LT(eye.y, track.car->carBody()->carCollider->WorldBounds().max.y - 0.1f);
        Photograph({-5, 2, 6.5f}, {0, 0.7f, 0.2f});
        Photograph({-9, 1.2f, 0}, {0, 0.8f, 0});
        Photograph({4.5f, 2.4f, -7}, {0, 0.7f, -0.3f});
        seat.ExtractCharacterFromSeat();
        // The driver gets out 1.5 to the left of the seat and at ground height: from a seat at
        // (-0.4, 0.5, 0.1) to (-1.9, 0, 0.1).
        EXPECT_LT(Distance(seat.character->Position(), seat.DriverSeatWorldPos() * Vec3{1, 0, 1} - kRight * 1.5f),
                  0.02f);
        // Four pictures a car, so a sheet fills at every fourth car and takes that car's name.
        if (tiles.size() == 16) WriteSheet(Format("CarsUpTo{}", name));
    }
}

TEST_F(Showroom, EveryListedPartFitsAndEveryEngineRuns) {
    const CarResources& parts = CarResources::Shared();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        track.Spawn(kCarNames[i % kCarNames.size()], [&](CarData& data) {
            // Ids wrap round the length of their list: with 5 spoilers, round 7 would fit number
            // 2.
            data.bodyData.spoilerId = i % std::ssize(parts.spoilers);
            data.bodyData.roofRackId = i % std::ssize(parts.roofRacks);
            data.bodyData.scoopId = i % std::ssize(parts.scoops);
            data.bodyData.mufflerId = i % std::ssize(parts.mufflers);
            data.bodyData.neon = i % 3 == 0;
            // Rounds 8 to 11 give damage of 0.25, 0.5, 0.75 and 1.
            data.damageData.frontDamage = i >= 8 ? (i - 7) / 4.f : 0;
            data.wheelsData.tires = static_cast<TireType>(i % 5);
            data.wheelsData.frontWheelsSettings->rimGroup = i / 4;
            data.wheelsData.frontWheelsSettings->rimId = i % 4;
        });
        CarBody& body = *track.car->carBody();
        body.hoodOpen = i % 6 == 1;
        body.headlightsState = i % 2 ? HeadlightsState::Off : HeadlightsState::Close;
        track.Run(0.6f);
        // Id 0 stands for no part, so nothing may be spawned for it.
        EXPECT_EQ(static_cast<bool>(body.spawnedSpoiler), body.data.spoilerId != 0);
        EXPECT_EQ(static_cast<bool>(body.spawnedRoofRack), body.data.roofRackId != 0);
        EXPECT_EQ(static_cast<bool>(body.spawnedScoop), body.data.scoopId != 0);
        EXPECT_TRUE(body.spawnedMufflerLeft);
        Photograph({-5.5f, 2.6f, 6}, {0, 0.8f, 0.3f});
    }
    for (const EngineType type : {EngineType::i4, EngineType::i6, EngineType::V6, EngineType::V8}) {
        const Vec3 place{20.f + 5 * static_cast<int>(type), 1, 0};
        const Ref<EngineRotator> engine = Instantiate(*parts.GetEnginePrefab(type), place, {}).Get<EngineRotator>();
        // Kept from before the run. The piston has to travel while its distance to the rod stays
        // within a millimetre, so the two must move as one linkage.
        const Vec3 piston = engine->pistons[0]->Position();
        const float rod = Distance(piston, engine->rods[0]->Position());
        track.Run(0.5f);
        EXPECT_GT(Distance(piston, engine->pistons[0]->Position()), 0.02f);
        EXPECT_NEAR(Distance(engine->pistons[0]->Position(), engine->rods[0]->Position()), rod, 1e-3f);
        Photograph(place + Vec3{-1.6f, 0.6f, 1.3f}, place + kUp * 0.1f);
    }
    WriteSheet("CarParts");
}

}  // namespace
}  // namespace ct
