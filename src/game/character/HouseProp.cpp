/*
 * Lets props be tapped, tested against obstacles and, in the garden, joined to their neighbours.
 * Trigger contacts raise collidesWithWalls and stamp the time; OnFrame lowers the flag once the
 * contacts have stopped, provided the prop's editor page is open. ChangeState tints whatever
 * shadows the subclass hands over through Shadows(). Taps that pass AnswersTaps go on to
 * HouseMenuController, which gets the prop itself.
 */
#include "game/character/HouseProp.h"

#include "game/foundation/GameData.h"
#include "game/menu/HouseMenuController.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr Color kShadowColors[] = {{0, 0, 0, 0.5f}, {0, 1, 0}, {1, 0, 0}};  // By HousePropPlacementState.
constexpr float kObstacleMemorySeconds = 5 * Time::kPhysicsStep;
constexpr float kSnapReachMetres = 0.3f;
constexpr float kSamePlaceMetres = 0.1f;

}  // namespace

Ref<SceneObject> HousePropPrefab::GetPrefab() const { return Resources::Template(path); }

void HouseProp::Fields(FieldList& fields) {
    CT_STATE_FIELDS(fields, propData, state, collidesWithWalls);
    fields.MenuEntry("Find shadow", [this] { FindShadow(); });
}

void HouseProp::OnStart() {
    // ChangeState may have been called before this, for instance with Placing, and that state must
    // not be overwritten.
    if (!updatedState) ChangeState(HousePropPlacementState::Placed);
}

void HouseProp::ChangeState(HousePropPlacementState newState) {
    // The exchange runs at every call, so the first one always paints. `state` starts as Placed,
    // and without the flag a first change to Placed would return with the shadow still untinted.
    if (std::exchange(updatedState, true) && state == newState) return;
    state = newState;
    for (const Ref<Renderer>* shadow : Shadows()) {
        // Two gaps are possible: a null pointer where the kind of prop has no second shadow, as in
        // GardenProp, and an empty Ref where a shadow was not assigned.
        if (shadow && *shadow) (*shadow)->properties.SetColor("_Color", kShadowColors[static_cast<int>(state)]);
    }
}

void HouseProp::OnTriggerStay(Collider& other) {
    // A prop's own parts can carry the obstacle tag, as ChangeCollider gives it to furniture's
    // boxes, so contacts within the prop do not count.
    if (!other.HasTag(ObstacleTag()) || other.Object().IsWithin(Object())) return;
    collidesWithWalls = true;
    lastTriggerStayTime = Time::Now();
}

void HouseProp::OnFrame() {
    // No handler here hears of a contact's end, so it is inferred from silence: more than five
    // physics steps without a report. The delay keeps the flag from flickering on frames that fall
    // between steps.
    if (collidesWithWalls && IsPageOpen() && Time::Now() - lastTriggerStayTime > kObstacleMemorySeconds)
        collidesWithWalls = false;
}

// "Swipe" is held only by a touch that no widget took, and is let go a frame after it ends.
bool HouseProp::AnswersTaps() const { return VirtualInput::Held("Swipe") && IsPageOpen(); }

void HouseProp::FindShadow() {
    for (const Ref<Renderer>& renderer : Object().GetAllInChildren<Renderer>()) {
        const bool named = !renderer->materials.empty() && renderer->materials[0] &&
                           renderer->materials[0]->name.find("Shadow") != std::string::npos;
        if (named) *Shadows()[0] = renderer;
    }
}

void FurnitureProp::Fields(FieldList& fields) {
    CT_FIELDS(fields, meshRenderer, shadowRenderer);
    CT_OPTIONAL_FIELDS(fields, extraShadowRenderer);
    HouseProp::Fields(fields);
    fields.MenuEntry("Find renderer", [this] { FindRenderer(); });
    fields.MenuEntry("Add collider", [this] { AddCollider(); });
    fields.MenuEntry("Change collider", [this] { ChangeCollider(); });
}

bool FurnitureProp::IsPageOpen() const { return HouseMenuController::IsShowing(HouseMenuState::Furniture); }

void FurnitureProp::OnTapped() {
    if (AnswersTaps()) HouseMenuController::Instance->SelectExistingFurnitureProp(*this);
}

void FurnitureProp::FindRenderer() {
    Ref<Renderer> found;
    for (const Ref<Renderer>& renderer : Object().GetAllInChildren<Renderer>()) {
        if (renderer->Object().name == Object().name) found = renderer;
    }
    // Without a match, meshRenderer keeps its old value and the prop's name is logged.
    if (!found) return Log::Info("{}", Object().name);
    meshRenderer = found;
}

void FurnitureProp::AddCollider() { DestroyNow(meshRenderer->Get<FurnitureOnMouseDownHandler>()); }

void FurnitureProp::ChangeCollider() {
    for (const Ref<BoxCollider>& box : Object().GetAllInChildren<BoxCollider>()) {
        box->isTrigger = true;
        box->Object().tag = kObstacleTag;
        box->Refresh();
    }
}

void GardenProp::Fields(FieldList& fields) {
    CT_FIELDS(fields, shadow, snapPoints);
    HouseProp::Fields(fields);
    fields.MenuEntry("Create parent", [this] { CreateParent(); });
}

bool GardenProp::IsPageOpen() const { return HouseMenuController::IsShowing(HouseMenuState::Garden); }

void GardenProp::OnStart() {
    // The base must run as well, since it gives the shadow its first colour.
    HouseProp::OnStart();
    ToggleSnapPoints(GameData::IsGameplayScene());
}

void GardenProp::OnTapped() {
    if (AnswersTaps()) HouseMenuController::Instance->SelectExistingGardenProp(*this);
}

void GardenProp::ToggleSnapPoints(bool on) {
    for (const Ref<Collider>& point : snapPoints) point->Object().SetActive(on);
}

// Takes the first fit in the order of the own snap points and of the hits, not the closest fit
// overall.
std::optional<Vec3> GardenProp::CheckSnapping(Vec3 wantedPos) const {
    for (const Ref<Collider>& own : snapPoints) {
        // How far the point lies from the pivot. With the pivot at x = 0, a point at 1 and
        // wantedPos at 5, the search is centred on 6; a neighbour's point at 6.2 then gives a
        // pivot position of 5.2.
        const Vec3 offset = own->Position() - Position();
        for (const Ref<Collider>& near : Physics::OverlapSphere(wantedPos + offset, kSnapReachMetres)) {
            // A hit need not be a snap point. Any collider found leads to the prop above it, whose
            // snap point nearest to the search centre is then used, even if that point lies
            // outside the reach.
            const Ref<GardenProp> other = near->Object().GetInParents<GardenProp>();
            if (!other || other.Pointer() == this || other->snapPoints.empty()) continue;
            const Ref<Collider> nearest = std::ranges::min(other->snapPoints, {}, [&](const Ref<Collider>& point) {
                return Distance(point->Position(), wantedPos + offset);
            });
            const Vec3 pos = nearest->Position() - offset;
            // Joining the same points of two identical, equally turned props would put one exactly
            // onto the other, so results within 0.1 metres of the neighbour's pivot are passed
            // over.
            if (Distance(pos, other->Position()) >= kSamePlaceMetres) return pos;
        }
    }
    return std::nullopt;
}

void GardenProp::CreateParent() {
    SceneObject& parent = SceneObject::Create(Object().name);
    parent.SetPose(Position(), Rotation());
    Object().SetParent(parent);
}

}  // namespace ct
