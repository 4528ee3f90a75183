// Placing furniture and garden props. The two differ only in their ground, their parent, and the sense of their angle.

#include "game/character/HouseComponents.h"
#include "game/character/HouseCustomization.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/Tools.h"
#include "game/menu/HouseMenuController.h"
#include "game/menu/MenuCamera.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace ct {
namespace {

constexpr float kRayMetres = 100;
constexpr float kTurnDegrees = 90;
constexpr float kSnapRatePerSecond = 50;
constexpr int kGuidLength = 5;
constexpr float kElbowRoomMetres = 3.5f;  // Seen from above, a tall roof hides that much lawn.
constexpr int kFarthestAsideMetres = 12;

/// The nearest open lawn to either side of a place, or that place if there is none. The garden's view begins centred
/// on the house, whose roof would hide a new prop.
Vec3 OpenLawnBeside(Vec3 place, Vec3 side, const Collider& lawn) {
    const auto isHouse = [&](const Ref<Collider>& other) {
        return other->HasTag(GardenProp::kObstacleTag) && other->Object().IsWithin(lawn.Object());
    };
    // Searches outward at 0, 1, -1, 2, -2 and so on up to 12 metres, so the first spot that passes
    // is the nearest, and the positive side wins a tie.
    for (int metres = 0; metres <= kFarthestAsideMetres; ++metres) {
        for (const int step : {metres, -metres}) {
            const Vec3 spot = place + side * static_cast<float>(step);
            // The ray starts just above the spot and looks down for the lawn, so a spot beyond its
            // edge is refused.
            if (Physics::Raycast(lawn, {spot + kUp, kDown}, kRayMetres) &&
                std::ranges::none_of(Physics::OverlapSphere(spot, kElbowRoomMetres), isHouse))
                return spot;
        }
    }
    return place;
}

}  // namespace

const std::vector<HousePropPrefab>& HouseMenuController::CatalogueOf(const Placement& placement) const {
    return IsGarden(placement) ? gardenProps : furnitureProps;
}

Collider& HouseMenuController::GroundOf(const Placement& placement) const {
    const HouseCustomization& house = Customization();
    // Any floor other than 0 uses the second floor's collider.
    return *(IsGarden(placement)  ? house.gardenCollider
             : selectedFloor == 0 ? house.firstFloorCollider
                                  : house.secondFloorCollider);
}

int HouseMenuController::PriceOf(const Placement& placement) const {
    return placement.editing ? 0 : IsGarden(placement) ? gardenPropPrice : furniturePropPrice;
}

// Changes the house's data in memory only; saving is left to the caller. Apply fills in propData
// before it calls this.
void HouseMenuController::AddRecord(const Placement& placement) const {
    HouseCustomizationData& data = Customization().data;
    IsGarden(placement) ? data.AddGardenPropData(placement.prop->propData)
                        : data.AddFurniturePropData(placement.prop->propData);
    placement.prop->ChangeState(HousePropPlacementState::Placed);
}

void HouseMenuController::StartPlacing(Placement& placement, int id, Vec3 pos, float angle) {
    // Otherwise the new prop would replace the old one in `placement`, and the old object would
    // stay in the scene with nothing to remove it.
    if (placement.IsActive()) ChangePropState(placement, HousePropState::None);
    const HousePropPrefab& entry = CatalogueOf(placement).at(id);
    const Collider& ground = GroundOf(placement);
    // The zero vector stands for "no place given", tested with a small tolerance: anything within
    // 0.00001 of the origin counts.
    if (LengthSquared(pos) < 1e-10f) {
        const SceneObject& camera = MenuCamera::Instance->Object();
        const auto hit = IsGarden(placement)
                             ? Physics::Raycast(ground, {camera.Position(), camera.Forward()}, kRayMetres)
                             : std::nullopt;
        // Furniture, and a garden view that misses the lawn, start at the camera's own position.
        // Only x and z of it matter, as the height is taken from the ground below.
        pos = hit ? OpenLawnBeside(hit->point, camera.Right(), ground) : camera.Position();
    }
    SceneObject& parent =
        IsGarden(placement) ? spawnedHouse->Object() : Customization().interiorRenderers.at(selectedFloor)->Object();
    SceneObject& object = Instantiate(*entry.GetPrefab(), parent);
    object.SetPose({pos.x, ground.Position().y, pos.z}, Euler(0, angle, 0));
    placement.prop = object.Get<HouseProp>();
    // TakeUp finds the catalogue entry again by this path.
    placement.prop->propData.path = entry.path;
    placement.prefabId = id;
    // `editing` is still false here, which marks the prop as new: Apply charges for it, and giving
    // it up destroys it.
    ChangePropState(placement, HousePropState::Placed);
}

