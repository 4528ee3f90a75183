#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// One line of the big map's legend. It goes with the object that it was made for.
class MapLegendElement : public Component {
public:
    Ref<Image> image;
    Ref<Label> text;
    Ref<SceneObject> linkedGameobject;

    void Setup(std::string_view caption, const Sprite& sprite, Color color, Ref<SceneObject> linked);

    void Fields(FieldList& fields) override { CT_FIELDS(fields, image, text); }
    void OnFrame() override;
};

}  // namespace ct
