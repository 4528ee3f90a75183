/*
 * Runs the cars screen: it keeps one car standing in the garage, either an owned one or one of the
 * dealer's, and carries out buying, selling and selecting. The open tab decides which list
 * selectedCarId points into, so state must be set before anything counts or loads. Each load
 * removes the previous car, spawns the next and raises OnLoadedCar, even when the garage is empty
 * and there is no car. The list of owned cars is a cached copy that has to be refreshed after a
 * sale.
 */
#include "game/garage/CarsMenu.h"

#include "game/foundation/GameFinances.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/PrefabList.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/garage/GarageLines.h"
#include "game/menu/MenuController.h"
#include "game/services/AnalyticsEventsController.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarPurchaseData.h"

namespace ct {

CarsMenu::CarsMenu()
    : carResources(&CarResources::Shared()), dealerCarPrefabs(&Resources::Data<PrefabList>("DealerCars")) {}

void CarsMenu::Fields(FieldList& fields) {
    CT_FIELDS(fields, garageCarPosition);
    CT_STATE_FIELDS(fields, state, loadedCar, garageCarGuids, selectedCarId);
}

// The guids come first because ChangeState loads a garage car and LoadGarageCar looks at the list.
void CarsMenu::Initialize() {
    CacheGarageCarGuids();
    OnInitialized();
    ChangeState(CarsMenuState::GarageCars);
}

void CarsMenu::ChangeState(CarsMenuState newState) {
    state = newState;
    // The dealer's tab starts at its first car, the garage at the car the player last selected.
    selectedCarId = state == CarsMenuState::DealerCars ? 0 : SaveManager::SelectedCarId();
    state == CarsMenuState::DealerCars ? LoadDealerCar(0) : LoadGarageCar();
    OnCarMenuStateChanged(newState);
}

int CarsMenu::CarCount() const {
    return static_cast<int>(state == CarsMenuState::DealerCars ? dealerCarPrefabs->prefabs.size()
                                                               : garageCarGuids.list.size());
}

// Wraps at both ends. With 3 cars, stepping on from 2 gives 3 and so 0, and stepping back from 0
// gives -1 and so 2. With none, the max keeps the id at 0 instead of -1.
void CarsMenu::Browse(int step) {
    selectedCarId += step;
    if (selectedCarId >= CarCount()) selectedCarId = 0;
    if (selectedCarId < 0) selectedCarId = std::max(CarCount() - 1, 0);
    state == CarsMenuState::DealerCars ? LoadDealerCar(selectedCarId) : LoadGarageCar();
}

void CarsMenu::LoadGarageCar() {
    DestroyLoadedCar();
    if (!garageCarGuids.list.empty())
        loadedCar = Tools::SpawnGarageCar(selectedCarId, garageCarPosition->Position(), garageCarPosition->Rotation());
    OnLoadedCar();
}

void CarsMenu::LoadDealerCar(int id) {
    DestroyLoadedCar();
    loadedCar = Tools::SpawnCar(dealerCarPrefabs->prefabs.at(id).path, nullptr, garageCarPosition->Position(),
                                garageCarPosition->Rotation());
    CarBody& body = *loadedCar->carBody();
    // A new colour is drawn on every load, so the same model can look different when the player
    // comes back to it.
    body.data.bodyColor = Random(Random::Shared().Next()).Pick(carResources->dealerCarColors);
    body.UpdateBodyColor();
    OnLoadedCar();
}

void CarsMenu::BuyCar() {
    if (!loadedCar) return;
    CarDataHolder& car = *loadedCar->carDataHolder();
    if (!GameFinances::MakePurchase(car.price)) return;
    // The purchase is already paid here. Guids are drawn until one is not in the cached garage
    // list, because cars are later removed from the save by guid.
    do {
        car.guid = Tools::GenerateCarGuid();
    } while (std::ranges::count(garageCarGuids.list, car.guid) > 0);
    car.SaveCar();
    // Has to follow SaveCar, so that the count includes the new car. It selects the last index:
    // with 3 cars owned, id 2.
    SaveManager::SetSelectedCarId(SaveManager::OwnedCarsCount() - 1);
    // The name is read from loadedCar, so this must come before LeaveCarMenu destroys it.
    AnalyticsEventsController::CarPurchased(NameForAnalytics());
    LeaveCarMenu();
    OnCarPurchased();
}

void CarsMenu::SelectCar() {
    SaveManager::SetSelectedCarId(selectedCarId);
    LeaveCarMenu();
}

void CarsMenu::SellCar() {
    // Needs a loaded car. The price is fixed when the question is asked, so the amount paid out is
    // the amount shown.
    const ProtectedInt price = loadedCar->carPurchaseData()->CalcCarSellPrice();
    // The answer is for the car on show now: a second question about the same car must not sell the next one.
    const auto sell = [this, price, car = loadedCar] {
        if (car) ConfirmSellingCar(price);
    };
    MessageController::ShowYesNoMessage(
        LanguageManager::GetString(GarageLines::kConfirmation),
        LanguageManager::GetString(GarageLines::kSellCarQuestion, Tools::FormatMoney(price, true)),
        LanguageManager::GetString(FoundationLines::kYes), LanguageManager::GetString(FoundationLines::kNo), {},
        {this, sell});
}

void CarsMenu::ConfirmSellingCar(ProtectedInt price) {
    GameFinances::AddFinances(price, true);
    // The analytics name and the guid are both read from the car on show, so all of this must
    // happen before LoadGarageCar destroys it.
    AnalyticsEventsController::CarSold(NameForAnalytics());
    SaveManager::RemoveCarJson(loadedCar->carDataHolder()->guid);
    SaveManager::RemoveCarGuid(loadedCar->carDataHolder()->guid);
    CacheGarageCarGuids();
    // Keeps the id within the refreshed list. Selling car 2 of 0 to 2 leaves a count of 2, so the
    // id becomes 1. Selling the only car gives min(0, -1) = -1, which the max lifts to 0.
    selectedCarId = std::max(std::min(selectedCarId, CarCount() - 1), 0);
    SaveManager::SetSelectedCarId(selectedCarId);
    LoadGarageCar();
    OnCarSold();
}

void CarsMenu::LeaveCarMenu() {
    DestroyLoadedCar();
    MenuController::Instance->ChangeState(MenuState::Home);
}

void CarsMenu::DestroyLoadedCar() {
    if (loadedCar) DestroyNow(&loadedCar->Object());
}

void CarsMenu::CacheGarageCarGuids() { garageCarGuids = SaveManager::GetCarGuids(); }

std::string CarsMenu::NameForAnalytics() const {
    std::string name = loadedCar->carDataHolder()->carName;
    // Only spaces go: "Red Fox" becomes "RedFox".
    std::erase(name, ' ');
    return name;
}

}  // namespace ct
