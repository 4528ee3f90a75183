#pragma once

#include "game/foundation/Delegates.h"
#include "platform/core/Line.h"
#include "platform/ui/Controls.h"

namespace ct {

struct LanguageInfo;
struct LanguageResources;

enum class SettingsScreenState { Home, Regions, Languages };
enum class TrafficDensity { Low, Medium, High };
enum class SpeedUnits { KMH, MPH };

/// One row of the language page.
class LanguageUiPanel : public Component {
public:
    Ref<Label> languageName;
    Ref<Image> flagImage, image;
    Ref<Button> button;
    Color selectedColor, deselectedColor;

    void Setup(const LanguageInfo& info, Action<> onClick);
    void ToggleSelection(bool on) { image->color = on ? selectedColor : deselectedColor; }

    void Fields(FieldList& fields) override {
        CT_FIELDS(fields, languageName, flagImage, button, image, selectedColor, deselectedColor);
    }
};

/// The player's settings, which can be read from anywhere, and their screen, which is made on first use in a scene.
class SettingsController : public Component {
public:
    static constexpr std::array<std::string_view, 14> NetworkRegions = {"asia", "au", "cae", "eu", "in", "jp", "ru",
                                                                        "rue",  "za", "sa",  "kr", "tr", "us", "usw"};
    /// As the player reads them, in the same order: "ASIA", "AUSTRALIA", "CANADA EAST" and so on.
    static constexpr std::array<Line, 14> NetworkRegionNames = {
        Line{1383}, Line{1384}, Line{1385}, Line{1386}, Line{1387}, Line{1388}, Line{1389},
        Line{1390}, Line{1391}, Line{1392}, Line{1393}, Line{1394}, Line{1395}, Line{1396}};
    static constexpr int kViewDistanceCount = 3;

    static inline Ref<SettingsController> Instance;
    static inline DelegateNoArgument OnSettingsChanged, OnRegionChanged, OnLanguageChanged, OnNameChanged;

    // A stored language, region or view distance that is not in its list reads as the default.
    static int MusicEnabled();
    static int SelectedLanguageId();
    static int ControlsType();  ///< 0 arrows, 1 steering wheel, 2 tilt.
    static int Antialiasing();
    static int ResolutionSetting();
    static int ShadowsQuality();
    static int TexturesQuality();
    static int ViewDistance();
    static ct::TrafficDensity TrafficDensity();
    static int SelectedRegion();  ///< -1 until one is chosen.
    static ct::SpeedUnits SpeedUnits();

    /// Hands the graphics settings to the renderer.
    static void ApplySettings();
    static void ShowUp(SettingsScreenState initialState);
    static bool IsShown() { return Instance && Instance->Object().ActiveSelf(); }

    // The screen's buttons.
    void Close() { Object().SetActive(false); }
    void SetMusicEnabled(int value);
    void SetControlsType(int value);
    void SetAA(int value);
    void SetResolution(int value);
    void SetShadows(int value);
    void SetSpeedUnits(int value);
    void SetTextures(int value);
    void SetTrafficDensity(int value);
    void SetViewDistance(int value);
    void OpenRegionSelector() { ChangeState(SettingsScreenState::Regions); }
    void SelectRegion(int id);
    void ConfirmRegionSelect();
    void OpenLanguageSelector() { ChangeState(SettingsScreenState::Languages); }
    void SelectLanguage(int id);
    void ConfirmLanguage();
    void SubmitNickname();
    void WipeGameData();

    /// One image for each value of a setting.
    using Choices = std::vector<Ref<Image>>;
    const LanguageResources* languageResources = nullptr;
    Ref<SceneObject> homeScreen, regionsScreen, languagesScreen, removingGameDataScreen, loggedInPanel, loggedOutPanel;
    Choices musicEnabledImages, controlTypeImages, trafficDensityImages, aaImages, resolutionImages, shadowsImages,
        texturesImages, viewDistImages, unitsImages, regionButtonImages;
    Ref<Label> languageText, selectedRegionText;
    Ref<InputField> nicknameField;
    Ref<Button> changeRegionButton, changeLanguageButton, confirmRegionButton, languageConfirmButton;
    Ref<LanguageUiPanel> languageUiPanelPrefab;
    Color selectedItemColor, deselectedItemColor;

    void Fields(FieldList& fields) override;

private:
    void Change(std::string_view key, int value);
    void ChangeState(SettingsScreenState newState);
    void Mark(const Choices& choices, int chosen) const;
    void UpdateButtons();
    void UpdateRegionButtons();
    void SpawnLanguagePanels();
    void UpdateLanguagesButtons();
    void ExtraCheckOnDeletingData();
    void ContinueWipingGameData();
    static void OnGameDataDeleted();

    static inline std::optional<ct::SpeedUnits> cachedSpeedUnits;
    SettingsScreenState state = SettingsScreenState::Home;
    bool openLanguageAtFirst = false;  ///< The first run's way: language, then region, then done.
    int startLanguageId = 0;
    std::vector<Ref<LanguageUiPanel>> spawnedLanguagePanels;
};

}  // namespace ct
