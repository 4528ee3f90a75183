/*
 * Swaps the gameplay camera for one of its own and drives it from sliders. Appear spawns the
 * screen with defaults if there is none, then enters it; later visits keep the slider values of
 * the last one. Initialize and Leave are a pair: the second brings back the gameplay camera and
 * running time. ApplyToCam carries the controls to the camera, the logo and the vignette.
 */
#include "game/gameplay/PhotoMode.h"

#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/PhotoModeCamera.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Resources.h"

namespace ct {

void PhotoMode::Fields(FieldList& fields) {
    CT_FIELDS(fields, photoModeCamera, lutTextures, logo, vignetteImage, rightPanel, xOffsetSlider, yOffsetSlider,
              zOffsetSlider, fieldOfViewSlider, showLogoToggle, saturationSlider, brightnessSlider, contrastSlider,
              vignetteSlider, lutSlider, cameraTab, effectTab, cameraTabContent, effectTabContent, selectedTabColor,
              deselectedTabColor, startDistance, startFov, startX, startY, startContrast, startBrightness,
              startSharpness);
    CT_STATE_FIELDS(fields, state, visible);
}

void PhotoMode::Appear() {
    if (!Instance) {
        Instance = Resources::Spawn("PhotoMode").Get<PhotoMode>();
        Instance->ApplyDefaults();
    }
    Instance->Initialize();
}

void PhotoMode::Dismiss() {
    // Leave also resets time and the camera, so it runs only while the mode is on.
    if (Instance && Instance->Object().ActiveSelf()) Instance->Leave();
}

void PhotoMode::ApplyDefaults() {
    fieldOfViewSlider->SetValue(startFov);
    zOffsetSlider->SetValue(startDistance);
    brightnessSlider->SetValue(startBrightness);
    contrastSlider->SetValue(startContrast);
    for (const Ref<Slider>& slider : {xOffsetSlider, yOffsetSlider, vignetteSlider, saturationSlider, lutSlider})
        slider->SetValue(0);
    showLogoToggle->SetOn(false);
    photoModeCamera->SetAngle(startX, startY, true);
    photoModeCamera->SetSharpness(startSharpness);
    ApplyToCam(true);
}

void PhotoMode::Initialize() {
    ignoreThisFrame = true;
    Object().SetActive(true);
    if (const Ref<GameplayCamera> gameplayCamera = GameplayCamera::Instance) {
        gameplayCamera->Object().SetActive(false);
        // Copied on each entry, so that the view reaches as far as in play.
        photoModeCamera->cam()->farClip = gameplayCamera->cam()->farClip;
    }
    if (!MultiplayerManager::InRoom()) Time::SetScale(0);
    // Five tables give 0 to 4; the max keeps an empty list at 0 to 0 rather than 0 to -1.
    lutSlider->SetRange(0, std::max(static_cast<float>(lutTextures.size()) - 1, 0.f));
    ChangeState(PhotoModeState::Camera);
    // The panel may have been hidden on the last visit; it comes back on entry.
    if (!visible) ToggleVisiblity();
    OnEnteredPhotoMode();
}

void PhotoMode::ApplyToCam(bool immediately) {
    // An ordinary update is skipped while the flag is set, as Initialize does on entry; an
    // immediate one goes through regardless.
    if (ignoreThisFrame && !immediately) return;
    PhotoModeCamera& camera = *photoModeCamera;
    camera.SetOffsets(xOffsetSlider->Value(), yOffsetSlider->Value(), zOffsetSlider->Value(), immediately);
    camera.SetFieldOfView(fieldOfViewSlider->Value(), immediately);
    camera.SetSaturation(saturationSlider->Value());
    camera.SetBrightness(brightnessSlider->Value());
    camera.SetContrast(contrastSlider->Value());
    // The fraction is dropped: 2.7 picks table 2. With no tables, index 0 is out of range too and
    // the camera gets null.
    const auto table = static_cast<size_t>(lutSlider->Value());
    camera.SetLutTex(table < lutTextures.size() ? lutTextures[table] : nullptr);
    logo->SetActive(showLogoToggle->IsOn());
    vignetteImage->color = kBlack.WithAlpha(vignetteSlider->Value());
}

void PhotoMode::ChangeState(PhotoModeState tab) {
    state = tab;
    const bool onCamera = tab == PhotoModeState::Camera;
    cameraTabContent->SetActive(onCamera);
    effectTabContent->SetActive(!onCamera);
    cameraTab->color = onCamera ? selectedTabColor : deselectedTabColor;
    effectTab->color = onCamera ? deselectedTabColor : selectedTabColor;
}

void PhotoMode::ToggleVisiblity() {
    visible = !visible;
    rightPanel->SetActive(visible);
}

void PhotoMode::Leave() {
    Object().SetActive(false);
    Time::SetScale(1);
    if (GameplayCamera::Instance) GameplayCamera::Instance->Object().SetActive(true);
    // If the gameplay state has already moved on to another, it is left alone rather than forced
    // to FreePlay.
    if (GameplayController::Instance->gameplayState == GameplayState::PhotoMode)
        GameplayController::Instance->ChangeGameplayState(GameplayState::FreePlay);
    OnLeftPhotoMode();
}

}  // namespace ct
