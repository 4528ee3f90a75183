/*
 * Draws the inventory screen and passes its taps on to InventoryScreenController, which holds the
 * mode and the shop. Opening the screen raises OnInitialized, upon which OnOpened clears the
 * selection, fills the grid and, in a shop, the rows of goods. A tap on a slot comes back through
 * OnTappedOnSlot, which moves the selection and reports the item. The slots and rows keep pointers
 * into the item catalogue.
 */
#include "game/character/InventoryScreenController_UI.h"

#include "game/character/CharacterInventory.h"
#include "game/character/InventoryScreenController.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/PlayerSpawner.h"
#include "platform/ui/Rows.h"

namespace ct {

void InventoryUiEntry::Fields(FieldList& fields) {
    CT_FIELDS(fields, borderImage, entryImage, countText, selectedColor, deselectedColor);
}

// A null myProp marks the slot as free, which is what FillGrid looks for when it places an item.
void InventoryUiEntry::Show(const InventoryProp* prop, int count) {
    myProp = prop;
    myCount = count;
    entryImage->sprite = prop ? prop->sprite : Sprite{};
    entryImage->color = prop ? kWhite : kClear;
    countText->SetText(prop ? std::to_string(count) : "");
}

void InventoryUiEntry::OnTap() { InventoryScreenController_UI::Instance->OnTappedOnSlot(myId); }

void ShopUiEntry::Show(const InventoryProp& prop) {
    myProp = &prop;
    Object().name = prop.name;
    image->sprite = prop.sprite;
    nameText->SetText(prop.DisplayedName());
    descriptionText->SetText(prop.Description());
    priceText->SetText(Tools::FormatMoney(prop.price, true));
}

void ShopUiEntry::Buy() { InventoryScreenController::Instance->BuyProp(*myProp); }

void InventoryScreenController_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, uiSlots, shopParent, tapToPicLabel, useButton, shopUiEntryPrefab);
}

void InventoryScreenController_UI::OnStart() {
    InventoryScreenController::Instance->OnInitialized.Subscribe(this, &InventoryScreenController_UI::OnOpened);
    // A purchase refills the grid only: the goods on sale are not used up, so their rows stay.
    InventoryScreenController::Instance->OnPurchasedProp.Subscribe(this, &InventoryScreenController_UI::FillGrid);
    // The prefab serves as the model for the rows that FillShop adds, and is not itself a row to
    // show.
    shopUiEntryPrefab->Object().SetActive(false);
    // Each id is the slot's index in uiSlots, and OnTappedOnSlot looks the slot up by it.
    for (size_t i = 0; i < uiSlots.size(); ++i) uiSlots[i]->myId = static_cast<int>(i);
}

void InventoryScreenController_UI::OnOpened() {
    const InventoryMode mode = InventoryScreenController::Instance->mode;
    // Dropped before the grid is refilled, since ShowSelection reads the item through the selected
    // slot and a refilled slot may be empty.
    selectedSlot = {};
    shopParent->SetActive(mode == InventoryMode::Shop);
    tapToPicLabel->SetActive(mode == InventoryMode::PickItem);
    FillGrid();
    if (mode == InventoryMode::Shop) FillShop();
    ShowSelection();
}

void InventoryScreenController_UI::FillGrid() {
    // The counts are built up from zero below, so every slot must be emptied first. Entries A, B,
    // A then give slot 0 A with 1, slot 1 B with 1, and slot 0 A with 2.
    for (const Ref<InventoryUiEntry>& slot : uiSlots) slot->Show(nullptr, 0);
    for (const std::string& name : *PlayerSpawner::Character()->characterInventory()->data.entries) {
        const InventoryProp* prop = settings->GetProp(name);
        // A name that the catalogue does not know takes no slot.
        if (!prop) continue;
        // Slots fill from the front, so the item's own comes before any that is empty.
        const auto slot =
            std::ranges::find_if(uiSlots, [prop](const auto& it) { return !it->myProp || it->myProp == prop; });
        // With more kinds of item than slots, the surplus kinds are not drawn but stay in the
        // inventory.
        if (slot != uiSlots.end()) (*slot)->Show(prop, (*slot)->myCount + 1);
    }
}

void InventoryScreenController_UI::FillShop() {
    // The old rows go before the shop is tested, so opening without a shop leaves none behind.
    for (const Ref<ShopUiEntry>& row : std::exchange(spawnedShopUiEntries, {})) DestroyNow(&row->Object());
    const Ref<ShopInGame> shop = InventoryScreenController::Instance->shop;
    if (!shop) return;
    for (const std::string& name : shop->propsForSale) {
        if (const InventoryProp* prop = settings->GetProp(name))
            spawnedShopUiEntries.emplace_back(AddRowLike(*shopUiEntryPrefab))->Show(*prop);
    }
}

void InventoryScreenController_UI::OnTappedOnSlot(int slotId) {
    InventoryScreenController& controller = *InventoryScreenController::Instance;
    const Ref<InventoryUiEntry> slot = uiSlots.at(static_cast<size_t>(slotId));
    // In a shop nothing can be selected, and so the use button stays hidden there.
    if (!slot->myProp || controller.mode == InventoryMode::Shop) return;
    selectedSlot = slot;
    ShowSelection();
    controller.SelectedProp(*slot->myProp);
}

void InventoryScreenController_UI::ShowSelection() {
    for (const Ref<InventoryUiEntry>& slot : uiSlots)
        slot->borderImage->color = slot == selectedSlot ? slot->selectedColor : slot->deselectedColor;
    // The first test also guards the pointer read after it. Car repair kits cannot be used from
    // this screen, and while an item is being picked a tap hands it over instead.
    useButton->SetActive(selectedSlot && selectedSlot->myProp->type != InventoryPropType::FixCarKit &&
                         InventoryScreenController::Instance->mode != InventoryMode::PickItem);
}

void InventoryScreenController_UI::Close() { Gameplay_UI::Instance->CloseInventory(); }

// Needs a selected slot that holds an item; ShowSelection shows the use button only when there is
// one.
void InventoryScreenController_UI::UseProp() { InventoryScreenController::Instance->UseProp(*selectedSlot->myProp); }

}  // namespace ct
