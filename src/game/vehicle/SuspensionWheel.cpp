/*
 * Poses the visible suspension behind one wheel. FeedValues stores the steering, spin and camber,
 * and OnLateFrame combines them with the wheel collider's position. OnStart must come first, as it
 * measures the arm length that places the knuckle.
 */
#include "game/vehicle/SuspensionWheel.h"

#include "game/vehicle/WheelColliderNew.h"
#include "platform/render/Renderer.h"

namespace ct {

void SuspensionWheel::Fields(FieldList& fields) {
    CT_FIELDS(fields, wc, armStart, armEnd, shockBottom, shockTop, knuckle, brakeDiskHolder, brakeDisk,
              suspensionRenderer);
}

void SuspensionWheel::FeedValues(float steer, float rotation, float wheelCamber) {
    steerAngle = steer;
    rotationAngle = rotation;
    camber = wheelCamber;
}

void SuspensionWheel::SetMaterial(std::shared_ptr<Material> material) {
    suspensionRenderer->materials.at(0) = std::move(material);
}

void SuspensionWheel::OnStart() { armLength = Distance(brakeDisk->Position(), knuckle->Position()); }

void SuspensionWheel::OnLateFrame() {
    const SceneObject& own = Object();
    // An unmirrored left part has a positive x scale, so outward is -Right; the negative scale on
    // the right side flips it.
    const Vec3 outward = own.Right() * -Sign(own.LocalScale().x);
    armStart->LookAt(armEnd->Position(), own.Up());
    armEnd->LookAt(armStart->Position(), own.Up());

    // The knuckle follows the wheel across and along, at the height that the model gives it.
    const Vec3 centre = wc->Position() - wc->Object().Up() * (wc->travelSmooth - wc->compression);
    // Going inward from the wheel's centre by the arm length gives the knuckle's place; the side
    // offset moves it along with the wheel.
    const Vec3 inner = centre - outward * armLength + own.Right() * wc->sideOffset;
    // Without a parent, local and world positions are the same.
    const Vec3 local = knuckle->Parent() ? knuckle->Parent()->InverseTransformPoint(inner) : inner;
    knuckle->SetLocalPosition({local.x, knuckle->LocalPosition().y, local.z});

    shockBottom->LookAt(shockTop->Position(), own.Forward());
    shockTop->LookAt(shockBottom->Position(), own.Forward());
    brakeDiskHolder->SetRotation(LookRotation(outward, own.Up()) * Euler(camber, steerAngle, 0));
    brakeDisk->SetLocalEulerAngles({0, 0, -rotationAngle * kRadToDeg});
}

}  // namespace ct
