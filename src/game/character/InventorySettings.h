#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

enum class InventoryPropType { Food, Water, FixCarKit };
enum class InventoryMode { Inventory, Shop, PickItem };

/// A kind of item.
struct InventoryProp {
    std::string name;               ///< What an inventory holds for it.
    int displayedNameStringId = 0;  ///< Language lines, counted from 1.
    int descriptionStringId = 0;
    InventoryPropType type = InventoryPropType::Food;
    Sprite sprite;
    int price = 0;

    std::string DisplayedName() const;
    std::string Description() const;
    void Fields(FieldList& fields);
};

/// The catalogue of items: assets/data/InventorySettings.json.
struct InventorySettings {
    static const InventorySettings& Shared();

    std::vector<InventoryProp> propsList;

    /// Null when there is none.
    const InventoryProp* GetProp(std::string_view propName) const;
    void Fields(FieldList& fields) { CT_FIELDS(fields, propsList); }
};

/// A shop's counter, on or above its trigger.
class ShopInGame : public Component {
public:
    std::vector<std::string> propsForSale;  ///< Names in the catalogue.

    void Fields(FieldList& fields) override { CT_FIELDS(fields, propsForSale); }
};

}  // namespace ct
