#pragma once

#include "game/character/CharacterComponents.h"

namespace ct {

class Business;
class CustomReflectionZone;
class InteractiveBuilding;
class MuscleTrainer;
class ShopInGame;

/// The places in which the local character stands, learnt from the tags of the triggers that it touches. The first
/// place of each kind holds, and all are forgotten together shortly after the last touch of any trigger.
class CharacterState : public CharacterPart {
public:
    Ref<InteractiveBuilding> buildingToEnter;
    bool inBuildingEnterPlace = false;
    bool inBuildingExitPlace = false;
    Ref<MuscleTrainer> muscleTrainerToEnter;
    bool inMuscleTrainerEnterPlace = false;
    Ref<Business> businessToPurchase;
    bool nearBusiness = false;
    Ref<CustomReflectionZone> myReflectionZone;
    Ref<ShopInGame> shopImIn;
    bool nearShop = false;

    void Fields(FieldList& fields) override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

private:
    void Collect(SceneObject& trigger);

    float lastContactTime = 0;
    Ref<SceneObject> collected;  ///< The last secret or money case, which lasts until its frame ends.
};

}  // namespace ct
