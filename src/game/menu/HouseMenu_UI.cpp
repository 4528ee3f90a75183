/*
 * Keeps the widgets of the house editor in step with HouseMenuController. OnStart subscribes to
 * the controller's events, and the handlers read its current values and redraw what changed, so
 * little state is held here. Presses go the other way: rows call the controller and leave the
 * redraw to its events. The house, furniture and garden lists are spawned once, while the material
 * and room lists are destroyed and rebuilt. OnFrame looks after the apply and duplicate buttons
 * during a placement.
 */
#include "game/menu/HouseMenu_UI.h"

#include "game/character/HouseCustomization.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/menu/MenuUI.h"
#include "platform/ui/Rows.h"

namespace ct {
namespace {

// The exchange empties the caller's list before the first object is destroyed, so the list never
// holds a reference to a destroyed panel. The object that carries the panel is destroyed, not just
// the component.
template <class Panel>
void DestroyPanels(std::vector<Ref<Panel>>& panels) {
    for (const Ref<Panel>& panel : std::exchange(panels, {})) DestroyNow(&panel->Object());
}

// Ids are int throughout this menu, so the size is cast to avoid comparing signed with unsigned.
template <class List>
int CountOf(const List& list) {
    return static_cast<int>(list.size());
}

}  // namespace

void HouseMenu_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, houseScreen, exteriorScreen, interiorScreen, furnitureScreen, garderScreen, categoryIndicator,
              houseButton, exteriorButton, interiorButton, furnitureButton, gardenButton, houseUiPanelPrefab);
    CT_FIELDS(fields, exteriorWallsButtonImage, exteriorRoofButtonImage, interiorWallsButtonImage,
              interiorFloorButtonImage, exteriorSelectedButtonColor, exteriorDeselectedButtonColor,
              interiorSelectedButtonColor, interiorDeselectedButtonColor, exteriorMaterialUiPanelPrefab,
              interiorMaterialUiPanelPrefab, interiorRoomUiPanelPrefab, selectedRoomIndicator);
    CT_FIELDS(fields, housePropControlPanel, housePropPricePanel, housePropPriceText, houseApplyButton,
              housePropDuplicateButton, furnitureListCanvasGroup, gardenListCanvasGroup, furnitureUiPanelPrefab,
              gardenUiPanelPrefab, floorSelector, upperFloorArrow, lowerFloorArrow, currentFloorText,
              gardenPropsCountText);
}

void HouseMenu_UI::OnStart() {
    HouseMenuController& editor = hm();
    editor.OnInitialized.Subscribe(this, &HouseMenu_UI::OnIntialized);
    editor.OnStateChanged.Subscribe(this, &HouseMenu_UI::OnStateChanged);
    editor.OnHouseSelected.Subscribe(this, &HouseMenu_UI::UpdateHouseScreen);
    // Changing between walls and roof needs other rows, so the list is refilled. Selecting a
    // material changes only the state of the buttons, so the rows stay.
    editor.OnExteriorStateChanged.Subscribe(this, &HouseMenu_UI::FillExteriorMaterials);
    editor.OnExteriorMaterialSelected.Subscribe(this, &HouseMenu_UI::UpdateExteriorScreen);
    editor.OnInteriorStateChanged.Subscribe(this, &HouseMenu_UI::FillInteriorMaterials);
    editor.OnInteriorMaterialSelected.Subscribe(this, &HouseMenu_UI::UpdateInteriorScreen);
    // Rooms choose from the same materials, so a change of room moves the indicator and refreshes
    // the buttons without refilling the list.
    editor.OnInteriorRoomChanged.Subscribe(this, [this] { UpdateRoomsList(), UpdateInteriorScreen(); });
    editor.OnFurnitureStateChanged.Subscribe(this, &HouseMenu_UI::OnFurnitureStateChanged);
    editor.OnGardenPropStateChanged.Subscribe(this, &HouseMenu_UI::OnGardenStateChanged);
    editor.OnFloorChanged.Subscribe(this, &HouseMenu_UI::OnFloorChanged);
}

