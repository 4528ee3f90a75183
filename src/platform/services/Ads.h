#pragma once

#include "platform/ui/Controls.h"

namespace ct {

/// A card for one of the city's own businesses; assets/data/AdCards.json lists them.
struct AdCreative {
    std::string headline;
    Line body;
    Line callToAction;
    Sprite icon;
    Sprite adChoices = "icon:information-outline";
    Color color;

    void Fields(FieldList& fields) { CT_FIELDS(fields, headline, body, callToAction, icon, adChoices, color); }
};

/// One ad, from its request until it has been shown. Its events come between frames.
class Ad : public Referent, public std::enable_shared_from_this<Ad> {
public:
    enum class Kind { Interstitial, Rewarded, AppOpen, Native };

    /// Subscribe straight after; a request without a unit id fails.
    static std::shared_ptr<Ad> Request(Kind kind, const std::string& unitId);

    bool CanShow() const { return creative && !shown; }
    /// Covers the screen and takes all input. It always ends in OnClosed, after OnEarned if a reward was earned.
    void Show();
    /// For a native ad: says that `widget` shows a part of it. False when there is no such widget.
    bool RegisterView(const AnyRef& widget);

    Kind kind = Kind::Interstitial;
    const AdCreative* creative = nullptr;  ///< Set once it has loaded.
    Event<> OnLoaded;
    Event<std::string> OnFailedToLoad;
    Event<std::string> OnFailedToPresent;
    Event<> OnPresented;
    Event<> OnImpression;
    Event<std::string, int> OnPaid;  ///< The currency and the value.
    Event<> OnEarned;
    Event<> OnClosed;

private:
    bool shown = false;
};

/// The full-screen card, made from the template "AdCard". A rewarded one runs for five seconds and can be closed early;
/// the others close on a tap.
class AdCardView : public Component {
public:
    void Fields(FieldList& fields) override;
    void Present(std::shared_ptr<Ad> shownAd);
    void OnFrame() override;
    void OnDestroy() override;

    void Tapped();
    void Close();

    Ref<Image> background, icon, progress;
    Ref<Label> headline, body, callToAction, secondsLeft;
    Ref<SceneObject> rewardPanel, tapHint;

private:
    std::shared_ptr<Ad> ad;
    double endTime = 0;  ///< Real time.
};

/// The ad inspector, made from the template "AdInspector": what was requested and shown in this run.
class AdInspectorView : public Component {
public:
    void Fields(FieldList& fields) override { CT_FIELDS(fields, text); }
    void Close() { Destroy(&Object()); }

    Ref<Label> text;
};

namespace Ads {

void Initialize(Action<> done);
/// Answers with an error's text, or with an empty one once the inspector is open.
void OpenInspector(Action<std::string> answer);

}  // namespace Ads
}  // namespace ct
