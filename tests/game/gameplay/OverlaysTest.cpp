/*
 * Checks what is drawn over the world and over the maps by comparing screen rectangles,
 * transparency and drawing order. One test places other characters relative to the viewing camera
 * and looks at where their name badges end up. The other marks the player's own position on the
 * big map and inspects the markers on both maps. Frames must run after each change, since badges
 * and markers are placed as the game goes on.
 */
#include "support/MapGame.h"

#include "game/character/CharacterData.h"
#include "game/character/EmotionsController.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/MapMarker.h"
#include "game/gameplay/PlayerBadge.h"
#include "game/gameplay/ScreenMapInfo.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"

namespace ct {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Other players in a row ahead of the camera, one of them laughing, and one standing where the mini map is drawn.
TEST(Overlays, NamesOfOtherPlayersCoverNeitherEachOtherNorTheirEmotionsNorTheHud) {
    MapGame game;
    game.StartFreePlay();
    Gameplay_UI& hud = *Gameplay_UI::Instance;
    const Camera& camera = *GameplayCamera::Viewer();
    // Height is dropped from the view direction so that the row stands level with the player even
    // if the camera looks down.
    const Vec3 ahead = Normalized(Vec3{camera.Object().Forward().x, 0, camera.Object().Forward().z});
    const Vec3 aside = Cross(kUp, ahead);
    std::vector<Ref<CharacterComponents>> others;
    const auto add = [&](Vec3 feet, std::string name) {
        others.push_back(Tools::SpawnCharacter(feet, {}, {}));
        hud.AddPlayerBadge(others.back(), std::move(name));
    };
    // They stand 12, 14 and 16 metres ahead and shift aside by only 0.3 metres each, so their
    // names would cover one another if nothing moved them.
    for (int i = 0; i < 3; ++i) add(game.Character().Position() + ahead * (12.f + 2.f * i) + aside * (0.3f * i), "Row");
    const Rect miniMap = hud.maps.miniMapParent->Get<UiRect>()->ScreenRect();
    // Follows the ray through the middle of the mini map to a distance of 40 and puts the feet 1.9
    // lower, so that the name over the head falls on the map.
    add(camera.ScreenPointToRay(miniMap.Center()).At(40) - kUp * 1.9f, "UnderTheMap");
    game.Run(0.2f);
    EmotionsController::Instance->OnGotShowEmotionRequest(1, others[0]);
    game.Run(1);
    game.Screenshot("badges");

    std::vector<Ref<PlayerBadge>> badges = World::FindAll<PlayerBadge>();
    std::erase_if(badges, [](const Ref<PlayerBadge>& badge) { return !badge->character; });  // The template.
    ASSERT_EQ(badges.size(), 4u);
    // Starts with the emotion, so the names are compared with it as well as with each other.
    std::vector<Rect> seen{EmotionsController::Instance->shownEntries.at(0)->Get<UiRect>()->ScreenRect()};
    for (const Ref<PlayerBadge>& badge : badges) {
        const Rect rect = badge->rt->ScreenRect();
        if (badge->character == others.back()) {
            // If the badge missed the map, its being hidden would prove nothing.
            EXPECT_TRUE(Overlap(rect, miniMap)) << "The fixture misses the map";
            EXPECT_EQ(badge->canvasGroup->alpha, 0);
            EXPECT_FALSE(badge->canvasGroup->blocksTouches);
            continue;
        }
        // A name in the row may be hidden only when stacking has pushed it past the screen's
        // height.
        if (badge->canvasGroup->alpha == 0) {  // Stacked out of the screen's room.
            EXPECT_GT(rect.y + rect.height, Application::ScreenSize().y);
            continue;
        }
        for (const Rect& other : seen) EXPECT_FALSE(Overlap(rect, other)) << rect.x << ", " << rect.y;
        seen.push_back(rect);
    }
    // Hiding every name would satisfy the loop, so some have to remain.
    EXPECT_GE(seen.size(), 3u) << "The emotion and at least two names in the row are shown";
}

TEST(Overlays, NoMarkOnEitherMapHidesThePlayersArrow) {
    MapGame game;
    game.StartFreePlay();
    Gameplay_UI& hud = *Gameplay_UI::Instance;
    game.Controller().ChangeGameplayState(GameplayState::Map);
    game.Frames(2);
    const UiRect& picture = *hud.maps.bigMapRT;
    // Goes from the world to the picture at its present width and then to the screen, so the tap
    // lands right on the player's arrow.
    const Vec2 here =
        picture.LocalToScreen(ScreenMapInfo::Instance->WorldToMap(game.Character().Position(), picture.SizeDelta().x));
    hud.TappedOnMap(here.x, here.y);
    game.Frames(2);
    game.Screenshot("big-map-mark");
    // The big map has to close before the mini map is drawn for the second screenshot.
    game.Controller().CloseOverlay();
    game.Run(0.5f);
    game.Screenshot("mini-map-mark");

    for (const Ref<UiRect>& map : {hud.maps.miniMapRT, hud.maps.bigMapRT}) {
        SCOPED_TRACE(map == hud.maps.miniMapRT ? "mini" : "big");
        const auto on = [&](const SceneObject& linked) {
            // Inactive markers are included because one of the two maps is hidden at this point.
            for (const Ref<MapMarker>& marker : World::FindAll<MapMarker>(Inactive::Include))
                if (marker->mapRT == map && marker->linkedGameobject == &linked) return marker;
            // A missing marker ends the test here instead of handing back a null reference to be
            // used below.
            throw std::runtime_error("No marker");
        };
        const Ref<MapMarker> arrow = on(game.Character().Object()), mark = on(*World::Find("CustomMark"));
        // Markers on one map are siblings, and later siblings are drawn over earlier ones, so the
        // last place is the top.
        const std::vector<SceneObject*>& markers = arrow->Object().Parent()->Children();
        const auto place = [&](const Ref<MapMarker>& marker) {
            return std::ranges::find(markers, &marker->Object()) - markers.begin();
        };
        EXPECT_EQ(place(arrow), std::ssize(markers) - 1) << "The arrow is drawn last";
        // The mark lies exactly on the arrow, so it has to fade while the arrow stays opaque.
        EXPECT_LT(mark->Get<CanvasGroup>()->alpha, 0.5f) << "A mark under the arrow shows through";
        EXPECT_EQ(arrow->Get<CanvasGroup>()->alpha, 1);
    }
}

}  // namespace
}  // namespace ct
