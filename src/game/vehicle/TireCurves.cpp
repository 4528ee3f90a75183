/*
 * Builds force curves for one wheel load and evaluates them. The two factories turn coefficients
 * into the terms that Force uses, and PeakSlip samples Force to find where grip starts to fall.
 */
#include "game/vehicle/TireCurves.h"

namespace ct {

TireCurve TireCurve::Longitudinal(const PhysicsSettings::LongCoefficients& b, float load, float friction) {
    TireCurve curve;
    curve.slipScale = 100;  // The coefficients are for slip in per cent.
    curve.shape = b[0];
    curve.peak = (b[1] * load + b[2]) * load * friction;
    // Dividing by the peak cancels the friction in shape * peak * stiffness, the slope near zero
    // slip. Less grip thus lowers the peak but not the initial rise.
    curve.stiffness = (b[3] * load * load + b[4] * load) * std::exp(-b[5] * load) / (curve.shape * curve.peak);
    curve.curvature = b[6] * load * load + b[7] * load + b[8];
    curve.curvatureAsymmetry = b[13];
    curve.slipShift = b[9] * load + b[10];
    curve.forceShift = b[11] * load + b[12];
    return curve;
}

TireCurve TireCurve::Lateral(const PhysicsSettings::LatCoefficients& a, float load, float friction) {
    TireCurve curve;
    curve.shape = a[0];
    curve.peak = (a[1] * load + a[2]) * load * friction;
    curve.stiffness = a[3] * std::sin(2 * std::atan(load / a[4])) / (curve.shape * curve.peak);
    curve.curvature = a[6] * load + a[7];
    curve.curvatureAsymmetry = a[17];
    curve.slipShift = a[8] * load + a[9];
    curve.forceShift = a[11] * load + a[12];
    return curve;
}

float TireCurve::Force(float slip) const {
    const float x = slipScale * slip + slipShift;
    const float bx = stiffness * x;
    const float bend = curvature == 0 ? 0 : curvature * (1 - curvatureAsymmetry * Sign(x)) * (bx - std::atan(bx));
    return peak * std::sin(shape * std::atan(bx - bend)) + forceShift;
}

float TireCurve::PeakSlip(float step, float end, float floor) const {
    float best = floor, tried = 0;
    // Forces of 0, 5, 8 and 7 at steps of 1 return 3, one step past the peak. The step must be
    // positive for the loop to end.
    for (float slip = 0; slip < end; slip += step) {
        const float force = Force(slip);
        tried = slip;
        if (force < best) break;
        if (force > best) best = force;
    }
    return tried;
}

}  // namespace ct
