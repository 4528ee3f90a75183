/*
 * Moves the licence plate of a crumpling car end between a whole and a fully dented position, both
 * kept in the car's space so that they hold wherever the car is.
 */
#include "game/vehicle/DamageArea.h"

namespace ct {

void DamageArea::Fields(FieldList& fields) {
    CT_FIELDS(fields, deformedVertArrays, zStart, zEnd, deformPower_X, deformPower_Y, deformPower_Z,
              deformationDirection, deformationStep, seed, maxLicensePlateOffset);
    CT_OPTIONAL_FIELDS(fields, licensePlateToMove);
}

void DamageArea::CacheLicensePlatePositions(const SceneObject& car) {
    // Measured only once: after LerpLicensePlate has moved the plate, a second measurement would
    // take the shifted place for the default.
    if (std::exchange(cached, true) || !licensePlateToMove) return;
    defaultLicensePlatePos = car.InverseTransformPoint(licensePlateToMove->Position());
    // An offset of 0.2 with direction -1 shifts the plate 0.2 m backwards at full damage, 0.1 m at
    // half.
    shiftedLicensePlatePos = defaultLicensePlatePos + kForward * (maxLicensePlateOffset * deformationDirection);
}

void DamageArea::LerpLicensePlate(const SceneObject& car, float damage) {
    CacheLicensePlatePositions(car);
    if (!licensePlateToMove) return;
    licensePlateToMove->SetPosition(car.TransformPoint(Lerp(defaultLicensePlatePos, shiftedLicensePlatePos, damage)));
}

}  // namespace ct
