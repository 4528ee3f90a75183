/*
 * Serves ads from a local list of creatives. Request picks one and reports through
 * Services::Later, Show puts up a single card, and the card's OnDestroy unblocks the keys and
 * raises OnClosed, so a tap and the end of the countdown finish in the same way. Tallies shared by
 * all ads count requests and shows for the inspector.
 */
#include "platform/services/Ads.h"

#include "platform/scene/Resources.h"
#include "platform/services/Services.h"
#include "platform/ui/Widget.h"

namespace ct {
namespace {

constexpr float kRewardedSeconds = 5;
// In the order of Ad::Kind, whose values index both these names and the tallies.
constexpr std::string_view kKindNames[] = {"Interstitial", "Rewarded", "App open", "Native"};

struct Tally {
    std::string unitId;
    int requested = 0;
    int shown = 0;
};

std::array<Tally, std::size(kKindNames)> tallies;
// Empties by itself when the card is destroyed, so nothing has to reset it before the next ad.
Ref<AdCardView> onScreen;
bool initialized = false;

Tally& TallyOf(Ad::Kind kind) { return tallies[static_cast<size_t>(kind)]; }

void Raise(const std::shared_ptr<Ad>& ad, Event<> Ad::*event) {
    // The copied pointer keeps the ad alive until its event has been raised, even if its owner
    // lets go of it.
    Services::Later([ad, event] { (*ad.*event)(); });
}

}  // namespace

std::shared_ptr<Ad> Ad::Request(Kind kind, const std::string& unitId) {
    auto ad = std::make_shared<Ad>();
    ad->kind = kind;
    TallyOf(kind).unitId = unitId;
    // Earlier requests, kind and whole minutes are added, so that successive requests move through
    // the list. The third rewarded request in minute 10 gives 2 + 1 + 10 = 13, which among five
    // creatives picks number 3.
    const size_t turn =
        TallyOf(kind).requested++ + static_cast<size_t>(kind) + static_cast<size_t>(Time::UtcMilliseconds() / 60000);
    // Held weakly: an ad dropped before the answer is not kept alive for it and hears nothing.
    Services::Later([held = std::weak_ptr(ad), turn, known = !unitId.empty()] {
        const auto& creatives = Resources::Data<std::vector<AdCreative>>("AdCards");
        const std::shared_ptr<Ad> wanted = held.lock();
        if (!wanted) return;
        if (!known || creatives.empty()) return wanted->OnFailedToLoad("There is no ad for this unit");
        // Points into the loaded list, which must therefore stay in place for as long as the ad is
        // used.
        wanted->creative = &creatives[turn % creatives.size()];
        wanted->OnLoaded();
    });
    return ad;
}

void Ad::Show() {
    const std::shared_ptr<Ad> self = shared_from_this();
    if (!CanShow() || onScreen) {
        Services::Later([self] { self->OnFailedToPresent("Another ad is on show, or this one is not ready"); });
        // An app-open ad that cannot be shown hears only of the failure; the other kinds also get
        // OnClosed.
        if (kind != Kind::AppOpen) Raise(self, &Ad::OnClosed);
        return;
    }
    shown = true;
    ++TallyOf(kind).shown;
    onScreen = Resources::Spawn("AdCard").Get<AdCardView>();
    onScreen->Present(self);
    Raise(self, &Ad::OnPresented);
    Raise(self, &Ad::OnImpression);
    Services::Later([self] { self->OnPaid("CR", 0); });
}

bool Ad::RegisterView(const AnyRef& widget) {
    // Several widgets may show parts of one native ad, but only the first of them counts as a
    // show.
    if (widget && !std::exchange(shown, true)) ++TallyOf(kind).shown;
    return static_cast<bool>(widget);
}

void AdCardView::Fields(FieldList& fields) {
    CT_FIELDS(fields, background, icon, progress, headline, body, callToAction, secondsLeft, rewardPanel, tapHint);
}

void AdCardView::Present(std::shared_ptr<Ad> shownAd) {
    ad = std::move(shownAd);
    endTime = Time::Real() + kRewardedSeconds;
    // A scene load beneath the card would otherwise destroy it with the old scene's objects.
    Object().KeepAcrossLoads();
    Input::SetKeysBlocked(true);
    if (InputField::Focused()) InputField::Focused()->LoseFocus();

    const AdCreative& creative = *ad->creative;
    background->color = creative.color.Shaded(0.42f);
    icon->sprite = creative.icon;
    icon->color = creative.color;
    headline->SetText(creative.headline);
    Widget::bindLine(*body, creative.body);
    Widget::bindLine(*callToAction, creative.callToAction);
    rewardPanel->SetActive(ad->kind == Ad::Kind::Rewarded);
    tapHint->SetActive(ad->kind != Ad::Kind::Rewarded);
}

void AdCardView::OnFrame() {
    if (ad->kind != Ad::Kind::Rewarded) return;
    const auto left = static_cast<float>(endTime - Time::Real());
    // With 2 of the 5 seconds left the bar stands at 1 - 2/5 = 0.6. The number is rounded up, so
    // 4.2 seconds read as 5.
    progress->fillAmount = 1 - left / kRewardedSeconds;
    secondsLeft->SetText(std::to_string(CeilToInt(left)));
    if (left > 0) return;
    // Queued ahead of Close, whose OnDestroy queues OnClosed.
    Raise(ad, &Ad::OnEarned);
    Close();
}

void AdCardView::Tapped() {
    if (ad->kind != Ad::Kind::Rewarded) Close();
}

void AdCardView::Close() { DestroyNow(&Object()); }

void AdCardView::OnDestroy() {
    Input::SetKeysBlocked(false);
    // There is no ad when the card goes before Present was called.
    if (ad) Raise(ad, &Ad::OnClosed);
}

void Ads::Initialize(Action<> done) {
    Services::Later([done = std::move(done)] { initialized = true, done(); });
}

void Ads::OpenInspector(Action<std::string> answer) {
    Services::Later([answer = std::move(answer)] {
        if (!initialized) return answer("The ads service has not been started.");
        std::string report;
        for (size_t kind = 0; kind < tallies.size(); ++kind) {
            report += Format("{}<b>{}</b> ({}): {} requested, {} shown", kind > 0 ? "\n" : "", kKindNames[kind],
                             tallies[kind].unitId, tallies[kind].requested, tallies[kind].shown);
        }
        Resources::Spawn("AdInspector").Get<AdInspectorView>()->text->SetText(report);
        answer("");
    });
}

}  // namespace ct
