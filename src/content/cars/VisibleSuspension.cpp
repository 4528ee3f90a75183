#include "content/cars/VisibleSuspension.h"

#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/SuspensionOffroad.h"
#include "game/vehicle/SuspensionWheel.h"
#include "platform/render/Model.h"

namespace ct {
namespace {

constexpr float kDrawDistance = 14;  // m.

void AddArm(CarSuspension& suspension, int wheel) {
    SceneObject& rig = suspension.Object().AddChild("Suspension", suspension.wheelHolders[wheel]->LocalPosition());
    rig.SetLocalScale({IsLeftWheel(wheel) ? 1 : -1, 1, 1});
    Model::Require("CarParts/Suspension")->AddTo(rig);
    for (const Ref<Renderer>& part : rig.GetAllInChildren<Renderer>()) {
        part->drawDistance = kDrawDistance;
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
    suspension.suspensionWheels.emplace_back(arm);
}

void WireLiveAxles(CarSuspension& suspension, SceneObject& rig) {
    auto& axles = rig.Add<SuspensionOffroad>();
    axles.wcs = suspension.wcs;
    axles.frontAxleMiddle = rig.Require("FrontAxle");
    axles.rearAxleMiddle = rig.Require("RearAxle");
    for (int i = 0; i < kWheelCount; ++i) {
        const std::string corner =
            Format("{}{}", IsFrontWheel(i) ? "Front" : "Rear", IsLeftWheel(i) ? "Left" : "Right");
        axles.axleEnds[i] = rig.Require("AxleEnd" + corner);
        axles.brakeDiskHolders[i] = rig.Require("DiskHolder" + corner);
        axles.brakeDisks[i] = rig.Require("Disk" + corner);
        axles.springBottoms[i] = rig.Require("SpringBottom" + corner);
        axles.springUps[i] = rig.Require("SpringUp" + corner);
    }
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
}

}  // namespace

void AddVisibleSuspension(CarComponents& car) {
    CarSuspension& suspension = *car.carSuspension();
    if (const Ref<SceneObject> rig = car.Object().Find("LiveAxles")) return WireLiveAxles(suspension, *rig);
    for (int wheel = 0; wheel < kWheelCount; ++wheel) AddArm(suspension, wheel);
}

}  // namespace ct
