#include "game/world/RaceStartPosition.h"

#include "game/gameplay/GameplayTypes.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/vehicle/CarState.h"

namespace ct {

void RaceStartPosition::Fields(FieldList& fields) {
    CT_FIELDS(fields, leftLanePos, rightLanePos, treeLights);
    CT_OPTIONAL_FIELDS(fields, frontalCollider);
}

void RaceStartPosition::UpdateLights(CountdownState state) {
    for (int i = 0; i < std::ssize(treeLights); ++i) treeLights[i]->SetActive(static_cast<int>(state) > i);
}

bool RaceStartPosition::IsFree() const {
    if (!MultiplayerManager::Instance) return true;
    return std::ranges::none_of(MultiplayerManager::Instance->otherPlayerCars,
                                [](const Ref<CarComponents>& car) { return car && car->carState()->inRaceStartPos; });
}

}  // namespace ct
