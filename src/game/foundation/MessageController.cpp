/*
 * Puts messages to the player in a queue and shows them one at a time in a shared window. The
 * static Show functions only fill in a Message. OnFrame takes the next one when no box is open,
 * and Display sets up the window for its type. Answer closes the box and returns its message,
 * whose action the caller can then run.
 */
#include "game/foundation/MessageController.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/SingletonsList.h"
#include "game/foundation/Util.h"
#include "game/services/NativeAdLoader.h"
#include "platform/core/Utf8.h"

namespace ct {
namespace {

// Counted in UTF-16 units, so a character outside the basic plane takes two.
constexpr size_t kLongestMessageUnits = 300;

}  // namespace

void MessageController::ShowOkMessage(std::string caption, std::string_view message, std::string okCaption,
                                      Action<> okAction, bool allowRichText) {
    // Designated initializers must follow the order in which Message declares its fields; those
    // left out keep their defaults.
    Queue({.caption = std::move(caption),
           .message = std::string(message),
           .okCaption = std::move(okCaption),
           .okAction = std::move(okAction),
           .allowRichText = allowRichText});
}

void MessageController::ShowYesNoMessage(std::string caption, std::string_view message, std::string yesCaption,
                                         std::string noCaption, Action<> noAction, Action<> yesAction,
                                         bool allowRichText) {
    Queue({.caption = std::move(caption),
           .message = std::string(message),
           .yesCaption = std::move(yesCaption),
           .noCaption = std::move(noCaption),
           .type = MessageType::YesNo,
           .noAction = std::move(noAction),
           .yesAction = std::move(yesAction),
           .allowRichText = allowRichText});
}

void MessageController::ShowInputFieldMessage(std::string caption, std::string_view message,
                                              Action<std::string> submitTextAction, std::string initialText,
                                              bool allowRichText, bool secretInput) {
    // Display shows the OK button for the Ok type only, so this caption is set but its button
    // stays hidden.
    Queue({.caption = std::move(caption),
           .message = std::string(message),
           .okCaption = "Ok",
           .type = MessageType::InputField,
           .submitTextAction = std::move(submitTextAction),
           .initialInputFieldText = std::move(initialText),
           .allowRichText = allowRichText,
           .secretInput = secretInput});
}

void MessageController::Tell(Line caption, Line message) {
    // The texts are looked up now, so a message that waits in the queue keeps the language it was
    // asked for in.
    ShowOkMessage(LanguageManager::GetString(caption), LanguageManager::GetString(message));
}

void MessageController::ShowError(Line message) { Tell(FoundationLines::kError, message); }

void MessageController::Ask(Line caption, Line question, Action<> yesAction) {
    // The empty action is the one for No: declining just closes the box. Note that noAction comes
    // before yesAction.
    ShowYesNoMessage(LanguageManager::GetString(caption), LanguageManager::GetString(question),
                     LanguageManager::GetString(FoundationLines::kYes),
                     LanguageManager::GetString(FoundationLines::kNo), {}, std::move(yesAction));
}

void MessageController::Queue(Message message) {
    // The queue is static, but only an instance's OnFrame empties it, so one must exist.
    MadeOnFirstUse(Instance, "MessageController");
    // Cuts the body alone; the captions are not shortened.
    message.message = Utf8::CutToUtf16Units(message.message, kLongestMessageUnits);
    messagesQueue.push_back(std::move(message));
}

void MessageController::Fields(FieldList& fields) {
    CT_FIELDS(fields, window, captionText, messageText, okText, yesText, noText, okButton, yesNoButtons,
              inputFieldHolder, submitTextButton, inputField, nativeAdUI);
    CT_STATE_FIELDS(fields, currentlyDisplayed);
}

void MessageController::OnFrame() {
    // A box that is open holds back the rest, which then appear in the order they were queued.
    if (currentlyDisplayed || messagesQueue.empty()) return;
    // Moved out of the queue because the actions are needed later, when the player answers.
    lastShowMessage = std::move(messagesQueue.front());
    messagesQueue.pop_front();
    Display();
}

void MessageController::Display() {
    const Message& box = lastShowMessage;
    window->SetActive(true);
    captionText->SetText(box.caption);
    messageText->markup = box.allowRichText;
    messageText->SetText(box.message);
    okText->SetText(box.okCaption);
    yesText->SetText(box.yesCaption);
    noText->SetText(box.noCaption);
    // The type turns on just one of the three groups, and each is set every time because the
    // window still has the state of the previous box.
    okButton->SetActive(box.type == MessageType::Ok);
    yesNoButtons->SetActive(box.type == MessageType::YesNo);
    inputFieldHolder->SetActive(box.type == MessageType::InputField);
    if (box.type == MessageType::InputField) {
        inputField->secret = box.secretInput;
        inputField->SetText(box.initialInputFieldText);
        inputField->Focus();
        ChangedInputField();
    }
    Util::SetActiveIfNotNull(nativeAdUI, NativeAdLoader::Instance().FillNativeAdContent(*nativeAdUI));
    currentlyDisplayed = true;
}

Message MessageController::Answer() {
    // Cleared before the caller runs the action, so a message queued by that action can be shown
    // on a following frame.
    currentlyDisplayed = false;
    window->SetActive(false);
    // Returned as a copy, so the action can run even if it replaces lastShowMessage or destroys
    // this object.
    return lastShowMessage;
}

void MessageController::SubmitText() {
    // With an empty field nothing happens and the box stays open.
    if (!inputField->Text().empty()) Answer().submitTextAction(inputField->Text());
}

}  // namespace ct
