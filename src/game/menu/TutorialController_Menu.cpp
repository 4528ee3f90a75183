/*
 * Shows one panel of the guide at a time and hides the others. Taps and the purchase events
 * subscribed to in OnStart end in GoTo, which passes them to ActivateStage only during the
 * tutorial. The canvas stays hidden until a stage is activated.
 */
#include "game/menu/TutorialController_Menu.h"

#include "game/character/CharacterScreenController.h"
#include "game/foundation/GameData.h"
#include "game/garage/AppearanceScreenController.h"
#include "game/garage/CarsMenu.h"

namespace ct {

void TutorialController_Menu::Fields(FieldList& fields) {
    CT_FIELDS(fields, tutorialCanvas, tutorialStageScreens, boughtCarStage, paintColorStage, characterOutwearStage);
    CT_STATE_FIELDS(fields, tutorialStage);
}

void TutorialController_Menu::OnCreate() {
    Instance = this;
    tutorialCanvas->SetActive(false);
}

void TutorialController_Menu::OnStart() {
    CarsMenu::Instance->OnCarPurchased.Subscribe(this, &TutorialController_Menu::OnCarPurchased);
    AppearanceScreenController::Instance->OnBodyPaintPurchased.Subscribe(
        this, &TutorialController_Menu::OnPaintColorPurchased);
    CharacterScreenController::Instance->OnItemPurchased.Subscribe(this,
                                                                   &TutorialController_Menu::OnCharacterItemPurchased);
}

void TutorialController_Menu::ActivateStage(int id) {
    tutorialCanvas->SetActive(true);
    tutorialStage = id;
    // An id past the last panel matches none, so all of them are hidden: with 5 panels, a tap for
    // stage 4 activates 5.
    for (int i = 0; i < std::ssize(tutorialStageScreens); ++i) tutorialStageScreens[i]->SetActive(i == id);
}

void TutorialController_Menu::GoTo(int id) {
    if (GameData::isTutorial) ActivateStage(id);
}

}  // namespace ct
