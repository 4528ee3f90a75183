#pragma once

#include "game/character/InventorySettings.h"

namespace ct {

/// What the inventory screen does: using items, buying them in a shop, and picking one to give away.
class InventoryScreenController : public Component {
public:
    static inline Ref<InventoryScreenController> Instance;

    InventoryMode mode = InventoryMode::Inventory;
    Ref<ShopInGame> shop;
    Action<const InventoryProp*> OnPropPicked;
    Event<> OnInitialized;
    Event<> OnPurchasedProp;

    void Initialize(InventoryMode newMode, Ref<ShopInGame> newShop, Action<const InventoryProp*> onPropPicked);
    /// Asks first.
    void BuyProp(const InventoryProp& prop);
    void ConfirmBuyingProp(const InventoryProp& prop);
    void UseProp(const InventoryProp& prop);
    void SelectedProp(const InventoryProp& prop);

    void Fields(FieldList& fields) override { CT_STATE_FIELDS(fields, mode, shop); }
    void OnCreate() override { Instance = this; }
};

}  // namespace ct
