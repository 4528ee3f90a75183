/*
 * Builds the templates of the playable characters from their figures. BuildCharacter adds the
 * components in an order the steps rely on: the info collects bones and renderers first, the look
 * then merges body and clothes and adds the result to that collection, and the driver's hands are
 * cut out of the same meshes. Movement, data and sound follow, and the layer is set at the end so
 * that it covers everything added before.
 */
#include "content/characters/Figures.h"

#include "game/character/CharacterAudio.h"
#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterDataHolder.h"
#include "game/character/CharacterInfo.h"
#include "game/character/CharacterInventory.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/CharacterSport.h"
#include "game/character/CharacterState.h"
#include "game/character/DriverHands.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

// BuildCharacter reads the id from a single digit at the end of the path, so this count cannot go
// above ten.
constexpr int kCharacterCount = 5;
constexpr int kVariants = 5;
constexpr int kFootstepClips = 4;

void AddActions(Animator& animator) {
    animator.states.push_back({.name = "Jump", .clips = {"jump"}, .trigger = "Jump"});
    for (int id = 0; id < CharacterMovementController::kGestureCount; ++id) {
        // One string names both the state and its trigger, while the clip is in lower case: id 2
        // gives state and trigger "Gesture2" and clip "gesture2".
        const std::string name = Format("Gesture{}", id);
        animator.states.push_back({.name = name, .clips = {Format("gesture{}", id)}, .trigger = name});
    }
}

// The side is the prefix of the bone names: "Left" finds LeftHand, LeftUpperArm and LeftForearm.
// The solver sits on the hand bone and starts disabled, so the animation moves the arm until
// something turns the solver on.
TwoBoneIk& AddArm(const SceneObject& root, const std::string& side) {
    TwoBoneIk& arm = root.Require(side + "Hand").Add<TwoBoneIk>();
    arm.upper = root.Require(side + "UpperArm");
    arm.lower = root.Require(side + "Forearm");
    arm.hand = arm.Object();
    arm.SetEnabled(false);
    return arm;
}

void AddInfo(SceneObject& root, int id) {
    CharacterInfo& info = root.Add<CharacterInfo>();
    info.characterId = id;
    info.leftHandIK = AddArm(root, "Left");
    info.rightHandIK = AddArm(root, "Right");
    info.pelvisBone = root.Require("Pelvis");
    // The walk starts with the pelvis itself, so it is in the list along with the bones below it.
    info.pelvisBone->Walk([&](SceneObject& bone) { info.skeletonBones.emplace_back(bone); });
    // Inactive objects are included so that no variant of hair or clothes is missed. The list is
    // taken before the blob shadow exists, which keeps the shadow out of it and out from under the
    // mesh parent.
    info.renderers = root.GetAllInChildren<Renderer>(Inactive::Include);
    // The meshes get a parent of their own, so that hiding them leaves the bones and the hand solvers running.
    info.meshParent = root.AddChild("Meshes");
    for (const Ref<Renderer>& renderer : info.renderers) renderer->Object().SetParent(info.meshParent);
    info.meshShadow = AddBlobShadow(root);
    // A fixed point 1.64 above the root, not a child of the head bone, so the head's animation
    // does not shake it.
    info.fpsCameraPosition = root.AddChild("Eyes", {0, 1.64f, 0});
}

