#pragma once

#include <optional>

#include "platform/physics/Collider.h"

namespace ct {

struct CastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< How far the ray, or the sphere's centre, travelled.
    Ref<Collider> collider;
};

enum class Triggers { Ignore, Include };

/// Queries and settings of the physical world. A query sees a pose that was written in the same call.
namespace Physics {

constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit. Casts skip what they start inside; `direction` need not have length 1.
std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers = kDefaultCastLayers,
                               Triggers triggers = Triggers::Ignore);
/// Every hit, nearest first.
std::vector<CastHit> RaycastAll(Vec3 origin, Vec3 direction, float reach, LayerMask layers = kDefaultCastLayers,
                                Triggers triggers = Triggers::Ignore);
/// Against one collider.
std::optional<CastHit> Raycast(const Collider& collider, const Ray& ray, float reach);
/// Smooth to 0.1 mm, and never reports the normal of an edge between two triangles.
std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                  LayerMask layers = kDefaultCastLayers, Triggers triggers = Triggers::Ignore);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                         Triggers triggers = Triggers::Include);

/// Lasts until one of the two is destroyed.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

// The engine's steps.

/// Puts bodies back at their true poses, before the frame's first OnPhysicsStep; a frame without steps needs none.
void BeginSteps();
/// Simulates one step and reports its contacts and triggers.
void Step();
/// Gives bodies their interpolated poses.
void EndSteps();
/// Sends OnTapped to a collider on the layer of props: `ray` goes through a touch, as it begins and as it ends.
void PickBegan(const Ray& ray);
void PickEnded(const Ray& ray);

}  // namespace Physics
}  // namespace ct
