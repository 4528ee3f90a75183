#pragma once

#include "game/stickers/CarStickersData.h"
#include "game/vehicle/CarComponents.h"

namespace ct {

class Renderer;

/// A car's sticker layers, and the renderers that carry them.
class CarStickers : public CarPart {
public:
    struct StickerPart {
        Ref<Renderer> renderer;

        void Fields(FieldList& fields) { CT_FIELDS(fields, renderer); }
    };

    std::vector<StickerPart> stickerParts;
    CarStickersData data;

    void ImportData(const CarStickersData& other) { data.Inherit(other); }
    void SetStockModification() { ImportData({}); }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, stickerParts, data); }
};

}  // namespace ct
