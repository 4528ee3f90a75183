/*
 * Registers a template that builds the settings on a given root: the controller, a canvas with its
 * own sort order, three dialogs and a cover for the time while progress is deleted. The controller
 * comes first, because the page functions write their widgets into its fields and bind taps to its
 * methods. Small helpers give the rows one shape, and multiple-choice settings go through one
 * function that ties each button to its index. Values are not read here, so nothing is marked as
 * chosen yet.
 */
#include "content/foundation/SortOrder.h"
#include "game/foundation/LanguageManager.h"
#include "game/menu/SettingsController.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Widget.h"

namespace ct {
namespace {

using namespace FoundationLines;
using Settings = SettingsController;

// Shared by the rows of both sections, so that they line up across the two columns.
constexpr float kRowHeight = 52;
constexpr float kCaptionWidth = 170;
constexpr int kNicknameLetters = 16;

// The caption has a fixed width, so the controls of a section all start at the same place: 170
// plus the gap of 6, which is 176.
Widget AddCaptionedRow(Widget column, std::string name, Line caption) {
    const Widget row = column.Row(std::move(name), 6).Height(kRowHeight);
    row.Text("Caption", caption).FontSize(22).Size(kCaptionWidth, kRowHeight).Align(Anchor::kLeft);
    return row;
}

/// A button for each value of a setting, named by that value.
Settings::Choices AddChoices(Widget column, Settings& settings, void (Settings::*set)(int), std::string name,
                             Line caption, std::initializer_list<Caption> values) {
    const Widget row = AddCaptionedRow(column, std::move(name), caption);
    Settings::Choices images;
    for (const Caption& value : values) {
        // The size before the push is the button's index, and it serves as the widget's name, the
        // argument passed to `set` and the place in the returned list. For low, medium and high, a
        // tap on high calls `set(2)`. The order of `values` is thus part of the setting's meaning:
        // reordering them or inserting one changes what the setter receives.
        const int index = static_cast<int>(images.size());
        images.push_back(row.Button(std::to_string(index), value)
                             .Padding(6, 4)
                             .Height(kRowHeight)
                             .FontSize(20)
                             .Flex()
                             .OnClick(settings, set, index));
    }
    return images;
}

// Aligned to the top, since the sections differ in their number of rows and their titles should
// still stand level.
Widget AddSection(Widget columns, std::string name, Line title) {
    const Widget column = columns.Column(std::move(name), 8).Align(Anchor::kTop).Flex();
    column.Text("Title", title, TextStyle::Strong).Tint(Theme::kAccent).Align(Anchor::kLeft);
    return column;
}

void AddGameSection(Widget column, Settings& s) {
    // The setter takes an index like the others, so off is 0 and on is 1.
    s.musicEnabledImages = AddChoices(column, s, &Settings::SetMusicEnabled, "Sound", kSound, {kOff, kOn});
    s.controlTypeImages =
        AddChoices(column, s, &Settings::SetControlsType, "Controls", kControls, {kArrows, kWheel, kTilt});
    s.unitsImages = AddChoices(column, s, &Settings::SetSpeedUnits, "Units", kSpeedUnits, {"KMH", "MPH"});
    s.trafficDensityImages =
        AddChoices(column, s, &Settings::SetTrafficDensity, "Traffic", kTraffic, {kLow, kMedium, kHigh});

    const Widget name = AddCaptionedRow(column, "Nickname", kNickname);
    s.nicknameField = name.Field("Field", {}, kNicknameLetters).Height(kRowHeight).Flex();
    // The field's submit and the save button call the same method, so a nickname is handled alike
    // whichever way the player finishes.
    s.nicknameField->onSubmit.Bind(s, &Settings::SubmitNickname);
    name.Button("Save", kSave).Size(110, kRowHeight).FontSize(20).OnClick(s, &Settings::SubmitNickname);

    // For settings with too many values for a row of buttons: a single button that opens a page of
    // its own. Its label starts empty.
    const auto addPicker = [&](std::string rowName, Line caption, std::string_view icon, void (Settings::*open)()) {
        return AddCaptionedRow(column, std::move(rowName), caption)
            .Button("Change", "", ButtonStyle::Normal, icon)
            .Height(kRowHeight)
            .FontSize(20)
            .Flex()
            .OnClick(s, open);
    };
    const Widget language = addPicker("Language", kLanguage, "translate", &Settings::OpenLanguageSelector);
    // The same widget is stored as a button and as a text, because the button's label is where the
    // current language is written. The region below does likewise.
    s.changeLanguageButton = language;
    s.languageText = language;
    const Widget region = addPicker("Region", kRegion, "earth", &Settings::OpenRegionSelector);
    s.changeRegionButton = region;
    s.selectedRegionText = region;
}

void AddGraphicsSection(Widget column, Settings& s) {
    s.resolutionImages =
        AddChoices(column, s, &Settings::SetResolution, "Resolution", kResolution, {kLow, kMedium, kHigh});
    // The setter gets the index and not the number on the label: "8x" arrives as 2.
    s.aaImages = AddChoices(column, s, &Settings::SetAA, "Antialiasing", kAntialiasing, {kOff, "2x", "8x"});
    s.shadowsImages = AddChoices(column, s, &Settings::SetShadows, "Shadows", kShadows, {kOff, kLow, kHigh});
    s.texturesImages = AddChoices(column, s, &Settings::SetTextures, "Textures", kTextures, {kLow, kMedium, kHigh});
    s.viewDistImages =
        AddChoices(column, s, &Settings::SetViewDistance, "ViewDistance", kViewDistance, {kLow, kMedium, kHigh});

    // Builds one row for each state of the cloud login. Both are left shown here and are kept as
    // separate panels, so that each can be switched as a whole.
    const auto addCloudState = [&](std::string name, std::string_view icon, Line text, Color color) {
        const Widget row = column.Row(std::move(name)).Height(kRowHeight).Align(Anchor::kLeft);
        row.Icon("Icon", icon, 32, color);
        row.Text("Text", text, TextStyle::Muted).Align(Anchor::kLeft).Flex();
        return row;
    };
    s.loggedInPanel = addCloudState("SignedIn", "cloud-check", kCloudOn, Theme::kGood);
    s.loggedOutPanel = addCloudState("SignedOut", "cloud-outline-off", kCloudOff, Theme::kDanger);
    column.Button("Wipe", kDeleteProgress, ButtonStyle::Normal, "delete")
        .Tint(Theme::kDanger.Shaded(0.62f))
        .Height(kRowHeight)
        .FontSize(20)
        .OnClick(s, &Settings::WipeGameData);
}

void AddHome(Widget box, Settings& settings) {
    const Widget head = box.Row("Head");
    head.Text("Title", kSettings, TextStyle::Title).Align(Anchor::kLeft).Flex();
    head.IconButton("Close", "close", 60, ButtonStyle::Normal).OnClick(settings, &Settings::Close);
    const Widget columns = box.Row("Columns", 44);
    AddGameSection(AddSection(columns, "Game", kGame), settings);
    AddGraphicsSection(AddSection(columns, "Graphics", kGraphics), settings);
}

// Regions are known in advance, so each gets its button here, unlike the languages, which get a
// prefab. Tapping one calls `SelectRegion`; the separate button below confirms the choice.
void AddRegions(Widget box, Settings& settings) {
    box.Text("Title", kChooseRegion, TextStyle::Title);
    box.Text("Hint", kRegionHint).Tint(Theme::kMutedText);
    const Widget grid = box.Grid("List", 4, 68, 10);
    // `id` indexes the codes and the names alike, so the two arrays must run parallel and the
    // names must be at least as many. Buttons are pushed in the same order, which makes
    // `regionButtonImages[id]` the button of region `id`. `std::ssize` is signed, so it compares
    // cleanly with the `int` that the tap passes on.
    for (int id = 0; id < std::ssize(Settings::NetworkRegions); ++id) {
        settings.regionButtonImages.push_back(
            grid.Button(std::string(Settings::NetworkRegions[id]), Settings::NetworkRegionNames[id])
                .FontSize(21)
                .OnClick(settings, &Settings::SelectRegion, id));
    }
    settings.confirmRegionButton = box.Button("Confirm", kConfirm, ButtonStyle::Primary)
                                       .Width(360)
                                       .OnClick(settings, &Settings::ConfirmRegionSelect);
}

void AddLanguages(Widget box, Settings& settings) {
    box.Icon("Icon", "translate", 72, Theme::kAccent);
    box.Text("Title", kChooseLanguage, TextStyle::Title);
    // A single hidden row inside "List", kept as the controller's prefab. The row is both the
    // button and the image of its panel, so the whole row reacts to a tap and can take the
    // selection colour.
    const Widget row =
        box.Column("List").Card("Language").AsRow(20).Padding(22, 0).Align(Anchor::kLeft).Height(84).Hidden();
    LanguageUiPanel& panel = row.Add<LanguageUiPanel>();
    panel.button = row;
    panel.image = row;
    panel.flagImage = row.Picture("Flag", {}, {72, 48});
    panel.languageName = row.Text("Name", "", TextStyle::Heading);
    // Both colours are read at this moment, so the controller must have them before this page is
    // built.
    panel.selectedColor = settings.selectedItemColor;
    panel.deselectedColor = settings.deselectedItemColor;
    settings.languageUiPanelPrefab = panel;
    settings.languageConfirmButton =
        box.Button("Confirm", kConfirm, ButtonStyle::Primary).OnClick(settings, &Settings::ConfirmLanguage);
}

// The order matters: the colours are set ahead of the pages, because the language page copies them
// into its prefab. If they were set afterwards, the prefab would keep whatever the fields held
// before.
void BuildSettings(SceneObject& root) {
    Settings& settings = root.Add<Settings>();
    settings.languageResources = &LanguageResources::Shared();
    settings.selectedItemColor = Theme::kSelected;
    settings.deselectedItemColor = Theme::kControl;

    const Widget canvas = Widget::Screen(root, SortOrder::kSettings);
    const auto addPage = [&](std::string name, float width, void (*fill)(Widget, Settings&)) {
        const Widget box = canvas.Dialog(std::move(name), width);
        fill(box, settings);
        // The controller is given the dialog's parent and not the box, so that showing or hiding a
        // screen takes in what `Dialog` puts around the box too.
        return box.Parent();
    };
    settings.homeScreen = addPage("General", 1200, AddHome);
    settings.regionsScreen = addPage("Regions", 1020, AddRegions);
    settings.languagesScreen = addPage("Languages", 600, AddLanguages);
    // Not made with `addPage`, as it has no box: the backdrop itself is the screen, with one text
    // filling it.
    const Widget removing = canvas.Backdrop("Removing", Theme::kBackground);
    removing.Text("Text", kDeleting, TextStyle::Title).Fill();
    settings.removingGameDataScreen = removing;
}

// Ties the name to the builder. `BuildSettings` is not called directly here, so this entry is what
// makes it reachable, and whoever asks for the template has to use the same name.
const TemplateEntry kSettingsScreen("SettingsScreen", BuildSettings);

}  // namespace
}  // namespace ct
