/*
 * Collects small helpers for scene objects, bounds, text and saved flags. The bounds functions
 * gather boxes or vertices into one Bounds, and OrPoint replaces an empty result with a box of no
 * size, so callers can still ask for its centre. The searches at the end walk the tree through
 * Append and refill a static list per function, so their results are shared between callers and
 * not owned by them.
 */
#include "game/foundation/Util.h"

#include "game/foundation/SaveManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace ct {
namespace {

void AddVertices(Bounds& bounds, const std::shared_ptr<Mesh>& mesh, const SceneObject& holder,
                 const SceneObject& space) {
    if (!mesh) return;
    // Vertices are moved one by one, not the corners of a box, so the result stays tight when the
    // holder is turned within `space`.
    for (const Vec3& vertex : mesh->Data().positions) bounds.Add(Util::TransformFromTo(vertex, holder, space));
}

Bounds OrPoint(const Bounds& bounds, Vec3 point) { return bounds.Empty() ? Bounds{point, point} : bounds; }

template <class T>
void Append(std::vector<Ref<T>>& list, SceneObject& object, bool includeInactive) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        // The object goes in before its children, so the list starts with the top object.
        list.emplace_back(object);
    } else {
        for (Component* component : object.Components()) {
            // The cast also accepts types derived from T, so a search for Collider finds a
            // MeshCollider.
            if (auto* match = dynamic_cast<T*>(component)) list.emplace_back(match);
        }
    }
    for (SceneObject* child : object.Children()) {
        // An inactive child hides its whole subtree from the search. The top object's own state is
        // not checked.
        if (includeInactive || child->ActiveSelf()) Append(list, *child, includeInactive);
    }
}

template <class T>
std::vector<Ref<T>>& Refill(std::vector<Ref<T>>& list, SceneObject& top, bool includeInactive) {
    list.clear();
    Append(list, top, includeInactive);
    return list;
}

}  // namespace

SceneObject& Util::Clone(const SceneObject& source, bool forceSetActive) {
    SceneObject& copy = Instantiate(source, source.Parent());
    // Without this, a copy of a hidden model row could stay hidden too.
    if (forceSetActive) copy.SetActive(true);
    return copy;
}

void Util::SetEnabledIfNotNull(Ref<Component> mr, bool state) {
    if (mr) mr->SetEnabled(state);
}

void Util::SetActiveIfNotNull(AnyRef o, bool state) {
    // A component is first exchanged for its object. An empty reference fails both casts, and
    // nothing happens.
    if (auto* component = dynamic_cast<Component*>(o.Target())) o = &component->Object();
    if (auto* object = dynamic_cast<SceneObject*>(o.Target())) object->SetActive(state);
}

void Util::SetLocalPositionY(SceneObject& tform, float y) {
    tform.SetLocalPosition({tform.LocalPosition().x, y, tform.LocalPosition().z});
}
void Util::SetAlpha(Label& text, float a) { text.color.a = a; }

Vec3 Util::Raycast(Vec3 point, Vec3 normal, const Ray& ray) {
    // For a plane at height 2 and a ray going straight down from height 10, this is -8 / -1 = 8. A
    // ray along the plane divides by zero, which the finite check catches, and a plane behind the
    // origin gives a negative distance. The normal's length cancels out.
    const float distance = Dot(point - ray.origin, normal) / Dot(ray.direction, normal);
    return distance > 0 && std::isfinite(distance) ? ray.At(distance) : Vec3{};
}

Vec3 Util::TransformFromTo(Vec3 point, const SceneObject& source, const SceneObject& dest) {
    // The shortcut spares the point a trip through world space and its rounding.
    return &source == &dest ? point : dest.InverseTransformPoint(source.TransformPoint(point));
}

Bounds Util::GetBoundsWorldSpace(const SceneObject& go) {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : go.GetAllInChildren<MeshRenderer>()) bounds.Add(renderer->WorldBounds());
    return OrPoint(bounds, go.Position());
}

Bounds Util::GetBoundsLocalSpace(const SceneObject& go) {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : go.GetAllInChildren<MeshRenderer>(Inactive::Include))
        AddVertices(bounds, renderer->mesh, renderer->Object(), go);
    return OrPoint(bounds, {});
}

Bounds Util::CalculateVehicleLocalBounds(const SceneObject& vehicleTransform, Ref<MeshCollider> col) {
    Bounds bounds;
    if (col) AddVertices(bounds, col->mesh, col->Object(), vehicleTransform);
    return OrPoint(bounds, {});
}

Bounds Util::ToLocalSpace(const Bounds& b, const SceneObject& root) {
    // Turning the size can make parts of it negative, hence the abs: (2, 1, 4) under a quarter
    // turn about y becomes (4, 1, 2).
    return Bounds::FromCenter(root.InverseTransformPoint(b.Center()),
                              glm::abs(root.InverseTransformDirection(b.Size())));
}

std::string Util::RemoveHTMLTags(std::string s) {
    // "<b>Hi</b>" becomes "Hi</b>" and then "Hi". Whatever stands between the two signs goes, tag
    // or not; a "<" that is never closed stays.
    for (size_t open = s.find('<'), close = 0; (close = s.find('>', open)) != std::string::npos;
         open = s.find('<', open))
        s.erase(open, close - open + 1);
    return s;
}

bool Util::GetPlayerPrefsBool(std::string_view key, bool defaultValue) {
    // A stored number other than 1 reads as false; the default counts only when the key is absent.
    return SaveManager::HasKey(key) ? SaveManager::GetInt(key) == 1 : defaultValue;
}
void Util::SetPlayerPrefsBool(std::string_view key, bool value) { SaveManager::SetInt(key, value); }

namespace GetComponentsInChildrenUtil {

const std::vector<Ref<MeshRenderer>>& GetMeshRenderersInChildrenMemSafe(SceneObject& go, bool includeInactive) {
    // Callers get a reference to this very list, so a loop over it must not run the same search
    // again.
    static std::vector<Ref<MeshRenderer>> meshRenderers;
    return Refill(meshRenderers, go, includeInactive);
}

const std::vector<Ref<MeshRenderer>>& GetMeshFiltersInChildrenMemSafe(SceneObject& go, bool includeInactive) {
    static std::vector<Ref<MeshRenderer>> meshFilters;
    std::erase_if(Refill(meshFilters, go, includeInactive),
                  [](const Ref<MeshRenderer>& renderer) { return !renderer->mesh; });
    return meshFilters;
}

const std::vector<Ref<Collider>>& GetCollidersInChildrenMemSafe(SceneObject& go, bool includeInactive) {
    static std::vector<Ref<Collider>> colliders;
    return Refill(colliders, go, includeInactive);
}

const std::vector<Ref<SceneObject>>& GetTransformsInChildrenMemSafe(SceneObject& go, bool includeInactive) {
    static std::vector<Ref<SceneObject>> transforms;
    return Refill(transforms, go, includeInactive);
}

}  // namespace GetComponentsInChildrenUtil
}  // namespace ct
