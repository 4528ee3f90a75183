/*
 * Keeps the pose from the start and puts the body to sleep there, so that it rests until something
 * wakes it.
 */
#include "game/vehicle/BreakablePole.h"

#include "platform/physics/RigidBody.h"

namespace ct {
namespace {

constexpr float kPoleMass = 100;  // kg.

}  // namespace

void BreakablePole::Fields(FieldList& fields) {
    CT_FIELDS(fields, rb);
    fields.Button("Add rigid body", [this] { AddRb(); });
    fields.Button("Recover", [this] { Recover(); });
}

void BreakablePole::OnStart() {
    defaultPosition = Position();
    defaultRotation = Rotation();
    rb->Sleep();
}

void BreakablePole::Recover() {
    // The pose is restored while the object is off, and the body is put back to sleep once it is
    // on again.
    Object().SetActive(false);
    Object().SetPose(defaultPosition, defaultRotation);
    Object().SetActive(true);
    rb->Sleep();
}

void BreakablePole::AddRb() {
    rb = Object().GetOrAdd<RigidBody>();
    rb->SetMass(kPoleMass);
    rb->drag = rb->angularDrag = 1;
    rb->continuous = true;
}

}  // namespace ct
