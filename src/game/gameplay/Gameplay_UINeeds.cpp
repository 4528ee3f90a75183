/*
 * Refreshes the HUD's gauges for the character's needs and muscle training from the character
 * passed in, keeping no state between calls. Needs and fitness come from the customization data,
 * stamina from the movement controller, and pumping and tiredness from the sport component.
 * OnGotTired is a one-way switch to the tired screen; nothing here switches it back.
 */
#include "game/gameplay/Gameplay_UI.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/CharacterSport.h"
#include "game/foundation/GameData.h"
#include "game/gameplay/HudText.h"
#include "game/services/AdsController.h"

namespace ct {

void Gameplay_UI::UpdateNeeds(const CharacterComponents& character) {
    const CharacterCustomizationData& body = character.characterCustomization()->data;
    // With needs turned off both count as 0, which fills the two bars and hides the warnings
    // without a separate branch.
    const float hunger = GameData::gameConfig.HasNeeds() ? body.hunger : 0;
    const float thirst = GameData::gameConfig.HasNeeds() ? body.thirst : 0;
    needs.characterStaminaFill->fillAmount = character.charMoveController()->currentStamina;
    needs.characterHungerFill->fillAmount = 1 - hunger;
    needs.characterThirstFill->fillAmount = 1 - thirst;
    // The worse need sets the vignette. With limits of 0.8 and 1, hunger 0.9 and thirst 0.3 give
    // an alpha of 0.5.
    needs.hungerVignetteOverlay->alpha =
        InverseLerp(needs.minHungerOverlayValue, needs.maxHungerOverlayValue, std::max(hunger, thirst));

    const auto warn = [this](float need, SceneObject& icon, SceneObject& message, Button& offer) {
        // A need exactly at the limit does not warn yet; it has to pass it.
        const bool pressing = need > needs.minHungerOverlayValue;
        icon.SetActive(pressing);
        message.SetActive(pressing);
        if (pressing) offer.interactable = AdsController::RewardedReady();
    };
    warn(hunger, *needs.hungerOverlayIcon, *needs.youAreHungryMessage, *needs.getFoodForAdsButton);
    warn(thirst, *needs.thirstOverlayIcon, *needs.youAreThirstyMessage, *needs.getWaterForAdsButton);
}

void Gameplay_UI::UpdateTraining(const CharacterComponents& character) {
    const float fitness = character.characterCustomization()->data.stamina;
    training.pumpRatioFill->fillAmount = character.characterSport()->pressingRatio;
    training.tirednessFill->fillAmount = character.characterSport()->tiredness;
    training.commonStaminaFill->fillAmount = fitness;
    // A need grows towards 1 as things get worse, so the bar shows the remainder: hunger 0.25
    // fills it to 0.75.
    training.commonStaminaText->SetText(HudText::WholePercent(fitness));
}

void Gameplay_UI::OnGotTired() {
    training.youreTiredScreen->SetActive(true);
    training.muscleTrainingElements->SetActive(false);
}

}  // namespace ct
