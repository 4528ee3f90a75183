/*
 * Collects errors from the log into static lists, which outlive the component, and polls
 * Preferences each frame for trouble with the save. The log callback goes through the static
 * HandleException, so it needs no instance.
 */
#include "game/foundation/ErrorListener.h"

#include "game/foundation/GameData.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/PlayTimeCounter.h"
#include "game/foundation/SingletonsList.h"
#include "platform/storage/Preferences.h"

namespace ct {

void ErrorListener::OnCreate() {
    // An object created after a map has been visited destroys itself before it adds a listener, so
    // errors are not recorded twice.
    if (GameData::beenInMap) return DestroyNow(&Object());
    SingletonsList::RegisterSingleton(Object());
    listener =
        Log::AddListener([](const LogMessage& message) { HandleException(message.text, message.stack, message.kind); });
}

void ErrorListener::HandleException(std::string_view logString, std::string_view stackTrace, LogKind type) {
    // Relies on the order of LogKind: the kinds below Error are dropped.
    if (type < LogKind::Error) return;
    errorsList.push_back(Format("{}\r\n{}", logString, stackTrace));
    errorsStack += errorsList.back() + "\n----------------------------\n";
}

void ErrorListener::OnFrame() {
    if (!PlayTimeCounter::Instance) return;  // Before the menu, a box would go with the loading scene, unread.
    switch (Preferences::TakeProblem()) {
        case Preferences::Problem::WasDamaged: MessageController::ShowError(FoundationLines::kSaveWasDamaged); break;
        case Preferences::Problem::CannotWrite: MessageController::ShowError(FoundationLines::kCannotSave); break;
        case Preferences::Problem::None: break;
    }
}

}  // namespace ct
