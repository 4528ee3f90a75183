/*
 * Builds the play screen out of five page functions that share one signature: each gets an empty
 * page and the view, fills the page with widgets, stores in the view those that change later and
 * binds taps to the view's methods. Home, maps and missions are filled here, while the two
 * multiplayer pages come from functions declared in the shared header. Lists hold one hidden tile,
 * which is handed to the view as a prefab. The cover picture and the XP lock are shared with the
 * host page.
 */
#include "content/menu/PlayScreen.h"

#include "content/menu/PlayScreenPages.h"
#include "game/foundation/FoundationLines.h"
#include "game/gameplay/MapUIEntry.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/PlayScreenController.h"
#include "game/menu/PlayScreenLines.h"
#include "game/menu/PlayScreen_UI.h"
#include "game/world/MissionUiElement.h"

namespace ct {

// Returns the picture so that a caller can store it as an image or lay it out anew: the mission
// tile calls `Fill` again on the result to leave room for its foot.
Widget PlayScreenPages::AddCoverPicture(Widget parent, Sprite sprite) {
    const Widget picture = parent.Picture("Picture", std::move(sprite)).Fill();
    picture.As<Image>().preserveAspect = false;
    picture.As<Image>().cover = true;
    return picture;
}

// The text starts empty. Callers keep the returned widget as the lock panel and fetch the text
// with `Child("Xp")`, so renaming that child breaks both the map tile and the host page.
Widget PlayScreenPages::AddXpLock(Widget parent) {
    const Widget lock = parent.Picture("Lock", {}).Fill().Tint(Theme::kScrim).AsColumn(4);
    lock.Icon("Icon", "lock", 72);
    lock.Text("Xp", "", TextStyle::Heading).Tint(Theme::kAccent);
    return lock;
}

namespace {

namespace Lines = PlayScreenLines;
using namespace PlayScreenPages;
using View = PlayScreen_UI;

constexpr Vec2 kPageSize{1200, 596};
constexpr float kTopBarHeight = 96;
constexpr float kFrame = 10;  ///< Between a card's edge and its picture.

// The vertical offset comes to -96 / 2 + 8 = -40: half the height of the top bar, less 8.
Widget AddPage(Widget screen, std::string name) {
    return screen.Group(std::move(name))
        .At(Anchor::kCenter, {0, -kTopBarHeight / 2 + 8})
        .Size(kPageSize.x, kPageSize.y);
}

// `map` may be null, and then the card has no picture and consists of its foot alone. The card is
// returned without a tap handler, which the caller binds.
Widget AddModeCard(Widget row, std::string name, const MapInfo* map, std::string_view icon, Line title, Line hint) {
    const Widget card = row.Card(std::move(name), Theme::kPanel).AsColumn(0).Padding(kFrame).Flex();
    if (map) AddCoverPicture(card.Group("View").Flex(), map->sprite);
    const Widget foot = card.Row("Foot", 16).Padding(12, 0).Height(108);
    foot.Icon("Icon", icon, 64, Theme::kAccent);
    const Widget texts = foot.Column("Texts", 2).Flex();
    texts.Text("Label", title, TextStyle::Heading).FontSize(34).Align(Anchor::kLeft);
    texts.Text("Hint", hint, TextStyle::Muted).Align(Anchor::kLeft);
    foot.Icon("Go", "chevron-right", 44, Theme::kMutedText);
    return card;
}

/// Returns the counter of finished missions.
Widget AddMissionGroupCard(Widget row, View& view, void (View::*open)(), std::string name, std::string_view icon,
                           Line title, Color color) {
    const Widget card = row.Card(std::move(name), Theme::kPanel).AsRow(16).Padding(18, 0).Flex().OnClick(view, open);
    card.Picture("Badge", {}, {84, 84}).Tint(color).Radius(Theme::kPanelRadius).Icon("Icon", icon, 56);
    const Widget texts = card.Column("Texts", 4).Flex();
    texts.Text("Label", title, TextStyle::Heading).Align(Anchor::kLeft);
    return texts.Text("Completed", "").Tint(Theme::kMutedText).Align(Anchor::kLeft);
}

// The two mode cards borrow their pictures from the first and the last map. With a single map both
// show the same one; with none they get null, since `front()` and `back()` on an empty vector are
// undefined. The three mission counters start empty and are kept in the view.
void AddHome(Widget page, View& view) {
    const std::vector<MapInfo>& maps = MapsInfo::Shared().maps;
    const Widget modes = page.AsColumn(14).Row("Modes", 20).Flex();
    AddModeCard(modes, "Singleplayer", maps.empty() ? nullptr : &maps.front(), "steering", Lines::kSingleplayer,
                Lines::kSingleplayerHint)
        .OnClick(view, &View::OpenSingleplayer);
    AddModeCard(modes, "Multiplayer", maps.empty() ? nullptr : &maps.back(), "account-multiple", Lines::kMultiplayer,
                Lines::kMultiplayerHint)
        .OnClick(view, &View::OpenMultiplayerJoin);

    page.Text("MissionsTitle", Lines::kMissions, TextStyle::Heading).Align(Anchor::kLeft).Shadowed();
    const Widget groups = page.Row("Groups", 20).Height(124);
    view.parkingMissionsCompletedText = AddMissionGroupCard(groups, view, &View::OpenParkingMissions, "Parking",
                                                            "parking", FoundationLines::kParking, Color::Hex(0x2f7de1));
    view.racingMissionsCompletedText = AddMissionGroupCard(groups, view, &View::OpenRacingMissions, "Racing",
                                                           "flag-checkered", FoundationLines::kRacing, Theme::kDanger);
    view.stuntMissionsCompletedText = AddMissionGroupCard(groups, view, &View::OpenStuntMissions, "Stunt", "fire",
                                                          FoundationLines::kStunt, Color::Hex(0x8e5bd9));
}

// Returns the figure's text and not the whole counter, because that is the part the tile has to
// change; the caption below it is fixed.
Widget AddMapCounter(Widget row, std::string name, std::string_view icon, Line caption) {
    const Widget counter = row.Column(std::move(name), 2).Flex();
    const Widget figure = counter.Row("Figure", 8);
    figure.Icon("Icon", icon, 30, Theme::kAccent);
    counter.Text("Caption", caption, TextStyle::Muted);
    return figure.Text("Count", "", TextStyle::Strong);
}

// Makes one hidden card with a `MapUIEntry` that knows its own button, picture, lock and texts,
// and stores it as the view's prefab. No map is read here, so the tile's texts stay empty and its
// picture has no sprite.
void AddMapTiles(Widget page, View& view) {
    view.mapsTitleText = page.AsColumn(14).Text("Title", Lines::kChooseMap, TextStyle::Title).Shadowed();
    const Widget list = page.Scroll("List", true, 20).Flex().Child("Content");
    const Widget card = list.Card("Map", Theme::kPanel).AsColumn(8).Padding(kFrame).Width(590).Hidden();
    MapUIEntry& tile = card.Add<MapUIEntry>();
    tile.button = card;
    const Widget frame = card.Group("View").Flex();
    tile.image = AddCoverPicture(frame);
    tile.mapNameText = card.Text("Name", "", TextStyle::Heading).FontSize(34).Height(52);
    // The lock goes into the picture's frame and not into the card, so it darkens the picture
    // while the name and the counters below stay readable.
    const Widget lock = AddXpLock(frame);
    tile.lockPanel = lock;
    tile.xpAmountText = lock.Child("Xp");
    const Widget counters = card.Row("Counters").Height(72);
    tile.businessesPurchasedText = AddMapCounter(counters, "Businesses", "store", Lines::kBusinesses);
    tile.secretsFoundText = AddMapCounter(counters, "Secrets", "key-variant", Lines::kSecrets);
    tile.speedCamsFinishedText = AddMapCounter(counters, "SpeedTraps", "speedometer", Lines::kSpeedTraps);
    view.mapUiEntryPrefab = tile;
}

// The page itself serves as the panel: it becomes a column with a background before the title and
// the grid are added. As with the maps, a single hidden tile is built and kept as the prefab.
void AddMissionTiles(Widget page, View& view) {
    constexpr int kColumns = 6, kStars = 3;
    view.missionsArrayText = page.AsColumn(6).Background().Padding(16, 12).Text("Title", "", TextStyle::Title);
    const Widget grid = page.Scroll("List").Flex().Child("Content").Grid("Tiles", kColumns, 120, 10);
    const Widget card = grid.Card("Mission", Theme::kControl).Hidden();
    MissionUiElement& tile = card.Add<MissionUiElement>();
    tile.button = card.OnClick(tile, &MissionUiElement::OnClick);
    // The last inset, 38, equals the height of the foot, so the picture ends where the number and
    // the stars begin. Change the two together.
    tile.image = AddCoverPicture(card).Fill(6, 6, 6, 38);
    const Widget foot = card.Row("Foot", 0).At(Anchor::kBottom).Size(164, 38);
    foot.Text("Number", "", TextStyle::Strong).Align(Anchor::kLeft).Flex();
    // Three stars of 28 take 84 of the foot's 164, which leaves 80 for the flexible number. They
    // are pushed in row order, so `stars[0]` is the one next to the number.
    for (int star = 0; star < kStars; ++star) tile.stars.push_back(foot.Icon("Star", "star", 28));
    // `AddXpLock` is not used here: this lock has no XP text, a lighter scrim and rounded corners,
    // and its icon is moved off the centre.
    const Widget lock =
        card.Picture("Lock", {}).Fill().Tint(Theme::kScrim.WithAlpha(0.45f)).Radius(Theme::kControlRadius);
    lock.Icon("Icon", "lock", 44).At(Anchor::kCenter, {0, 16});
    tile.lockPanel = lock;
    view.missionUiPrefab = tile;
}

}  // namespace

// The controller and the view sit outside the screen's own tree, so hiding the screen does not
// hide the object they live on.
Widget AddPlayScreen(Widget canvas) {
    SceneObject& owner = SceneObject::Create("PlayScreenController");
    owner.Add<PlayScreenController>();
    View& view = owner.Add<View>();

    const Widget screen = canvas.Backdrop("PlayScreen", Theme::kScrim.WithAlpha(0.9f)).Hidden();
    // Each page is hidden before it is filled, the home page included, so showing the screen alone
    // shows no page: one of the five must be shown as well.
    const auto page = [&](std::string name, void (*fill)(Widget, View&)) {
        const Widget made = AddPage(screen, std::move(name)).Hidden();
        fill(made, view);
        return made;
    };
    // The tutorial looks this page up as the play screen's child "Home", to show its driving hint
    // while the page is open, so the name and its place directly under the screen matter.
    view.homeScreen = page("Home", AddHome);
    view.mapsScreen = page("Maps", AddMapTiles);
    view.missionsScreen = page("Missions", AddMissionTiles);
    view.multiplayerJoinScreen = page("Rooms", AddRoomBrowser);
    view.multiplayerHostScreen = page("Hosting", AddHostOptions);
    return screen;
}

}  // namespace ct
