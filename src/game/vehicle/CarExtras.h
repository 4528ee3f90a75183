#pragma once

#include "game/vehicle/CarComponents.h"

/// Components that only some cars carry.
namespace ct {

/// Marks a car whose handling is its own affair; it switches itself off on a car that this device does not drive.
class DynamicHandlingBias : public CarPart {
public:
    void OnFrame() override;
};

}  // namespace ct
