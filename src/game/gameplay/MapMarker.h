#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

class CarComponents;

/// An icon on the mini map or the big map. It follows an object of the world, and goes when that does.
class MapMarker : public Component {
public:
    Ref<Image> image;
    bool keepZeroRotation = false;  ///< Upright on the screen, rather than along its object's heading.
    bool keepOnMapBorders = false;  ///< Rides the edge of `mapArea` when its object is farther away.
    Ref<SceneObject> linkedGameobject;
    Ref<UiRect> mapRT;
    Ref<UiRect> mapArea;

    void Setup(const Sprite& sprite, Color color, Ref<SceneObject> linked, Ref<UiRect> map, Ref<UiRect> area,
               bool upright, bool onBorders);

    void Fields(FieldList& fields) override;
    void OnLateFrame() override;

private:
    Ref<UiRect> rt;
    bool carMarker = false;  ///< The linked object is a car: the marker shows only while nobody drives it.
    Ref<CarComponents> car;
};

}  // namespace ct
