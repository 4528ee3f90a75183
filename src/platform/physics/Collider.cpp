/*
 * Tells the physics space what happens to the collider components: enabling, moving and
 * reparenting report a collider as changed, disabling takes it out, and a refresh drops what is
 * kept for its mesh and then takes the path of a reparenting.
 */
#include "platform/physics/Space.h"
#include "platform/render/Mesh.h"

namespace ct {

using physics::Space;

Collider::Collider() : native(std::make_unique<Native>()) {
    static uint64_t made = 0;
    // Counts up from 1 in the order of making. Contacts put the two colliders of a pair in the
    // order of these numbers.
    native->id = ++made;
}

Collider::~Collider() = default;

void Collider::Fields(FieldList& fields) { CT_FIELDS(fields, isTrigger, material); }

void Collider::Refresh() {
    if (const auto* own = dynamic_cast<MeshCollider*>(this); own && own->mesh) physics::Shape::Forget(*own->mesh);
    OnReparented();
}

Ref<RigidBody> Collider::AttachedBody() const {
    const Ref<RigidBody> body = Object().GetInParents<RigidBody>();
    // A disabled body gives null; no search goes on above it for another.
    return body && body->Enabled() ? body : nullptr;
}

Bounds Collider::WorldBounds() const {
    // Called only for its effect on the space, so it comes before the leaf and its bounds are
    // read.
    Space::Current();
    if (native->leaf) return native->bounds;
    const std::shared_ptr<physics::Shape> shape = physics::Shape::Of(*this, Object().WorldScale());
    const Vec3 center = Object().TransformPoint(physics::Shape::CenterOf(*this));
    return shape ? shape->LocalBounds().Transformed(Compose(center, Rotation())) : Bounds{};
}

void Collider::OnEnable() { Space::AsItIs().Changed(*this); }
void Collider::OnDisable() { Space::AsItIs().Remove(*this); }

void Collider::OnMoved() {
    if (IsActiveAndEnabled()) Space::AsItIs().Changed(*this);
}

void Collider::OnLayerChanged() { Space::AsItIs().TriggersChanged(); }  // Which colliders interact may change.

void Collider::OnReparented() {
    // Set even while the collider is inactive and OnMoved does nothing, so the mark is still there
    // when OnEnable reports it.
    native->stale = true;
    OnMoved();
}

void BoxCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    CT_FIELDS(fields, center, size);
}

void SphereCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    CT_FIELDS(fields, center, radius);
}

void CapsuleCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    CT_FIELDS(fields, center, radius, height);
}

void MeshCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    CT_FIELDS(fields, mesh, convex);
}

void MeshCollider::Prepare() const { physics::Shape::Prepare(*this, Object().WorldScale()); }

}  // namespace ct
