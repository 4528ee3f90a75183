/*
 * Builds the dialogs that open over the menu: the daily reward, the profits of the player's
 * businesses and the list of changes by version. Each has a controller on an object of its own, so
 * hiding the dialog does not switch the controller off. A controller is given the dialog's parent
 * as its screen, along with the texts and buttons it has to reach, and the buttons call back into
 * it.
 */
#include "content/menu/MenuParts.h"
#include "game/foundation/FoundationLines.h"
#include "game/menu/BusinessRewardScreen.h"
#include "game/menu/ChangelogScreenController.h"
#include "game/menu/DailyRewardScreenController.h"
#include "game/menu/MenuShellLines.h"
#include "game/menu/ScrollRectSnap.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

namespace Lines = MenuShellLines;

constexpr float kButtonHeight = 68;
// The padding is not passed to the dialog. It only enters the sum in AddChanges, so it has to
// agree with the padding that the dialog really has.
constexpr float kChangelogWidth = 964, kChangelogPadding = 32;
constexpr float kChangeCardWidth = 272, kChangeCardGap = Theme::kGap;

// The icon's name is only viewed, not owned, so it has to outlive the table; string literals do.
struct Change {
    std::string_view icon;
    Line text;
};

// Its place in kReleases is its id, and the version is shown as the caption of its button.
struct Release {
    const char* version;
    std::vector<Change> changes;
};

/// The newest last.
const Release kReleases[] = {{"1.0",
                              {{"car", Lines::kChangesCars},
                               {"city", Lines::kChangesWorld},
                               {"home", Lines::kChangesHouses},
                               {"account-multiple", Lines::kChangesOnline}}}};

/// A carousel with a card for each change. The cards of a short release share the width, so that none is cut off
/// at the edge as if something were missing.
Widget AddChanges(Widget box, const Release& release) {
    const Widget page = box.Scroll(Format("Version{}", release.version), true, kChangeCardGap).Height(270);
    page.Add<ScrollRectSnap>();
    const float count = static_cast<float>(release.changes.size());
    // What is left for the cards after the padding on both sides and the gaps between them. Four
    // cards have 964 - 64 = 900 less three gaps, so each gets under 225 and the limit of 272 does
    // not come into play.
    const float room = kChangelogWidth - 2 * kChangelogPadding - (count - 1) * kChangeCardGap;
    const float width = std::min(kChangeCardWidth, room / count);
    for (const Change& change : release.changes) {
        const Widget card =
            page.Child("Content").Card("Change").AsColumn().Padding(18, 24).Align(Anchor::kTop).Width(width);
        // With the anchors and the pivot all on the left, a card's position is the distance from
        // the content's left edge to its own.
        card.As<UiRect>().SetAnchors(Anchor::kLeft, Anchor::kLeft);
        card.As<UiRect>().SetPivot(Anchor::kLeft);
        // Marks the card as a stop for the ScrollRectSnap on the page.
        card.Add<ScrollRectSnapElement>();
        card.Icon("Icon", change.icon, 84, Theme::kAccent);
        card.Text("Text", change.text).FontSize(21);
    }
    return page;
}

// Comes without a handler: each dialog that uses it attaches its own.
Widget AddDoubleButton(Widget buttons) {
    return buttons.Button("Double", Lines::kClaimDouble, ButtonStyle::Primary, "play-circle")
        .Height(kButtonHeight)
        .Flex();
}

}  // namespace

void MenuParts::AddDailyReward(Widget canvas) {
    using Controller = DailyRewardScreenController;
    auto& controller = SceneObject::Create("DailyRewardScreenController").Add<Controller>();
    controller.reward = Resources::JsonFile("data/MenuRewards.json")["dailyReward"].Int();
    const Widget box = canvas.Dialog("DailyReward", 600);
    // The parent and not the box, so that whatever the dialog puts around the box is shown and
    // hidden with it.
    controller.screenParent = box.Parent();
    box.Text("Title", Lines::kDailyReward, TextStyle::Title);
    // Closing it forgoes the reward.
    box.IconButton("Close", "close", 52, ButtonStyle::Normal)
        .At(Anchor::kTopRight, {14, 14})
        .OnClick(controller, &Controller::Close);
    box.Icon("Gift", "gift", 132, Theme::kAccent);
    controller.rewardText = box.Text("Reward", "", TextStyle::Huge).FontSize(60).Tint(Theme::kAccent);
    box.Text("Hint", Lines::kDailyRewardHint).Tint(Theme::kMutedText);
    const Widget buttons = box.Row("Buttons");
    buttons.Button("Claim", Lines::kClaim).Height(kButtonHeight).Flex().OnClick(controller, &Controller::Claim);
    // Kept by the controller, unlike the plain claim button, so that it can be changed on its own.
    controller.claimX2button = AddDoubleButton(buttons).OnClick(controller, &Controller::ClaimX2);
}

