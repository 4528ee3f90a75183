/*
 * Shows one map picture at two sizes, the mini map and the big map, and manages the markers and
 * legend on them. The width of each picture is also the scale for turning world positions into map
 * positions, so StartMaps has to size them before positions are worked out. The mini map shifts
 * and turns with the player, while the big map is placed when its size is set. Markers are copies
 * of a sample row and are tied to a scene object, and their order among the rows decides which is
 * drawn on top.
 */
#include "game/gameplay/Gameplay_UI.h"

#include "game/character/CharacterComponents.h"
#include "game/foundation/LanguageManager.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/MapLegendElement.h"
#include "game/gameplay/MapMarker.h"
#include "game/gameplay/ScreenMapInfo.h"
#include "game/vehicle/CarComponents.h"
#include "platform/core/Random.h"
#include "platform/ui/Rows.h"

namespace ct {
namespace {

constexpr float kStartZoom = 0.5f;

// Later rows are drawn over earlier ones. A marker that need not be on top is moved to the front
// of the list, beneath the rest.
MapMarker& CopyMarker(const SceneObject& sample, bool onTop) {
    MapMarker& marker = AddRowLike(*sample.Get<MapMarker>());
    if (!onTop) marker.Object().SetAsFirstSibling();
    return marker;
}

}  // namespace

void Gameplay_UI::StartMaps() {
    const ScreenMapInfo& map = *ScreenMapInfo::Instance;
    maps.mapImage->sprite = maps.bigMapImage->sprite = map.mapShapshot;
    // The width is the world's width times the scale: 2000 m at 0.25 gives 500. The single value
    // fills both sides, so the picture is square.
    maps.miniMapRT->SetSizeDelta(Vec2{map.mapRealWorldWidth * maps.miniMapScale});
    maps.bigMapSizeSlider->SetValue(kStartZoom);
    // Called directly, so that the first size does not depend on whether SetValue reports a
    // change.
    SetBigMapSize(kStartZoom);
}

/// Keeps the player in the middle of the view, as far as the picture's edges allow.
void Gameplay_UI::SetBigMapSize(float size) {
    const ScreenMapInfo& map = *ScreenMapInfo::Instance;
    // Also stores the size in bigMapSize. With limits of 1000 and 3000, a size of 0.5 gives a
    // width of 2000.
    const float width = Lerp(map.minMapSize, map.maxMapSize, bigMapSize = size);
    maps.bigMapRT->SetSizeDelta(Vec2{width});
    // Without a character there is nothing to centre on, so the picture is resized and keeps its
    // position.
    if (!Game().character()) return;
    // The slack is how far the picture can shift before its edge enters the view. A width of 2000
    // in a view of 800 leaves 600 each way, so a player at 900 gets a shift of -600, not -900. A
    // picture smaller than the view has no slack and stays centred.
    const Vec2 slack = glm::max((width - maps.bigMapRT->Object().Parent()->Get<UiRect>()->Size()) / 2.f, 0.f);
    maps.bigMapRT->SetAnchoredPosition(
        glm::clamp(-map.WorldToMap(Game().character()->Position(), width), -slack, slack));
}

void Gameplay_UI::FollowWithMiniMap(const CarComponents& car, const CharacterComponents& character) {
    const bool driving = Game().playerState == PlayerState::Driving;
    const Vec3 followed = driving ? car.Position() : character.Position();
    // On foot the map turns with the camera, not with the way the character faces.
    const float yaw = (driving ? car.Object() : GameplayCamera::Instance->Object()).EulerAngles().y;
    // The picture moves opposite to the player: a map position of (120, -40) puts it at (-120,
    // 40).
    maps.miniMapRT->SetAnchoredPosition(-ScreenMapInfo::Instance->WorldToMap(followed, maps.miniMapRT->SizeDelta().x));
    maps.mapParent->SetRotation(Euler(0, 0, yaw));
    // Comes last, because it compares places on the screen, which the shift and the turn have just
    // changed.
    FadeMarkersUnderArrow();
}

void Gameplay_UI::FadeMarkersUnderArrow() {
    constexpr float kUnderArrowAlpha = 0.35f, kMarginPixels = 4;
    const auto overlaps = [](const Rect& a, const Rect& b) {
        // Rectangles that merely touch at an edge do not overlap.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const Ref<MapMarker>& arrow : {miniMapArrow, bigMapArrow}) {
        // A closed map's markers stand still, and are faded again in the frame that opens it.
        if (!arrow || !arrow->Object().ActiveInHierarchy()) continue;
        // The markers are the map's rows, so the map's own place on the screen is worked out once for all of them.
        const SceneObject& map = *arrow->Object().Parent();
        const Mat3 mapToScreen = UiRect::Of(&map)->ToScreen();
        Rect under = arrow->Get<UiRect>()->ScreenRectUnder(mapToScreen);
        // The margin goes on all four sides: an arrow 20 pixels wide at x = 100 covers 96 to 124.
        under = {under.x - kMarginPixels, under.y - kMarginPixels, under.width + 2 * kMarginPixels,
                 under.height + 2 * kMarginPixels};
        for (const SceneObject* row : map.Children()) {
            const UiRect* rect = UiRect::Of(row);
            CanvasGroup* group = rect ? rect->Siblings().group : nullptr;
            if (!row->ActiveSelf() || !group || row == &arrow->Object()) continue;
            // Works both ways, so a marker that has left the arrow's area gets its full alpha
            // back.
            const float alpha = overlaps(rect->ScreenRectUnder(mapToScreen), under) ? kUnderArrowAlpha : 1;
            // Finding the row's marker takes longer than the rest: most rows keep their alpha from frame to frame.
            if (group->alpha != alpha && row->Get<MapMarker>()) group->alpha = alpha;
        }
    }
}

void Gameplay_UI::KeepOwnMarkersOnTop() {
    // Each marker becomes the last row in turn, so the order of the list counts: the player's
    // arrow comes after the car on both maps and ends up above it. Empty references are skipped.
    for (const Ref<MapMarker>& marker : ownMarkers) {
        if (marker) marker->Object().SetAsLastSibling();
    }
}

Ref<MapMarker> Gameplay_UI::AddMiniMapMarker(const Sprite& sprite, Color color, Ref<SceneObject> linked,
                                             bool keepZeroRotation, bool keepOnMapBorders, bool keepOnTop) {
    MapMarker& marker = CopyMarker(*maps.miniMapMarkerPrefab, keepOnTop);
    marker.Object().name = "MMM_" + linked->name;
    marker.Setup(sprite, color, linked, maps.miniMapRT, maps.mapArea, keepZeroRotation, keepOnMapBorders);
    return marker;
}

Ref<MapMarker> Gameplay_UI::AddBigMapMarker(const Sprite& sprite, Color color, Ref<SceneObject> linked,
                                            bool keepZeroRotation, bool addLegend, std::string_view legendCaption,
                                            bool keepOnTop) {
    MapMarker& marker = CopyMarker(*maps.bigMapMarkerPrefab, keepOnTop);
    // The last argument is false because holding a marker at the map's border is a choice for the
    // mini map alone.
    marker.Setup(sprite, color, linked, maps.bigMapRT, maps.mapArea, keepZeroRotation, false);
    if (!addLegend) return marker;

    // Lines that no longer exist must go first, since the search below looks into every line that
    // is left.
    std::erase_if(spawnedMapLegends, [](const Ref<MapLegendElement>& line) { return !line; });
    // Caption and sprite must both match for objects to share a line. The same caption with
    // another sprite gets a line of its own.
    const auto listed = std::ranges::find_if(spawnedMapLegends, [&](const Ref<MapLegendElement>& line) {
        return line->text->Text() == legendCaption && line->image->sprite == sprite;
    });
    if (listed != spawnedMapLegends.end()) {
        (*listed)->AlsoStandFor(linked);
        // A player who comes back under the same name has a new colour.
        if (!(*listed)->linkedGameobject) (*listed)->image->color = color;
    } else {
        spawnedMapLegends.emplace_back(AddRowLike(*maps.mapLegendElementPrefab->Get<MapLegendElement>()))
            ->Setup(legendCaption, sprite, color, linked);
    }
    return marker;
}

void Gameplay_UI::DeleteMarkForMap(Ref<SceneObject> linked) {
    for (const Ref<SceneObject>& sample : {maps.bigMapMarkerPrefab, maps.miniMapMarkerPrefab}) {
        // The samples are rows of the maps themselves, so their parents hold the markers. Inactive
        // ones are included, as a marker may be hidden when its object goes.
        const std::vector<Ref<MapMarker>> markers = sample->Parent()->GetAllInChildren<MapMarker>(Inactive::Include);
        const auto found =
            std::ranges::find(markers, linked, [](const Ref<MapMarker>& marker) { return marker->linkedGameobject; });
        // A null object would otherwise match a marker that has no object and destroy it. One
        // marker at most is removed from each map.
        if (linked && found != markers.end()) Destroy(&(*found)->Object());
    }
}

void Gameplay_UI::AddOwnMarks(Ref<CarComponents> car, Ref<CharacterComponents> character) {
    // The order is relied on twice: the arrows are taken from places 1 and 3 below, and
    // KeepOwnMarkersOnTop raises the markers in this order.
    ownMarkers = {AddMiniMapMarker(maps.carMapSprite, kWhite, car->Object(), false, true, true),
                  AddMiniMapMarker(maps.playerMapSprite, kWhite, character->Object(), true, true, true),
                  AddBigMapMarker(maps.carMapSprite, kWhite, car->Object(), false, true,
                                  LanguageManager::GetString(GameplayLines::kYourCar), true),
                  AddBigMapMarker(maps.playerMapSprite, {0, 1, 0}, character->Object(), false, true,
                                  LanguageManager::GetString(GameplayLines::kYou), true)};
    miniMapArrow = ownMarkers[1];
    bigMapArrow = ownMarkers[3];
}

void Gameplay_UI::AddNetworkedPlayerMarks(Ref<CarComponents> car, Ref<CharacterComponents> character,
                                          std::string_view ownerName) {
    // The hue is free, but saturation and brightness start at 0.5, which rules out greyish and
    // very dark marks. Car and character share the colour, so one legend line, the character's, is
    // enough for both.
    const Color color = Random::Shared().ColorHsv({0, 1}, {0.5f, 1}, {0.5f, 1});
    AddMiniMapMarker(maps.carMapSprite, color, car->Object(), false, false, false);
    AddBigMapMarker(maps.carMapSprite, color, car->Object(), false, false, "", false);
    AddMiniMapMarker(maps.playerMapSprite, color, character->Object(), false, false, false);
    AddBigMapMarker(maps.playerMapSprite, color, character->Object(), false, true, ownerName, false);
}

void Gameplay_UI::TappedOnMap(float x, float y) {
    // A second tap removes the mark wherever it lands; a third places a new one. Destroying the
    // object is enough, because its markers last no longer than it does.
    if (std::exchange(customMarkPlaced, false)) return Destroy(customMarkGO);
    customMarkPlaced = true;
    customMarkGO = SceneObject::Create("CustomMark");
    // The current width has to be used, since zooming changes what a pixel stands for: an offset
    // of 250 is a quarter of a picture 1000 wide, but an eighth at 2000.
    customMarkGO->SetPosition(
        ScreenMapInfo::Instance->MapToWorld(maps.bigMapRT->ScreenToLocal({x, y}), maps.bigMapRT->SizeDelta().x));
    AddMiniMapMarker(maps.customMarkerSprite, maps.customMarkerColor, customMarkGO, true, true, true);
    AddBigMapMarker(maps.customMarkerSprite, maps.customMarkerColor, customMarkGO, true, true,
                    LanguageManager::GetString(GameplayLines::kCustomMark), true);
    KeepOwnMarkersOnTop();  // Above everything else, but never above the player.
}

}  // namespace ct
