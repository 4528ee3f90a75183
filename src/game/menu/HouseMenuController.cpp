/*
 * Runs the pages of the house editor around one spawned house. Initialize reads the saved choice,
 * spawns that house and enters the first page; ChangeState then sets the camera, the interior and
 * the visible floor for each page. A purchase is paid first, then marked as owned in memory, and
 * is written to the save by the select or install method that it ends in. Events are raised after
 * the matching state is set, so listeners can read it from here.
 */
#include "game/menu/HouseMenuController.h"

#include "game/character/HouseComponents.h"
#include "game/character/HouseCustomization.h"
#include "game/character/HouseDataHolder.h"
#include "game/character/InteractiveBuilding.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ToolsSpawn.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuController.h"
#include "platform/physics/Collider.h"

namespace ct {
namespace {

constexpr float kFadeSpeed = 2;

}  // namespace

void HouseMenuController::Fields(FieldList& fields) {
    CT_FIELDS(fields, houseSpawnPos, orbitCameraTarget, startCameraX, startCameraY, startCameraDist, houseInfos,
              furnitureProps, gardenProps, housePropControlRect, furniturePropPrice, gardenPropPrice, exteriorWallPrice,
              interiorWallPrice);
    CT_STATE_FIELDS(fields, state, exteriorState, interiorState, selectedRoomId, selectedFloor, housesData, furniture,
                    garden, spawnedHouse);
}

bool HouseMenuController::IsShowing(HouseMenuState page) {
    // Leave does not reset `state`, so the menu's own state has to be checked as well.
    return Instance && Instance->state == page && MenuController::Instance->menuState == MenuState::House;
}

// Needs a spawned house that has a customization; UpdateHouseElements checks for one before it
// calls this.
HouseCustomization& HouseMenuController::Customization() const { return *spawnedHouse->customization(); }
void HouseMenuController::SaveHouse() const { spawnedHouse->dataHolder()->SaveHouse(); }

void HouseMenuController::Initialize() {
    FadeScreenController::Activate(kFadeSpeed);
    housesData = SaveManager::LoadHousesData();
    LoadHouse(housesData.selectedHouseId);
    // Raised after the house is spawned, so that listeners find both housesData and spawnedHouse
    // filled in.
    OnInitialized();
    ChangeState(HouseMenuState::House);
}

void HouseMenuController::StartHouseOrbit() const {
    // Going between the House and Exterior pages keeps the orbit as it is; the start values are
    // set only when the camera comes from another mode.
    if (MenuCamera::Instance->mode != MenuCameraMode::HouseOrbit)
        MenuCamera::Instance->SetHouseValues(orbitCameraTarget->Position(), startCameraX, startCameraY,
                                             startCameraDist);
}

void HouseMenuController::ChangeState(HouseMenuState newState) {
    state = newState;
    selectedRoomId = 0;  // The last house may have had more rooms than this one.
    // Listeners hear of the new page before its tab, room and floor are set; the cases below raise
    // separate events for those.
    OnStateChanged();
    UpdateHouseElements();
    // No prop in hand may outlive its page, so both placements are given up whichever page comes
    // next.
    if (furniture.IsActive()) ChangeFurnitureState(HousePropState::None);
    if (garden.IsActive()) ChangeGardenPropState(HousePropState::None);

    MenuCamera& camera = *MenuCamera::Instance;
    switch (state) {
        case HouseMenuState::House: StartHouseOrbit(); break;
        case HouseMenuState::Exterior:
            StartHouseOrbit();
            ChangeExteriorState(HouseExteriorState::Walls);
            break;
        case HouseMenuState::Interior:
            ChangeInteriorState(HouseInteriorState::Walls);
            Customization().CheckInteriorProps();
            SelectInteriorRoom(0);
            break;
        case HouseMenuState::Furniture:
            Customization().CheckInteriorProps();
            ChangeFloor(0);
            if (camera.mode != MenuCameraMode::FurniturePropsPlacement) camera.EnableFurnitureCamera();
            // With nothing in hand this still raises OnFurnitureStateChanged, so listeners are
            // brought up to date on entry.
            ChangeFurnitureState(HousePropState::None);
            break;
        case HouseMenuState::Garden:
            if (camera.mode != MenuCameraMode::GardenPropsPlacement) camera.EnableGardenCamera();
            ChangeGardenPropState(HousePropState::None);
            break;
    }
}

void HouseMenuController::Leave() {
    FadeScreenController::Activate(kFadeSpeed);
    // Giving up a prop that was taken up puts its record back into the house's data, so this has
    // to happen while the house is still loaded.
    if (state == HouseMenuState::Furniture) ChangeFurnitureState(HousePropState::None);
    if (state == HouseMenuState::Garden) ChangeGardenPropState(HousePropState::None);
    MenuController::Instance->ChangeState(MenuState::Home);
}

// Leaves housesData alone: the player's choice changes only in SelectHouse.
void HouseMenuController::LoadHouse(int id) {
    DestroyLoadedHouse();
    spawnedHouse = Tools::SpawnPlayerHouse(id, houseSpawnPos->Position(), houseSpawnPos->Rotation());
    UpdateHouseElements();
}

void HouseMenuController::DestroyLoadedHouse() {
    if (spawnedHouse) DestroyNow(&spawnedHouse->Object());
}

void HouseMenuController::BuyHouse(int id) {
    if (!GameFinances::MakePurchase(houseInfos.at(id).housePrice)) return;
    // Held in memory only until SelectHouse saves it together with the new choice.
    housesData.SetHousePurchased(id);
    SelectHouse(id);
}

void HouseMenuController::SelectHouse(int id) {
    LoadHouse(id);
    housesData.selectedHouseId = id;
    SaveManager::SaveHousesData(housesData);
    OnHouseSelected();
}

void HouseMenuController::ChangeExteriorState(HouseExteriorState newState) {
    exteriorState = newState;
    OnExteriorStateChanged();
}

void HouseMenuController::ChangeInteriorState(HouseInteriorState newState) {
    interiorState = newState;
    OnInteriorStateChanged();
}

void HouseMenuController::BuyExteriorMaterial(int id) {
    if (!GameFinances::MakePurchase(exteriorWallPrice)) return;
    HouseCustomizationData& data = Customization().data;
    // The open tab decides what the id means: 3 is a roof material on the Roof tab and a wall
    // material on the other.
    exteriorState == HouseExteriorState::Roof ? data.SetRoofPurchased(id) : data.SetExteriorWallPurchased(id);
    InstallExteriorMaterial(id);
}

void HouseMenuController::InstallExteriorMaterial(int id) {
    // Has to be a reference: the choice is written into the house's own data, which ApplyMaterials
    // and SaveHouse then work from.
    HouseCustomizationData& data = Customization().data;
    (exteriorState == HouseExteriorState::Roof ? data.selectedRoofMatId : data.selectedExteriorWallMatId) = id;
    Customization().ApplyMaterials();
    SaveHouse();
    OnExteriorMaterialSelected();
}

void HouseMenuController::BuyInteriorMaterial(int id) {
    if (!GameFinances::MakePurchase(interiorWallPrice)) return;
    HouseCustomizationData& data = Customization().data;
    interiorState == HouseInteriorState::Floor ? data.SetFloorPurchased(selectedRoomId, id)
                                               : data.SetInteriorWallPurchased(selectedRoomId, id);
    InstallInteriorMaterial(id);
}

void HouseMenuController::InstallInteriorMaterial(int id) {
    // Changes the selected room only; the other rooms keep their materials.
    HouseRoomData& room = *Customization().data.houseRoomDatas.at(selectedRoomId);
    (interiorState == HouseInteriorState::Floor ? room.selectedFloorMatId : room.selectedWallMatId) = id;
    Customization().ApplyMaterials();
    SaveHouse();
    OnInteriorMaterialSelected();
}

void HouseMenuController::SelectInteriorRoom(int id) {
    selectedRoomId = id;
    FadeScreenController::Activate(kFadeSpeed);
    MenuCamera::Instance->SetFixedValues(*Customization().rooms.at(id).customizationCamPos, true);
    OnInteriorRoomChanged();
}

void HouseMenuController::ChangeFloor(int newFloor) {
    // Set first, because UpdateHouseFloor reads it.
    selectedFloor = newFloor;
    UpdateHouseFloor();
    OnFloorChanged();
}

void HouseMenuController::UpdateHouseElements() {
    if (!spawnedHouse->customization()) return;
    // The garden's ground is active on the Garden page only, where GroundOf hands it to the
    // placement rays.
    Customization().gardenCollider->Object().SetActive(state == HouseMenuState::Garden);
    spawnedHouse->interactiveBuilding()->ToggleInterior(
        state == HouseMenuState::Interior || state == HouseMenuState::Furniture, true);
    UpdateHouseFloor();
}

void HouseMenuController::UpdateHouseFloor() {
    // Outside the Furniture page the whole house is shown, whatever floor was last selected, so
    // leaving that page needs no reset. The cast relies on floor numbers matching the values of
    // HouseFloor.
    Customization().ActivateFloor(state == HouseMenuState::Furniture ? static_cast<HouseFloor>(selectedFloor)
                                                                     : HouseFloor::All);
}

}  // namespace ct
