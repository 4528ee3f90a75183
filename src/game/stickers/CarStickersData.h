#pragma once

#include "platform/core/Fields.h"

namespace ct {

enum class StickerTarget { Body, Window, Everything };

/// One sticker on a car, and the view from which it was projected.
struct StickerLayer {
    std::string layerGuid;
    StickerTarget stickerTarget = StickerTarget::Body;
    Vec3 projPos;
    Quat projRot;
    Vec3 camTargetPos;
    float camRotX = 0;
    float camRotY = 0;
    std::string prefabGuid;
    std::string stickerText;
    Color color;
    float size = 0;
    float angle = 0;
    bool mirror = false;
    bool flip = false;

    void Fields(FieldList& fields) {
        CT_FIELDS(fields, layerGuid, stickerTarget, projPos, projRot, camTargetPos, camRotX, camRotY, prefabGuid,
                  stickerText, color, size, angle, mirror, flip);
    }
};

/// Lists share their layers, and tell them apart by identity.
using StickerLayers = std::vector<std::shared_ptr<StickerLayer>>;

/// A car's stickers, bottom layer first.
struct CarStickersData {
    StickerLayers stickerLayers;

    void Inherit(const CarStickersData& other) { stickerLayers = other.stickerLayers; }
    void Fields(FieldList& fields) { CT_FIELDS(fields, stickerLayers); }
};

}  // namespace ct
