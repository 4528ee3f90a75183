/*
 * Defines the entries of the house menu's lists, each joining its widgets to what a press should
 * do. House entries keep an id and call the HouseMenuController singleton, while material, prop
 * and room entries run callbacks handed to them. Populate therefore has to come before the first
 * press.
 */
#pragma once

#include "game/menu/HouseMenuController.h"

namespace ct {

/// An entry that can be bought, then installed. It shows exactly one of its three parts.
class PurchasableUiPanel : public Component {
public:
    Ref<SceneObject> buyButton, installButton, installedCheck;

    // Has to be called again whenever either value changes, as the panel does not keep them.
    void UpdateButtons(bool installed, bool purchased);
    void Fields(FieldList& fields) override { CT_FIELDS(fields, buyButton, installButton, installedCheck); }
};

class HouseUiPanel : public PurchasableUiPanel {
public:
    Ref<Image> houseImage;
    Ref<Label> houseNameText, housePriceText;
    // Index of the house in the controller's houseInfos, set by Populate; both buttons pass it on.
    int houseId = 0;

    void Populate(const HouseMenuController::HouseInfo& info, int id);
    void OnBuyButton() { HouseMenuController::Instance->BuyHouse(houseId); }
    void OnInstallButton() { HouseMenuController::Instance->SelectHouse(houseId); }
    void Fields(FieldList& fields) override;
};

class HouseMaterialUiPanel : public PurchasableUiPanel {
public:
    Ref<Image> texImage;
    Ref<Label> priceText;
    // Not listed in Fields, so each new entry has to get them from Populate.
    Action<> OnBuyAction, OnInstallAction;

    void Populate(const Sprite& texture, int buyPrice, Action<> onBuyAction, Action<> onInstallAction);
    void OnBuyButton() { OnBuyAction(); }
    void OnInstallButton() { OnInstallAction(); }
    void Fields(FieldList& fields) override;
};

class HousePropUiPanel : public Component {
public:
    Ref<Label> priceText;
    Ref<Image> image;
    Action<> OnSelectAction;

    void Populate(const HousePropPrefab& propPrefab, int price, Action<> onSelectAction);
    void OnSelect() { OnSelectAction(); }
    void Fields(FieldList& fields) override { CT_FIELDS(fields, priceText, image); }
};

class InteriorRoomUiPanel : public Component {
public:
    Ref<Label> text;
    Action<> OnSelectAction;

    void Populate(int roomId, Action<> onSelectAction);
    void OnSelect() { OnSelectAction(); }
    void Fields(FieldList& fields) override { CT_FIELDS(fields, text); }
};

}  // namespace ct
