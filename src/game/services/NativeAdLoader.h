#pragma once

#include "platform/services/Ads.h"

namespace ct {

/// An ad's place inside one of the game's own screens.
class NativeAdUI : public Component {
public:
    static inline Ref<NativeAdUI> activeAd;  ///< The one enabled last.
    static bool isShowing() { return activeAd && activeAd->Object().ActiveInHierarchy(); }

    Ref<Image> icon, adChoice;
    Ref<Label> headlineText, bodyText, actionText;
    Ref<SceneObject> actionButton;
    /// Each hides that object while the view is shown.
    bool disableMainCamera = false, disableCameraTapZone = false;
    std::shared_ptr<Ad> shownAd;  ///< Kept alive for as long as it is on show.

    /// Fills the view, and shows it exactly when there was an ad to fill it with.
    void Refresh();

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> mainCamera, cameraTapZone;
    std::optional<bool> mainCameraState, cameraTapZoneState;  ///< Whether each was active before.
};

/// Keeps one native ad loaded.
class NativeAdLoader : public Referent {
public:
    static NativeAdLoader& Instance();

    void Init(std::string adUnitId);
    void Load();
    /// False when there is nothing to show yet. Either way it requests the next ad.
    bool FillNativeAdContent(NativeAdUI& view);

private:
    void UnsafeOnLoaded();
    void OnLoaded(std::shared_ptr<Ad> ad);

    std::shared_ptr<Ad> requested;
    std::shared_ptr<Ad> nativeAd;  ///< The last that loaded.
    std::string unitId;
    bool initialized = false;
};

}  // namespace ct
