/*
 * Places a map icon over the spot of a world object, late in each frame. Setup stores the links
 * and runs the first placement itself; OnLateFrame then turns, moves, shows or destroys the icon
 * by the state of the linked object. Markers kept on the border go through screen space, with
 * matrices shared through a cache.
 */
#include "game/gameplay/MapMarker.h"

#include "game/gameplay/ScreenMapInfo.h"
#include "game/vehicle/CarDriverController.h"

namespace ct {

namespace {

struct MapPlace {
    Mat3 mapToScreen, areaToScreen;
};

/// Where the map and its area lie on the screen: each is a walk up through all their parents, so it is worked out once
/// a frame for all the markers that ride the area's edge, and again if either has moved since.
MapPlace MapOnScreen(const UiRect& map, const UiRect& area) {
    static struct {
        int frame = -1;
        const UiRect *map = nullptr, *area = nullptr;
        uint32_t mapPose = 0, areaPose = 0;
        MapPlace place;
    } last;
    const uint32_t mapPose = map.Object().PoseVersion(), areaPose = area.Object().PoseVersion();
    // There is one entry for one pair of rects: markers of another map in the same frame replace
    // it, and the matrices are worked out again.
    if (last.frame != Time::FrameCount() || last.map != &map || last.area != &area || last.mapPose != mapPose ||
        last.areaPose != areaPose)
        last = {Time::FrameCount(), &map, &area, mapPose, areaPose, {map.ToScreen(), area.ToScreen()}};
    return last.place;
}

}  // namespace

void MapMarker::Fields(FieldList& fields) {
    CT_FIELDS(fields, image);
    CT_STATE_FIELDS(fields, keepZeroRotation, keepOnMapBorders, linkedGameobject, mapRT, mapArea);
}

void MapMarker::Setup(const Sprite& sprite, Color color, Ref<SceneObject> linked, Ref<UiRect> map, Ref<UiRect> area,
                      bool upright, bool onBorders) {
    rt = Get<UiRect>();
    image->sprite = sprite;
    image->color = color;
    // A mask around the map would cut an icon that rides its edge, so border markers opt out of
    // masking.
    for (const Ref<Image>& part : Object().GetAllInChildren<Image>(Inactive::Include)) part->maskable = !onBorders;
    linkedGameobject = linked;
    car = linked->Get<CarComponents>();
    carMarker = static_cast<bool>(car);
    mapRT = map;
    mapArea = area;
    keepZeroRotation = upright;
    keepOnMapBorders = onBorders;
    OnLateFrame();
}

void MapMarker::OnLateFrame() {
    if (!linkedGameobject) return Destroy(&Object());
    // An object heading 90 degrees gets a turn of -90 about z, on top of the map's own.
    Object().SetRotation(keepZeroRotation ? Quat{}
                                          : mapRT->Rotation() * Euler(0, 0, -linkedGameobject->EulerAngles().y));
    Vec2 place = ScreenMapInfo::Instance->WorldToMap(linkedGameobject->Position(), mapRT->SizeDelta().x);
    if (keepOnMapBorders) {
        const Vec2 half = mapArea->Size() / 2.f;
        const auto [mapToScreen, areaToScreen] = MapOnScreen(*mapRT, *mapArea);
        const Vec2 onScreen = mapToScreen * Vec3(place, 1);
        // Each axis is clamped alone, around the area's centre: in an area of 200 by 200, (150,
        // 40) becomes (100, 40) and (150, -130) the corner (100, -100).
        const Vec2 inArea = glm::clamp(Vec2(glm::inverse(areaToScreen) * Vec3(onScreen, 1)), -half, half);
        place = glm::inverse(mapToScreen) * (areaToScreen * Vec3(inArea, 1));
    }
    rt->SetAnchoredPosition(place);
    if (!carMarker || !car) return;
    // Only the images go off; the object stays active and keeps following its car.
    const bool empty = !car->carDriverController()->characterInSeat;
    image->SetEnabled(empty);
    Get<Image>()->SetEnabled(empty);
}

}  // namespace ct
