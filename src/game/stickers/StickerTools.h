#pragma once

#include "game/stickers/CarStickersData.h"
#include "platform/scene/Component.h"

namespace ct::StickerTools {

/// A world point, reflected across the plane x = 0 of `space`.
inline Vec3 MirroredPos(const SceneObject& space, Vec3 point) {
    return space.TransformPoint(space.InverseTransformPoint(point) * Vec3{-1, 1, 1});
}

/// Looks along the reflected forward with the reflected up. It is still a rotation, so its right is not reflected.
inline Quat MirroredRot(Quat rotation, Vec3 normal) {
    return LookRotation(glm::reflect(rotation * kForward, normal), glm::reflect(rotation * kUp, normal));
}

inline bool IsStickerLayerInList(const StickerLayers& list, const StickerLayer& layer) {
    return std::ranges::any_of(list, [&](const auto& other) { return other->layerGuid == layer.layerGuid; });
}

}  // namespace ct::StickerTools
