/*
 * Puts a character into the driver's seat, takes it out again and decides when its body is
 * visible. `AssignCharacter` has to come first, since seating and extracting use the character
 * without a check and the pose needs the bones it caches. The side of seat, interior and steering
 * wheel follows the current map. `characterInSeat` and `OnEnteredLeftCar` tell the rest of the
 * game about each change, once the character is in place.
 */
#include "game/vehicle/CarDriverController.h"

#include "game/character/CharacterData.h"
#include "game/character/CharacterInfo.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/HouseComponents.h"
#include "game/foundation/ToolsSpawn.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/MapsInfo.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/Physics.h"

namespace ct {
namespace {

constexpr float kStepOut = 1.5f;                    // m from the seat.
// The ray starts 3 m above the seat's height and so ends 2 m below it.
constexpr float kLookFromAbove = 3, kLookDown = 5;  // m.

void EnableHands(const CharacterInfo& info, bool on) {
    info.leftHandIK->SetEnabled(on);
    info.rightHandIK->SetEnabled(on);
}

}  // namespace

void CarDriverController::Fields(FieldList& fields) {
    CT_FIELDS(fields, leftHandTarget, rightHandTarget, leftHandPole, rightHandPole, leftSeatPelvisPos,
              rightSeatPelvisPos, leftSteeringWheelPos, rightSteeringWheelPos, boneInfos);
    CT_OPTIONAL_FIELDS(fields, steeringWheelParent, interior_LeftHanded, interior_RightHanded);
    CT_STATE_FIELDS(fields, characterInSeat);
    fields.Button("Read bone infos", [this] { ReadBoneInfos(); });
    fields.Button("Put driver on seat", [this] { PutDriverOnSeat(); });
    fields.Button("Test spawn driver", [this] { TestSpawnDriver(); });
}

void CarDriverController::OnStart() {
    // The handler uses both instances without a check, so it is subscribed only when both exist. A
    // remote driver is not hidden by this player's camera.
    if (GameplayController::Instance && GameplayCamera::Instance && !components()->IsRemote()) {
        GameplayCamera::Instance->OnCameraModeChanged.Subscribe(this, &CarDriverController::UpdateCharacterVisiblity);
        GameplayController::Instance->OnGameplayStateChanged.Subscribe(this,
                                                                       &CarDriverController::UpdateCharacterVisiblity);
    }
    UpdateInteriorOrientation();
}

void CarDriverController::OnDestroy() {
    // A driver who has stepped out is no longer a child of the car, so it is destroyed explicitly.
    if (character) DestroyNow(&character->Object());
    if (house) DestroyNow(&house->Object());
}

SideLat CarDriverController::steeringWheelSide() const {
    // Without a current map the wheel is on the left.
    return GameData::currentMapInfo ? GameData::currentMapInfo->mapSteeringWheelSide : SideLat::Left;
}

Vec3 CarDriverController::DriverSeatWorldPos() const {
    return (steeringWheelSide() == SideLat::Right ? rightSeatPelvisPos : leftSeatPelvisPos)->Position();
}

void CarDriverController::UpdateInteriorOrientation() {
    const bool right = steeringWheelSide() == SideLat::Right;
    // Either interior and the movable steering wheel may be missing, so each is checked by itself.
    if (interior_LeftHanded) interior_LeftHanded->SetActive(!right);
    if (interior_RightHanded) interior_RightHanded->SetActive(right);
    if (steeringWheelParent)
        steeringWheelParent->SetPosition((right ? rightSteeringWheelPos : leftSteeringWheelPos)->Position());
}

void CarDriverController::AssignCharacter(Ref<CharacterComponents> driver) {
    character = driver;
    character->charMoveController()->networked = components()->IsRemote();
    // The hands stay free until `PutCharacterOnSeat` has given them their targets.
    EnableHands(*character->characterInfo(), false);
    character->characterInfo()->ownedCar = components();
    CacheBones();
}

void CarDriverController::CacheBones() {
    for (const Ref<SceneObject>& bone : character->characterInfo()->skeletonBones) {
        // Bones are matched by name; one without a stored rotation is left as the model has it.
        const auto entry = std::ranges::find(boneInfos, bone->name, &DriverBoneTransformInfo::boneName);
        if (entry != boneInfos.end()) entry->cachedBone = bone;
    }
}

void CarDriverController::PutCharacterOnSeat() {
    CharacterInfo& info = *character->characterInfo();
    // An animator still running would overwrite the bone rotations set below.
    character->animator()->SetEnabled(false);
    character->characterController()->SetEnabled(false);
    info.leftHandIK->Reach(leftHandTarget, leftHandPole);
    info.rightHandIK->Reach(rightHandTarget, rightHandPole);
    EnableHands(info, true);
    info.ChangeShadowType(ShadowType::None);

    SceneObject& driver = character->Object();
    driver.SetParent(Object());
    // Rotation comes before position, because the offset from pelvis to root is measured in the
    // world and turns with the driver. The root is then moved so that the pelvis lands on the
    // seat: with the root at height 0, the pelvis at 1 and the seat at 0.5, the root goes to -0.5.
    driver.SetRotation(Rotation());
    driver.SetPosition(DriverSeatWorldPos() + (driver.Position() - info.pelvisBone->Position()));
    info.pelvisBone->SetRotation(leftSeatPelvisPos->Rotation());
    for (const DriverBoneTransformInfo& bone : boneInfos) {
        if (bone.cachedBone) bone.cachedBone->SetLocalRotation(bone.localRot);
    }
    characterInSeat = true;
    OnEnteredLeftCar(true);
}

void CarDriverController::ExtractCharacterFromSeat() {
    SceneObject& driver = character->Object();
    driver.SetParent(nullptr);
    driver.SetLocalScale(Vec3{1});
    character->animator()->SetEnabled(true);
    EnableHands(*character->characterInfo(), false);
    character->characterInfo()->ChangeShadowType(ShadowType::Projector);
    // A remote driver is not placed here and stays where it sat. The character controller is
    // switched on only after this, so that it starts from the final spot.
    if (!components()->IsRemote()) PlaceBesideDoor(driver);
    characterInSeat = false;
    character->characterController()->SetEnabled(true);
    OnEnteredLeftCar(false);
}

void CarDriverController::PlaceBesideDoor(SceneObject& driver) const {
    const float side = steeringWheelSide() == SideLat::Right ? kStepOut : -kStepOut;
    // Flattened and then normalized, so that on a slope the driver still steps out the full 1.5 m,
    // and level. A negative side is the car's left.
    const Vec3 beside = DriverSeatWorldPos() + Normalized(ProjectOnPlane(Object().Right(), kUp)) * side;
    const std::optional<CastHit> ground = Physics::Raycast(beside + kUp * kLookFromAbove, kDown, kLookDown,
                                                           MaskOf(Layer::kGround, Layer::kHouseInterior));
    // If the ray finds no ground, the driver stands at the height of the seat.
    driver.SetPose(ground ? ground->point : beside, LookRotation(ProjectOnPlane(Object().Forward(), kUp)));
}

void CarDriverController::UpdateCharacterVisiblity() {
    if (!character) return;
    const GameplayCameraMode mode = GameplayCamera::Instance->mode;
    // In both first-person views the body would be in the way of the camera, but photo mode shows
    // it regardless. Only the meshes are switched, so the character itself stays active.
    const bool ownEyes = mode == GameplayCameraMode::DrivingInterior || mode == GameplayCameraMode::Character1stPerson;
    const bool posing = GameplayController::Instance->gameplayState == GameplayState::PhotoMode;
    character->characterInfo()->meshParent->SetActive(!ownEyes || posing);
}

// Records the pose of a model placed under the car: its pelvis sets the left seat, and the local
// rotations of its bones replace the stored list. Being local, they hold however the car is
// turned.
void CarDriverController::ReadBoneInfos() {
    const Ref<CharacterInfo> model = Object().GetInChildren<CharacterInfo>();
    if (!model) return;
    model->Object().SetParent(Object());
    leftSeatPelvisPos->SetPosition(model->pelvisBone->Position());
    boneInfos.clear();
    for (const Ref<SceneObject>& bone : model->skeletonBones) boneInfos.push_back({bone->name, bone->LocalRotation()});
}

void CarDriverController::PutDriverOnSeat() {
    const Ref<CharacterComponents> model = Object().GetInChildren<CharacterComponents>();
    if (!model) return;
    AssignCharacter(model);
    PutCharacterOnSeat();
    model->characterInfo()->leftHandIK->Align();
    model->characterInfo()->rightHandIK->Align();
    // Let go of at once, so that `OnDestroy` does not destroy the model as the car's driver.
    character = nullptr;
}

void CarDriverController::TestSpawnDriver() {
    // A driver with default data; the badge is skipped where there is no gameplay UI.
    AssignCharacter(Tools::SpawnCharacter(Position(), Rotation(), CharacterData{}));
    PutCharacterOnSeat();
    if (Gameplay_UI::Instance) Gameplay_UI::Instance->AddPlayerBadge(character, "Dale Rook");
}

}  // namespace ct
