/*
 * Backs the testers' screens for logs, line breaks and cloud saves. The log listener appends to a
 * label as messages arrive, while the error screen takes a snapshot of ErrorListener's list when
 * it opens. The cloud screen polls CloudSaveManager every frame while it is open, and passes an
 * exported save back to the import through one string.
 */
#include "game/foundation/DebugScreens.h"

#include "game/foundation/CloudSaveManager.h"
#include "game/foundation/ErrorListener.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "platform/app/Application.h"

namespace ct {

void DebugListener::OnStart() {
    listener = Log::AddListener([this](const LogMessage& message) {
        if (message.kind != LogKind::Warning && outputText)
            outputText->SetText(outputText->Text() + message.stack + "\n");
    });
}

void TestLogScreen::Open() {
    Object().SetActive(true);
    std::string entries;
    int number = 0;
    // Numbered from 0, so the last entry's number is one less than the size of the list.
    for (const std::string& entry : ErrorListener::errorsList) entries += Format("Entry #{}: {}\n", number++, entry);
    text->SetText(entries);
}

void TestLogScreen::CleanLastPlayDate() {
    SaveManager::SetLastPlayDate({});
    MessageController::ShowOkMessage("Success", "Cleaned. The game will be closed now. Please re-open it.", "OK",
                                     {Process(), Application::Quit});
}

void TestLogScreen::TestDropManyErrors() {
    constexpr int kMany = 100;
    for (int i = 0; i < kMany; ++i) Log::Error("Error test");
}

void LineBreakTest::Test() {
    // Logs the text as it was before unescaping, since the next line overwrites it in the label.
    Log::Error("{}", text->Text());
    text->SetText(LanguageManager::Unescape(text->Text()));
}

void CloudSaveTestController::ExportTest() { testString = SaveManager::ExportPlayerPrefsData(); }

void CloudSaveTestController::ImportTest() {
    if (!SaveManager::ImportPlayerPrefsData(testString)) Log::Warning("There is no export to import");
}

void CloudSaveTestController::OnFrame() {
    constexpr std::string_view kStatusNames[] = {"Success", "InternalError", "Canceled"};
    if (!testScreen->ActiveSelf()) return;
    // The value of signInStatus is the index here, so the names must keep the order of its values,
    // which must lie within 0 to 2.
    statusText->SetText(kStatusNames[static_cast<int>(CloudSaveManager::signInStatus)]);
    authText->SetText(CloudSaveManager::authenticated ? "True" : "False");
}

}  // namespace ct
