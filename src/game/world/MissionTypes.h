/*
 * Names the kinds of mission and their results, whose numeric values are star counts that saves
 * and tiles rely on.
 */
#pragma once

namespace ct {

enum class MissionGroup { Parking, Racing, Stunt };
enum class MissionResult { None, OneStar, TwoStars, ThreeStars };

}  // namespace ct
