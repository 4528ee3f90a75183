#pragma once

namespace ct {

class CarComponents;

/// Wires up the solid axles of a model that has them, and otherwise puts an arm and a brake behind each wheel.
void AddVisibleSuspension(CarComponents& car);

}  // namespace ct
