#include "game/gameplay/MapMarker.h"

#include "game/gameplay/ScreenMapInfo.h"
#include "game/vehicle/CarDriverController.h"

namespace ct {

void MapMarker::Fields(FieldList& fields) {
    CT_FIELDS(fields, image);
    CT_STATE_FIELDS(fields, keepZeroRotation, keepOnMapBorders, linkedGameobject, mapRT, mapArea);
}

void MapMarker::Setup(const Sprite& sprite, Color color, Ref<SceneObject> linked, Ref<UiRect> map, Ref<UiRect> area,
                      bool upright, bool onBorders) {
    rt = Get<UiRect>();
    image->sprite = sprite;
    image->color = color;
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
    Object().SetRotation(keepZeroRotation ? Quat{}
                                          : mapRT->Rotation() * Euler(0, 0, -linkedGameobject->EulerAngles().y));
    Vec2 place = ScreenMapInfo::Instance->WorldToMap(linkedGameobject->Position(), mapRT->SizeDelta().x);
    if (keepOnMapBorders) {
        const Vec2 half = mapArea->Size() / 2.f;
        // Each place on the screen is worked out once: it is a walk up through all the parents.
        const Mat3 mapToScreen = mapRT->ToScreen(), areaToScreen = mapArea->ToScreen();
        const Vec2 onScreen = mapToScreen * Vec3(place, 1);
        const Vec2 inArea = glm::clamp(Vec2(glm::inverse(areaToScreen) * Vec3(onScreen, 1)), -half, half);
        place = glm::inverse(mapToScreen) * (areaToScreen * Vec3(inArea, 1));
    }
    rt->SetAnchoredPosition(place);
    if (!carMarker || !car) return;
    const bool empty = !car->carDriverController()->characterInSeat;
    image->SetEnabled(empty);
    Get<Image>()->SetEnabled(empty);
}

}  // namespace ct
