#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarData.h"
#include "game/vehicle/CarResources.h"

namespace ct {

/// Which parts this car owns, its stock parts included, and what the dealer pays for it.
class CarPurchaseData : public CarPart {
public:
    PurchaseData data = PurchaseData::Nothing();
    const CarResources* carResources = &CarResources::Shared();

    bool IsEnginePurchased(EngineType type) const;
    bool IsBrakePurchased(int level) const;
    bool IsTirePurchased(TireType type) const;
    bool IsDriveTypePurchased(DriveType type) const;
    bool IsHornPurchased(int id) const;
    bool IsNeonPurchased() const;
    bool IsSpoilerPurchased(int id) const;
    bool IsMufflerPurchased(int id) const;
    bool IsRoofRackPurchased(int id) const;
    bool IsScoopPurchased(int id) const;
    bool IsRimPurchased(int group, int id) const;

    // Each does nothing for a part that already counts as owned, so a stock part never raises the sell price.
    void SetEnginePurchased(EngineType type);
    void SetBrakePurchased(int level);
    void SetTirePurchased(TireType type);
    void SetDriveTypePurchased(DriveType type);
    void SetHornPurchased(int id);
    void SetNeonPurchased();
    void SetSpoilerPurchased(int id);
    void SetMufflerPurchased(int id);
    void SetRoofRackPurchased(int id);
    void SetScoopPurchased(int id);
    void SetRimPurchased(int group, int id);

    void ImportData(const PurchaseData& other);
    ProtectedInt CalcCarSellPrice() const;

    void Fields(FieldList& fields) override;
};

}  // namespace ct
