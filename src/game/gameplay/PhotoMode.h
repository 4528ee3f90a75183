#pragma once

#include "platform/ui/Controls.h"

namespace ct {

class PhotoModeCamera;

enum class PhotoModeState { Camera, Effect };

/// The screen on which the player frames a picture. It is made on first use and keeps its settings for the scene.
class PhotoMode : public Component {
public:
    static inline Event<> OnEnteredPhotoMode;
    static inline Event<> OnLeftPhotoMode;

    static void Appear();
    /// For a game that has moved on by itself, as a room does when a race starts.
    static void Dismiss();

    Ref<PhotoModeCamera> photoModeCamera;
    PhotoModeState state = PhotoModeState::Camera;
    bool visible = true;  ///< Of the panel.
    std::vector<std::shared_ptr<Texture>> lutTextures;
    Ref<SceneObject> logo;
    Ref<Image> vignetteImage;
    Ref<SceneObject> rightPanel;
    Ref<Slider> xOffsetSlider, yOffsetSlider, zOffsetSlider, fieldOfViewSlider;
    Ref<Toggle> showLogoToggle;
    Ref<Slider> saturationSlider, brightnessSlider, contrastSlider, vignetteSlider, lutSlider;
    Ref<Image> cameraTab, effectTab;
    Ref<SceneObject> cameraTabContent, effectTabContent;
    Color selectedTabColor, deselectedTabColor;
    float startDistance = 6.5f, startFov = 42, startX = 140, startY = 12;
    float startContrast = 0, startBrightness = 0, startSharpness = 0;

    void Leave();
    void ToggleVisiblity();
    void ChangeState(PhotoModeState tab);
    void ApplyToCam(bool immediately);

    void Fields(FieldList& fields) override;
    void OnFrame() override { ignoreThisFrame = false; }

private:
    static inline Ref<PhotoMode> Instance;

    void ApplyDefaults();
    void Initialize();

    bool ignoreThisFrame = false;
};

}  // namespace ct