void HouseMenu_UI::OnIntialized() {
    HouseMenuController& editor = hm();
    MenuUI::Instance->SetBackButtonOnClickAction({&editor, &HouseMenuController::Leave});
    // The three flags let this event come again without a second set of rows being added.
    if (!furnitureListSpawned) SpawnFurnitureList();
    if (!gardenListSpawned) SpawnGardenPropsList();
    if (!houseListSpawned) FillHouseInfos();
}

void HouseMenu_UI::SpawnFurnitureList() {
    const HouseMenuController& editor = hm();
    for (int i = 0; i < CountOf(editor.furnitureProps); ++i) {
        // The index is captured by value, because the press comes after the loop has ended. It is
        // what identifies the prop to the controller, so furnitureProps must keep its order while
        // these rows live.
        AddRowLike(*furnitureUiPanelPrefab)
            .Populate(editor.furnitureProps[i], editor.furniturePropPrice,
                      {this, [i] { hm().SelectFurnitureProp(i, {}, 0); }});
    }
    furnitureListSpawned = true;
}

void HouseMenu_UI::SpawnGardenPropsList() {
    const HouseMenuController& editor = hm();
    for (int i = 0; i < CountOf(editor.gardenProps); ++i) {
        // As with furniture, the row passes on its index in gardenProps, and one price serves the
        // whole list.
        AddRowLike(*gardenUiPanelPrefab)
            .Populate(editor.gardenProps[i], editor.gardenPropPrice, {this, [i] { hm().SelectGardenProp(i, {}, 0); }});
    }
    gardenListSpawned = true;
}

void HouseMenu_UI::FillHouseInfos() {
    const HouseMenuController& editor = hm();
    // This drops the references but destroys no rows, so houseListSpawned has to keep the method
    // from running twice.
    houseUiPanels.clear();
    for (int id = 0; id < CountOf(editor.houseInfos); ++id)
        houseUiPanels.emplace_back(AddRowLike(*houseUiPanelPrefab))->Populate(editor.houseInfos[id], id);
    houseListSpawned = true;
}

// Shows the page of the controller's present state and refreshes the parts that are not filled by
// an event of their own. The exterior page gets nothing here, as its rows come from
// OnExteriorStateChanged.
void HouseMenu_UI::OnStateChanged() {
    const HouseMenuState state = hm().state;
    // The number of the state picks from both arrays, so they must keep the order of
    // HouseMenuState. A state with the value 2 shows interiorScreen and puts the indicator on
    // interiorButton.
    const std::array pages{houseScreen, exteriorScreen, interiorScreen, furnitureScreen, garderScreen};
    const std::array buttons{houseButton, exteriorButton, interiorButton, furnitureButton, gardenButton};
    const auto current = static_cast<size_t>(state);
    for (size_t page = 0; page < pages.size(); ++page) pages[page]->SetActive(page == current);
    categoryIndicator->Object().SetParent(buttons[current]->Object(), false);
    // Hidden at each change of page; ShowPlacement brings it back when a placement is active.
    housePropControlPanel->SetActive(false);
    if (state == HouseMenuState::House) UpdateHouseScreen();
    // Rebuilt at each entry to the page, so that the rows match the rooms of the present
    // Customization().
    if (state == HouseMenuState::Interior) SpawnInteriorRoomsList();
    if (state == HouseMenuState::Garden) UpdateGardenPropsCountText();
}

// The selected house counts as the installed one. With house 2 selected and house 1 also
// purchased, panel 2 shows the check, panel 1 the install button, and a panel that is not
// purchased the buy button.
void HouseMenu_UI::UpdateHouseScreen() {
    const HousesData& owned = hm().housesData;
    for (const Ref<HouseUiPanel>& panel : houseUiPanels)
        panel->UpdateButtons(panel->houseId == owned.selectedHouseId, owned.IsHousePurchased(panel->houseId));
    // The first house cannot be changed.
    for (const Ref<Button>& button : {exteriorButton, interiorButton, furnitureButton, gardenButton})
        button->interactable = owned.selectedHouseId != 0;
}

