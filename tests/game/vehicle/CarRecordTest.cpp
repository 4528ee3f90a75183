/*
 * Follows a car's record through its life: damage taken on the track, saving and loading, export
 * and import as text, buying and selling parts, and fuel and signals while driving. Most tests
 * spawn a car, change its data or drive it, and then compare what the components report with the
 * record or with a price worked out by hand. Damage is also checked on the mesh itself, against
 * copies taken earlier. Loaded data may hold ids outside their range, and the tests fix what those
 * turn into.
 */
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarPurchaseData.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarWheels.h"
#include "game/vehicle/Flashers.h"
#include "platform/render/Effects.h"
#include "support/TestTrack.h"

namespace ct {
namespace {

// Returned by value, so a copy taken before a crash keeps the shape from that time.
MeshData BodyMesh(const CarComponents& car) { return car.Object().Require("Body").Get<MeshRenderer>()->mesh->Data(); }

// The place is set through the collider's centre, while the object itself stays at the origin.
BoxCollider& AddBox(Vec3 position, Vec3 size) {
    auto& box = SceneObject::Create("Box").Add<BoxCollider>();
    box.center = position;
    box.size = size;
    return box;
}

TEST(CarDamage, AFrontalHitDentsSparksAndIsSavedUntilARepairRestoresTheMesh) {
    TestTrack track;
    track.Spawn("Saloon");
    const MeshData whole = BodyMesh(*track.car);
    // One deep and centred at z = 40, the box shows its face to the car at 39.5, which leaves it
    // room to gain speed.
    AddBox({0, 1, 40}, {10, 2, 1});
    CarDamage& damage = *track.car->carDamage();
    std::vector<float> hits;
    damage.OnCarCollision.Subscribe(&damage, [&](float impulse) { hits.push_back(impulse); });
    float kmh = 0;
    track.Drive(1);
    // The highest speed is noted at each step before looking for a hit. The speed after a hit
    // would be too low, as the box has already slowed the car.
    ASSERT_TRUE(track.RunUntil([&] { return kmh = std::max(kmh, track.Kmh()), !hits.empty(); }));
    // The impulse should be about the mass times the speed in metres per second, the momentum lost
    // in a full stop, within a quarter.
    EXPECT_NEAR(hits[0], track.car->rb()->Mass() * kmh / kKmhPerMetrePerSecond, hits[0] * 0.25f);
    EXPECT_GT(track.car->Object().Require("Sparkles").Get<ParticleSystem>()->ParticleCount(), 20);
    EXPECT_GT(damage.data.frontDamage, 0.3f);
    EXPECT_GT(damage.data.engineDamage, 0.2f);
    EXPECT_EQ(damage.data.rearDamage, 0);
    const MeshData dented = BodyMesh(*track.car);
    // The nose must have moved back by more than 0.08.
    EXPECT_LT(dented.ComputeBounds().max.z, whole.ComputeBounds().max.z - 0.08f);

    // The car is given an id first, and after saving it is the first in the garage, so index 0
    // brings back this one.
    track.car->carDataHolder()->AssignGuid("Car_0123456789");
    track.car->carDataHolder()->SaveCar();
    const Ref<CarComponents> reloaded = Tools::SpawnGarageCar(0, {20, 0, 0}, {});
    // Compared for exact equality: loading must give the very same dents, not similar ones.
    EXPECT_TRUE(BodyMesh(*reloaded).positions == dented.positions);
    reloaded->carDamage()->ResetAllDamage();
    // The repair is done on the loaded car, which began dented. It must get back to the mesh of a
    // car never hit, normals included.
    EXPECT_TRUE(BodyMesh(*reloaded).positions == whole.positions);
    EXPECT_TRUE(BodyMesh(*reloaded).normals == whole.normals);
}

/// A car that meets a wall at `velocity`, in the car's own frame. The wall stands `yaw` degrees off the car's length
/// on its right, or off its width ahead of it or behind it.
struct WallHit {
    // Beside means on the car's right; the other two lie along its length.
    enum Where { Beside, Ahead, Behind };

