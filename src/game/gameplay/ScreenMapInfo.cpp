/*
 * Converts between world positions and points on the map picture through the snapshot object's
 * local space.
 */
#include "game/gameplay/ScreenMapInfo.h"

namespace ct {

void ScreenMapInfo::Fields(FieldList& fields) {
    CT_FIELDS(fields, mapSnapshotPos, mapRealWorldWidth, mapShapshot, minMapSize, maxMapSize);
}

Vec2 ScreenMapInfo::WorldToMap(Vec3 world, float pictureWidth) const {
    const Vec3 local = mapSnapshotPos->InverseTransformPoint(world);
    // For 1000 m on a picture 500 wide, 100 m becomes 50.
    return Vec2{local.x, local.z} / mapRealWorldWidth * pictureWidth;
}

Vec3 ScreenMapInfo::MapToWorld(Vec2 point, float pictureWidth) const {
    return mapSnapshotPos->TransformPoint(Vec3{point.x, 0, point.y} / pictureWidth * mapRealWorldWidth);
}

}  // namespace ct