void HouseMenuController::SelectExistingFurnitureProp(FurnitureProp& prop) {
    if (prop.propData.floor == selectedFloor) TakeUp(furniture, prop);  // The others lie unseen below this floor.
}

void HouseMenuController::TakeUp(Placement& placement, HouseProp& prop) {
    if (placement.IsActive()) return;
    const std::vector<HousePropPrefab>& catalogue = CatalogueOf(placement);
    const auto entry = std::ranges::find(catalogue, prop.propData.path, &HousePropPrefab::path);
    // A prop with -1 can still be moved, applied and removed, but Duplicate makes no copy of it.
    placement.prefabId = entry == catalogue.end() ? -1 : static_cast<int>(entry - catalogue.begin());
    placement.prop = prop;
    placement.editing = true;
    // Both placements share this one saved pose, so only one prop may be taken up at a time.
    takenUpFrom = prop.Position();
    takenUpRotation = prop.Rotation();
    HouseCustomizationData& data = Customization().data;
    // The record leaves the data in memory but not the save. Apply and Remove write the change;
    // giving up puts the record back.
    IsGarden(placement) ? data.RemoveGardenPropData(prop.propData.instanceGuid)
                        : data.RemoveFurniturePropData(prop.propData.instanceGuid);
    ChangePropState(placement, HousePropState::Placed);
}

bool HouseMenuController::Apply(Placement& placement) {
    // When the payment fails nothing has changed yet, and the prop stays in hand.
    if (!placement.editing && !GameFinances::MakePurchase(PriceOf(placement))) return false;
    const SceneObject &house = spawnedHouse->Object(), &object = placement.prop->Object();
    HousePropData& record = placement.prop->propData;
    record.instanceGuid = Tools::GenerateRandomString(kGuidLength);
    // The garden stores the local yaw, but furniture stores the house's yaw minus its own: a house
    // at 90 and a prop at 30 give 60. Code that turns a record back into a prop must undo each in
    // its own way.
    record.angle = IsGarden(placement) ? object.LocalEulerAngles().y : house.EulerAngles().y - object.EulerAngles().y;
    // Relative to the house, so the record holds wherever the house is spawned.
    record.localPos = house.InverseTransformPoint(object.Position());
    record.floor = IsGarden(placement) ? 0 : selectedFloor;
    AddRecord(placement);
    SaveHouse();
    // Emptied before the state changes, or ChangePropState would destroy a new prop that was just
    // paid for, or move one that was taken up back and record it twice.
    placement.prop = {};
    ChangePropState(placement, HousePropState::None);
    return true;
}

void HouseMenuController::Remove(Placement& placement) {
    // TakeUp has already dropped the record, so saving makes the removal final. Clearing `editing`
    // makes ChangePropState destroy the object instead of putting it back. A new prop has no
    // record yet, so there is nothing to save.
    if (std::exchange(placement.editing, false)) SaveHouse();
    ChangePropState(placement, HousePropState::None);
}

void HouseMenuController::Duplicate(Placement& placement) {
    // Place and yaw are read before Apply, which empties placement.prop; prefabId outlasts it. The
    // copy is paid for when it is applied itself.
    const Vec3 beside = placement.prop->Position() + MenuCamera::Instance->Object().Right();
    const float yaw = placement.prop->Object().EulerAngles().y;
    if (Apply(placement) && placement.prefabId >= 0) StartPlacing(placement, placement.prefabId, beside, yaw);
}

