/*
 * Turns a house's record into materials, furniture and garden props on its template. InheritData
 * takes over a record, fits its room list to the template and calls ApplyAllValues, which paints,
 * spawns and, in gameplay, strips and merges. Furniture can be left out of that and made later
 * through CheckInteriorProps. Material ids, furniture floors and template paths are checked before
 * use, since a record need not fit the template.
 */
#include "game/character/HouseCustomization.h"

#include "game/character/HouseProp.h"
#include "game/foundation/GameData.h"
#include "game/vehicle/CarResources.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

void Install(Renderer& renderer, int slot, const std::vector<HouseMaterial>& choices, int id) {
    // Either index being unlisted leaves the slot's material as it was: with 4 choices, id 7
    // changes nothing.
    if (IsListed(choices, id) && IsListed(renderer.materials, slot)) renderer.materials[slot] = choices[id].material;
}

template <class Prop>
void DestroyProps(std::vector<Ref<Prop>>& props) {
    // The list is emptied before the first prop goes, so code that runs during the destruction
    // finds no half-destroyed entries in it.
    for (const Ref<Prop>& prop : std::exchange(props, {})) {
        if (prop) DestroyNow(&prop->Object());
    }
}

/// Makes nothing unless the record names a template of that kind of prop, and a real place.
template <class Prop>
void SpawnProp(const HousePropData& record, float yaw, const SceneObject& house, SceneObject& parent,
               std::vector<Ref<Prop>>& spawned) {
    constexpr float kFarthestMetres = 100;
    const Ref<SceneObject> source = Resources::Template(record.path);
    // The distance test is negated on purpose: comparisons with NaN are false, so a NaN position
    // is refused along with those at 100 metres or more.
    if (!source || !source->Get<Prop>() || !(Length(record.localPos) < kFarthestMetres) || !std::isfinite(yaw)) return;
    // The pose comes from the house and not from `parent`, so a floor object with a pose of its
    // own does not change where the record puts the prop.
    SceneObject& prop =
        Instantiate(*source, house.TransformPoint(record.localPos), house.Rotation() * Euler(0, yaw, 0), parent);
    spawned.emplace_back(prop.Get<Prop>())->propData = record;
}

}  // namespace

void HouseMaterial::Fields(FieldList& fields) { CT_FIELDS(fields, material, uiTexture); }

void HouseCustomization::Fields(FieldList& fields) {
    CT_FIELDS(fields, furniturePlacementColliders, exteriorRenderer, interiorRenderers, firstFloorCollider,
              gardenCollider, floorsCount, rooms, exteriorWallsMatId, roofMatId, exteriorWallMaterials,
              interiorWallMaterials, floorMaterials, roofMaterials, data);
    CT_OPTIONAL_FIELDS(fields, secondFloorCollider);
    CT_STATE_FIELDS(fields, spawnedFurniture, spawnedGardenProps, interiorPropsWereSpawned);
}

void HouseCustomization::OnStart() {
    ToggleFurniturePlacementColliders(!GameData::IsGameplayScene());
    ActivateFloor(HouseFloor::All);
}

void HouseCustomization::ToggleFurniturePlacementColliders(bool on) {
    for (const Ref<SceneObject>& collider : furniturePlacementColliders) collider->SetActive(on);
}

void HouseCustomization::ActivateFloor(HouseFloor floor) {
    // Second has the value 1, so renderers 0 and 1 are on and 2 is off. Furniture is parented to
    // these objects and goes with them.
    for (size_t i = 0; i < interiorRenderers.size(); ++i)
        interiorRenderers[i]->Object().SetActive(floor == HouseFloor::All || i <= static_cast<size_t>(floor));
}

void HouseCustomization::CheckInteriorProps() {
    if (!std::exchange(interiorPropsWereSpawned, true)) SpawnFurniture();
}

void HouseCustomization::SpawnFurniture() {
    // Clearing first makes a repeated call a rebuild; otherwise the furniture would be doubled.
    DestroyProps(spawnedFurniture);
    for (const Shareable<HousePropData>& record : data.furnitureProps) {
        if (IsListed(interiorRenderers, record->floor))
            SpawnProp(*record, -record->angle, Object(), interiorRenderers[record->floor]->Object(), spawnedFurniture);
    }
}

void HouseCustomization::SpawnGardenProps() {
    DestroyProps(spawnedGardenProps);
    for (const Shareable<HousePropData>& record : data.gardenProps)
        SpawnProp(*record, record->angle, Object(), Object(), spawnedGardenProps);
}

void HouseCustomization::InheritData(const HouseCustomizationData& other, bool spawnInteriorProps) {
    data.Inherit(other);
    // A shorter record is padded with default rooms and a longer one is cut, so indices of `rooms`
    // fit this list. Only this house's list changes length, not that of `other`.
    data.houseRoomDatas.resize(rooms.size());
    ApplyAllValues(spawnInteriorProps);
}

void HouseCustomization::ApplyAllValues(bool spawnInteriorProps) {
    const bool inMap = GameData::IsGameplayScene();
    ApplyMaterials();
    if (spawnInteriorProps) SpawnFurniture();
    SpawnGardenProps();
    gardenCollider->Object().SetActive(!inMap);
    if (!inMap) return;
    // Must follow SpawnFurniture, because it reaches only the furniture that is already in the
    // list.
    SetupColliders();
    // Only the garden is merged: the rooms and the markers are switched on and off.
    SceneObject& garden = Object().AddChild("GardenProps");
    for (const Ref<GardenProp>& prop : spawnedGardenProps) prop->Object().SetParent(garden);
    CombineStatic(garden);
}

void HouseCustomization::ApplyMaterials() {
    Install(*exteriorRenderer, exteriorWallsMatId, exteriorWallMaterials, data.selectedExteriorWallMatId);
    Install(*exteriorRenderer, roofMatId, roofMaterials, data.selectedRoofMatId);
    // ApplyAllValues can also run on the template's own data, without the resize in InheritData,
    // so the lengths may differ.
    for (size_t i = 0; i < std::min(rooms.size(), data.houseRoomDatas.size()); ++i) {
        // Any floorId other than 0 uses renderer 1; `at` throws if the house has no such renderer.
        Renderer& floor = *interiorRenderers.at(rooms[i].floorId == 0 ? 0 : 1);
        Install(floor, rooms[i].floorMatId, floorMaterials, data.houseRoomDatas[i]->selectedFloorMatId);
        Install(floor, rooms[i].wallsMatId, interiorWallMaterials, data.houseRoomDatas[i]->selectedWallMatId);
    }
}

void HouseCustomization::SetupColliders() {
    for (const Ref<FurnitureProp>& prop : spawnedFurniture) {
        for (const Ref<BoxCollider>& box : prop->Object().GetAllInChildren<BoxCollider>(Inactive::Include))
            Destroy(box);
    }
}

}  // namespace ct
