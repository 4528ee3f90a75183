/*
 * Registers a template named "PhotoMode" that builds a camera on an orbit, the list of filters and
 * the screen over them. The sliders and the logo's toggle report to `PhotoMode::ApplyToCam`, and
 * the tabs to `ChangeState`. The screen is layered from back to front: vignette, swipe area,
 * watermark, then toolbar and panel.
 */
#include "game/gameplay/PhotoMode.h"

#include "content/hud/HudParts.h"
#include "game/gameplay/PhotoModeCamera.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

using namespace GameplayLines;

constexpr int kSortOrder = 50;

void AddPanel(Widget screen, PhotoMode& photo) {
    // Starts below the toolbar: that one begins at 16 and its buttons are 58 high, so it ends at
    // 74, and 90 leaves another 16 between them.
    const Widget panel =
        screen.Column("Panel", 10).Background().Padding(18).At(Anchor::kTopRight, {kHudMargin, 90}).Width(330);
    photo.rightPanel = panel;
    photo.selectedTabColor = Theme::kSelected;
    photo.deselectedTabColor = Theme::kControl;
    const Widget tabs = panel.Row("Tabs", 8);
    // Both tabs call the same method and differ in the state bound to the click.
    photo.cameraTab = tabs.Button("Camera", kCamera)
                          .Height(52)
                          .Flex()
                          .OnClick(photo, &PhotoMode::ChangeState, PhotoModeState::Camera);
    photo.effectTab = tabs.Button("Effects", kEffects)
                          .Height(52)
                          .Flex()
                          .OnClick(photo, &PhotoMode::ChangeState, PhotoModeState::Effect);

    // Puts a caption over a slider and binds it to `ApplyToCam` with a fixed `false`. A new
    // setting made this way needs no handler of its own, just a field to keep its slider in.
    const auto addSlider = [&](Widget page, std::string name, Line caption, float min, float max) {
        page.Text("Caption", caption, TextStyle::Muted).Align(Anchor::kLeft);
        const Widget slider = page.Slider(std::move(name), min, max);
        slider.As<Slider>().onValueChanged.Bind(photo, &PhotoMode::ApplyToCam, false);
        return slider;
    };
    const Widget camera = panel.Column("CameraPage", 2);
    photo.cameraTabContent = camera;
    photo.xOffsetSlider = addSlider(camera, "Sideways", kSideways, -3, 3);
    photo.yOffsetSlider = addSlider(camera, "Height", kHeight, 0, 3);
    // The range stops short of zero, which keeps the camera off the point that it circles; the
    // start distance of 8.5 lies within it.
    photo.zOffsetSlider = addSlider(camera, "Distance", kDistance, 2.5f, 16);
    photo.fieldOfViewSlider = addSlider(camera, "FieldOfView", kFieldOfView, 15, 85);
    photo.showLogoToggle = camera.Toggle("Logo", kLogo);
    photo.showLogoToggle->onValueChanged.Bind(photo, &PhotoMode::ApplyToCam, false);

    // Hidden, as the camera's page is the one that is open at first.
    const Widget effects = panel.Column("EffectsPage", 2).Hidden();
    photo.effectTabContent = effects;
    photo.saturationSlider = addSlider(effects, "Saturation", kSaturation, -1, 1);
    photo.brightnessSlider = addSlider(effects, "Brightness", kBrightness, -0.4f, 0.4f);
    photo.contrastSlider = addSlider(effects, "Contrast", kContrast, -0.5f, 0.8f);
    photo.vignetteSlider = addSlider(effects, "Vignette", kVignette, 0, 1);
    photo.lutSlider = addSlider(effects, "Filter", kFilter, 0, 1);
    photo.lutSlider->wholeNumbers = true;
}

void BuildPhotoMode(SceneObject& root) {
    PhotoMode& photo = root.Add<PhotoMode>();
    photo.startDistance = 8.5f;
    // The orbit and the lens are separate objects, so the orbit can turn in place while the lens
    // keeps its offset from it.
    SceneObject& rig = root.AddChild("Orbit");
    photo.photoModeCamera = rig.Add<PhotoModeCamera>();
    SceneObject& lens = rig.AddChild("Camera");
    lens.Add<Camera>();
    // On the lens, so that the world is heard from where the picture is taken.
    lens.Add<AudioListener>();
    // The order here is the order in `lutTextures`; inserting a filter shifts the index of those
    // after it.
    for (const char* filter : {"Plain", "Sunset", "Cinema", "Dusk", "Sepia", "Noir"})
        photo.lutTextures.push_back(Texture::Load(Format("Filters/{}", filter)));

    const Widget screen = Widget::Screen(root.AddChild("Screen"), kSortOrder);
    photo.vignetteImage = screen.Picture("Shade", "Hud/Vignette").Fill();
    // Lets the vignette stretch to the screen's shape, so that its dark edge meets the borders.
    photo.vignetteImage->preserveAspect = false;
    // Added before the toolbar and the panel, so that these lie above it and get their touches
    // first.
    AddSwipeArea(screen);
    photo.logo = screen.Text("Watermark", "CROSSTOWN", TextStyle::Title).Shadowed().At(Anchor::kBottomLeft, {36, 28});
    const Widget bar = screen.Row("Toolbar", 8).At(Anchor::kTopRight, {kHudMargin, kHudMargin});
    bar.IconButton("Visibility", "eye", kHudButton).Shortcut(Key::V).OnClick(photo, &PhotoMode::ToggleVisiblity);
    bar.IconButton("Close", "close", kHudButton).Shortcut(Key::Escape).OnClick(photo, &PhotoMode::Leave);
    AddPanel(screen, photo);
}

const TemplateEntry kPhotoMode("PhotoMode", BuildPhotoMode);

}  // namespace

}  // namespace ct