void HouseMenuController::ChangePropState(Placement& placement, HousePropState newState) {
    placement.state = newState;
    placement.validity = HousePropPlacementState::Placed;
    // A drag must not carry over to the next prop.
    movingProp = false;
    if (newState == HousePropState::None) {
        if (placement.prop && placement.editing) {
            // Only Apply rewrites the stored place and angle, so after this the old record fits
            // again and no save is needed.
            placement.prop->Object().SetPose(takenUpFrom, takenUpRotation);
            AddRecord(placement);
        } else if (placement.prop) {
            DestroyNow(&placement.prop->Object());
        }
        placement.prop = {};
        placement.editing = false;
    }
    (IsGarden(placement) ? OnGardenPropStateChanged : OnFurnitureStateChanged)();
}

void HouseMenuController::OnLateFrame() {
    if (furniture.IsActive()) RunPlacement(furniture);
    if (garden.IsActive()) RunPlacement(garden);
}

void HouseMenuController::RunPlacement(Placement& placement) {
    if (VirtualInput::Pressed("HousePropMoving")) {
        // Drag works from these two starting points, so they are taken once, as the press begins.
        mousePosBeforeMoving = Input::PointerPosition();
        rectPosBeforeMoving = housePropControlRect->LocalToScreen({});
        movingProp = true;
    }
    if (!VirtualInput::Held("HousePropMoving")) movingProp = false;

    SceneObject& object = placement.prop->Object();
    // Multiplied from the left, the turn is about the world's vertical axis.
    if (VirtualInput::Pressed("HousePropRotate")) object.SetRotation(Euler(0, kTurnDegrees, 0) * object.Rotation());
    // Each of these three returns at once, as the prop may be gone, or another may be in hand, by
    // the time it is done.
    if (VirtualInput::Pressed("HousePropDelete")) return Remove(placement);
    if (VirtualInput::Pressed("HousePropApply")) return void(Apply(placement));
    if (VirtualInput::Pressed("HousePropDuplicate")) return Duplicate(placement);

    // A prop fits when it touches no wall and its own ground lies beneath it; the ray starts a
    // little above the prop so that it does not begin on the surface.
    const bool fits = !placement.prop->collidesWithWalls &&
                      Physics::Raycast(GroundOf(placement), {object.Position() + kUp, kDown}, kRayMetres);
    placement.validity = fits ? HousePropPlacementState::Placing : HousePropPlacementState::CantBePlaced;
    placement.prop->ChangeState(placement.validity);

    // In a drag the controls lead and the prop follows; at other times the controls are moved to
    // the prop.
    if (movingProp) return Drag(placement);
    housePropControlRect->SetScreenPosition(MenuCamera::Instance->cam()->WorldToScreen(object.Position()));
}

void HouseMenuController::Drag(Placement& placement) {
    // Keeps the distance between pointer and pivot, so nothing jumps on the press: with the pivot
    // at x 300 and a press at 310, a pointer at 350 puts the pivot at 340.
    const Vec2 pixel = rectPosBeforeMoving + Input::PointerPosition() - mousePosBeforeMoving;
    housePropControlRect->SetScreenPosition(pixel);
    const auto hit =
        Physics::Raycast(GroundOf(placement), MenuCamera::Instance->cam()->ScreenPointToRay(pixel), kRayMetres);
    // Off the ground the prop waits at its last place while the controls go on with the pointer.
    if (!hit) return;
    SceneObject& object = placement.prop->Object();
    const Ref<GardenProp> snapping = placement.prop.As<GardenProp>();
    const std::optional<Vec3> snapped = snapping ? snapping->CheckSnapping(hit->point) : std::nullopt;
    // A snapped prop glides: a frame of 0.01 seconds covers half of the way that is left. Without
    // a snap it goes straight to the hit point.
    object.SetPosition(snapped ? Lerp(object.Position(), *snapped, Time::Delta() * kSnapRatePerSecond) : hit->point);
}

}  // namespace ct
