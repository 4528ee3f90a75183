#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// One line of the big map's legend. It goes with the last of the objects that it stands for.
class MapLegendElement : public Component {
public:
    Ref<Image> image;
    Ref<Label> text;
    Ref<SceneObject> linkedGameobject;

    void Setup(std::string_view caption, const Sprite& sprite, Color color, Ref<SceneObject> linked);
    /// A further object of the same kind, which keeps the line when the linked one has gone.
    void AlsoStandFor(Ref<SceneObject> object);

    void Fields(FieldList& fields) override { CT_FIELDS(fields, image, text); }
    void OnFrame() override;

private:
    std::vector<Ref<SceneObject>> others;
};

}  // namespace ct
