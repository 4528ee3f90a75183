/*
 * Passes tint and dirt values to the renderers of fitted models through their material properties.
 */
#include "game/vehicle/CarFittings.h"

#include "platform/render/Renderer.h"

namespace ct {

void Rim::Fields(FieldList& fields) {
    CT_FIELDS(fields, rimRenderer);
    fields.Button("Find renderer", [this] { FindRenderer(); });
}

void Rim::SetRimsColor(Color color) { rimRenderer->properties.SetColor("_Color", color); }
void Rim::FindRenderer() { rimRenderer = Get<Renderer>(); }

void TireController::Fields(FieldList& fields) {
    CT_FIELDS(fields, sizeBone);
    CT_OPTIONAL_FIELDS(fields, meshRenderer);
}

void TireController::SetDirtiness(float dirtiness) {
    // Looked up at the first call when no renderer was assigned, and kept from then on.
    if (!meshRenderer) meshRenderer = Object().GetInChildren<Renderer>();
    // The empty optional differs from every number, so the first call writes even 0; repeats of a
    // value are skipped.
    if (std::exchange(lastDirtinessSet, dirtiness) != dirtiness)
        meshRenderer->properties.SetFloat("_Dirtiness", dirtiness);
}

}  // namespace ct
