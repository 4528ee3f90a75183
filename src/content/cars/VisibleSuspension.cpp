/*
 * Gives a car a suspension that can be seen moving, in one of two ways. If the car has a LiveAxles
 * node, the parts already in that rig are looked up by name and wired into one component for both
 * axles. Otherwise the shared suspension model is added once for each wheel, and each copy gets
 * its own component. Both ways end by handing the plain parts to CombineMoving, which can happen
 * only after the parts exist. The car needs its CarSuspension beforehand, with the wheel holders
 * and wheel colliders that the chosen way reads.
 */
#include "content/cars/VisibleSuspension.h"

#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/SuspensionOffroad.h"
#include "game/vehicle/SuspensionWheel.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"

namespace ct {
namespace {

constexpr float kDrawDistance = 14;  // m.

/// Returns the parts that keep the model's material.
std::vector<Ref<MeshRenderer>> AddArm(CarSuspension& suspension, int wheel, const Model& model) {
    // The holder's local position is used as an offset from the suspension object, so the holder
    // has to be placed in that object's space.
    SceneObject& rig = suspension.Object().AddChild("Suspension", suspension.wheelHolders[wheel]->LocalPosition());
    // The model is built as a left corner; a scale of -1 along x mirrors it for the right wheels,
    // so one model serves all four.
    rig.SetLocalScale({IsLeftWheel(wheel) ? 1 : -1, 1, 1});
    model.AddTo(rig);
    // This covers the whole rig, including the brake disk holder, which is not combined later and
    // has to carry these settings itself.
    for (const Ref<Renderer>& part : rig.GetAllInChildren<Renderer>()) {
        part->drawDistance = kDrawDistance;
        part->finerDetail = true;
        part->castShadows = false;
    }
    auto& arm = rig.Add<SuspensionWheel>();
    arm.wc = suspension.wcs[wheel];
    arm.armStart = rig.Require("ArmStart");
    arm.armEnd = rig.Require("ArmEnd");
    arm.shockBottom = rig.Require("ShockBottom");
    arm.shockTop = rig.Require("ShockTop");
    arm.knuckle = rig.Require("Knuckle");
    arm.brakeDiskHolder = rig.Require("BrakeDiskHolder");
    arm.brakeDisk = rig.Require("BrakeDisk");
    arm.suspensionRenderer = arm.brakeDiskHolder->Get<Renderer>();
    // The caller goes through the wheels in order, so the entries line up with the wheel indices
    // if the list was empty before.
    suspension.suspensionWheels.emplace_back(arm);
    std::vector<Ref<MeshRenderer>> plain;
    // The knuckle and the brake disk holder are left out, so each wheel gives five renderers, and
    // four wheels give twenty to combine.
    for (const Ref<SceneObject>& part : {arm.armStart, arm.armEnd, arm.shockBottom, arm.shockTop, arm.brakeDisk})
        plain.push_back(part->Get<MeshRenderer>());
    return plain;
}

// Adds no geometry except the combined renderer at the end. Every node is fetched with Require, so
// a live-axle model has to contain the full set of names.
void WireLiveAxles(CarSuspension& suspension, SceneObject& rig) {
    auto& axles = rig.Add<SuspensionOffroad>();
    axles.wcs = suspension.wcs;
    axles.frontAxleMiddle = rig.Require("FrontAxle");
    axles.rearAxleMiddle = rig.Require("RearAxle");
    for (int i = 0; i < kWheelCount; ++i) {
        // The front left wheel gives "FrontLeft", and so the nodes AxleEndFrontLeft,
        // DiskHolderFrontLeft and so on. The index keeps these arrays in step with wcs.
        const std::string corner =
            Format("{}{}", IsFrontWheel(i) ? "Front" : "Rear", IsLeftWheel(i) ? "Left" : "Right");
        axles.axleEnds[i] = rig.Require("AxleEnd" + corner);
        axles.brakeDiskHolders[i] = rig.Require("DiskHolder" + corner);
        axles.brakeDisks[i] = rig.Require("Disk" + corner);
        axles.springBottoms[i] = rig.Require("SpringBottom" + corner);
        axles.springUps[i] = rig.Require("SpringUp" + corner);
    }
    // The knuckles are the same objects as the first two disk holders, not nodes of their own, so
    // this has to follow the loop that finds them.
    axles.knuckles = {axles.brakeDiskHolders[0], axles.brakeDiskHolders[1]};
    axles.frontDriveshaftStart = rig.Require("FrontShaftStart");
    axles.frontDriveshaftMiddleStart = rig.Require("FrontShaftMiddleStart");
    axles.frontDriveshaftMiddleEnd = rig.Require("FrontShaftMiddleEnd");
    axles.frontDriveshaftGearboxStart = rig.Require("FrontShaftGearbox");
    axles.rearDriveshaftStart = rig.Require("RearShaftStart");
    axles.rearDriveshaftMiddleStart = rig.Require("RearShaftMiddleStart");
    axles.rearDriveshaftMiddleEnd = rig.Require("RearShaftMiddleEnd");
    axles.rearDriveshaftGearboxStart = rig.Require("RearShaftGearbox");
    suspension.suspensionOffroad = axles;
    // Every part of the rig shares one material, and is drawn with the others, following its own pose.
    const std::vector<Ref<MeshRenderer>> parts = rig.GetAllInChildren<MeshRenderer>();
    // The list was taken before this child is added, so it holds only the rig's own parts.
    CombineMoving(rig.AddChild("Parts").Add<SkinnedRenderer>(), parts);
}

}  // namespace

void AddVisibleSuspension(CarComponents& car) {
    CarSuspension& suspension = *car.carSuspension();
    // A live-axle car stops here and never loads the separate suspension model.
    if (const Ref<SceneObject> rig = car.Object().Find("LiveAxles")) return WireLiveAxles(suspension, *rig);
    // The arms, springs and disks of all four corners share the model's material and are drawn together, each part
    // following its own pose; the brakes' holders take the material of the brakes' level, and stay apart.
    const std::shared_ptr<Model> model = Model::Require("CarParts/Suspension");
    std::vector<Ref<MeshRenderer>> plain;
    for (int wheel = 0; wheel < kWheelCount; ++wheel)
        std::ranges::copy(AddArm(suspension, wheel, *model), std::back_inserter(plain));
    // The combined renderer hangs from the suspension object, since it spans all four rigs and
    // must not inherit the offset or mirroring of one of them.
    CombineMoving(suspension.Object().AddChild("SuspensionParts").Add<SkinnedRenderer>(), plain);
}

}  // namespace ct
