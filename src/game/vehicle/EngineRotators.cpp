/*
 * Animates an engine model. The pulleys turn first because they carry the rods; each piston is
 * then placed from where its crank pin has got to, and the belts slide last.
 */
#include "game/vehicle/EngineRotators.h"

namespace ct {

void EngineRotator::Fields(FieldList& fields) {
    CT_FIELDS(fields, pulleys, rods, pistons, beltMaterials, rotationSpeed);
}

void EngineRotator::OnStart() {
    // The first rod's length serves for all of them. Dividing by the scale takes it out of world
    // units.
    if (!rods.empty()) rodLength = Distance(rods[0]->Position(), pistons.at(0)->Position()) / rods[0]->WorldScale().z;
}

void EngineRotator::OnFrame() {
    for (const Ref<SceneObject>& pulley : pulleys) pulley->Rotate({0, 0, rotationSpeed * Time::Delta()});
    for (size_t i = 0; i < rods.size(); ++i) {
        const SceneObject& crank = CrankFrame(i);
        const Vec3 pin = crank.InverseTransformPoint(rods[i]->Position());
        // Pythagoras in the crank's frame: a rod of length 5 with its pin 3 to the side reaches 4
        // up. The floor of 0 keeps the root from becoming NaN.
        const float rise = std::sqrt(std::max(rodLength * rodLength - pin.x * pin.x, 0.f));
        const Vec3 piston = crank.TransformPoint({0, pin.y + rise, pin.z});
        rods[i]->LookAt(piston, RodUp());
        pistons.at(i)->SetPosition(piston);
    }
    for (EngineBeltMaterial& belt : beltMaterials) {
        // Only the fraction is kept, so 0.9 + 0.2 becomes 0.1 and the offset never grows large
        // enough to lose precision.
        belt.offset = glm::fract(belt.offset + belt.offsetSpeed * Time::Delta());
        belt.mat->SetVector("_Tiling", {1, 1, belt.offset});
    }
}

void i4EngineRotator::Fields(FieldList& fields) {
    CT_FIELDS(fields, crankshaftCenter);
    EngineRotator::Fields(fields);
}

void V6EngineRotator::Fields(FieldList& fields) {
    CT_FIELDS(fields, crankshaftCenterLeft, crankshaftCenterRight);
    EngineRotator::Fields(fields);
}

}  // namespace ct
