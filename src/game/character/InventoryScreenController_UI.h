/*
 * Declares the inventory screen with its two kinds of entry, the grid slot and the shop row.
 * Entries hold the item they show and forward taps; the screen fills them and keeps the selection.
 */
#pragma once

#include "game/character/InventorySettings.h"

namespace ct {

/// One slot of the grid: all units of one item.
class InventoryUiEntry : public Component {
public:
    Ref<Image> borderImage, entryImage;
    Ref<Label> countText;
    Color selectedColor, deselectedColor;
    // Points into the catalogue and is not owned; null while the slot is empty.
    const InventoryProp* myProp = nullptr;
    // FillGrid raises it by one for each unit it finds.
    int myCount = 0;
    // Index in uiSlots, set in the screen's OnStart.
    int myId = 0;

    /// Null empties it.
    void Show(const InventoryProp* prop, int count);
    void OnTap();

    void Fields(FieldList& fields) override;
};

/// One row of a shop's goods.
class ShopUiEntry : public Component {
public:
    Ref<Image> image;
    Ref<Label> nameText, descriptionText, priceText;
    // Null until Show has run, which must come before Buy.
    const InventoryProp* myProp = nullptr;

    void Show(const InventoryProp& prop);
    void Buy();

    void Fields(FieldList& fields) override { CT_FIELDS(fields, image, nameText, descriptionText, priceText); }
};

/// Draws the inventory screen.
class InventoryScreenController_UI : public Component {
public:
    static inline Ref<InventoryScreenController_UI> Instance;

    const InventorySettings* settings = &InventorySettings::Shared();
    // Items fill these in list order.
    std::vector<Ref<InventoryUiEntry>> uiSlots;
    Ref<SceneObject> shopParent;
    Ref<SceneObject> tapToPicLabel;
    Ref<SceneObject> useButton;
    Ref<ShopUiEntry> shopUiEntryPrefab;

    void OnTappedOnSlot(int slotId);
    void UseProp();
    void Close();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    void OnOpened();
    void FillGrid();
    void FillShop();
    void ShowSelection();

    std::vector<Ref<ShopUiEntry>> spawnedShopUiEntries;
    // Empty when nothing is selected, as after each opening.
    Ref<InventoryUiEntry> selectedSlot;
};

}  // namespace ct
