/*
 * Loads the chosen language's file into a list of lines and hands them out by index, loading on
 * the first request. A change of language reloads the list and then notifies the bound labels.
 * Active labels update at once, and hidden ones compare language ids when they are next enabled.
 */
#include "game/foundation/LanguageManager.h"

#include <charconv>

#include "game/foundation/Tools.h"
#include "game/menu/SettingsController.h"
#include "platform/core/Utf8.h"
#include "platform/scene/Resources.h"

namespace ct {

const LanguageResources& LanguageResources::Shared() { return Resources::Data<LanguageResources>("LanguageResources"); }

// The reference points into the loaded lines, which the next LoadLanguage replaces, so copy the
// text to keep it longer.
const std::string& LanguageManager::GetString(Line lineId) {
    static const std::string kNone;
    if (!languageLoaded) LoadLanguage();
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    if (static_cast<size_t>(lineId.index) < loadedLanguageLines.size()) return loadedLanguageLines[lineId.index];
    Log::Error("The language file has no line {}", lineId.index);
    return kNone;
}

void LanguageManager::LoadLanguage() {
    // LoadLanguage runs again at each change; the exchange lets only the first run subscribe.
    if (!std::exchange(subscribed, true))
        SettingsController::OnLanguageChanged.Subscribe(Referent::Process(), OnLanguageChanged);
    loadedLanguageId = SettingsController::SelectedLanguageId();
    const std::string text = Resources::Text(LanguageResources::Shared().languages.at(loadedLanguageId).textFile);
    const std::vector<std::string_view> lines = Tools::Split(text, '\n');
    // Copies the pieces into strings, as the views point into text, which ends with this function.
    loadedLanguageLines.assign(lines.begin(), lines.end());
    languageLoaded = true;
}

void LanguageManager::OnLanguageChanged() {
    // The lines must be new before the labels ask for them.
    LoadLanguage();
    OnNeedToUpdateLanguageTexts();
}

std::string LanguageManager::Unescape(std::string_view text) {
    constexpr size_t kCodeDigits = 4;
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char kind = text[++i];
        const std::string_view digits = text.substr(i + 1, kCodeDigits);
        uint16_t code = 0;
        if (kind == 'u' && digits.size() == kCodeDigits &&
            std::from_chars(digits.begin(), digits.end(), code, 16).ptr == digits.end()) {
            // 0xD83D & 0xF800 is 0xD800, a surrogate, which is no character by itself and becomes
            // the replacement character.
            const bool halfOfAPair = (code & 0xF800) == 0xD800;
            plain += Utf8::Encode(std::u32string(1, halfOfAPair ? U'\uFFFD' : code));
            i += kCodeDigits;
        } else {
            // Any other character stands for itself, so a doubled backslash gives one.
            plain += kind == 'n' ? '\n' : kind == 'r' ? '\r' : kind == 't' ? '\t' : kind;
        }
    }
    return plain;
}

void MultiLanguageText::Bind(Label& label, Line line) {
    MultiLanguageText& binding = label.Object().GetOrAdd<MultiLanguageText>();
    binding.text = label;
    binding.lineIndex = line.index + 1;
    binding.hasLineBreak = true;
    // Makes a hidden label load its new line in OnEnable, even if the language has not changed.
    binding.everLoadedText = false;
    if (binding.IsActiveAndEnabled()) binding.UpdateText();
}

void MultiLanguageText::UpdateText() {
    if (lineIndex == -1) return;
    const std::string& line = LanguageManager::GetString(Line(lineIndex - 1));
    text->SetText(hasLineBreak ? LanguageManager::Unescape(line) : line);
    everLoadedText = true;
    lastLoadedLanguageId = LanguageManager::loadedLanguageId;
}

void MultiLanguageText::OnEnable() {
    if (!everLoadedText || lastLoadedLanguageId != LanguageManager::loadedLanguageId) UpdateText();
}

void MultiLanguageText::OnStart() {
    LanguageManager::OnNeedToUpdateLanguageTexts.Subscribe(this, &MultiLanguageText::OnNeedToUpdateText);
}

void MultiLanguageText::OnNeedToUpdateText() {
    if (Object().ActiveInHierarchy()) UpdateText();
}

}  // namespace ct
