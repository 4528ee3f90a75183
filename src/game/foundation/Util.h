#pragma once

#include <set>

#include "platform/scene/Component.h"

namespace ct {

class Collider;
class Label;
class MeshCollider;
class MeshRenderer;

/// Small operations on scene objects. Those named "IfNotNull" do nothing with an empty reference.
namespace Util {

inline void DestroyIfNotNull(AnyRef o) { Destroy(o); }
inline void DestroyImmediateIfNotNull(AnyRef o) { DestroyNow(o); }
/// A copy beside the source, as for the rows of a list.
SceneObject& Clone(const SceneObject& source, bool forceSetActive = true);
void SetEnabledIfNotNull(Ref<Component> mr, bool state);
/// Takes an object, or a component for its object.
void SetActiveIfNotNull(AnyRef o, bool state);
inline void SetLayerRecurse(SceneObject& go, int layer) { go.SetLayerOfSubtree(layer); }
inline void SetPositionRotationAs(SceneObject& src, const SceneObject& dst) {
    src.SetPose(dst.Position(), dst.Rotation());
}
void SetLocalPositionY(SceneObject& tform, float y);

inline Color SetAlpha(Color c, float a) { return c.WithAlpha(a); }
void SetAlpha(Label& text, float a);
inline Color SetColor(Color c, float r, float g, float b) { return {r, g, b, c.a}; }

/// Where the ray meets the plane through `point`; zero when it does not.
Vec3 Raycast(Vec3 point, Vec3 normal, const Ray& ray);
inline float DistanceSQR(const SceneObject& a, const SceneObject& b) {
    return LengthSquared(a.Position() - b.Position());
}
Vec3 TransformFromTo(Vec3 point, const SceneObject& source, const SceneObject& dest);
inline bool NotIsNaN(Vec3 v) { return !glm::any(glm::isnan(v)); }
inline bool NotIsNaN(Vec4 v) { return !glm::any(glm::isnan(v)); }

/// Of the active meshes at and below the object; without any, a point at its position.
Bounds GetBoundsWorldSpace(const SceneObject& go);
inline Vec3 GetBoundsWorldSpaceCenter(const SceneObject& go) { return GetBoundsWorldSpace(go).Center(); }
/// Of all their vertices, active or not, in the object's space; without any, a point at its origin.
Bounds GetBoundsLocalSpace(const SceneObject& go);
Bounds CalculateVehicleLocalBounds(const SceneObject& vehicleTransform, Ref<MeshCollider> col);
Bounds ToLocalSpace(const Bounds& b, const SceneObject& root);

std::string RemoveHTMLTags(std::string s);
bool GetPlayerPrefsBool(std::string_view key, bool defaultValue);
void SetPlayerPrefsBool(std::string_view key, bool value);
constexpr bool IsMaskContains(uint32_t mask, uint32_t v) { return (mask & v) == v; }

template <class Range, class Comparer>
auto ToHashSet(const Range& source, Comparer comparer) {
    return std::set(std::begin(source), std::end(source), comparer);
}

}  // namespace Util

/// Searches that fill a list of their own, which stays valid until their next call.
namespace GetComponentsInChildrenUtil {

const std::vector<Ref<MeshRenderer>>& GetMeshRenderersInChildrenMemSafe(SceneObject& go, bool includeInactive);
/// Those mesh renderers that hold a mesh.
const std::vector<Ref<MeshRenderer>>& GetMeshFiltersInChildrenMemSafe(SceneObject& go, bool includeInactive);
const std::vector<Ref<Collider>>& GetCollidersInChildrenMemSafe(SceneObject& go, bool includeInactive);
const std::vector<Ref<SceneObject>>& GetTransformsInChildrenMemSafe(SceneObject& go, bool includeInactive);

}  // namespace GetComponentsInChildrenUtil
}  // namespace ct
