#include "game/gameplay/MapLegendElement.h"

namespace ct {

void MapLegendElement::Setup(std::string_view caption, const Sprite& sprite, Color color, Ref<SceneObject> linked) {
    text->SetText(caption);
    image->sprite = sprite;
    image->color = color;
    linkedGameobject = linked;
}

void MapLegendElement::OnFrame() {
    if (!linkedGameobject) Destroy(&Object());
}

}  // namespace ct
