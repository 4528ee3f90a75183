/*
 * Shows the map's notices and questions as message boxes, with most of their words looked up in
 * the language tables. Confirm hands over the action to run on yes, and CheckMoney goes through
 * Tell.
 */
#include "game/gameplay/Dialogs.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/gameplay/GameplayLines.h"

namespace ct::Dialogs {

void Tell(Line caption, const std::string& message) {
    MessageController::ShowOkMessage(LanguageManager::GetString(caption), message, "Ok");
}

void Tell(Line caption, Line message) { Tell(caption, LanguageManager::GetString(message)); }

void Confirm(const std::string& question, Action<> onYes) {
    using namespace GameplayLines;
    MessageController::ShowYesNoMessage(LanguageManager::GetString(kConfirm), question,
                                        LanguageManager::GetString(kYes), LanguageManager::GetString(kNo), {},
                                        std::move(onYes), true);
}

bool CheckMoney(int price) {
    // Having exactly the price is enough. Nothing is paid here.
    if (SaveManager::Money() >= price) return true;
    Tell(GameplayLines::kNotice, GameplayLines::kNotEnoughMoney);
    return false;
}

std::string Pattern(Line line) {
    std::string text = LanguageManager::GetString(line);
    // Looks for a backslash followed by an "n", two characters, and puts one line break there;
    // searching on from the same place is fine, as the break cannot match again.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace ct::Dialogs
