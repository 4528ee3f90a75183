/*
 * Lists the members of lights, flares and projectors that go through a FieldList; of them all,
 * only a light's cookie is optional.
 */
#include "platform/render/Light.h"

namespace ct {

void Light::Fields(FieldList& fields) {
    CT_FIELDS(fields, kind, color, intensity, range, spotAngle, shadows);
    CT_OPTIONAL_FIELDS(fields, cookie);
}

void Flare::Fields(FieldList& fields) { CT_FIELDS(fields, color, brightness); }
void Projector::Fields(FieldList& fields) {
    CT_FIELDS(fields, material, orthographicSize, aspectRatio, nearClip, farClip, layers);
}

}  // namespace ct
