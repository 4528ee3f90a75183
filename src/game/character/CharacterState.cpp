/*
 * Records which entrance, bench, business, shop or reflection zone the local character is
 * touching, for other code to read. OnTriggerStay fills the fields in and stamps the time; OnFrame
 * clears them together once the stamp is too old. Secrets and money cases are not remembered as
 * places but passed on at once through Collect.
 */
#include "game/character/CharacterState.h"

#include "game/character/InteractiveBuilding.h"
#include "game/character/InventorySettings.h"
#include "game/character/MuscleTrainer.h"
#include "game/gameplay/GameplayController.h"
#include "game/vehicle/CustomReflectionZone.h"
#include "game/world/Business.h"
#include "game/world/MoneyCaseManager.h"
#include "game/world/Secret.h"
#include "platform/physics/Collider.h"

namespace ct {
namespace {

// Has to outlast the gap between two physics steps, or places would be dropped while the character
// still stands in them.
constexpr float kForgetAfterSeconds = 0.2f;

}  // namespace

void CharacterState::Fields(FieldList& fields) {
    CT_STATE_FIELDS(fields, buildingToEnter, inBuildingEnterPlace, inBuildingExitPlace, muscleTrainerToEnter,
                    inMuscleTrainerEnterPlace, businessToPurchase, nearBusiness, myReflectionZone, shopImIn, nearShop);
}

void CharacterState::OnTriggerStay(Collider& other) {
    if (components()->IsRemote()) return;
    // Stamped for any tag. Stepping from one shop's trigger into another's within 0.2 s therefore
    // keeps the first shop.
    lastContactTime = Time::Now();
    SceneObject& trigger = other.Object();
    if (trigger.tag == "BuildingEntrance" && !inBuildingEnterPlace) {
        inBuildingEnterPlace = true;
        inBuildingExitPlace = false;
        buildingToEnter = trigger.GetInParents<InteractiveBuilding>();
    } else if (trigger.tag == "BuildingExit") {
        // Entrance and exit exclude each other; leaving buildingToEnter alone keeps the building
        // known at its exit.
        inBuildingEnterPlace = false;
        inBuildingExitPlace = true;
    } else if (trigger.tag == "MuscleTrainerEntrance" && !inMuscleTrainerEnterPlace) {
        const Ref<MuscleTrainer> bench = trigger.GetInParents<MuscleTrainer>();
        // An occupied bench leaves the flag false, so it is tested again at the next contact and
        // accepted once it is free.
        inMuscleTrainerEnterPlace = bench && !bench->occupied;
        if (inMuscleTrainerEnterPlace) muscleTrainerToEnter = bench;
    } else if (trigger.tag == "Business" && !nearBusiness) {
        nearBusiness = true;
        businessToPurchase = trigger.GetInParents<Business>();
    } else if (trigger.tag == "Shop" && !nearShop) {
        nearShop = true;
        shopImIn = trigger.GetInParents<ShopInGame>();
    } else if (trigger.tag == "ReflectionZone" && !myReflectionZone) {
        myReflectionZone = trigger.GetInParents<CustomReflectionZone>();
    } else if (trigger.tag == "Secret" || trigger.tag == "MoneyCase") {
        Collect(trigger);
    }
}

void CharacterState::Collect(SceneObject& trigger) {
    if (collected == Ref<SceneObject>(trigger)) return;  // A slow frame has several physics steps.
    collected = trigger;
    if (trigger.tag == "Secret") {
        GameplayController::Instance->PlayerEnteredSecret(trigger.GetInParents<Secret>());
    } else {
        MoneyCaseManager::Instance->PlayerPickedCase();
    }
}

void CharacterState::OnFrame() {
    // With a last contact at 10.0 s, the places still hold at 10.1 s and are gone at 10.3 s. The
    // collected object is not reset here.
    if (Time::Now() - lastContactTime < kForgetAfterSeconds) return;
    inBuildingEnterPlace = inBuildingExitPlace = inMuscleTrainerEnterPlace = nearBusiness = nearShop = false;
    buildingToEnter = {};
    muscleTrainerToEnter = {};
    businessToPurchase = {};
    myReflectionZone = {};
    shopImIn = {};
}

}  // namespace ct