// Replaces all rows of one material list. A row's position is its material id, which it passes to
// buy or install. The new rows have not had UpdateButtons yet, so the caller must refresh its
// screen afterwards.
void HouseMenu_UI::FillMaterials(MaterialPanels& panels, const HouseMaterialUiPanel& sample,
                                 const std::vector<HouseMaterial>& materials, int price, MaterialChoice buy,
                                 MaterialChoice install) {
    DestroyPanels(panels);
    for (int id = 0; id < CountOf(materials); ++id) {
        HouseMaterialUiPanel& panel = *panels.emplace_back(AddRowLike(sample));
        panel.Object().name = Format("Material{}", id);
        // The id and the two method pointers are copied, because the callbacks outlive this call.
        // The controller itself is looked up at the press.
        panel.Populate(materials[id].uiTexture, price, {this, [=] { (hm().*buy)(id); }},
                       {this, [=] { (hm().*install)(id); }});
    }
}

void HouseMenu_UI::FillExteriorMaterials() {
    const HouseCustomization& house = hm().Customization();
    FillMaterials(exteriorMaterialPanels, *exteriorMaterialUiPanelPrefab,
                  hm().exteriorState == HouseExteriorState::Roof ? house.roofMaterials : house.exteriorWallMaterials,
                  hm().exteriorWallPrice, &HouseMenuController::BuyExteriorMaterial,
                  &HouseMenuController::InstallExteriorMaterial);
    // Has to follow the filling: it gives the new rows their first button state.
    UpdateExteriorScreen();
}

// Expects the rows to have been filled for the same exteriorState, as it reads each position as a
// roof id or a wall id accordingly. With the roof on show and selectedRoofMatId at 1, row 1 alone
// gets the check.
void HouseMenu_UI::UpdateExteriorScreen() {
    const bool roof = hm().exteriorState == HouseExteriorState::Roof;
    const HouseCustomizationData& data = hm().Customization().data;
    exteriorWallsButtonImage->color = roof ? exteriorDeselectedButtonColor : exteriorSelectedButtonColor;
    exteriorRoofButtonImage->color = roof ? exteriorSelectedButtonColor : exteriorDeselectedButtonColor;
    for (int id = 0; id < CountOf(exteriorMaterialPanels); ++id) {
        exteriorMaterialPanels[id]->UpdateButtons(
            id == (roof ? data.selectedRoofMatId : data.selectedExteriorWallMatId),
            roof ? data.IsRoofPurchased(id) : data.IsExteriorWallPurchased(id));
    }
}

void HouseMenu_UI::FillInteriorMaterials() {
    const HouseCustomization& house = hm().Customization();
    FillMaterials(interiorMaterialPanels, *interiorMaterialUiPanelPrefab,
                  hm().interiorState == HouseInteriorState::Floor ? house.floorMaterials : house.interiorWallMaterials,
                  hm().interiorWallPrice, &HouseMenuController::BuyInteriorMaterial,
                  &HouseMenuController::InstallInteriorMaterial);
    UpdateInteriorScreen();
}

// Works like UpdateExteriorScreen, but for the selected room. Purchases are asked for by room and
// material together, so one row may show the buy button in one room and the install button in
// another.
void HouseMenu_UI::UpdateInteriorScreen() {
    const bool floor = hm().interiorState == HouseInteriorState::Floor;
    const int roomId = hm().selectedRoomId;
    const HouseCustomizationData& data = hm().Customization().data;
    const HouseRoomData& room = *data.houseRoomDatas.at(roomId);
    interiorWallsButtonImage->color = floor ? interiorDeselectedButtonColor : interiorSelectedButtonColor;
    interiorFloorButtonImage->color = floor ? interiorSelectedButtonColor : interiorDeselectedButtonColor;
    for (int id = 0; id < CountOf(interiorMaterialPanels); ++id) {
        interiorMaterialPanels[id]->UpdateButtons(
            id == (floor ? room.selectedFloorMatId : room.selectedWallMatId),
            floor ? data.IsFloorPurchased(roomId, id) : data.IsInteriorWallPurchased(roomId, id));
    }
}

void HouseMenu_UI::SpawnInteriorRoomsList() {
    selectedRoomIndicator->Object().SetParent(interiorScreen, false);  // Or it would go with the entry that it is on.
    DestroyPanels(interiorRoomPanels);
    // The index serves as the room id, both in the callback and when UpdateRoomsList looks up the
    // row.
    for (int room = 0; room < CountOf(hm().Customization().rooms); ++room)
        interiorRoomPanels.emplace_back(AddRowLike(*interiorRoomUiPanelPrefab))
            ->Populate(room, {this, [room] { hm().SelectInteriorRoom(room); }});
    // Takes the indicator off the page, where it was parked, and puts it on the selected room's
    // new row.
    UpdateRoomsList();
}

