#pragma once

#include "game/vehicle/PhysicsSettings.h"

namespace ct {

/// Pacejka's Magic Formula of 1994 without camber, for one load (kN) and one friction factor. The friction scales the
/// peak alone. Without load its coefficients are not numbers, and so are its forces: callers guard against that.
class TireCurve {
public:
    /// Over the slip ratio.
    static TireCurve Longitudinal(const PhysicsSettings::LongCoefficients& b, float load, float friction);
    /// Over the slip angle, in degrees.
    static TireCurve Lateral(const PhysicsSettings::LatCoefficients& a, float load, float friction);

    /// N.
    float Force(float slip) const;
    /// The first multiple of `step` at which the force falls below the best so far, which starts as `floor`; or the
    /// last one below `end`.
    float PeakSlip(float step, float end, float floor) const;

private:
    float slipScale = 1;
    float shape = 0;
    float peak = 0;
    float stiffness = 0;
    float curvature = 0;
    float curvatureAsymmetry = 0;
    float slipShift = 0;
    float forceShift = 0;
};

}  // namespace ct