    const char* what;
    Where where;
    float yaw;
    Vec3 velocity;  ///< m/s.
    // Which ends should come out damaged. A true `front` expects engine damage too.
    bool front, rear;
};

TEST(CarDamage, OnlyTheEndThatHitsIsDentedAndASideHitDentsNothing) {
    const WallHit hits[] = {
        {"a slide into a wall beside it", WallHit::Beside, 0, {9, 0, 0}, false, false},
        {"a slide with the tail a little out", WallHit::Beside, 6, {9, 0, 1}, false, false},
        {"a slide with the nose a little out", WallHit::Beside, -6, {9, 0, 1}, false, false},
        {"a scrape along a wall", WallHit::Beside, -8, {0, 0, 16}, false, false},
        {"a drive into a wall with a corner first", WallHit::Ahead, 30, {0, 0, 14}, true, false},
        {"a drive into a wall at a slant", WallHit::Ahead, 55, {0, 0, 14}, true, false},
        {"a reverse into a wall with a corner first", WallHit::Behind, -25, {0, 0, -8}, false, true},
    };
    for (const std::string_view name : {"Hatch", "Saloon", "Pickup", "Super"}) {
        for (const WallHit& hit : hits) {
            SCOPED_TRACE(Format("{}: {}", name, hit.what));
            // Each pairing of car and wall gets a new track, 4 * 7 = 28 in all, so no damage
            // carries over.
            TestTrack track;
            track.Spawn(name);
            const SceneObject& car = track.car->Object();
            // Half the body's size, so that the wall starts clear of each car however long or wide
            // it is.
            const Vec3 half = track.car->carBody()->carCollider->WorldBounds().Size() / 2.f;
            SceneObject& wall = SceneObject::Create("Wall");
            // Beside the car the wall's centre is 1.2 from the flank. With a thickness of 0.5 its
            // face is 0.95 away, which a slide at 9 m/s covers in about a tenth of a second.
            const Vec3 at = hit.where == WallHit::Beside  ? Vec3{half.x + 1.2f, 1, 0}
                            : hit.where == WallHit::Ahead ? Vec3{0, 1, half.z + 3}
                                                          : Vec3{0, 1, -half.z - 3};
            wall.SetPose(car.TransformPoint(at), car.Rotation() * Euler(0, hit.yaw, 0));
            // The 30 long side runs along the car when the wall is beside it, and across when it
            // is ahead or behind.
            wall.Add<BoxCollider>().size = hit.where == WallHit::Beside ? Vec3{0.5f, 2, 30} : Vec3{30, 2, 0.5f};
            float strongest = 0;
            track.car->carDamage()->OnCarCollision.Subscribe(
                &wall, [&](float impulse) { strongest = std::max(strongest, impulse); });
            // The table gives velocities in the car's frame, and the body takes them in the
            // world's.
            track.car->rb()->SetVelocity(car.TransformDirection(hit.velocity));
            track.Run(1.5f);
            const DamageData& damage = track.car->carDamage()->data;
            // Without this, a car that missed the wall would pass the rows that expect no damage.
            EXPECT_GT(strongest, 500) << "a real hit";
            EXPECT_EQ(damage.frontDamage > 0, hit.front) << damage.frontDamage;
            EXPECT_EQ(damage.engineDamage > 0, hit.front) << damage.engineDamage;
            EXPECT_EQ(damage.rearDamage > 0, hit.rear) << damage.rearDamage;
        }
    }
}

TEST(CarRecord, SurvivesExportAndImportUnchanged) {
    TestTrack track;
    track.Spawn("Sport", [](CarData& data) {
        data.guid = "Car_abcdefghij";
        // The values are matched to the fields by their order alone, so a field added in the
        // middle of the struct shifts those after it.
        data.bodyData = {{0.1f, 0.2f, 0.3f},
                         BodyMaterial::Pearl,
                         true,
                         kWhite,
                         2,
                         "HELLO",
                         0.05f,
                         3,
                         3,
                         true,
                         4,
                         kBlack,
                         3,
                         kWhite,
                         2,
                         kBlack,
                         0.4f};
        data.damageData = {0.2f, 0.3f, 0.4f};
        data.wheelsData.rearWheelsSettings->rimId = 3;
        data.purchaseData.purchasedRims = {{"1/3"}};
    });
    const std::string text = track.car->carDataHolder()->ExportJson();
    // Spawned without a record, so whatever it exports afterwards has come from the text.
    const Ref<CarComponents> other = Tools::SpawnCar("Cars/Sport", nullptr, {20, 0, 0}, {});
    other->carDataHolder()->ImportJson(text, false);
    // Comparing the texts covers each exported field at once, including ones added later.
    EXPECT_EQ(other->carDataHolder()->ExportJson(), text);
    // The data alone is not enough: the parts must have been built too, and the stock wing must
    // make way for the spoiler.
    EXPECT_TRUE(other->carBody()->policeFlasher && other->carBody()->spawnedMufflerRight &&
                other->carBody()->spawnedSpoiler);
    EXPECT_FALSE(other->carBody()->stockWing->ActiveSelf());
}

TEST(CarRecord, WildIdsMeanStockPartsAndUnreadableTextIsSkipped) {
    TestTrack track;
    track.Spawn("Hatch");
    CarDataHolder& holder = *track.car->carDataHolder();
    // Taken before the import, as what an id out of range should lead back to.
    const CarData stock = holder.ExportData();
    // The ids here are negative or far too large, and some fields are left out, such as the front
    // suspension data, which must then stay as it was.
    holder.ImportJson(R"({"prefabName": "Cars/Hatch",
        "bodyData": {"bodyMaterial": 9, "hornId": -4, "mufflerId": 99, "spoilerId": 2000000000, "roofRackId": -1, "scoopId": 7,
                     "massReductionLevel": 2000000000},
        "performanceData": {"engineType": 17, "driveType": -3},
        "wheelsData": {"frontWheelsSettings": {"rimGroup": 5, "rimId": -2}, "tires": 40},
        "suspensionData": {"brakesLevel": 77, "maxSteerAngle": 30},
        "purchaseData": {"purchasedBrakes": [-1, 99], "purchasedTires": [12], "purchasedEngines": [8]},
        "stateData": {"fuel": 1}})",
                      false);
    const CarData loaded = holder.ExportData();
    EXPECT_EQ(loaded.bodyData.spoilerId, stock.bodyData.spoilerId);
    EXPECT_EQ(loaded.performanceData.engineType, stock.performanceData.engineType);
    EXPECT_EQ(loaded.suspensionData.frontData->springForce, stock.suspensionData.frontData->springForce);
    // Even rim -2 of group 5 ends with a rim on the wheel.
    EXPECT_TRUE(track.car->carWheels()->spawnedRims[0]);
    // The purchased parts listed above do not exist and add nothing, so three quarters of the bare
    // price is left.
    EXPECT_EQ(track.car->carPurchaseData()->CalcCarSellPrice(), holder.price * 3 / 4);
    // The car must also still drive, which nonsense for engine or drive type could prevent.
    EXPECT_LT(track.SecondsToReach(50), 10);

