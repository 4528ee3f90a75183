/*
 * Puts a character on the bench, moves the barbell while it lies there, and lets it get up again.
 * Occupy switches off the character's own movement and calls LayDown, which applies the stored
 * pose; OnFrame then places the bar by pumpRatio. Deoccupy undoes this. ReadBoneInfos records the
 * pose that LayDown applies, and AlignCharacter previews it.
 */
#include "game/character/MuscleTrainer.h"

#include "game/character/CharacterInfo.h"
#include "game/gameplay/GameplayController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleMover.h"

namespace ct {

void MuscleTrainer::Fields(FieldList& fields) {
    CT_FIELDS(fields, barbell, barbellUnusedPos, barbellLowerPos, barbellUpperPos, leftHandTarget, rightHandTarget,
              leftHandPole, rightHandPole, enterMarker, camPos, pelvisPos, muscleTrainerId, boneInfos);
    CT_STATE_FIELDS(fields, occupyingCharacter, occupied, pumpRatio);
    fields.Button("Read bone infos", [this] { ReadBoneInfos(); });
    fields.Button("Align character", [this] { AlignCharacter(); });
}

void MuscleTrainer::OnStart() {
    if (GameplayController::Instance) GameplayController::Instance->RegisterMuscleTrainer(this);
}

void MuscleTrainer::OnFrame() {
    if (!occupied) return;
    // The flag still set with no character means that the occupant is gone, so the bench frees
    // itself.
    if (!occupyingCharacter) return Deoccupy();
    // A ratio of 0 is the lower position, 1 the upper and 0.5 halfway between.
    barbell->SetPosition(Lerp(barbellLowerPos->Position(), barbellUpperPos->Position(), pumpRatio));
}

void MuscleTrainer::Occupy(Ref<CharacterComponents> character) {
    // Both are tested, so a bench whose occupant has vanished can be taken before OnFrame has
    // freed it.
    if (occupied && occupyingCharacter) return;
    occupied = true;
    occupyingCharacter = character;
    enterMarker->SetActive(false);
    // Switched off before the pose is set, so that neither the animation nor the mover works
    // against it.
    character->animator()->SetEnabled(false);
    character->characterController()->SetEnabled(false);
    character->characterInfo()->ChangeShadowType(ShadowType::None);
    LayDown(*character);
}

void MuscleTrainer::LayDown(CharacterComponents& character) {
    const CharacterInfo& info = *character.characterInfo();
    info.leftHandIK->Reach(leftHandTarget, leftHandPole);
    info.rightHandIK->Reach(rightHandTarget, rightHandPole);

    character.Object().SetParent(Object());
    character.Object().SetPose(pelvisPos->Position(), pelvisPos->Rotation());
    // Set after the root, because moving the root carries the pelvis along.
    info.pelvisBone->SetPose(pelvisPos->Position(), pelvisPos->Rotation());
    for (const Ref<SceneObject>& bone : info.skeletonBones) {
        // Bones are matched by name; one without a stored entry keeps its rotation.
        const auto posed = std::ranges::find(boneInfos, bone->name, &DriverBoneTransformInfo::boneName);
        if (posed != boneInfos.end()) bone->SetLocalRotation(posed->localRot);
    }

    // Centres the bar's travel between the hands and keeps both heights: hands at x 1.0 and 1.4
    // put both ends at x 1.2.
    const Vec3 hands = (info.leftHandIK->Position() + info.rightHandIK->Position()) / 2.f;
    for (const Ref<SceneObject>& end : {barbellLowerPos, barbellUpperPos})
        end->SetPosition({hands.x, end->Position().y, hands.z});
}

void MuscleTrainer::Deoccupy() {
    occupied = false;
    enterMarker->SetActive(true);
    barbell->SetPosition(barbellUnusedPos->Position());
    // The bench is reset even if no character is left; only the steps below need one.
    const Ref<CharacterComponents> character = std::exchange(occupyingCharacter, {});
    if (!character) return;

    CharacterInfo& info = *character->characterInfo();
    character->Object().SetParent({});
    character->animator()->SetEnabled(true);
    info.leftHandIK->SetEnabled(false);
    info.rightHandIK->SetEnabled(false);
    info.ChangeShadowType(ShadowType::Mesh);
    // Only the local character is moved to the marker, while its controller is still off; a remote
    // one is left where it is.
    if (!character->IsRemote()) character->Object().SetPose(enterMarker->Position(), enterMarker->Rotation());
    character->characterController()->SetEnabled(true);
}

void MuscleTrainer::DeoccupyBy(Ref<CharacterComponents> character) {
    // Without the first test, an empty argument would match an empty bench and reset it.
    if (character && character == occupyingCharacter) Deoccupy();
}

// The counterpart of LayDown: it stores the pelvis pose and the local bone rotations of the
// character below the bench, replacing the earlier list.
void MuscleTrainer::ReadBoneInfos() {
    const Ref<CharacterComponents> character = Object().GetInChildren<CharacterComponents>();
    if (!character) return;
    const CharacterInfo& info = *character->characterInfo();
    character->Object().SetParent(Object());
    pelvisPos->SetPose(info.pelvisBone->Position(), info.pelvisBone->Rotation());
    boneInfos.clear();
    for (const Ref<SceneObject>& bone : info.skeletonBones) boneInfos.push_back({bone->name, bone->LocalRotation()});
}

// Poses the character without marking the bench as occupied, and aligns both hands explicitly,
// which Occupy does not do.
void MuscleTrainer::AlignCharacter() {
    const Ref<CharacterComponents> character = Object().GetInChildren<CharacterComponents>();
    if (!character) return;
    LayDown(*character);
    character->characterInfo()->leftHandIK->Align();
    character->characterInfo()->rightHandIK->Align();
}

}  // namespace ct
