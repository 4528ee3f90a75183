/*
 * Moves another player's car and character after received snapshots, and sends snapshots of our
 * own. OnCreate ties the methods to the NetView's events. For a foreign car, OnNetworkInstantiate
 * turns the spawned object into a puppet with a driver; ReadSnapshot then stores each readable
 * snapshot in webData, measures the gaps and feeds the car's parts, and OnFrame closes the gaps
 * step by step. On our own car OnNetworkSerializeView fills and sends webData, and networkedCar
 * stays false, which keeps OnFrame from moving it.
 */
#include "game/multiplayer/CarNetworkView.h"

#include "game/character/CharacterComponents.h"
#include "game/character/CharacterData.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseData.h"
#include "game/character/HouseState.h"
#include "game/character/MuscleTrainer.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/gameplay/SpawnPosition.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/multiplayer/RushHourController_UI.h"
#include "game/vehicle/CarAudio.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarSmoke.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarTireMarks.h"
#include "platform/physics/RigidBody.h"

namespace ct {
namespace {

// The spawn data is read by position, so both ends must agree on this order.
enum SpawnItem { kCarRecord, kCharacterRecord, kHouseRecord, kSlot };

// With a 4 m gap a car moves 0.3 m in each frame, until it reaches its target or the next snapshot
// measures the gap anew.
constexpr float kGapSharePerFrame = 0.075f;
constexpr float kWalkerGapSharePerFrame = 0.5f / Rooms::kTicksPerSecond;
constexpr float kJumpMetres = 15;  ///< Farther behind than this, a puppet is put in its place.
constexpr float kEasingPerSecond = 5;
constexpr float kOldestSnapshotSeconds = 5;

// The jump is judged after the step: 20 m behind with a 1.5 m step leaves 18.5 m, so the target
// itself is returned; 16 m behind with a 1.2 m step leaves 14.8 m, and the glide goes on.
Vec3 Approach(Vec3 from, Vec3 to, float step) {
    const Vec3 next = MoveTowards(from, to, step);
    return Distance(next, to) > kJumpMetres ? to : next;
}

}  // namespace

Ref<CarComponents> CarNetworkView::components() const { return _comp ? _comp : _comp = Get<CarComponents>(); }
Ref<CharacterComponents> CarNetworkView::character() const { return components()->carDriverController()->character; }
Ref<GameplayController> CarNetworkView::gameplayController() { return GameplayController::Instance; }
const NetView& CarNetworkView::View() const { return *components()->netView(); }
Ref<NetPlayer> CarNetworkView::Owner() const { return View().Owner(); }

void CarNetworkView::Fields(FieldList& fields) {
    CT_STATE_FIELDS(fields, webData, lastWebDataString, networkedCar, firstTake);
}

void CarNetworkView::OnCreate() {
    NetView& view = *Get<NetView>();
    view.OnInstantiated.Subscribe(this, &CarNetworkView::OnNetworkInstantiate);
    view.OnTick.Subscribe(this, &CarNetworkView::OnNetworkSerializeView);
    view.OnSnapshot.Subscribe(this, &CarNetworkView::ReadSnapshot);
    view.OnCall.Subscribe(this, &CarNetworkView::OnRemoteCall);
}

void CarNetworkView::OnNetworkInstantiate(const Json& spawnData) {
    if (View().IsMine()) return;
    const Ref<CarComponents> car = components();
    MultiplayerManager::RegisterCar(car);
    Owner()->tagObject = car;
    // OnFrame writes the pose directly, so physics must not move the body as well, and no
    // controller may drive it.
    car->rb()->SetKinematic(true);
    DestroyNow(car->carController());
    Object().Walk([](SceneObject& part) {
        if (part.GetLayer() == Layer::kPlayerCar) part.SetLayer(Layer::kRemoteCar);
    });
    car->carDataHolder()->SetStockModification();  // Stands when the record cannot be read.
    car->carDataHolder()->ImportJson(spawnData[kCarRecord].String(), true);
    networkedCar = true;

    // A record that cannot be read still gives a driver, made from default data.
    const CharacterData driver =
        FromJsonText<CharacterData>(spawnData[kCharacterRecord].String()).value_or(CharacterData());
    car->carDriverController()->AssignCharacter(Tools::SpawnCharacter({}, {}, driver));
    const OnlineGameMode mode = GameData::gameConfig.onlineGameMode;
    if (mode == OnlineGameMode::FreePlay) SpawnHouse(spawnData[kHouseRecord].String(), spawnData[kSlot].Int(-1));
    Gameplay_UI::Instance->AddNetworkedPlayerMarks(car, character(), Owner()->nickName);
    Gameplay_UI::Instance->AddPlayerBadge(character(), Owner()->nickName);
    if (mode == OnlineGameMode::RushHour) RushHourController_UI::Instance->OnNetworkedPlayerSpawned(car);
    if (PlayerSpawner::Car()) PlayerSpawner::Instance->IgnoreCollisionsWith(*car);
    // Last, because the owner's properties act on the car's parts and on the house, which must
    // exist by now for its lock state to be applied.
    InitCustomProperties();
}

void CarNetworkView::SpawnHouse(const std::string& record, int slotId) {
    const auto& slots = PlayerSpawner::Instance->spawnPositions;
    // The cast turns -1 into the largest size_t, so one comparison rejects negative and too large
    // ids alike.
    if (static_cast<size_t>(slotId) >= slots.size() || !slots[slotId]) return;
    SpawnPosition& slot = *slots[slotId];
    slot.ownerCar = components();
    const std::optional<HouseData> data = FromJsonText<HouseData>(record);
    // An unreadable record still puts up a house, the one with id 0 and no data.
    const Ref<HouseComponents> house = Tools::SpawnHouse(data ? data->houseId : 0, slot.houseSpawnPos->Position(),
                                                         slot.houseSpawnPos->Rotation(), data ? &*data : nullptr);
    if (house->houseState()) house->houseState()->networked = true;
    components()->carDriverController()->house = house;
}

void CarNetworkView::OnNetworkSerializeView() {
    if (!gameplayController()) return;
    webData.Fill(*components(), character(), gameplayController()->playerState);
    View().SendSnapshot(webData.Serialize());
}

void CarNetworkView::ReadSnapshot(const std::string& text, double sentTime) {
    // An unreadable snapshot is dropped before the pose, the gaps or firstTake change.
    if (!webData.Fill(text)) return;
    lastWebDataString = text;
    distance = Distance(Position(), webData.carPos);
    angle = Angle(Rotation(), webData.carRot);
    if (firstTake) {
        // The first snapshot places the car at once, so it does not glide over from its spawn
        // point.
        Object().SetPose(webData.carPos, webData.carRot);
    } else {
        // The snapshot is already old on arrival, so the target moves on by velocity times age: 20
        // m/s and 0.1 s put it 2 m ahead. The cap limits a very late one to 5 s of travel, here
        // 100 m.
        webData.carPos += webData.carVel * static_cast<float>(std::min<double>(
                                               std::abs(Rooms::NetworkTime() - sentTime), kOldestSnapshotSeconds));
    }
    if (character()) FollowCharacterState();
    FeedParts();
    firstTake = false;
}

void CarNetworkView::FollowCharacterState() {
    CarDriverController& driver = *components()->carDriverController();
    const bool driving = webData.state == PlayerState::Driving;
    // Worked out before the seat call below, so that it tells of the seat as it was when the
    // snapshot came.
    const bool gotOut = !driving && driver.characterInSeat;
    if (driving != driver.characterInSeat || firstTake)
        driving ? driver.PutCharacterOnSeat() : driver.ExtractCharacterFromSeat();

    if (webData.state == PlayerState::Walking) {
        // Out of the seat straight to where its player stands, rather than gliding out through the closed door.
        if (firstTake || gotOut) character()->Object().SetPose(webData.charPos, Euler(0, webData.charAngle, 0));
        charDistanceDelta = Distance(character()->Position(), webData.charPos);
        // FeedParts runs after this, so the car's parts get what the reset leaves and not the
        // values as sent.
        webData.ResetCarValues();
        CharacterMovementController& movement = *character()->charMoveController();
        movement.headX = webData.charHeadX;
        movement.headY = webData.charHeadY;
        movement.moveVectorMag = webData.charAnimSpeed;
    } else if (webData.state == PlayerState::MuscleTraining && !firstTake) {
        for (const Ref<MuscleTrainer>& bench : gameplayController()->muscleTrainers) {
            // The bench is found by its occupant; one not marked as taken by this character is
            // left alone.
            if (bench && bench->occupyingCharacter == character())
                bench->pumpRatio = Lerp(bench->pumpRatio, webData.musclePumpingRatio, kEasingPerSecond * Time::Delta());
        }
    }
}

void CarNetworkView::FeedParts() const {
    const CarComponents& car = *components();
    const PlayerWebData& it = webData;
    // The sign is dropped so that slip counts the same both ways: -0.6 and 0.4 give 0.6.
    const auto larger = [](float front, float rear) { return std::max(std::abs(front), std::abs(rear)); };
    const float speed = Length(it.carVel);
    car.carSuspension()->FeedInput(it.frontAngVel, it.rearAngVel, it.steerAngle);
    car.carBody()->FeedInput(it.braking, it.blinking, it.gear == -1);
    // Audio takes the larger axle's slip and the speed in km/h; smoke below takes each axle apart
    // and metres per second.
    car.carAudio()->FeedInput(it.gasInput, it.engineRpmRatio, larger(it.frontLongSlip, it.rearLongSlip),
                              larger(it.frontLatSlip, it.rearLatSlip), it.surfaceTypes, speed * kKmhPerMetrePerSecond,
                              it.gear);
    car.carSmoke()->FeedInput(it.frontLongSlip, it.frontLatSlip, it.rearLongSlip, it.rearLatSlip, it.frontAngVel,
                              it.rearAngVel, speed, it.engineRpmRatio, it.surfaceTypes);
    car.carTireMarks()->FeedInput(it.frontLongSlip, it.frontLatSlip, it.rearLongSlip, it.rearLatSlip, it.frontAngVel,
                                  it.rearAngVel, it.surfaceTypes);
}

void CarNetworkView::OnFrame() {
    // Until the first snapshot is read, webData holds no received pose to move to.
    if (!networkedCar || firstTake || !MultiplayerManager::InRoom()) return;
    Object().SetPose(Approach(Position(), webData.carPos, distance * kGapSharePerFrame),
                     RotateTowards(Rotation(), webData.carRot, angle * kGapSharePerFrame));
    if (webData.state == PlayerState::Walking && character()) MoveCharacter();
}

void CarNetworkView::MoveCharacter() const {
    SceneObject& walker = character()->Object();
    // Only the heading is followed; pitch and roll are set to zero in each frame. The heading
    // eases by 5 times the frame time, so a 0.02 s frame closes a tenth of the angle.
    walker.SetPose(Approach(walker.Position(), webData.charPos, charDistanceDelta * kWalkerGapSharePerFrame),
                   Euler(0, LerpAngle(walker.EulerAngles().y, webData.charAngle, kEasingPerSecond * Time::Delta()), 0));
}

void CarNetworkView::OnDestroy() {
    MultiplayerManager::UnregisterCar(components());
    // Losing one's own car ends the visit; a car that goes with its scene is not lost.
    const Ref<GameplayController> game = gameplayController();
    if (!networkedCar && game && game->IsActiveAndEnabled() && GameData::gameConfig.gameMode == GameMode::Multiplayer)
        game->ReturnToMenu();
}

}  // namespace ct