    const std::string before = holder.ExportJson();
    // The last two are valid JSON but hold no car record. All four must leave the car exactly as
    // it was.
    for (const char* text : {"", "{", "[1]", "{}"}) holder.ImportJson(text, false);
    EXPECT_EQ(holder.ExportJson(), before);
    // Both paths give an empty reference and not a half-built car, so callers have to check the
    // result.
    for (const char* path : {"Cars/None", "TireMarks"}) EXPECT_FALSE(Tools::SpawnCar(path, nullptr, {}, {}));
    EXPECT_TRUE(track.Logged("Could not find prefab Cars/None"));
}

TEST(CarPurchaseData, TheDealerPaysThreeQuartersOfTheCarAndItsBoughtParts) {
    TestTrack track;
    track.Spawn("Saloon");
    track.car->carDataHolder()->price = 10000;
    CarPurchaseData& owned = *track.car->carPurchaseData();
    // Buying the same things again must not raise the price.
    for (int twice = 0; twice < 2; ++twice) {
        owned.SetEnginePurchased(EngineType::i4);
        owned.SetNeonPurchased();
    }
    // 11250 is three quarters of 15000, so the engine and the neon together add 5000 to the car's
    // 10000.
    EXPECT_EQ(owned.CalcCarSellPrice(), 11250);
    owned.SetEnginePurchased(EngineType::i6);  // The stock one.
    // Like the stock engine, spoiler 0 adds nothing to the value.
    owned.SetSpoilerPurchased(0);
    EXPECT_EQ(owned.CalcCarSellPrice(), 11250);
    owned.SetRimPurchased(2, 3);
    // 13500 is three quarters of 18000, so this rim adds 3000.
    EXPECT_EQ(owned.CalcCarSellPrice(), 13500);
}

