/*
 * Switches the menu between its screens and keeps the garage car and the character that stand in
 * it. ChangeState records the state left behind, sets up the new screen, decides whether the
 * character is seen and then raises OnMenuStateChanged, to which MenuUI answers. The car is
 * spawned on demand: needToLoadGarageCar goes up when the car is destroyed or the menu starts, and
 * the next visit to Home loads the selected car and lowers the flag.
 */
#include "game/menu/MenuController.h"

#include "game/character/CharacterComponents.h"
#include "game/character/CharacterData.h"
#include "game/character/CharacterScreenController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/garage/CarsMenu.h"
#include "game/garage/TuningController.h"
#include "game/menu/HouseMenuController.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuLightingSwitcher.h"
#include "game/menu/PlayScreenController.h"
#include "game/services/AdWatchScreenController.h"
#include "game/services/AnalyticsEventsController.h"
#include "game/services/LimitedOfferButton.h"
#include "game/vehicle/CarComponents.h"
#include "platform/app/Application.h"

namespace ct {

void MenuController::Fields(FieldList& fields) {
    CT_FIELDS(fields, garageCarPosition, characterMenuPosition, garageCameraTarget, limitedOfferButton,
              characterDefaultHairColor, startCameraAngle);
    CT_STATE_FIELDS(fields, menuState, prevState, car, character);
}

void MenuController::OnCreate() {
    Instance = this;
    Application::SetTargetFrameRate(Time::kHighestFrameRate);
}

void MenuController::ChangeState(MenuState newState) {
    // Entering the state that is already open would make prevState equal to menuState and leave
    // the back button nowhere to go, so OpenAdWatchScreen in MenuUI checks first.
    prevState = std::exchange(menuState, newState);
    switch (newState) {
        case MenuState::Home:
            EnterHome();
            AnalyticsEventsController::OpenedHomeScreen();
            break;
        case MenuState::Cars:
            // Destroying the car also raises needToLoadGarageCar, so Home spawns whichever car is
            // selected by then.
            DestroyGarageCar();
            CarsMenu::Instance->Initialize();
            AnalyticsEventsController::OpenedCarsScreen();
            break;
        case MenuState::Character:
            CharacterScreenController::Instance->Initialize(character);
            AnalyticsEventsController::OpenedCharacter();
            break;
        case MenuState::Tuning:
            TuningController::Instance->Initialize(car);
            AnalyticsEventsController::OpenedTuningScreen();
            break;
        case MenuState::House:
            HouseMenuController::Instance->Initialize();
            if (MenuLightingSwitcher::Instance) MenuLightingSwitcher::Instance->ToHouseLighting();
            AnalyticsEventsController::OpenedHouse();
            break;
        case MenuState::Play:
            PlayScreenController::Instance->Initialize();
            AnalyticsEventsController::OpenedPlay();
            break;
        case MenuState::WatchAdLevels: AdWatchScreenController::Instance->Initialize(); break;
        default: break;
    }
    // Tested after the switch, because EnterHome may just have spawned the car. Without a car the
    // character stays hidden even on Home.
    if (character)
        character->Object().SetActive(car && (newState == MenuState::Home || newState == MenuState::Character));
    // Raised last: MenuUI reads the car and the character in its handler, so both must be settled.
    OnMenuStateChanged(newState);
}

void MenuController::EnterHome() {
    // After a screen that kept the car, such as Tuning, the flag is down and the same car stays.
    if (needToLoadGarageCar) LoadGarageCar();
    // The jump comes first, so that the camera eases out of whatever offset the last screen left.
    MenuCamera& camera = *MenuCamera::Instance;
    camera.SetOrbitValues(garageCameraTarget->Position(), true);
    camera.SetOrbitSideOffset(0);
    camera.SetOrbitChangesAllowed(true);
    camera.SetDistanceShift(0, false);
    if (MenuLightingSwitcher::Instance) MenuLightingSwitcher::Instance->ToGarageLighting();
    if (character) character->Object().SetPose(characterMenuPosition->Position(), characterMenuPosition->Rotation());
}

void MenuController::LoadGarageCar() {
    DestroyGarageCar();
    car = Tools::SpawnGarageCar(SaveManager::SelectedCarId(), garageCarPosition->Position(),
                                garageCarPosition->Rotation());
    // DestroyGarageCar above raises this flag, so it is lowered after the spawn; otherwise each
    // return to Home would load the car again.
    needToLoadGarageCar = false;
}

void MenuController::DestroyGarageCar() {
    if (car) DestroyNow(&car->Object());
    needToLoadGarageCar = true;
}

// Reads the saved character, so on a first launch it must follow GreetPlayer, which writes that
// save.
void MenuController::LoadCharacter() {
    character = Tools::SpawnCharacter(characterMenuPosition->Position(), characterMenuPosition->Rotation(),
                                      SaveManager::LoadCharacterData());
}

}  // namespace ct
