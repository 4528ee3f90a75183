#pragma once

#include "platform/core/Line.h"

namespace ct::WorldLines {

constexpr Line kTooSlow{315};
constexpr Line kMoneyCaseAppeared{318};
constexpr Line kMoneyCase{355};

}  // namespace ct::WorldLines
