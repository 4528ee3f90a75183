/*
 * Builds the page of the ad ladder and the card of the limited offer, with the amounts of both
 * read from one JSON file. The widgets are laid out once, and the parts that change later are
 * handed to components that also take the clicks. The ladder's amounts have to be read before its
 * cards are made, because their number decides how many cards there are. The page is returned
 * hidden, while its controller sits on an object outside it.
 */
#include "content/menu/AdOffers.h"

#include "game/foundation/Tools.h"
#include "game/menu/ScaleBlink.h"
#include "game/services/AdOfferLines.h"
#include "game/services/AdWatchLevelPanel.h"
#include "game/services/AdWatchScreenController.h"
#include "game/services/LimitedOfferButton.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

namespace Lines = AdOfferLines;

constexpr std::string_view kOffersFile = "data/MenuRewards.json";
// Ordered by level, lowest first. AddLevel clamps the index, so a sixth level and those after it
// repeat the diamond.
constexpr std::string_view kLevelIcons[] = {"coin", "cash", "cash-multiple", "wallet", "diamond"};
// Level 0 is 250 high and level 4 is 250 + 4 * 28 = 362. The ladder lines its cards up at the
// bottom, so the difference shows as steps along the top.
constexpr float kLowestLevelHeight = 250, kLevelRise = 28;

AdWatchLevelPanel& AddLevel(Widget ladder, AdWatchScreenController& controller, int level) {
    const Widget card = ladder.Column(Format("Level{}", level + 1), 10)
                            .Background(Theme::kControl)
                            .Padding(14, 20)
                            .Height(kLowestLevelHeight + kLevelRise * static_cast<float>(level))
                            .Flex();
    AdWatchLevelPanel& panel = card.Add<AdWatchLevelPanel>();
    panel.panelImage = card;
    // This spacer and the one after the reward share the spare height, which keeps the prize
    // centred above the foot however tall the card is.
    card.Spacer();
    card.Icon("Prize", kLevelIcons[std::min<size_t>(level, std::size(kLevelIcons) - 1)],
              72 + 8 * static_cast<float>(level), Theme::kAccent);
    panel.rewardText = card.Text("Reward", "", TextStyle::Heading).FontSize(27);
    card.Spacer();
    const Widget foot = card.Row("Foot", 8).Height(Theme::kControlHeight);
    // The handler gets the level counted from 0, although the card's name counts from 1.
    panel.watchButton = foot.Button("Watch", Lines::kWatch, ButtonStyle::Primary, "play-circle")
                            .Flex()
                            .OnClick(controller, &AdWatchScreenController::WatchAd, level);
    panel.lockIcon = foot.Icon("Lock", "lock", 40, Theme::kMutedText);
    panel.checkIcon = foot.Icon("Check", "check-circle", 36, Theme::kGood);
    panel.timeTillRecoverText = foot.Text("Time", "00:00:00").Width(112);
    return panel;
}

}  // namespace

Widget AddAdWatchScreen(Widget canvas) {
    auto& controller = SceneObject::Create("AdWatchScreenController").Add<AdWatchScreenController>();
    ReadJson(Resources::JsonFile(kOffersFile)["ladder"], controller.rewardAmounts);

    const Widget page = canvas.Backdrop("AdWatchScreen").Hidden();
    const Widget box = page.Column("Box", 8).Background().Padding(32, 26).Width(1140).At(Anchor::kCenter, {0, -36});
    box.Text("Title", Lines::kLadderTitle, TextStyle::Title);
    box.Text("Hint", Lines::kLadderHint, TextStyle::Muted).FontSize(22);
    const Widget ladder = box.Row("Ladder", 16).Padding(0, 8).Align(Anchor::kBottom);
    // The panels are pushed in the order of the amounts, so one index serves both lists and
    // WatchAd. An empty list gives a ladder without cards.
    for (int level = 0; level < std::ssize(controller.rewardAmounts); ++level)
        controller.panels.push_back(AddLevel(ladder, controller, level));
    controller.testButtons.push_back(box.IconButton("Reset", "reload")
                                         .At(Anchor::kTopRight, {20, 20})
                                         .OnClick(controller, &AdWatchScreenController::ResetLadder));
    return page;
}

Widget AddLimitedOffer(Widget home) {
    const Json offer = Resources::JsonFile(kOffersFile)["limitedOffer"];
    const Widget card = home.Card("LimitedOffer", Theme::kDanger.Shaded(0.85f)).AsRow(8).Padding(12, 4).Size(220, 76);
    LimitedOfferButton& button = card.Add<LimitedOfferButton>();
    button.button = card.OnClick(button, &LimitedOfferButton::OnClick);
    button.timerLimit = offer["seconds"].Float();
    button.rewardAmount = offer["reward"].Int();
    card.Icon("Icon", "gift", 42).Add<ScaleBlink>();
    const Widget texts = card.Column("Texts", 0).Flex();
    texts.Text("Title", Lines::kLimitedOffer, TextStyle::Small).FontSize(15).Height(18);
    // The caption is formatted once, here, so the amount must already have been read into the
    // button.
    texts.Text("Reward", "+" + Tools::FormatMoney(button.rewardAmount, true), TextStyle::Strong).Height(28);
    button.timerText = texts.Text("Timer", "", TextStyle::Small).FontSize(16).Height(20);
    return card;
}

}  // namespace ct
