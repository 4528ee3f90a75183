/*
 * Gives four Line constants names, so callers need not repeat their numbers.
 */
#pragma once

#include "platform/core/Line.h"

namespace ct::AdOfferLines {

constexpr Line kLadderTitle{490};
constexpr Line kLadderHint{491};
constexpr Line kWatch{492};
constexpr Line kLimitedOffer{493};

}  // namespace ct::AdOfferLines
