/*
 * Carries out the choices made on the inventory screen and changes the player's items and money.
 * Initialize stores the mode, the shop and the pick action, then tells the subscribers. A purchase
 * runs from BuyProp through a dialog to ConfirmBuyingProp, which announces it so that the grid can
 * be refilled.
 */
#include "game/character/InventoryScreenController.h"

#include "game/character/CharacterInventory.h"
#include "game/character/CharacterLines.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/LanguageManager.h"
#include "game/gameplay/Dialogs.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/PlayerSpawner.h"

namespace ct {
namespace {

InventoryData& PlayersItems() { return PlayerSpawner::Character()->characterInventory()->data; }

}  // namespace

void InventoryScreenController::Initialize(InventoryMode newMode, Ref<ShopInGame> newShop,
                                           Action<const InventoryProp*> onPropPicked) {
    mode = newMode;
    shop = newShop;
    OnPropPicked = std::move(onPropPicked);
    // Raised last, because the subscribed screen reads mode and shop back from here.
    OnInitialized();
}

void InventoryScreenController::BuyProp(const InventoryProp& prop) {
    // The item is captured by reference and must outlive the dialog; the shop rows pass entries of
    // the shared catalogue.
    Dialogs::Confirm(Format(LanguageManager::GetString(CharacterLines::kBuyItem), prop.DisplayedName()),
                     {this, [this, &prop] { ConfirmBuyingProp(prop); }});
}

void InventoryScreenController::ConfirmBuyingProp(const InventoryProp& prop) {
    if (!Dialogs::CheckMoney(prop.price)) return;
    GameFinances::RemoveFinances(prop.price, true);
    // One name is stored per unit, so a second purchase of an item adds its name again.
    PlayersItems().entries->push_back(prop.name);
    OnPurchasedProp();
}

void InventoryScreenController::UseProp(const InventoryProp& prop) {
    if (prop.type == InventoryPropType::Food) GameplayController::Instance->Eat();
    if (prop.type == InventoryPropType::Water) GameplayController::Instance->Drink();
    PlayersItems().Remove(prop.name);
    Gameplay_UI::Instance->CloseInventory();
}

void InventoryScreenController::SelectedProp(const InventoryProp& prop) {
    if (mode == InventoryMode::PickItem) OnPropPicked(&prop);
}

}  // namespace ct
