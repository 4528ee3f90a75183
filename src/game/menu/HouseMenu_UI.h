/*
 * Declares the view of the house editor: the widgets it drives, the actions of its buttons and the
 * handlers that redraw it. Button actions only ask the controller for a change; the drawing is
 * done by private handlers that OnStart subscribes to the controller's events. Widget references
 * and colors come in through Fields, whereas the row lists and flags at the end are built up at
 * run time.
 */
#pragma once

#include "game/menu/HouseMenuPanels.h"
#include "platform/ui/Controls.h"

namespace ct {

// The name alone is enough here, since FillMaterials takes its vector by reference.
struct HouseMaterial;

/// Draws the five pages of the house editor, and decides when the prop that is being placed may be applied.
class HouseMenu_UI : public Component {
public:
    Ref<SceneObject> houseScreen, exteriorScreen, interiorScreen, furnitureScreen, garderScreen;
    Ref<UiRect> categoryIndicator;  ///< Fills whichever button it is put on, as does `selectedRoomIndicator`.
    Ref<Button> houseButton, exteriorButton, interiorButton, furnitureButton, gardenButton;
    // A sample from which one row per house is made; the other panel prefabs below serve their
    // lists in the same way.
    Ref<HouseUiPanel> houseUiPanelPrefab;

    Ref<Image> exteriorWallsButtonImage, exteriorRoofButtonImage, interiorWallsButtonImage, interiorFloorButtonImage;
    Color exteriorSelectedButtonColor, exteriorDeselectedButtonColor, interiorSelectedButtonColor,
        interiorDeselectedButtonColor;
    Ref<HouseMaterialUiPanel> exteriorMaterialUiPanelPrefab, interiorMaterialUiPanelPrefab;
    Ref<InteriorRoomUiPanel> interiorRoomUiPanelPrefab;
    Ref<UiRect> selectedRoomIndicator;

    // Both are shown for a new prop; the price panel stays hidden while a prop is being edited.
    Ref<SceneObject> housePropControlPanel, housePropPricePanel;
    Ref<Label> housePropPriceText;
    Ref<Button> houseApplyButton, housePropDuplicateButton;
    Ref<CanvasGroup> furnitureListCanvasGroup, gardenListCanvasGroup;
    Ref<HousePropUiPanel> furnitureUiPanelPrefab, gardenUiPanelPrefab;
    // The selector is hidden for a house with one floor, and each arrow where there is no floor
    // beyond it.
    Ref<SceneObject> floorSelector, upperFloorArrow, lowerFloorArrow;
    Ref<Label> currentFloorText, gardenPropsCountText;

    // The page buttons, and those of the two material kinds on the exterior and interior pages.
    void OpenHouseCategory() { hm().ChangeState(HouseMenuState::House); }
    void OpenExteriorCategory() { hm().ChangeState(HouseMenuState::Exterior); }
    void OpenInteriorCategory() { hm().ChangeState(HouseMenuState::Interior); }
    void OpenFurnitureCategory() { hm().ChangeState(HouseMenuState::Furniture); }
    void OpenGardenCategory() { hm().ChangeState(HouseMenuState::Garden); }
    void OpenExteriorWalls() { hm().ChangeExteriorState(HouseExteriorState::Walls); }
    void OpenRoofs() { hm().ChangeExteriorState(HouseExteriorState::Roof); }
    void OpenInteriorWalls() { hm().ChangeInteriorState(HouseInteriorState::Walls); }
    void OpenFloors() { hm().ChangeInteriorState(HouseInteriorState::Floor); }

    // Neither this nor PrevFloor checks the range; OnFloorChanged hides the arrow that would lead
    // past either end.
    void NextFloor() { hm().ChangeFloor(hm().selectedFloor + 1); }
    void PrevFloor() { hm().ChangeFloor(hm().selectedFloor - 1); }

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    using MaterialPanels = std::vector<Ref<HouseMaterialUiPanel>>;
    using MaterialChoice = void (HouseMenuController::*)(int id);

    // Instance is dereferenced at each call, so the controller has to exist before OnStart runs
    // and for as long as this menu draws.
    static HouseMenuController& hm() { return *HouseMenuController::Instance; }

    void OnIntialized();
    void SpawnFurnitureList();
    void SpawnGardenPropsList();
    void FillHouseInfos();
    void OnStateChanged();
    void UpdateHouseScreen();
    // Calls buy or install on the controller with the position of the pressed row in materials.
    void FillMaterials(MaterialPanels& panels, const HouseMaterialUiPanel& sample,
                       const std::vector<HouseMaterial>& materials, int price, MaterialChoice buy,
                       MaterialChoice install);
    void FillExteriorMaterials();
    void UpdateExteriorScreen();
    void FillInteriorMaterials();
    void UpdateInteriorScreen();
    void SpawnInteriorRoomsList();
    void UpdateRoomsList();
    void ShowPlacement(const HouseMenuController::Placement& placement, CanvasGroup& list);
    void OnFurnitureStateChanged();
    void OnGardenStateChanged();
    void UpdateGardenPropsCountText();
    void OnFloorChanged();

    // Each is set once its list has been built and is not reset, so those rows are spawned once
    // for this component.
    bool furnitureListSpawned = false, gardenListSpawned = false, houseListSpawned = false;
    // Worked out by ShowPlacement when a placement changes, then read by OnFrame on each frame.
    bool housePropEnoughMoney = false, housePropEnoughMoneyForDuplicate = false;
    std::vector<Ref<HouseUiPanel>> houseUiPanels;
    // Each holds the kind of material now on show, walls or the other one; the position in it is
    // the material id.
    MaterialPanels exteriorMaterialPanels, interiorMaterialPanels;
    // The position is the room id. The list is emptied and refilled at each entry to the interior
    // page.
    std::vector<Ref<InteriorRoomUiPanel>> interiorRoomPanels;
};

}  // namespace ct