// Needs the rows to be spawned already: selectedRoomId must be a position in interiorRoomPanels,
// or at throws std::out_of_range.
void HouseMenu_UI::UpdateRoomsList() {
    selectedRoomIndicator->Object().SetParent(interiorRoomPanels.at(hm().selectedRoomId)->Object(), false);
}

// Serves furniture and garden alike. While a prop is being placed, its list is dimmed and locked
// so that no second one can be picked, and the control panel is shown. The price appears for a new
// prop but not while one is being edited.
void HouseMenu_UI::ShowPlacement(const HouseMenuController::Placement& placement, CanvasGroup& list) {
    const bool placing = placement.IsActive();
    list.interactable = !placing;
    list.alpha = placing ? 0.5f : 1;
    housePropControlPanel->SetActive(placing);
    housePropPricePanel->SetActive(placing && !placement.editing);
    // The money flags keep their old values here, which does no harm because OnFrame returns
    // before reading them when no placement is active.
    if (!placing) return;
    // Duplicating asks for the price of two props. With a price of 300 and money of 500, the prop
    // can be applied, but 500 is less than 600, so it cannot be duplicated.
    const int price = hm().PriceOf(placement), money = SaveManager::Money();
    housePropEnoughMoney = money >= price;
    housePropEnoughMoneyForDuplicate = money >= 2 * price;
    housePropPriceText->SetText(Tools::FormatMoney(price, true));
    housePropPriceText->color = housePropEnoughMoney ? kWhite : Color{1, 0, 0};
}

void HouseMenu_UI::OnFurnitureStateChanged() {
    ShowPlacement(hm().furniture, *furnitureListCanvasGroup);
    // The floor cannot be switched while a piece is being placed, and a house with a single floor
    // has nothing to switch.
    floorSelector->SetActive(hm().Customization().floorsCount > 1 && !hm().furniture.IsActive());
}

void HouseMenu_UI::OnGardenStateChanged() {
    ShowPlacement(hm().garden, *gardenListCanvasGroup);
    // The number of garden props may have changed with the placement, so the counter is written
    // again.
    UpdateGardenPropsCountText();
}

void HouseMenu_UI::UpdateGardenPropsCountText() {
    gardenPropsCountText->SetText(
        Format("{0} / {1}", hm().Customization().data.gardenProps.size(), HouseMenuController::gardenPropsCountLimit));
}

// Floors count from 0 and are shown from 1. With three floors and selectedFloor at 2, the lower
// arrow shows, the upper one is hidden because 2 < 2 is false, and the label reads 3.
void HouseMenu_UI::OnFloorChanged() {
    const int floor = hm().selectedFloor, floors = hm().Customization().floorsCount;
    floorSelector->SetActive(floors > 1);
    lowerFloorArrow->SetActive(floor > 0);
    upperFloorArrow->SetActive(floor < floors - 1);
    currentFloorText->SetText(Format("{}", floor + 1));
}

// Polls the validity of the placement each frame and sets the two buttons from it. Does nothing
// when neither a garden prop nor a piece of furniture is being placed.
void HouseMenu_UI::OnFrame() {
    const HouseMenuController& editor = hm();
    const bool inGarden = editor.garden.IsActive();
    if (!inGarden && !editor.furniture.IsActive()) return;
    // The limit holds for the garden alone. Reaching it is enough: with as many props as
    // gardenPropsCountLimit, apply is disabled.
    const bool full =
        inGarden && CountOf(editor.Customization().data.gardenProps) >= HouseMenuController::gardenPropsCountLimit;
    const bool fits = (inGarden ? editor.garden : editor.furniture).validity == HousePropPlacementState::Placing;
    houseApplyButton->interactable = fits && housePropEnoughMoney && !full;
    // Builds on the apply button, so whatever blocks applying blocks duplicating too.
    housePropDuplicateButton->interactable = houseApplyButton->interactable && housePropEnoughMoneyForDuplicate;
}

}  // namespace ct