/// The triangles of `source` that the forearms and hands move, on the same bones; none when it has none.
Ref<Renderer> ArmsOf(SceneObject& parent, const SkinnedRenderer& source) {
    // A vertex belongs to the bone with its largest weight. The comparison is strict, so the
    // earlier of two equal weights wins: {0.4, 0.4, 0.2, 0} picks the first. Matching the end of
    // the name covers both sides, and leaves out the upper arms.
    const auto onArm = [&](const BoneWeights& vertex) {
        int strongest = 0;
        for (int i = 1; i < 4; ++i) strongest = vertex.weights[i] > vertex.weights[strongest] ? i : strongest;
        const std::string& bone = source.bones.at(vertex.joints[strongest])->name;
        return bone.ends_with("Forearm") || bone.ends_with("Hand") || bone.ends_with("Fingers");
    };
    MeshData arms = source.mesh->Data();
    std::vector<uint32_t> indices;
    for (size_t slot = 0; slot < arms.SlotCount(); ++slot) {
        // Taken by value, since the entry in subMeshes is overwritten at the end of this round.
        const SubMesh from = arms.Slot(slot);
        const auto first = static_cast<uint32_t>(indices.size());
        for (uint32_t i = from.firstIndex; i < from.firstIndex + from.indexCount; i += 3) {
            const uint32_t* corner = &arms.indices[i];
            // All three corners have to be on the arm, so triangles that straddle the elbow are
            // dropped and the cut runs along whole triangles.
            if (onArm(arms.boneWeights[corner[0]]) && onArm(arms.boneWeights[corner[1]]) &&
                onArm(arms.boneWeights[corner[2]]))
                indices.insert(indices.end(), corner, corner + 3);
        }
        // A slot that keeps nothing stays as an empty range, so slot numbers still match the
        // materials copied below. If slot 0 keeps 6 indices and slot 1 keeps 9, the ranges become
        // {0, 6} and {6, 9}.
        if (!arms.subMeshes.empty()) arms.subMeshes[slot] = {first, static_cast<uint32_t>(indices.size()) - first};
    }
    // Returning before the child is created leaves no empty object behind.
    if (indices.empty()) return nullptr;
    // Only the corners that the arms use, in the order of first use: the rest of the figure is most of them.
    MeshData kept{.name = arms.name, .subMeshes = std::move(arms.subMeshes)};
    // Maps old vertex numbers to new ones: the indices 7, 9, 7, 12 become 0, 1, 0, 2.
    std::unordered_map<uint32_t, uint32_t> renumbered;
    for (uint32_t& index : indices) {
        // The count of positions is read before the new vertex is appended, so it is exactly the
        // place that vertex will take.
        const auto [entry, isNew] = renumbered.try_emplace(index, static_cast<uint32_t>(kept.positions.size()));
        if (isNew) {
            const auto take = [&](auto& to, const auto& from) {
                // A stream the source lacks stays empty; the others grow by one entry for each new
                // vertex and so stay parallel to the positions.
                if (!from.empty()) to.push_back(from[index]);
            };
            take(kept.positions, arms.positions), take(kept.normals, arms.normals), take(kept.uv, arms.uv);
            take(kept.uv2, arms.uv2), take(kept.uv3, arms.uv3), take(kept.uv4, arms.uv4);
            take(kept.colors, arms.colors), take(kept.boneWeights, arms.boneWeights);
        }
        // Overwritten only now, because the copying above still reads the old number through this
        // reference.
        index = entry->second;
    }
    kept.indices = std::move(indices);
    arms = std::move(kept);
    SceneObject& object = parent.AddChild(source.Object().name);
    object.SetPose(source.Position(), source.Rotation());
    auto& renderer = object.Add<SkinnedRenderer>();
    renderer.mesh = Mesh::Create(std::move(arms));
    renderer.materials = source.materials;
    // Sharing the figure's bones makes the cut-out arms follow the same animation and hand
    // solvers.
    renderer.bones = source.bones;
    renderer.inverseBind = source.inverseBind;
    renderer.castShadows = false;
    // Starts disabled, or the arms would be drawn over the full figure.
    renderer.SetEnabled(false);
    return renderer;
}

void AddDriverHands(SceneObject& root) {
    DriverHands& hands = root.Add<DriverHands>();
    // The arms get their own parent outside the mesh parent, so they can still be shown while the
    // figure is hidden. They are also made after the info gathered its renderers and are not in
    // that list.
    SceneObject& parent = root.AddChild("DriverHands");
    if (const Ref<Renderer> bare = ArmsOf(parent, *root.Require("Body").Get<SkinnedRenderer>()))
        hands.hands.push_back(bare);
    // The result is pushed even when it is null, as for a top without sleeves, so that entry i
    // always belongs to Top i. The bare hands above are added only if they exist.
    for (int i = 0; i < kVariants; ++i)
        hands.sleeves.push_back(ArmsOf(parent, *root.Require(Format("Top{}", i)).Get<SkinnedRenderer>()));
}

