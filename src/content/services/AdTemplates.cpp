/*
 * Builds the screens around ads: the full-screen ad card, the ad inspector, the consent form and
 * the strip for native ads. The first three are templates, each an entry that pairs a name with a
 * builder, while AddNativeAdView puts its strip straight into a given parent. Every builder adds a
 * view component, lays out the widgets and connects the buttons to the view. Texts and pictures
 * that depend on the ad are left empty and stored in the view to be filled later.
 */
#include "content/foundation/SortOrder.h"
#include "content/services/NativeAdView.h"
#include "game/foundation/FoundationLines.h"
#include "game/services/AdsController.h"
#include "game/services/NativeAdLoader.h"
#include "platform/scene/Resources.h"
#include "platform/services/Consent.h"

namespace ct {
namespace {

using namespace FoundationLines;

// Far more than half of any side it is used on, so the corners round off fully: the disc of 340
// would need only 170.
constexpr float kRound = 1000;

void BuildAdCard(SceneObject& root) {
    AdCardView& view = root.Add<AdCardView>();
    // Not a themed button: the whole screen neither clicks nor needs to look pressable.
    const Widget card = Widget::Screen(root, SortOrder::kAd).Backdrop("Card");
    card.Add<Button>();
    view.background = card.OnClick(view, &AdCardView::Tapped);
    // Three squares turned into diamonds lie behind the icon, the largest first. Their faint tints
    // add up towards the middle: 4.5% white at the rim and about 13% where all three overlap.
    for (const float size : {900.f, 680.f, 480.f}) {
        const Widget halo = card.Picture("Halo", {}, Vec2{size}).At(Anchor::kCenter, {-330, 20});
        halo.Tint(kWhite.WithAlpha(0.045f)).Radius(90).Object().SetLocalEulerAngles({0, 0, 45});
    }
    // The chain ends at the inner picture, so the view gets the icon of 220 and not the disc of
    // 340 around it.
    view.icon = card.Picture("Disc", {}, {340, 340})
                    .At(Anchor::kCenter, {-330, 20})
                    .Radius(kRound)
                    .Picture("Icon", {}, {220, 220});

    const Widget texts = card.Column("Texts", 22).At(Anchor::kCenter, {240, 20}).Width(620).Align(Anchor::kLeft);
    view.headline = texts.Text("Headline", "", TextStyle::Huge).FontSize(64).Align(Anchor::kLeft);
    view.body = texts.Text("Body", "").FontSize(30).Align(Anchor::kLeft);
    view.callToAction = texts.Text("Action", "", TextStyle::Heading).Tint(Theme::kAccent).Align(Anchor::kLeft);

    const Widget tag = card.Row("Tag").Background(Theme::kWell, kRound).Padding(18, 8).At(Anchor::kTopLeft, {24, 24});
    tag.Text("Text", kAd, TextStyle::Small);
    // The hint has the same place as the reward clock below, so the two must not show together.
    view.tapHint =
        card.Text("TapHint", kTapToContinue).At(Anchor::kBottom, {0, 40}).Tint(Theme::kText.WithAlpha(0.75f));

    // The close button and the countdown share this group, so the view can switch both with one
    // reference.
    const Widget reward = card.Group("Reward");
    view.rewardPanel = reward;
    reward.IconButton("CloseAd", "close").At(Anchor::kTopRight, {24, 20}).OnClick(view, &AdCardView::Close);
    const Widget clock = reward.Column("Clock", 10).At(Anchor::kBottom, {0, 40}).Width(560);
    const Widget count = clock.Row("Count", 8);
    count.Text("Caption", kRewardIn);
    view.secondsLeft = count.Text("Seconds", "", TextStyle::Strong);
    // The view gets the fill inside the bar, since that is the part that changes with the time.
    view.progress = clock.Bar("Progress").Child("Fill");
}

void BuildAdInspector(SceneObject& root) {
    AdInspectorView& view = root.Add<AdInspectorView>();
    const Widget box = Widget::Screen(root, SortOrder::kDebugScreens).Dialog("Inspector", 900);
    box.Text("Title", kAdInspector, TextStyle::Heading);
    view.text = box.Text("Report", "").Align(Anchor::kLeft);
    // Markup is on so that tags in the report format the text instead of showing as characters.
    view.text->markup = true;
    box.Button("Close", kClose, ButtonStyle::Primary).OnClick(view, &AdInspectorView::Close);
}

void BuildConsentForm(SceneObject& root) {
    ConsentFormView& view = root.Add<ConsentFormView>();
    const Widget box = Widget::Screen(root, SortOrder::kAd).Dialog("Consent", 760);
    // The dialog's parent is its backdrop. A lighter tint than usual keeps what lies behind the
    // form visible.
    box.Parent().Tint(Theme::kScrim.WithAlpha(0.25f));
    box.Icon("Icon", "security", 72, Theme::kAccent);
    box.Text("Title", kConsentTitle, TextStyle::Title);
    box.Text("Body", kConsentBody);
    const Widget buttons = box.Row("Buttons");
    // Both buttons call the same method with a fixed answer, false here and true for accepting.
    // The form has no close button, so it offers no way out without a choice.
    buttons.Button("Decline", kConsentDecline).Flex().OnClick(view, &ConsentFormView::Answer, false);
    buttons.Button("Accept", kConsentAccept, ButtonStyle::Primary).Flex().OnClick(view, &ConsentFormView::Answer, true);
}

// These names are the keys by which the templates are spawned, so a changed name must also change
// wherever it is spawned.
const TemplateEntry kAdsController("AdsController", [](SceneObject& root) { root.Add<AdsController>(); });
const TemplateEntry kAdCard("AdCard", BuildAdCard);
const TemplateEntry kInspector("AdInspector", BuildAdInspector);
const TemplateEntry kConsentForm("ConsentForm", BuildConsentForm);

}  // namespace

// The heights are fixed to fit the strip: the headline's 24 and the body's 38 make 62 of the 72.
// At a width of 500 the icon, the side column and the padding take 44 + 140 + 28 = 212, which
// leaves less than 288 for the texts.
Widget AddNativeAdView(Widget parent) {
    const Widget strip =
        parent.Row("NativeAd").Background(Theme::kWell, Theme::kControlRadius).Padding(14, 0).Height(72).Hidden();
    NativeAdUI& view = strip.Add<NativeAdUI>();
    view.icon = strip.Picture("Icon", {}, {44, 44});
    const Widget texts = strip.Column("Texts", 0).Flex();
    view.headlineText = texts.Text("Headline", "", TextStyle::Strong).FontSize(18).Height(24).Align(Anchor::kLeft);
    view.bodyText = texts.Text("Body", "", TextStyle::Muted).FontSize(15).Height(38).Align(Anchor::kTopLeft);
    const Widget side = strip.Column("Side", 2).Width(140);
    const Widget mark = side.Row("Mark", 4).Align(Anchor::kRight);
    mark.Text("Tag", kAd, TextStyle::Muted).FontSize(13);
    view.adChoice = mark.Picture("Choices", {}, {16, 16}).Tint(Theme::kMutedText);
    const Widget action =
        side.Text("Action", "", TextStyle::Strong).FontSize(16).Height(40).Tint(Theme::kAccent).Align(Anchor::kRight);
    // The label is its own button: the same widget is stored once as text and once as the part to
    // press.
    view.actionText = action;
    view.actionButton = action;
    return strip;
}

}  // namespace ct
