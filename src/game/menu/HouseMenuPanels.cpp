/*
 * Fills the entries of the house menu's lists with pictures, texts and prices. Each Populate also
 * keeps the id or callbacks that a later press will use. Whether an entry is bought or installed
 * comes separately, through UpdateButtons.
 */
#include "game/menu/HouseMenuPanels.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/Tools.h"
#include "game/menu/HouseMenuLines.h"

namespace ct {

// Installed outranks purchased: an entry that is both shows the check alone, while one that is
// purchased but not installed shows the install button.
void PurchasableUiPanel::UpdateButtons(bool installed, bool purchased) {
    buyButton->SetActive(!installed && !purchased);
    installButton->SetActive(!installed && purchased);
    installedCheck->SetActive(installed);
}

void HouseUiPanel::Fields(FieldList& fields) {
    PurchasableUiPanel::Fields(fields);
    CT_FIELDS(fields, houseImage, houseNameText, housePriceText, houseId);
}

void HouseUiPanel::Populate(const HouseMenuController::HouseInfo& info, int id) {
    houseId = id;
    Object().name = Format("House{}", id);
    houseImage->sprite = info.houseImage;
    // A house without a picture hides the image instead of drawing an empty one.
    houseImage->Object().SetActive(static_cast<bool>(info.houseImage));
    houseNameText->SetText(info.houseName);
    housePriceText->SetText(Tools::FormatMoney(info.housePrice, true));
}

void HouseMaterialUiPanel::Fields(FieldList& fields) {
    PurchasableUiPanel::Fields(fields);
    CT_FIELDS(fields, texImage, priceText);
}

void HouseMaterialUiPanel::Populate(const Sprite& texture, int buyPrice, Action<> onBuyAction,
                                    Action<> onInstallAction) {
    texImage->sprite = texture;
    priceText->SetText(Tools::FormatMoney(buyPrice, true));
    OnBuyAction = std::move(onBuyAction);
    OnInstallAction = std::move(onInstallAction);
}

void HousePropUiPanel::Populate(const HousePropPrefab& propPrefab, int price, Action<> onSelectAction) {
    // Keeps what follows the last slash, so a/b/Chair gives Chair. Without a slash, npos + 1 wraps
    // to 0 and the whole path is kept.
    Object().name = propPrefab.path.substr(propPrefab.path.rfind('/') + 1);
    priceText->SetText(Tools::FormatMoney(price, true));
    image->sprite = propPrefab.sprite;
    OnSelectAction = std::move(onSelectAction);
}

void InteriorRoomUiPanel::Populate(int roomId, Action<> onSelectAction) {
    // Room ids count from 0, but the player sees them from 1.
    text->SetText(Format("{} {}", LanguageManager::GetString(HouseMenuLines::kRoom), roomId + 1));
    OnSelectAction = std::move(onSelectAction);
}

}  // namespace ct
