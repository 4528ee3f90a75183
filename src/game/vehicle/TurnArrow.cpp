/*
 * Scrolls the arrow's texture by its x offset, wrapped to 0..1, through the renderer's properties
 * rather than the material.
 */
#include "game/vehicle/TurnArrow.h"

#include "platform/render/Renderer.h"

namespace ct {

void TurnArrow::OnStart() { tiling = meshRenderer->materials.at(0)->GetVector("_Tiling", {1, 1, 0, 0}); }

void TurnArrow::OnFrame() {
    tiling.z = Repeat(tiling.z + Time::Delta() * speed, 1);
    meshRenderer->properties.SetVector("_Tiling", tiling);
}

}  // namespace ct
