#include "game/gameplay/MapLegendElement.h"

namespace ct {

void MapLegendElement::Setup(std::string_view caption, const Sprite& sprite, Color color, Ref<SceneObject> linked) {
    text->SetText(caption);
    image->sprite = sprite;
    image->color = color;
    linkedGameobject = linked;
}

void MapLegendElement::AlsoStandFor(Ref<SceneObject> object) {
    std::erase_if(others, [](const Ref<SceneObject>& other) { return !other; });
    others.push_back(object);
}

void MapLegendElement::OnFrame() {
    while (!linkedGameobject && !others.empty()) {
        linkedGameobject = others.back();
        others.pop_back();
    }
    if (linkedGameobject) return;
    text->SetText("");  // So that it is not taken for the line of a marker that is added later in this frame.
    Destroy(&Object());
}

}  // namespace ct
