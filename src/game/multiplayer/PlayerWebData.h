#pragma once

#include <array>

#include "game/gameplay/GameplayTypes.h"
#include "platform/core/Fields.h"

namespace ct {

class CarComponents;
class CharacterComponents;

/// One player's car and character at a network tick, and its text form. The state decides what the text carries; the
/// rest keeps its values when one is read.
struct PlayerWebData {
    /// No real position, speed or angle comes near it, and nothing computed from it overflows.
    static constexpr float kLargestValue = 1e6f;

    PlayerState state = PlayerState::Driving;
    Vec3 carPos;
    Quat carRot;
    Vec3 carVel;
    float frontAngVel = 0, rearAngVel = 0;
    float steerAngle = 0;
    bool blinking = false, braking = false;
    float gasInput = 0;
    float engineRpmRatio = 0;
    float frontLongSlip = 0, frontLatSlip = 0, rearLongSlip = 0, rearLatSlip = 0;
    int gear = 0;
    std::array<int, 4> surfaceTypes{};
    Vec3 charPos;
    float charAngle = 0;
    float charHeadX = 0, charHeadY = 0;
    float charAnimSpeed = 0;
    float musclePumpingRatio = 0;

    void Fill(const CarComponents& car, Ref<CharacterComponents> character, PlayerState playerState);
    std::string Serialize() const;
    /// False, with nothing changed, for a text that is short or has a number that is none.
    bool Fill(std::string_view text);
    /// What the parked car of a walking player must not show.
    void ResetCarValues();

    void Fields(FieldList& fields);
};

}  // namespace ct
