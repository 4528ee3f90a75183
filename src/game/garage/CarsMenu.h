#pragma once

#include "game/vehicle/CarGuids.h"
#include "platform/scene/Component.h"
#include "platform/storage/ProtectedValue.h"

namespace ct {

class CarComponents;
struct CarResources;
struct PrefabList;

enum class CarsMenuState { GarageCars, DealerCars };
using DelegateCarMenuState = Event<CarsMenuState>;

/// The cars screen: the owned cars to choose from or sell, and the dealer's to buy, one at a time in the garage.
class CarsMenu : public Component {
public:
    static inline Ref<CarsMenu> Instance;

    CarsMenu();

    CarsMenuState state = CarsMenuState::GarageCars;
    const CarResources* carResources;
    const PrefabList* dealerCarPrefabs;
    Ref<SceneObject> garageCarPosition;
    Ref<CarComponents> loadedCar;
    CarGuids garageCarGuids;
    int selectedCarId = 0;  ///< In the open tab's list.

    Event<> OnInitialized, OnLoadedCar, OnCarSold, OnCarPurchased;
    DelegateCarMenuState OnCarMenuStateChanged;

    void Initialize();
    void ChangeState(CarsMenuState newState);
    /// In the open tab's list.
    int CarCount() const;
    void LoadNextCar() { Browse(1); }
    void LoadPrevCar() { Browse(-1); }
    void BuyCar();
    void SelectCar();
    /// Asks first.
    void SellCar();
    void ConfirmSellingCar(ProtectedInt price);
    void LeaveCarMenu();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }

private:
    void Browse(int step);
    void LoadGarageCar();
    void LoadDealerCar(int id);
    void DestroyLoadedCar();
    void CacheGarageCarGuids();
    std::string NameForAnalytics() const;
};

}  // namespace ct
