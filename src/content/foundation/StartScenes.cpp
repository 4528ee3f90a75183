#include "content/menu/MenuParts.h"
#include "game/foundation/AudioListenerManager.h"
#include "game/foundation/CloudSaveManager.h"
#include "game/foundation/ErrorListener.h"
#include "game/foundation/FoundationLines.h"
#include "game/foundation/GameLoadingScene.h"
#include "game/services/AdsConsentForm.h"
#include "game/services/AnalyticsEventsController.h"
#include "game/services/NotificationManager.h"
#include "game/services/SocialSdkHandler.h"
#include "platform/audio/Audio.h"
#include "platform/render/Model.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widget.h"

namespace ct {
namespace {

/// What both scenes stand on: the town at dusk. Its picture, which takes tens of milliseconds to decode, is asked for
/// as the scene is built, so that it decodes on another thread before the scene's first frame draws it, and is kept for
/// the next scene, which shows it too.
Widget AddTitlePicture() {
    constexpr std::string_view kPicture = "Title/Skyline";
    Scenes::KeepForNextScene(Texture::Load(kPicture));
    SceneObject::Create("AudioListenerManager").Add<AudioListenerManager>();
    const Widget back = Widget::Screen(SceneObject::Create("Title")).Backdrop("Back", Theme::kBackground);
    Image& picture = back.Picture("Picture", std::string(kPicture)).Fill().As<Image>();
    picture.preserveAspect = false;
    picture.cover = true;
    return back;
}

void BuildConsent() {
    AddTitlePicture();
    SceneObject::Create("AdsConsentForm").Add<AdsConsentForm>();
}

void BuildLoading() {
    SceneObject::Create("ErrorListener").Add<ErrorListener>();
    SceneObject::Create("CloudSaveManager").Add<CloudSaveManager>();
    SceneObject::Create("AnalyticsEventsController").Add<AnalyticsEventsController>();
    SceneObject::Create("NotificationManager").Add<NotificationManager>();
    SceneObject::Create("SocialSdkHandler").Add<SocialSdkHandler>();

    const Widget back = AddTitlePicture();
    const Widget logo = back.Column("Logo", 6).At(Anchor::kCenter, {0, 170});
    logo.Text("Name", "CROSSTOWN", TextStyle::Huge).FontSize(112).Shadowed();
    logo.Text("Tagline", FoundationLines::kTagline, TextStyle::Heading).Tint(Theme::kAccent).Shadowed();
    SceneObject::Create("GameLoadingScene").Add<GameLoadingScene>().statusText =
        back.Text("Status", "").At(Anchor::kBottom, {0, 28}).Size(1000, 40);
    // The menu's garage, whose large pictures then decode while this scene signs in, and its music, which took the
    // menu's first frame 50 ms to read, read on other threads meanwhile.
    Scenes::KeepForNextScene(Model::Require("Garage/Garage"));
    for (const std::string_view track : MenuParts::kGarageTracks) AudioClip::ReadAhead(track);
}

const SceneEntry kConsent("Consent", 0, BuildConsent);
const SceneEntry kLoading("Loading", 1, BuildLoading);

}  // namespace
}  // namespace ct
