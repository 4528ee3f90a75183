#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace ct {

/// A square picture that is cast along `rotation`'s forward axis onto the surfaces that face it.
struct Decal {
    Vec3 position;
    Quat rotation;
    float halfSize = 1;  ///< m.
};

namespace Graphics {

/// Blends what the decal casts onto the "CarPaint" and "Glass" slots of `receivers` into `target`, which has a depth
/// buffer and is laid out by their UVs. Its colours come out multiplied by their alpha. `look` has "_Tex", "_Color" and
/// "_Flip" (0 or 1). The receivers need not be active, nor seen by any camera.
void DrawDecal(RenderTexture& target, const Decal& decal, const PropertyBlock& look,
               std::span<const MeshRenderer* const> receivers);

}  // namespace Graphics
}  // namespace ct
