#pragma once

#include "platform/render/Renderer.h"

namespace ct {

/// One renderer of a traffic or parked car.
struct TrafficCarRenderer {
    Ref<Renderer> renderer;
    bool nonPaintable = false;  ///< Keeps its own colour.
    int paintMatId = 0;

    void Paint(Color color) const {
        if (!nonPaintable) renderer->properties.SetColor("_Color", color);
    }
    void Fields(FieldList& fields) { CT_FIELDS(fields, renderer, nonPaintable, paintMatId); }
};

}  // namespace ct
