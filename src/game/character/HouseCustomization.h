#pragma once

#include "game/character/HouseData.h"
#include "platform/ui/Graphic.h"

namespace ct {

class FurnitureProp;
class GardenProp;
class Material;
class Renderer;

/// A room whose walls and floor can be chosen.
struct HouseRoom {
    int floorId = 0;
    Ref<SceneObject> customizationCamPos;
    int wallsMatId = 0;  ///< Slots of its floor's renderer.
    int floorMatId = 0;

    void Fields(FieldList& fields) { CT_FIELDS(fields, floorId, customizationCamPos, wallsMatId, floorMatId); }
};

struct HouseMaterial {
    std::shared_ptr<Material> material;
    Sprite uiTexture;

    void Fields(FieldList& fields);
};

enum class HouseFloor { First, Second, Third, All };

/// Shows a house as its record says: materials, furniture and garden props. The record may come from another player,
/// so whatever in it the template does not have is passed over.
class HouseCustomization : public Component {
public:
    std::vector<Ref<SceneObject>> furniturePlacementColliders;  ///< Active only in the menu.
    Ref<Renderer> exteriorRenderer;
    std::vector<Ref<Renderer>> interiorRenderers;  ///< One for each floor; its furniture lies below it.
    Ref<Collider> firstFloorCollider, secondFloorCollider, gardenCollider;
    int floorsCount = 1;
    std::vector<HouseRoom> rooms;
    int exteriorWallsMatId = 0, roofMatId = 0;  ///< Slots of the exterior's renderer.
    std::vector<HouseMaterial> exteriorWallMaterials, interiorWallMaterials, floorMaterials, roofMaterials;
    HouseCustomizationData data;

    std::vector<Ref<FurnitureProp>> spawnedFurniture;
    std::vector<Ref<GardenProp>> spawnedGardenProps;
    bool interiorPropsWereSpawned = false;

    void ToggleFurniturePlacementColliders(bool on);
    /// Shows the floors up to that one.
    void ActivateFloor(HouseFloor floor);
    /// Makes the furniture, the first time that it is needed.
    void CheckInteriorProps();
    void SpawnFurniture();
    void SpawnGardenProps();
    void InheritData(const HouseCustomizationData& other, bool spawnInteriorProps);
    void ApplyAllValues(bool spawnInteriorProps);
    void ApplyMaterials();
    /// Takes away the furniture's boxes, which serve only for placing it.
    void SetupColliders();

    void Fields(FieldList& fields) override;
    void OnStart() override;
};

}  // namespace ct
