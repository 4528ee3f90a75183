/*
 * Fills the two multiplayer pages of the play screen: the room browser and the form for hosting a
 * room. Both work the same way, turning the page into a row of two panels, storing in the view the
 * widgets it needs later and binding taps to the view's methods. No room or map data is read here,
 * so lists, names and counters start empty. The browser's filter row and its room rows take their
 * widths from the same constants, which keeps the columns in line.
 */
#include "content/menu/PlayScreenPages.h"
#include "content/services/NativeAdView.h"
#include "game/foundation/FoundationLines.h"
#include "game/menu/PlayScreenLines.h"
#include "game/menu/PlayScreen_UI.h"
#include "game/menu/RoomUiEntry.h"

namespace ct {
namespace {

namespace Lines = PlayScreenLines;
using View = PlayScreen_UI;

// The browser's columns after the name.
constexpr float kFilterWidth = 240;
// Used by the head of the browser as well as by each room row. The name flexes and takes what is
// left, so the fixed columns after it line up.
constexpr float kCountWidth = 76;
// Also the width of the search buttons and of the lock's place at the start of a room row.
constexpr float kArrowSize = 52;
// Limits for the two input fields on the host page.
constexpr int kRoomNameLetters = 24, kPasswordLetters = 16;

/// A text between two arrows; returns the text.
Widget AddFilter(Widget row, std::string name, View& view, void (View::*previous)(), void (View::*next)()) {
    // The text gets what the arrows leave: 240 less two arrows of 52 and two gaps of 4 is 128. A
    // long map or mode name has to fit that.
    const Widget filter = row.Row(std::move(name), 4).Width(kFilterWidth);
    filter.IconButton("Previous", "chevron-left", kArrowSize, ButtonStyle::Normal).OnClick(view, previous);
    const Widget text = filter.Text("Value", "", TextStyle::Strong).FontSize(20).Height(kArrowSize).Flex();
    filter.IconButton("Next", "chevron-right", kArrowSize, ButtonStyle::Normal).OnClick(view, next);
    return text;
}

// The filter row doubles as the table's head: the caption stands over the room names, the map and
// mode filters over their columns, and the icon over the player counts. Keep the order the same as
// in `AddRoomRow`.
void AddFilters(Widget panel, View& view) {
    const Widget head = panel.Row("Filters").Height(56);
    view.roomSearchButton = head.IconButton("Search", "magnify", kArrowSize, ButtonStyle::Normal)
                                .OnClick(view, &View::OpenRoomSearchWindow);
    view.roomSearchCleanButton = head.IconButton("ClearSearch", "close", kArrowSize, ButtonStyle::Danger)
                                     .OnClick(view, &View::CleanRoomSearchFilter);
    view.roomNameCaptionText =
        head.Text("Caption", "", TextStyle::Strong).FontSize(20).Height(kArrowSize).Align(Anchor::kLeft).Flex();
    view.roomMapFilterText = AddFilter(head, "MapFilter", view, &View::PrevMapFilter, &View::NextMapFilter);
    view.roomGameModeFilterText =
        AddFilter(head, "ModeFilter", view, &View::PrevGameModeFilter, &View::NextGameModeFilter);
    head.Group("Players").Width(kCountWidth).Icon("Icon", "account-multiple", 32, Theme::kMutedText);
}

// Builds the one hidden row that the view keeps as its prefab. The card acts as both the row's
// button and its panel image, so a tap anywhere on the row counts and the whole row can be
// recoloured.
RoomUiEntry& AddRoomRow(Widget list) {
    constexpr float kHeight = 60;
    const Widget card = list.Card("Room").AsRow().Height(kHeight).Hidden();
    RoomUiEntry& row = card.Add<RoomUiEntry>();
    row.button = card;
    row.panelImage = card;
    // `lockIcon` is the icon alone, inside a group of fixed width. Hiding the icon therefore
    // leaves the group in place, and the names of open and locked rooms start at the same point.
    row.lockIcon = card.Group("Access").Width(kArrowSize).Icon("Lock", "lock", 28);
    row.roomNameText = card.Text("Name", "", TextStyle::Strong).Height(kHeight).Align(Anchor::kLeft).Flex();
    row.mapNameText = card.Text("Map", "").FontSize(21).Width(kFilterWidth);
    row.gameModeText = card.Text("Mode", "").FontSize(21).Width(kFilterWidth);
    row.playersCountText = card.Text("Players", "").FontSize(21).Width(kCountWidth);
    return row;
}

// Returns the whole row, so that the icon and the label are shown or hidden together.
Widget AddConnectionState(Widget parent, std::string name, std::string_view icon, Line caption, Color color) {
    const Widget state = parent.Row(std::move(name), 8).Height(36);
    state.Icon("Icon", icon, 28, color);
    state.Text("Label", caption, TextStyle::Strong).Tint(color);
    return state;
}

void AddOptionTitle(Widget options, Line title) { options.Text("Title", title, TextStyle::Muted).Align(Anchor::kLeft); }

// Puts the map's picture, its lock and the button to all maps in one flexible frame, with the
// previous and next arrows in a row of fixed height below. The lock panel and its XP text are kept
// apart in the view: one is there to be shown or hidden, the other to be filled in.
void AddHostMap(Widget panel, View& view) {
    const Widget frame = panel.Group("View").Flex();
    view.hostMapImage = PlayScreenPages::AddCoverPicture(frame);
    const Widget lock = PlayScreenPages::AddXpLock(frame);
    view.hostMapLockPanel = lock;
    view.hostMapLockXpRequiredText = lock.Child("Xp");
    frame.Button("AllMaps", Lines::kAllMaps, ButtonStyle::Normal, "map")
        .At(Anchor::kTopRight, {12, 12})
        .OnClick(view, &View::OpenHostMapPicker);
    const Widget picker = panel.Row("Picker").Height(76);
    picker.IconButton("Previous", "chevron-left", 64, ButtonStyle::Normal).OnClick(view, &View::PrevHostMap);
    const Widget texts = picker.Column("Texts", 0).Flex();
    view.hostMapNameText = texts.Text("Name", "", TextStyle::Heading);
    view.hostMapsCounterText = texts.Text("Counter", "", TextStyle::Muted);
    picker.IconButton("Next", "chevron-right", 64, ButtonStyle::Normal).OnClick(view, &View::NextHostMap);
}

}  // namespace

// `AsRow` has to come first, since the side panel added further down relies on the page being a
// row already. Of the page's 1200, the side takes 270 and the gap 16, which leaves 914 for the
// browser.
void PlayScreenPages::AddRoomBrowser(Widget page, PlayScreen_UI& view) {
    const Widget panel = page.AsRow(16).Column("Browser").Background().Padding(16).Flex();
    AddFilters(panel, view);
    const Widget list = panel.Scroll("List", false, 8).Flex();
    view.roomUiEntryPrefab = AddRoomRow(list.Child("Content"));
    // A child of the list itself and not of its "Content", where the rows go, so the notice
    // neither scrolls nor takes a place among the rooms.
    const Widget empty = list.Column("NoRooms").Fill(60);
    empty.Icon("Icon", "earth", 96, Theme::kControl);
    empty.Text("Text", Lines::kNoRooms).Tint(Theme::kMutedText);
    view.noRoomsPanel = empty;
    // The ad shares the column with the list. As the list flexes, it is the list that gives up the
    // height the ad needs.
    AddNativeAdView(panel);

    const Widget side = page.Column("Side").Background().Padding(16, 20).Width(270);
    view.youreOnlinePanel = AddConnectionState(side, "Online", "wifi", Lines::kOnline, Theme::kGood);
    // Starts hidden while its online twin starts shown, so the panel opens with one state and not
    // with both.
    view.youreOfflinePanel = AddConnectionState(side, "Offline", "wifi-off", Lines::kOffline, Theme::kDanger).Hidden();
    view.currentRegionText = side.Text("Region", "", TextStyle::Muted);
    // Takes up the free height, which pushes the three buttons to the foot of the panel.
    side.Spacer();
    side.Button("Host", Lines::kHostRoom, ButtonStyle::Normal, "plus")
        .Height(72)
        .OnClick(view, &View::OpenMultiplayerHost);
    view.joinRandomButton = side.Button("JoinRandom", Lines::kJoinRandom, ButtonStyle::Normal, "shuffle-variant")
                                .Height(72)
                                .OnClick(view, &View::JoinRandomRoom);
    view.joinRoomButton = side.Button("Join", Lines::kJoin, ButtonStyle::Primary, "login")
                              .Height(84)
                              .OnClick(view, &View::JoinSelectedRoom);
}

// The map panel flexes beside options of a fixed 500, so it gets 1200 - 16 - 500 = 684.
void PlayScreenPages::AddHostOptions(Widget page, PlayScreen_UI& view) {
    AddHostMap(page.AsRow(16).Column("Map").Background().Padding(16).Flex(), view);

    const Widget options = page.Column("Options", 8).Background().Padding(24, 20).Width(500);
    options.Text("Heading", Lines::kHostRoom, TextStyle::Heading).Align(Anchor::kLeft);
    AddOptionTitle(options, Lines::kRoomName);
    view.roomNameInputField = options.Field("RoomName", Lines::kRoomName, kRoomNameLetters);
    // The room name reports its changes to the view as they happen. The password has no such
    // handler, so its text has to be read from the stored field when it is needed.
    view.roomNameInputField->onValueChanged.Bind(view, &View::OnRoomNameChanged);
    AddOptionTitle(options, Lines::kPassword);
    view.passwordInputField = options.Field("Password", Lines::kNoPassword, kPasswordLetters);
    view.passwordInputField->secret = true;

    AddOptionTitle(options, Lines::kGameMode);
    const Widget modes = options.Row("Modes");
    // The mode is bound as the tap's argument, so one handler serves both buttons. A further mode
    // needs a button here and a field in the view to keep it.
    view.freePlayButtonImage = modes.Button("FreePlay", FoundationLines::kFreePlay, ButtonStyle::Normal, "steering")
                                   .Flex()
                                   .OnClick(view, &View::SelectHostGameMode, OnlineGameMode::FreePlay);
    view.rushHourButtonImage = modes.Button("RushHour", FoundationLines::kRushHour, ButtonStyle::Normal, "timer")
                                   .Flex()
                                   .OnClick(view, &View::SelectHostGameMode, OnlineGameMode::RushHour);

    const Widget players = options.Row("Players").Height(76);
    players.Text("Title", Lines::kPlayers).Align(Anchor::kLeft).Flex();
    // Called once before and once after the count is added, which places the count between the two
    // buttons. The order also fixes the vector: index 0 is the minus button, bound with `false`,
    // and index 1 is the plus button, bound with `true`.
    const auto addStep = [&](std::string name, std::string_view icon, bool add) {
        view.changeMaxRoomPlayersButtons.push_back(players.IconButton(std::move(name), icon, 56, ButtonStyle::Normal)
                                                       .OnClick(view, &View::ChangeMaxPlayers, add));
    };
    addStep("Fewer", "minus", false);
    view.playersCountText = players.Text("Count", "", TextStyle::Heading).Width(64);
    addStep("More", "plus", true);

    options.Spacer();
    view.hostButton = options.Button("Create", Lines::kCreateRoom, ButtonStyle::Primary, "play")
                          .Height(72)
                          .OnClick(view, &View::HostRoom);
}

}  // namespace ct
