#pragma once

namespace ct {

class PerformanceScreenController;

/// The stage, out of the garage's sight, on which engines, the gearbox, brakes and tyres are shown; and their models.
void AddPartsDisplay(PerformanceScreenController& screen);

}  // namespace ct
