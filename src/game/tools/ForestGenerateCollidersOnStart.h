#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Gives the baked forest below it solid trunks as the map starts: one for each tree that stands over a collider on the
/// layer "Default".
class ForestGenerateCollidersOnStart : public Component {
public:
    void OnStart() override;
};

}  // namespace ct
