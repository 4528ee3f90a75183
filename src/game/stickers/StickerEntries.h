/*
 * Holds the widget references for the rows of the sticker editor's lists, so that the code filling
 * a row can set labels, pictures and buttons directly; the rows keep no sticker data.
 */
#pragma once

#include "platform/ui/Controls.h"

// The rows of the sticker editor's three lists.

namespace ct {

class StickerCategoryUIEntry : public Component {
public:
    Ref<Label> nameText;
    Ref<Image> iconImage;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, nameText, iconImage); }
};

/// Shows a picture, or a font.
class StickerUIEntry : public Component {
public:
    Ref<Image> image;
    Ref<Label> text;

    // Looked up on each call, so it has no entry in Fields.
    Ref<Button> button() const { return Get<Button>(); }
    void Fields(FieldList& fields) override { CT_FIELDS(fields, image, text); }
};

class StickerLayerUIEntry : public Component {
public:
    Ref<Button> selectButton, removeButton;
    Ref<Image> panelImage, stickerImage;
    Ref<Label> stickerText;

    void Fields(FieldList& fields) override {
        CT_FIELDS(fields, selectButton, removeButton, panelImage, stickerImage, stickerText);
    }
};

}  // namespace ct
