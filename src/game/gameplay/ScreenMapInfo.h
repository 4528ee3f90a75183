#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// The map's picture, and how it lies over the world.
class ScreenMapInfo : public Component {
public:
    static inline Ref<ScreenMapInfo> Instance;

    Ref<SceneObject> mapSnapshotPos;  ///< At the picture's centre, with x to its right and z to its top.
    float mapRealWorldWidth = 1000;   ///< m.
    Sprite mapShapshot;
    float minMapSize = 700, maxMapSize = 2400;  ///< Of the big map, canvas units.

    /// Points on a picture `pictureWidth` wide count from its centre.
    Vec2 WorldToMap(Vec3 world, float pictureWidth) const;
    Vec3 MapToWorld(Vec2 point, float pictureWidth) const;

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
};

}  // namespace ct
