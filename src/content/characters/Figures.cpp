/*
 * Builds the parts that make a person: a skinned figure with its animator, a blob shadow, the
 * capsule that walkers move with, and the fixed poses for sitting in a car and for lying down. The
 * first three add to an object that the caller hands in and return the new part for further
 * setting. The poses touch no scene object; they return lists of bone rotations, which
 * SymmetricPose writes out for both sides of the body from one side's angles.
 */
#include "content/characters/Figures.h"

#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/render/Model.h"
#include "platform/render/Texture.h"

namespace ct {
namespace {

constexpr std::string_view kCoarse = "Coarse";
constexpr float kCoarseFrom = 12;  // m; as far as a car's full meshes show, for the drivers in them.

/// From the turns of the trunk and of the right limbs, in degrees; the left limbs mirror them.
std::vector<DriverBoneTransformInfo> SymmetricPose(std::initializer_list<std::pair<std::string, Vec3>> trunk,
                                                   std::initializer_list<std::pair<std::string, Vec3>> limbs) {
    // The trunk's bones go in first, once each, then each limb as a right and left pair. Both
    // poses below name 4 trunk bones and 7 limbs, so each list has 4 + 2 * 7 = 18 entries and one
    // pose replaces the other bone for bone.
    std::vector<DriverBoneTransformInfo> pose;
    for (const auto& [bone, degrees] : trunk) pose.push_back({bone, Euler(degrees)});
    for (const auto& [bone, degrees] : limbs) {
        pose.push_back({"Right" + bone, Euler(degrees)});
        // Mirroring across the body's middle keeps the turn about x and flips those about y and z:
        // a right hand at {0, -90, 0} gives a left hand at {0, 90, 0}.
        pose.push_back({"Left" + bone, Euler(degrees * Vec3{1, -1, -1})});
    }
    return pose;
}

}  // namespace

Animator& AddFigure(SceneObject& root, std::string_view modelPath) {
    SceneObject& figure = root.AddChild("Figure");
    Model::Require(modelPath)->AddTo(figure);
    // A mesh's coarser twin is drawn by the mesh's own renderer from farther away, so that it wears what that wears.
    for (const Ref<MeshRenderer>& twin : figure.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        const std::string_view name = twin->Object().name;
        // "CoarseBody" looks for "Body" within the same figure. A renderer without the prefix, or
        // a coarse one with no full partner, is left as it is.
        const Ref<SceneObject> full = name.starts_with(kCoarse) ? figure.Find(name.substr(kCoarse.size())) : nullptr;
        if (!full) continue;
        auto& renderer = *full->Get<MeshRenderer>();
        renderer.coarseMesh = twin->mesh;
        renderer.coarseFrom = kCoarseFrom;
        // Its mesh has been handed over by now; left in place, the twin would be drawn as well as
        // the full mesh.
        DestroyNow(&twin->Object());
    }
    Animator& animator = root.Add<Animator>();
    animator.model = Model::Require("Characters/Motions");
    // On the "MoveSpeed" parameter idle stands at 0, walk at 0.5 and run at 1, so whoever sets it
    // must scale real speeds to that range.
    animator.states = {{"Move", {"idle", "walk", "run"}, "MoveSpeed", {0, 0.5f, 1}}};
    return animator;
}

SceneObject& AddBlobShadow(SceneObject& parent) {
    // The turn lays the quad flat, and the 3.5 cm of height keeps it out of the plane of a floor
    // at the parent's origin.
    SceneObject& shadow = parent.AddChild("Shadow", {0, 0.035f, 0}, Euler(90, 0, 0));
    shadow.SetLocalScale(Vec3{1.1f});
    MeshRenderer& renderer = shadow.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad();
    renderer.materials = {Material::Create("Transparent")};
    renderer.materials[0]->SetTexture("_MainTex", Texture::Load("Characters/Shadow"));
    renderer.castShadows = false;
    return shadow;
}

CapsuleMover& AddWalkersCapsule(SceneObject& root) {
    CapsuleMover& capsule = root.Add<CapsuleMover>();
    capsule.radius = 0.28f;
    capsule.height = 1.76f;
    // Half the height, 0.88 m, puts the capsule's lower end at the root's origin, where the feet
    // are.
    capsule.center = {0, capsule.height / 2, 0};
    return capsule;
}

// The recline cancels out where it must not show. At 20 degrees the pelvis turns by -20 and the
// head by 20, so the face stays level; the thighs turn by 20 - 103 = -83, which with the pelvis
// makes -103, the same as at any other recline.
std::vector<DriverBoneTransformInfo> SeatedPose(float reclineDegrees) {
    return SymmetricPose(
        {{"Pelvis", {-reclineDegrees, 0, 0}}, {"Spine", {}}, {"Chest", {}}, {"Head", {reclineDegrees, 0, 0}}},
        {{"UpperArm", {-40, 0, 0}},
         {"Forearm", {-40, 0, 0}},
         {"Hand", {0, -90, 0}},  // Turned so that the fingers close round the rim.
         {"Fingers", {0, 0, -70}},
         {"Thigh", {reclineDegrees - 103, 0, 3}},
         {"Shin", {45, 0, 0}},
         {"Foot", {-12, 0, 0}}});
}

// The thigh's 6 degrees and the shin's 84 add up to 90 about x, so with the trunk laid flat the
// shins stand upright and the feet reach the floor.
std::vector<DriverBoneTransformInfo> LyingPose() {
    return SymmetricPose({{"Pelvis", {}}, {"Spine", {}}, {"Chest", {}}, {"Head", {4, 0, 0}}},
                         {{"UpperArm", {-72, 0, 8}},
                          {"Forearm", {}},
                          {"Hand", {0, -80, 0}},
                          {"Fingers", {0, 0, -70}},
                          {"Thigh", {6, 0, 18}},
                          {"Shin", {84, 0, 0}},
                          {"Foot", {}}});
}

}  // namespace ct
