#pragma once

#include "game/character/HouseProp.h"

namespace ct {

class HouseComponents;
class HouseCustomization;

enum class HouseMenuState { House, Exterior, Interior, Furniture, Garden };
enum class HouseExteriorState { Walls, Roof };
enum class HouseInteriorState { Walls, Floor };
/// Placed means that a prop is being placed.
enum class HousePropState { None, Placed };

/// The menu's house editor: buying and choosing a house, its materials, and placing furniture and garden props. Every
/// change is saved at once. HouseMenu_UI draws it.
class HouseMenuController : public Component {
public:
    struct HouseInfo {
        std::string houseName;
        int housePrice = 0;
        Sprite houseImage;

        void Fields(FieldList& fields) { CT_FIELDS(fields, houseName, housePrice, houseImage); }
    };

    /// The prop that the player is placing, and where it goes.
    struct Placement {
        HousePropState state = HousePropState::None;
        HousePropPlacementState validity = HousePropPlacementState::Placed;
        bool editing = false;  ///< It was taken up, and so is paid for.
        Ref<HouseProp> prop;
        int prefabId = -1;  ///< In its catalogue; -1 for a prop that is in none.

        bool IsActive() const { return state == HousePropState::Placed; }
        void Fields(FieldList& fields) { CT_STATE_FIELDS(fields, state, validity, editing, prop, prefabId); }
    };

    static inline Ref<HouseMenuController> Instance;
    static constexpr int gardenPropsCountLimit = 50;

    HouseMenuState state = HouseMenuState::House;
    HouseExteriorState exteriorState = HouseExteriorState::Walls;
    HouseInteriorState interiorState = HouseInteriorState::Walls;
    int selectedRoomId = 0;
    int selectedFloor = 0;
    HousesData housesData;
    Placement furniture, garden;
    Ref<HouseComponents> spawnedHouse;

    Ref<SceneObject> houseSpawnPos, orbitCameraTarget;
    float startCameraX = 0, startCameraY = 0, startCameraDist = 0;  ///< Yaw and pitch in degrees, and metres.
    std::vector<HouseInfo> houseInfos;                              ///< By house id.
    std::vector<HousePropPrefab> furnitureProps, gardenProps;
    Ref<UiRect> housePropControlRect;  ///< The controls that follow the prop; its pivot is the drag handle.
    int furniturePropPrice = 0, gardenPropPrice = 0;
    int exteriorWallPrice = 0;  ///< Also of a roof.
    int interiorWallPrice = 0;  ///< Also of a floor.

    Event<> OnInitialized, OnStateChanged, OnHouseSelected;
    Event<> OnExteriorStateChanged, OnExteriorMaterialSelected;
    Event<> OnInteriorStateChanged, OnInteriorMaterialSelected, OnInteriorRoomChanged;
    Event<> OnFurnitureStateChanged, OnGardenPropStateChanged, OnFloorChanged;

    /// Whether the menu is in the house editor, on that page.
    static bool IsShowing(HouseMenuState page);
    HouseCustomization& Customization() const;

    void Initialize();
    void ChangeState(HouseMenuState newState);
    void Leave();

    void LoadHouse(int id);
    void DestroyLoadedHouse();
    void BuyHouse(int id);
    void SelectHouse(int id);

    void ChangeExteriorState(HouseExteriorState newState);
    void ChangeInteriorState(HouseInteriorState newState);
    void BuyExteriorMaterial(int id);
    void InstallExteriorMaterial(int id);
    void BuyInteriorMaterial(int id);
    void InstallInteriorMaterial(int id);
    void SelectInteriorRoom(int id);
    void ChangeFloor(int newFloor);
    void UpdateHouseElements();
    void UpdateHouseFloor();

    /// Starts placing a new prop; at the zero vector, it appears in the middle of the view.
    void SelectFurnitureProp(int id, Vec3 pos, float angle) { StartPlacing(furniture, id, pos, angle); }
    void SelectGardenProp(int id, Vec3 pos, float angle) { StartPlacing(garden, id, pos, angle); }
    void SelectExistingFurnitureProp(FurnitureProp& prop);
    void SelectExistingGardenProp(GardenProp& prop) { TakeUp(garden, prop); }
    void ApplyFurnitureProp() { Apply(furniture); }
    void ApplyGardenProp() { Apply(garden); }
    void RemoveFurnitureProp() { Remove(furniture); }
    void RemoveGardenProp() { Remove(garden); }
    void DuplicateFurnitureProp() { Duplicate(furniture); }
    void DuplicateGardenProp() { Duplicate(garden); }
    /// None gives up the prop that is being placed: a new one goes, and one that was taken up is put back.
    void ChangeFurnitureState(HousePropState newState) { ChangePropState(furniture, newState); }
    void ChangeGardenPropState(HousePropState newState) { ChangePropState(garden, newState); }
    /// What applying it will cost.
    int PriceOf(const Placement& placement) const;

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnLateFrame() override;

private:
    void SaveHouse() const;
    void StartHouseOrbit() const;

    bool IsGarden(const Placement& placement) const { return &placement == &garden; }
    const std::vector<HousePropPrefab>& CatalogueOf(const Placement& placement) const;
    Collider& GroundOf(const Placement& placement) const;
    void AddRecord(const Placement& placement) const;
    void StartPlacing(Placement& placement, int id, Vec3 pos, float angle);
    void TakeUp(Placement& placement, HouseProp& prop);
    /// False when it could not be paid for.
    bool Apply(Placement& placement);
    void Remove(Placement& placement);
    void Duplicate(Placement& placement);
    void ChangePropState(Placement& placement, HousePropState newState);
    void RunPlacement(Placement& placement);
    void Drag(Placement& placement);

    bool movingProp = false;
    Vec2 rectPosBeforeMoving, mousePosBeforeMoving;  ///< Pixels.
    Vec3 takenUpFrom;
    Quat takenUpRotation;
};

}  // namespace ct