void AddLook(SceneObject& root) {
    CharacterCustomization& look = root.Add<CharacterCustomization>();
    // Ends up with eleven renderers: the body, five tops and five bottoms. Hair is left out and
    // stays a renderer of its own.
    std::vector<Ref<SkinnedRenderer>> worn{root.Require("Body").Get<SkinnedRenderer>()};
    for (int i = 0; i < kVariants; ++i) {
        look.hairArea.options.push_back(root.Require(Format("Hair{}", i)).Get<Renderer>());
        look.topArea.options.push_back(root.Require(Format("Top{}", i)).Get<Renderer>());
        look.bottomArea.options.push_back(root.Require(Format("Bottom{}", i)).Get<Renderer>());
        worn.push_back(root.Require(Format("Top{}", i)).Get<SkinnedRenderer>());
        worn.push_back(root.Require(Format("Bottom{}", i)).Get<SkinnedRenderer>());
    }
    // The body and the clothes on it share a material, so they are drawn together, in one call instead of three.
    CharacterInfo& info = *root.Get<CharacterInfo>();
    auto& outfit = info.meshParent->AddChild("Outfit").Add<MergedSkin>();
    outfit.Gather(worn);
    // The info gathered its renderers before the outfit existed, so it is added by hand. AddInfo
    // must have run by now.
    info.renderers.emplace_back(outfit);
    // Gives a starting look, owning item 0 of each kind. It comes last because the options have to
    // be in place first.
    look.ApplyData(
        {.hairColor = Color::Hex(0x54371f), .purchasedHairs = {0}, .purchasedTops = {0}, .purchasedBottoms = {0}});
}

void AddMovement(SceneObject& root) {
    AddWalkersCapsule(root);
    CharacterMovementController& movement = root.Add<CharacterMovementController>();
    movement.headBone = root.Require("Head");
    movement.jumpHeight = 3.6f;
    movement.minJumpInterval = 1.05f;
    // Each pair is an input and the speed for it. Speed climbs faster than the input: half input
    // gives 1.6, full input 4.6.
    movement.movementSpeedCurve = {{0, 0}, {0.25f, 0.55f}, {0.5f, 1.6f}, {1, 4.6f}};  // What the clips' strides cover.
    movement.rotationSpeed = 10;
    // Low fitness drains stamina five times as fast as good fitness, 0.06 against 0.012, and
    // recovers it at about a third of the rate.
    movement.badStaminaDecreaseRate = 0.06f;
    movement.goodStaminaDecreaseRate = 0.012f;
    movement.badStaminaRecoveryRate = 0.08f;
    movement.goodStaminaRecoveryRate = 0.25f;
}

void BuildCharacter(SceneObject& root, const std::string& path) {
    root.Add<CharacterComponents>();
    AddActions(AddFigure(root, path));
    // The last character of the path is the id: "Characters/Character3" gives 3.
    AddInfo(root, path.back() - '0');
    AddLook(root);
    AddDriverHands(root);
    AddMovement(root);
    root.Add<CharacterDataHolder>();
    root.Add<CharacterInventory>();
    root.Add<CharacterState>();
    root.Add<CharacterSport>();
    CharacterAudio& audio = root.Add<CharacterAudio>();
    for (int i = 0; i < kFootstepClips; ++i)
        audio.footstepClips.push_back(AudioClip::Load(Format("Character/Step{}", i)));
    // Has to stay last, since children added later would miss the layer.
    root.SetLayerOfSubtree(Layer::kCharacter);
}

std::vector<std::string> CharacterPaths() {
    std::vector<std::string> paths;
    paths.reserve(kCharacterCount);
    for (int id = 0; id < kCharacterCount; ++id) paths.push_back(Format("Characters/Character{}", id));
    return paths;
}

const TemplateEntry kCharacters(CharacterPaths, BuildCharacter);

}  // namespace

}  // namespace ct
