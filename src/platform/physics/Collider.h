#pragma once

#include <span>

#include "platform/core/MeshData.h"
#include "platform/scene/Component.h"

namespace ct {

class RigidBody;

/// What a collider's surface is made of. The game tells surfaces apart by name.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;
    float bounciness = 0;

    void Fields(FieldList& fields) { CT_FIELDS(fields, name, friction, bounciness); }
};

/// A solid shape or a trigger volume. It belongs to the nearest RigidBody at or above its object; without one it is
/// fixed, though it follows its object. Fields are read when it wakes: call Refresh after changing one later.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    bool isTrigger = false;
    PhysicsMaterial material;

    void Refresh();
    Ref<RigidBody> AttachedBody() const;
    Bounds WorldBounds() const;
    bool HasTag(std::string_view tag) const { return Object().tag == tag; }
    /// The middle of its shape in its object's space: read whenever the object moves, so it costs no type test.
    virtual Vec3 ShapeCenter() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnLayerChanged() override;
    void OnReparented() override;
    void OnEdited() override { Refresh(); }

    struct Native;
    Native& Internals() const { return *native; }

private:
    std::unique_ptr<Native> native;
};

class BoxCollider : public Collider {
public:
    void Fields(FieldList& fields) override;
    Vec3 ShapeCenter() const override { return center; }

    Vec3 center;
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    void Fields(FieldList& fields) override;
    Vec3 ShapeCenter() const override { return center; }

    Vec3 center;
    float radius = 0.5f;
};

/// Upright in its object's space.
class CapsuleCollider : public Collider {
public:
    void Fields(FieldList& fields) override;
    Vec3 ShapeCenter() const override { return center; }

    Vec3 center;
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
};

class Mesh;

/// The triangles of a mesh, or with `convex` (which a moving body needs) their hull.
class MeshCollider : public Collider {
public:
    void Fields(FieldList& fields) override;

    std::shared_ptr<Mesh> mesh;
    bool convex = false;

    /// Starts making the shape of a large mesh on another thread, as waking does: a scene that calls it as soon as it
    /// has set the mesh leaves the shape the rest of its building to be made in.
    void Prepare() const;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

/// Two solids touching, as one of them sees it. It is valid only during the callback.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    std::span<const ContactPoint> points;
    Vec3 impulse;           ///< N s, summed over the points.
    Vec3 relativeVelocity;  ///< m/s, before the step.
};

}  // namespace ct
