/*
 * Shows the state of CharacterScreenController and passes the player's colour choices and rewarded
 * ads on to it. OnStart subscribes to the controller's events, and most of them end in
 * UpdateButtons, which works out the offer afresh. The one piece of state kept here is
 * hairColorChanged, as the controller compares ids and cannot see a new colour. OnFrame only
 * slides the category indicator and refreshes the ad button.
 */
#include "game/character/CharacterScreen_UI.h"

#include "game/character/CharacterLines.h"
#include "game/character/CharacterScreenController.h"
#include "game/foundation/LanguageManager.h"
#include "game/garage/ColorPicker.h"
#include "game/garage/GarageViews.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuUI.h"
#include "game/services/AdsController.h"

namespace ct {
namespace {

using Controller = CharacterScreenController;

// A frame of 0.05 s or longer reaches the full share of 1.
constexpr float kSlidePerSecond = 20;

}  // namespace

void CharacterScreen_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, stateIndicator, characterButton, hairButton, topButton, bottomButton, watchAdsButton, buyButton,
              installButton, installedLabel);
    CT_FIELDS(fields, priceText, counterText, staminaFill, staminaAmountText, stateIconImage, stateSprites, colorPicker,
              installText, installedText);
    CT_STATE_FIELDS(fields, hairColorChanged);
}

void CharacterScreen_UI::OnStart() {
    // The controller sets Instance in its OnCreate, which has to have run by now.
    Controller& screen = *Controller::Instance;
    screen.OnStateChanged.Subscribe(this, &CharacterScreen_UI::OnStateChanged);
    screen.OnItemChanged.Subscribe(this, &CharacterScreen_UI::UpdateButtons);
    screen.OnInitialized.Subscribe(this, &CharacterScreen_UI::OnInitialized);
    // Install has already raised OnItemChanged while the colour still counted as changed; clearing
    // the mark here refreshes the buttons again, now as installed.
    screen.OnItemPurchased.Subscribe(this, [this] { SetHairColorChanged(false); });
    colorPicker->Setup(true, true, true, false);
    // The colour counts as changed from the first move, or a second finger could install it in the midst of a drag.
    colorPicker->SetOnColorChangedCallback({this, [this](Color color) {
                                                Controller::Instance->SetHairColor(color);
                                                SetHairColorChanged(true);
                                            }});
}

void CharacterScreen_UI::OnFrame() {
    if (MenuController::Instance->menuState != MenuState::Character) return;
    MoveIndicator(Clamp01(Time::Delta() * kSlidePerSecond));
    watchAdsButton->interactable = AdsController::RewardedReady();
}

void CharacterScreen_UI::WatchAd() {
    // The reward calls GetForAds directly, so no money is taken.
    AdsController::ShowRewarded({Controller::Instance.Pointer(), &Controller::GetForAds}, "CharSGetForAds");
}

// Raised at the end of Initialize, after its ChangeState has already filled in the buttons and the
// icon. What is left is set once per visit.
void CharacterScreen_UI::OnInitialized() {
    MenuUI::Instance->SetBackButtonOnClickAction({Controller::Instance.Pointer(), &Controller::Leave});
    // The full share, where OnFrame passes a part of it per frame.
    MoveIndicator(1);
    const float fitness = Controller::Instance->character->characterCustomization()->data.stamina;
    staminaFill->fillAmount = fitness;
    // The cast cuts the fraction off: a fitness of 0.456 reads 45%.
    staminaAmountText->SetText(Format("{}%", static_cast<int>(fitness * 100)));
}

void CharacterScreen_UI::OnStateChanged() {
    const Controller& screen = *Controller::Instance;
    // Also refreshes the buttons and the counter for the new category.
    SetHairColorChanged(false);
    colorPicker->Object().SetActive(screen.state == CharacterControllerState::Hair);
    // The controller has reverted the character by now, so this is the saved colour and not one
    // that was being tried.
    colorPicker->SetColor(screen.character->characterCustomization()->data.hairColor);
    // Needs a sprite for each of the four categories, in the order of the enum; at() throws if the
    // list is too short.
    stateIconImage->sprite = stateSprites.at(static_cast<size_t>(screen.state));
    const bool body = screen.state == CharacterControllerState::Character;
    // Bound again, not set, so that they keep their words when the language changes or they are first shown.
    MultiLanguageText::Bind(*installText, body ? CharacterLines::kChooseBody : CharacterLines::kWear);
    MultiLanguageText::Bind(*installedText, body ? CharacterLines::kChosenBody : CharacterLines::kWearing);
}

void CharacterScreen_UI::SetHairColorChanged(bool changed) {
    hairColorChanged = changed;
    UpdateButtons();
}

void CharacterScreen_UI::UpdateButtons() {
    const Controller& screen = *Controller::Instance;
    // A new colour overrides both answers. Hair that is owned and worn, once recoloured, is
    // neither installed nor owned here, so it is offered at the hair price or for an ad.
    const bool installed = screen.IsItemInstalled() && !hairColorChanged;
    const bool owned = screen.IsItemPurchased() && !hairColorChanged;
    GarageViews::ShowOffer(*buyButton, *installButton, *installedLabel, owned, installed);
    // Bodies are never offered for an ad.
    watchAdsButton->Object().SetActive(!installed && !owned && screen.state != CharacterControllerState::Character);
    GarageViews::ShowPrice(*priceText, screen.GetPrice());
    // Ids start at 0, so the first of 5 bodies is shown as 1 of 5.
    counterText->SetText(
        LanguageManager::GetString(CharacterLines::kChoiceOfChoices, screen.selectedId + 1, screen.ChoiceCount()));
}

void CharacterScreen_UI::MoveIndicator(float share) {
    // Indexed by the state, so the buttons must stay in the order of the enum.
    const std::array buttons{characterButton, hairButton, topButton, bottomButton};
    GarageViews::Slide(*stateIndicator, *buttons[static_cast<int>(Controller::Instance->state)], share);
}

}  // namespace ct