void MenuParts::AddBusinessProfits(Widget canvas) {
    auto& screen = SceneObject::Create("BusinessRewardScreen").Add<BusinessRewardScreen>();
    const Widget box = canvas.Dialog("BusinessProfits", 760);
    screen.screenParent = box.Parent().Hidden();
    box.Text("Title", Lines::kBusinessProfits, TextStyle::Title);

    // The list sits in a well of its own, so that the room below the last row reads as part of it.
    const Widget frame = box.Group("Frame").Background(Theme::kWell, Theme::kControlRadius).Height(212);
    // The list has 212 - 2 * 8 = 196 in height, exactly three rows of 60 with two gaps of 8. A
    // change to any of these numbers leaves a row cut off or a strip empty.
    const Widget list = frame.Scroll("List", false, 8).Fill(8).Child("Content");
    const Widget row =
        list.Row("Business").Background(Theme::kControl, Theme::kControlRadius).Padding(16, 0).Height(60);
    BusinessRewardUiEntry& entry = row.Add<BusinessRewardUiEntry>();
    row.Icon("Icon", "store", 32, Theme::kAccent);
    entry.businessNameText = row.Text("Name", "", TextStyle::Strong).Align(Anchor::kLeft).Flex();
    // The map and the profit have fixed widths and the name takes the rest, so the columns line up
    // from row to row.
    entry.businessMapText = row.Text("Map", "", TextStyle::Muted).Width(150);
    entry.rewardText = row.Text("Profit", "", TextStyle::Strong).Align(Anchor::kRight).Width(140);
    // This single row, with its texts empty, is the pattern for the entries. It has to have all
    // its texts set before it is used as one.
    screen.rewardEntryPrefab = entry;

    const Widget total = box.Row("Sum").Padding(16, 0);
    total.Text("Caption", Lines::kTotal, TextStyle::Heading).Align(Anchor::kLeft).Flex();
    screen.totalRewardText = total.Text("Total", "", TextStyle::Title).Tint(Theme::kAccent);
    const Widget buttons = box.Row("Buttons");
    buttons.Button("Continue", Lines::kContinue)
        .Height(kButtonHeight)
        .Flex()
        .OnClick(screen, &BusinessRewardScreen::Close);
    screen.doubleRewardButton = AddDoubleButton(buttons).OnClick(screen, &BusinessRewardScreen::DoubleReward);
}

void MenuParts::AddChangelog(Widget canvas) {
    using Controller = ChangelogScreenController;
    auto& controller = SceneObject::Create("ChangelogScreenController").Add<Controller>();
    const Widget box = canvas.Dialog("Changelog", kChangelogWidth);
    controller.screenParent = box.Parent();
    const Widget head = box.Row("Head");
    head.Text("Title", Lines::kWhatsNew, TextStyle::Title).Align(Anchor::kLeft).Flex();
    // The button, the page and the id passed to SelectVersionId share one index, so both lists
    // must be filled in the same pass, without skipping a release.
    for (int id = 0; id < std::ssize(kReleases); ++id) {
        const Release& release = kReleases[id];
        controller.versionButtonImages.push_back(head.Button(release.version, release.version)
                                                     .Width(96)
                                                     .OnClick(controller, &Controller::SelectVersionId, id));
        controller.contentHolders.push_back(AddChanges(box, release));
    }
    box.Button("Close", FoundationLines::kClose, ButtonStyle::Primary).OnClick(controller, &Controller::Close);
}

}  // namespace ct