TEST(CarSuspension, BrakesHaveFourLevelsAndACarWithTheFifthOnceSoldKeepsTheBest) {
    TestTrack track;
    const CarResources& parts = CarResources::Shared();
    // The tables and the number of levels must grow together, since a level is used as an index
    // into them.
    EXPECT_EQ(std::ssize(parts.brakesPrices), kBrakesLevels);
    EXPECT_EQ(std::ssize(parts.suspensionMaterials), kBrakesLevels);
    for (int level = 0; level < kBrakesLevels; ++level) EXPECT_NE(Tools::FormatBrakesName(level), "") << level;

    track.Spawn("Hatch", [](CarData& data) {
        // Levels run from 0 to 3, so this one, 4, is one past the end.
        data.suspensionData.brakesLevel = kBrakesLevels;
        data.purchaseData.purchasedBrakes = {{1, kBrakesLevels}};
    });
    const CarSuspension& suspension = *track.car->carSuspension();
    const CarPurchaseData& owned = *track.car->carPurchaseData();
    EXPECT_EQ(suspension.data.brakesLevel, kBrakesLevels - 1);
    EXPECT_EQ(track.controller->maxBrakeTorque, suspension.GetBrakeForce(kBrakesLevels - 1));
    // The purchases are brought into range as well: {1, 4} becomes {1, 3}.
    EXPECT_EQ(owned.data.purchasedBrakes, (std::vector{1, kBrakesLevels - 1}));
    const int price = track.car->carDataHolder()->price;
    // The parts are added to the price before the three quarters are taken, so the whole-number
    // division rounds once. The level that was lowered is paid at the price of level 3.
    EXPECT_EQ(owned.CalcCarSellPrice(), (price + parts.brakesPrices[1] + parts.brakesPrices[3]) * 3 / 4);
}

TEST(CarState, StartsOnlyWithFuelAndForgetsAZoneSoonAfterLeavingIt) {
    TestTrack track;
    // The trigger reaches 3 from the origin, where the car is spawned, so the car is in the
    // station from the start.
    BoxCollider& bay = AddBox({}, Vec3{6});
    bay.isTrigger = true;
    bay.Object().tag = "FuelStation";
    track.Spawn("Hatch");
    CarState& state = *track.car->carState();
    EXPECT_TRUE(state.inFuelStation);

    // Just enough to drive out of the bay before the engine dies, so one run checks both the empty
    // tank and the zone left behind.
    state.data.fuel = 0.003f;
    track.Drive(1);
    ASSERT_TRUE(track.RunUntil([&] { return state.engineState == EngineState::Off; }));
    EXPECT_FALSE(state.inFuelStation);
    EXPECT_GT(state.data.drivenDistance, 0);
    // The empty tank comes first, because its failed start leaves the engine off for the second
    // try. The other way round, the button would meet a running engine.
    for (const float fuel : {0.f, 0.5f}) {
        state.data.fuel = fuel;
        track.Click("EngineStartStop");
        // The starter turns even with no fuel; only after a second does it show whether the engine
        // catches.
        EXPECT_EQ(state.engineState, EngineState::Starting);
        track.Run(1);
        EXPECT_EQ(state.engineState, fuel > 0 ? EngineState::On : EngineState::Off);
    }
}

TEST(CarBody, ASignalBlinksAndCancelsItselfOnlyAfterARealTurn) {
    TestTrack track;
    track.Spawn("Hatch");
    CarBody& body = *track.car->carBody();
    std::vector<bool> blinks;
    // Subscribed before the button is clicked, so that the first blink is recorded.
    body.OnTurnlightCycleChanged.Subscribe(&body, [&](bool on) { blinks.push_back(on); });
    track.Click("LeftTurnLights");
    // Steering left for 0.4 s and letting go must keep the signal on, which the second pass checks
    // as it begins. After 0.7 s the release cancels it.
    for (const float seconds : {0.4f, 0.7f}) {
        EXPECT_TRUE(body.turnLightsOn);
        track.Drive(0, -1);
        track.Run(seconds);
        track.Drive(0, 0);
        track.Frames(2);
    }
    EXPECT_FALSE(body.turnLightsOn);
    // Only the first three changes are compared. If there were fewer, the list would be filled up
    // with false and the last value would not match.
    blinks.resize(3);
    EXPECT_EQ(blinks, (std::vector{true, false, true}));
}

}  // namespace
}  // namespace ct
