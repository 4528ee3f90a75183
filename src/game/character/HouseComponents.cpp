/*
 * Looks each part of a house up afresh at every call, keeping no pointer to it; the bodies stand
 * here, where the part types are complete, so the header needs only forward declarations.
 */
#include "game/character/HouseComponents.h"

#include "game/character/HouseCustomization.h"
#include "game/character/HouseDataHolder.h"
#include "game/character/HouseState.h"
#include "game/character/InteractiveBuilding.h"

namespace ct {

Ref<HouseCustomization> HouseComponents::customization() const { return Get<HouseCustomization>(); }
Ref<HouseDataHolder> HouseComponents::dataHolder() const { return Get<HouseDataHolder>(); }
Ref<HouseState> HouseComponents::houseState() const { return Get<HouseState>(); }
Ref<InteractiveBuilding> HouseComponents::interactiveBuilding() const { return Get<InteractiveBuilding>(); }

}  // namespace ct
