/*
 * Loads native ads and copies them into views placed in the game's screens. A finished load goes
 * through AdsController::AddJob and reaches nativeAd in the next frame. Refresh fills a view from
 * nativeAd and switches it on or off, and OnEnable and OnDisable then hide or bring back the
 * camera objects. Init must come before the first Load, which otherwise does nothing.
 */
#include "game/services/NativeAdLoader.h"

#include "game/foundation/LanguageManager.h"
#include "game/services/AdsController.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace ct {
namespace {

// The former state is recorded so that Restore does not switch on an object that was already off.
// A missing object leaves the state unset, and Restore then does nothing.
void Hide(const Ref<SceneObject>& object, std::optional<bool>& state) {
    if (!object) return;
    state = object->ActiveSelf();
    object->SetActive(false);
}

void Restore(const Ref<SceneObject>& object, std::optional<bool> state) {
    if (object && state) object->SetActive(*state);
}

void ShowPicture(Image& image, const Sprite& sprite) {
    image.sprite = sprite;
    image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

void NativeAdUI::Fields(FieldList& fields) {
    CT_FIELDS(fields, icon, adChoice, headlineText, bodyText, actionText, actionButton, disableMainCamera,
              disableCameraTapZone);
}
void NativeAdUI::Refresh() { Object().SetActive(NativeAdLoader::Instance().FillNativeAdContent(*this)); }

void NativeAdUI::OnCreate() {
    if (disableMainCamera) mainCamera = Camera::Main() ? Camera::Main()->Object() : World::Find("Camera");
    if (disableCameraTapZone) cameraTapZone = World::Find("CameraTapZone");
}

void NativeAdUI::OnEnable() {
    activeAd = this;
    Hide(mainCamera, mainCameraState);
    Hide(cameraTapZone, cameraTapZoneState);
}

void NativeAdUI::OnDisable() {
    // If view B was enabled after view A, disabling A leaves activeAd at B.
    if (activeAd.Pointer() == this) activeAd = {};
    Restore(mainCamera, mainCameraState);
    Restore(cameraTapZone, cameraTapZoneState);
}

NativeAdLoader& NativeAdLoader::Instance() {
    static NativeAdLoader loader;
    return loader;
}

void NativeAdLoader::Init(std::string adUnitId) {
    unitId = std::move(adUnitId);
    initialized = true;
}

void NativeAdLoader::Load() {
    if (!initialized) return;
    requested = Ad::Request(Ad::Kind::Native, unitId);
    requested->OnLoaded.Subscribe(this, &NativeAdLoader::UnsafeOnLoaded);
}

void NativeAdLoader::UnsafeOnLoaded() {
    // The lambda holds its own pointer, so a Load before the job runs does not change which ad is
    // handed over.
    AdsController::AddJob({this, [this, ad = requested] { OnLoaded(ad); }});
}

void NativeAdLoader::OnLoaded(std::shared_ptr<Ad> ad) { nativeAd = std::move(ad); }

bool NativeAdLoader::FillNativeAdContent(NativeAdUI& view) {
    // This request serves a later fill: its ad arrives in the next frame at the earliest, so the
    // content below comes from an earlier load.
    Load();
    if (!nativeAd) return false;
    view.shownAd = nativeAd;
    const AdCreative& creative = *nativeAd->creative;
    ShowPicture(*view.icon, creative.icon);
    ShowPicture(*view.adChoice, creative.adChoices);
    view.icon->color = creative.color;
    view.headlineText->SetText(creative.headline);
    MultiLanguageText::Bind(*view.bodyText, creative.body);
    MultiLanguageText::Bind(*view.actionText, creative.callToAction);

    // A refused registration is only logged; the view still counts as filled.
    Log::Info(nativeAd->RegisterView(view.icon) ? "Registered icon" : "Cant register icon");
    Log::Info(nativeAd->RegisterView(view.adChoice) ? "Registered AdChoicesLogo" : "Cant register AdChoicesLogo");
    Log::Info(nativeAd->RegisterView(view.headlineText) ? "Registered headline text" : "Cant register headline text");
    nativeAd->RegisterView(view.bodyText);
    Log::Info(nativeAd->RegisterView(view.actionButton) ? "Registered call to action" : "Cant register call to action");
    return true;
}

}  // namespace ct
