/*
 * Gives names to numbered `Line` constants, so that code can refer to them without repeating the
 * numbers.
 */
#pragma once

#include "platform/core/Line.h"

namespace ct::WorldLines {

constexpr Line kTooSlow{315};
constexpr Line kMoneyCaseAppeared{318};
constexpr Line kMoneyCase{355};
constexpr Line kBusinessLegend{1375}, kSpeedTrapLegend{1376};
constexpr Line kForSaleSign{1379}, kSpeedCameraSign{1382};

}  // namespace ct::WorldLines
