/*
 * Keeps the player's settings in SaveManager and runs the screen that edits them. The static
 * getters read the saved value or a fallback on each call, except for the speed units, which are
 * cached. Choice buttons go through Change, which stores the value, repaints the screen, updates
 * the renderer and tells the listeners. Region and language are stored as soon as they are picked,
 * but their own events wait for the confirm button. Opened on the language page, the screen leads
 * on to the regions and then closes.
 */
#include "game/menu/SettingsController.h"

#include "game/foundation/CloudSaveManager.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SingletonsList.h"
#include "game/foundation/Util.h"
#include "game/gameplay/GameplayController.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/services/AnalyticsEventsController.h"
#include "platform/app/Application.h"
#include "platform/render/Graphics.h"

namespace ct {
namespace {

using namespace FoundationLines;

// Saved values are looked up by these strings. If one is changed, the value a player stored under
// the old string is no longer found and the setting falls back to its default.
constexpr std::string_view kMusicKey = "MusicEnabled", kLanguageKey = "LanguageId", kControlsKey = "ControlsType",
                           kAntialiasingKey = "AA", kResolutionKey = "Resolution", kShadowsKey = "ShadowsQuality",
                           kTexturesKey = "TexturesQuality", kViewDistanceKey = "ViewDistance",
                           kTrafficKey = "TrafficDensity", kRegionKey = "NetworkRegion", kUnitsKey = "SpeedUnits";

// The cast turns a negative index into a huge one, so a single comparison guards both ends: with a
// count of 3, 2 is kept, while 3 and -1 give the fallback. The fallback itself is not checked,
// which lets SelectedRegion use -1 for no choice.
int IndexSetting(std::string_view key, size_t count, int fallback) {
    const int index = SaveManager::GetInt(key, fallback);
    return static_cast<size_t>(index) < count ? index : fallback;
}

}  // namespace

// Adds a click handler without clearing earlier ones, so it must run once per panel.
// SpawnLanguagePanels keeps to that by setting up only fresh clones.
void LanguageUiPanel::Setup(const LanguageInfo& info, Action<> onClick) {
    languageName->SetText(info.languageName);
    flagImage->sprite = info.flag;
    button->onClick.Subscribe(this, std::move(onClick));
}

int SettingsController::MusicEnabled() { return SaveManager::GetInt(kMusicKey, 1); }
int SettingsController::SelectedLanguageId() {
    return IndexSetting(kLanguageKey, LanguageResources::Shared().languages.size(), 0);
}
int SettingsController::ControlsType() { return SaveManager::GetInt(kControlsKey, 0); }
int SettingsController::Antialiasing() { return SaveManager::GetInt(kAntialiasingKey, 0); }
int SettingsController::ResolutionSetting() { return SaveManager::GetInt(kResolutionKey, 1); }
int SettingsController::ShadowsQuality() { return SaveManager::GetInt(kShadowsKey, 0); }
int SettingsController::TexturesQuality() { return SaveManager::GetInt(kTexturesKey, 1); }
int SettingsController::ViewDistance() { return IndexSetting(kViewDistanceKey, kViewDistanceCount, 1); }
int SettingsController::SelectedRegion() { return IndexSetting(kRegionKey, NetworkRegions.size(), -1); }

TrafficDensity SettingsController::TrafficDensity() {
    return static_cast<ct::TrafficDensity>(
        SaveManager::GetInt(kTrafficKey, static_cast<int>(ct::TrafficDensity::High)));
}

SpeedUnits SettingsController::SpeedUnits() {
    // Read from the saves once, then kept until Change empties the cache. Code that stores the
    // units by another way must reset it as well.
    if (!cachedSpeedUnits) cachedSpeedUnits = static_cast<ct::SpeedUnits>(SaveManager::GetInt(kUnitsKey));
    return *cachedSpeedUnits;
}

// Works without the screen, since the getters are static and read the saves. Each call sets all of
// these quality fields again, so it can be repeated after a change to any one setting.
void SettingsController::ApplySettings() {
    constexpr int kLowShadowMap = 1024, kHighShadowMap = 2048, kFullTextures = 2;
    constexpr float kShortViewDetail = 0.35f, kShortViewDrawing = 0.6f;
    Quality& quality = Graphics::CurrentQuality();
    quality.samples = Antialiasing() == 1 ? 2 : Antialiasing() == 2 ? 8 : 0;
    quality.shadowMapSize = ShadowsQuality() == 0 ? 0 : ShadowsQuality() == 2 ? kHighShadowMap : kLowShadowMap;
    // The limit runs against the setting: 2 gives 0, 1 gives 1 and 0 gives 2. The clamp keeps a
    // stored value outside 0 to 2 from pushing the limit out of that range.
    quality.textureMipLimit = kFullTextures - std::clamp(TexturesQuality(), 0, kFullTextures);
    quality.resolutionScale = ResolutionSetting() == 0 ? 0.7f : ResolutionSetting() == 1 ? 1.f : 1.5f;
    // Filtering the smaller scene up to the screen would cost the shading threads half of what its fewer pixels save.
    quality.smoothScaling = ResolutionSetting() != 0;
    // The shortest view also brings the coarser levels of detail nearer: the player's car shows its middle meshes
    // and the driver a coarse twin behind the chasing camera, and small things go sooner.
    const bool shortView = ViewDistance() == 0;
    quality.detailScale = shortView ? kShortViewDetail : 1;
    quality.drawDistanceScale = shortView ? kShortViewDrawing : 1;
}

void SettingsController::Fields(FieldList& fields) {
    CT_FIELDS(fields, languageResources, homeScreen, regionsScreen, languagesScreen, removingGameDataScreen,
              loggedInPanel, loggedOutPanel, languageText, musicEnabledImages, controlTypeImages, trafficDensityImages,
              aaImages, resolutionImages, shadowsImages, texturesImages, viewDistImages, unitsImages, nicknameField,
              changeRegionButton, changeLanguageButton, selectedRegionText, selectedItemColor, deselectedItemColor,
              regionButtonImages, confirmRegionButton, languageUiPanelPrefab, languageConfirmButton);
    CT_STATE_FIELDS(fields, state);
}

// Makes the screen if there is none yet and otherwise reuses it. A reused screen still holds its
// last page, marks and panels, so all of them are set again here.
void SettingsController::ShowUp(SettingsScreenState initialState) {
    SettingsController& screen = MadeOnFirstUse(Instance, "SettingsScreen");
    screen.Object().SetActive(true);
    screen.removingGameDataScreen->SetActive(false);
    screen.UpdateButtons();
    screen.ChangeState(initialState);
    // Decides where the confirm buttons lead: when set, language goes on to regions and regions
    // close the screen; when not, both return to the home page.
    screen.openLanguageAtFirst = initialState == SettingsScreenState::Languages;
    // Region and language cannot be changed from here while a gameplay scene is running.
    screen.changeRegionButton->interactable = screen.changeLanguageButton->interactable = !GameData::IsGameplayScene();
    screen.loggedInPanel->SetActive(CloudSaveManager::authenticated);
    screen.loggedOutPanel->SetActive(!CloudSaveManager::authenticated);
}

// The order matters. The value is stored first because the later steps read it back through the
// getters, and the cached units are dropped before UpdateButtons, which would otherwise mark the
// old unit. Listeners come last, when the saves and the renderer already agree.
void SettingsController::Change(std::string_view key, int value) {
    SaveManager::SetInt(key, value);
    cachedSpeedUnits.reset();
    UpdateButtons();
    ApplySettings();
    OnSettingsChanged();
}

void SettingsController::SetMusicEnabled(int value) { Change(kMusicKey, value); }
void SettingsController::SetControlsType(int value) { Change(kControlsKey, value); }
void SettingsController::SetAA(int value) { Change(kAntialiasingKey, value); }
void SettingsController::SetResolution(int value) { Change(kResolutionKey, value); }
void SettingsController::SetShadows(int value) { Change(kShadowsKey, value); }
void SettingsController::SetSpeedUnits(int value) { Change(kUnitsKey, value); }
void SettingsController::SetTextures(int value) { Change(kTexturesKey, value); }
void SettingsController::SetTrafficDensity(int value) { Change(kTrafficKey, value); }
void SettingsController::SetViewDistance(int value) { Change(kViewDistanceKey, value); }

// An image's place in the list is the value it stands for, so the lists must be filled in value
// order. A chosen value outside the list, such as -1, marks none.
void SettingsController::Mark(const Choices& choices, int chosen) const {
    for (int value = 0; value < std::ssize(choices); ++value)
        choices[value]->color = value == chosen ? selectedItemColor : deselectedItemColor;
}

void SettingsController::UpdateButtons() {
    Mark(musicEnabledImages, MusicEnabled());
    Mark(controlTypeImages, ControlsType());
    Mark(aaImages, Antialiasing());
    Mark(resolutionImages, ResolutionSetting());
    Mark(shadowsImages, ShadowsQuality());
    Mark(unitsImages, static_cast<int>(SpeedUnits()));
    Mark(texturesImages, TexturesQuality());
    Mark(viewDistImages, ViewDistance());
    Mark(trafficDensityImages, static_cast<int>(TrafficDensity()));
    // Puts the saved name back over whatever was typed. SubmitNickname relies on this to undo a
    // refused name.
    nicknameField->SetText(SaveManager::PlayerName());
}

void SettingsController::ChangeState(SettingsScreenState newState) {
    state = newState;
    switch (state) {
        case SettingsScreenState::Regions: UpdateRegionButtons(); break;
        case SettingsScreenState::Home:
            // With no region chosen the id is -1, and the max shows the first name instead of
            // reading before the array.
            selectedRegionText->SetText(LanguageManager::GetString(NetworkRegionNames[std::max(SelectedRegion(), 0)]));
            languageText->SetText(languageResources->languages[SelectedLanguageId()].languageName);
            break;
        case SettingsScreenState::Languages:
            // ConfirmLanguage compares against this to see whether the language really changed.
            startLanguageId = SelectedLanguageId();
            // The panels are made on the first visit and reused afterwards, so later visits only
            // repaint the selection.
            if (spawnedLanguagePanels.empty()) SpawnLanguagePanels();
            UpdateLanguagesButtons();
            break;
    }
    homeScreen->SetActive(state == SettingsScreenState::Home);
    regionsScreen->SetActive(state == SettingsScreenState::Regions);
    languagesScreen->SetActive(state == SettingsScreenState::Languages);
}

void SettingsController::UpdateRegionButtons() {
    Mark(regionButtonImages, SelectedRegion());
    // Until a region has been picked there is nothing to confirm, and the first-run path cannot be
    // finished.
    confirmRegionButton->interactable = SelectedRegion() != -1;
}

void SettingsController::SelectRegion(int id) {
    // Stored directly rather than through Change, so OnSettingsChanged is not raised, and
    // OnRegionChanged waits for ConfirmRegionSelect.
    SaveManager::SetInt(kRegionKey, id);
    UpdateRegionButtons();
}

void SettingsController::ConfirmRegionSelect() {
    // Close only deactivates the object, so the event and the listeners below still run.
    openLanguageAtFirst ? Close() : ChangeState(SettingsScreenState::Home);
    AnalyticsEventsController::RegionSelectEvent(SelectedRegion());
    OnRegionChanged();
}

void SettingsController::SpawnLanguagePanels() {
    languageUiPanelPrefab->Object().SetActive(false);
    for (int id = 0; id < std::ssize(languageResources->languages); ++id) {
        spawnedLanguagePanels.push_back(Util::Clone(languageUiPanelPrefab->Object()).Get<LanguageUiPanel>());
        // The id is captured by value, so each panel goes on selecting its own language after the
        // loop has ended.
        spawnedLanguagePanels.back()->Setup(languageResources->languages[id],
                                            {this, [this, id] { SelectLanguage(id); }});
    }
}

void SettingsController::UpdateLanguagesButtons() {
    for (int id = 0; id < std::ssize(spawnedLanguagePanels); ++id)
        spawnedLanguagePanels[id]->ToggleSelection(id == SelectedLanguageId());
}

void SettingsController::SelectLanguage(int id) {
    SaveManager::SetInt(kLanguageKey, id);
    UpdateLanguagesButtons();
}

// Listeners hear of a change only if the final choice differs from the one the page opened with:
// going from 0 to 3 and back to 0 raises nothing. The analytics event is sent in either case.
void SettingsController::ConfirmLanguage() {
    if (startLanguageId != SelectedLanguageId()) OnLanguageChanged();
    AnalyticsEventsController::LanguageSelectEvent(SelectedLanguageId());
    ChangeState(openLanguageAtFirst ? SettingsScreenState::Regions : SettingsScreenState::Home);
}

void SettingsController::SubmitNickname() {
    const std::string name = nicknameField->Text();
    // An empty name is reported first, even during gameplay, and both refusals leave the saved
    // name untouched.
    if (name.empty() || GameData::IsGameplayScene()) {
        MessageController::ShowError(name.empty() ? kNameEmpty : kNameOnlyInMenu);
        return UpdateButtons();
    }
    SaveManager::SetPlayerName(name);
    // The name is read back from the saves, so multiplayer gets it exactly as SaveManager returns
    // it.
    MultiplayerManager::SetNickname(SaveManager::PlayerName());
    MessageController::ShowOkMessage(LanguageManager::GetString(kSuccess),
                                     LanguageManager::GetString(kNameChanged) + name, "Ok", {}, false);
    OnNameChanged();
}

void SettingsController::WipeGameData() {
    // Each question is handed the next step as its callback, so the wipe is reached only by way of
    // both.
    MessageController::Ask(kAreYouSure, kWipeQuestion, {this, &SettingsController::ExtraCheckOnDeletingData});
}
void SettingsController::ExtraCheckOnDeletingData() {
    MessageController::Ask(kAreYouSure, kWipeLastQuestion, {this, &SettingsController::ContinueWipingGameData});
}

void SettingsController::ContinueWipingGameData() {
    removingGameDataScreen->SetActive(true);
    // A running game gives up its progress before the local saves are deleted. The cloud copy goes
    // last, and quitting is left to its callback, so the removal panel stays up in the meantime.
    if (GameplayController::Instance) GameplayController::Instance->AbandonProgress();
    SaveManager::DeleteAll();
    CloudSaveManager::DeleteGameData({Process(), OnGameDataDeleted});
}

void SettingsController::OnGameDataDeleted() {
    // Set after the local wipe, so that the mark is not deleted with the rest and is there at the
    // next start.
    SaveManager::SetTutorialDone(true);
    Application::Quit();
}

}  // namespace ct
