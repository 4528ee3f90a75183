#pragma once

#include "game/gameplay/GameplayTypes.h"
#include "platform/core/Fields.h"

namespace ct {

/// How one racer's online race ended. It goes to the opponent as JSON.
struct FinishInfo {
    RaceEndCondition raceEndCondition = RaceEndCondition::None;
    float raceTime = 0;  ///< s.

    void Fields(FieldList& fields) { CT_FIELDS(fields, raceEndCondition, raceTime); }
};

}  // namespace ct
