#pragma once

#include "platform/scene/Component.h"

namespace ct {

class HouseCustomization;
class HouseDataHolder;
class HouseState;
class InteractiveBuilding;

/// The hub on a house's root. An accessor is empty where the house has no such part.
class HouseComponents : public Component {
public:
    Ref<HouseCustomization> customization() const;
    Ref<HouseDataHolder> dataHolder() const;
    Ref<HouseState> houseState() const;
    Ref<InteractiveBuilding> interactiveBuilding() const;
};

}  // namespace ct
