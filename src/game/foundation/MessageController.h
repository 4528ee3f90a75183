#pragma once

#include <deque>

#include "game/foundation/FoundationLines.h"
#include "platform/ui/Controls.h"

namespace ct {

class NativeAdUI;

enum class MessageType { Ok, YesNo, InputField };

struct Message {
    std::string caption;
    std::string message;
    std::string okCaption, yesCaption, noCaption;
    MessageType type = MessageType::Ok;
    Action<> okAction, noAction, yesAction;
    Action<std::string> submitTextAction;
    std::string initialInputFieldText;
    bool allowRichText = false;
    bool secretInput = false;  ///< The answer shows as dots.
};

/// The game's dialogs, shown one at a time in the order of their requests. The overlay dies with its scene, and the box
/// on show with it; the queue lasts for the run.
class MessageController : public Component {
public:
    static inline Ref<MessageController> Instance;

    static void ShowOkMessage(std::string caption, std::string_view message, std::string okCaption = "Ok",
                              Action<> okAction = {}, bool allowRichText = true);
    /// The action for no comes first.
    static void ShowYesNoMessage(std::string caption, std::string_view message, std::string yesCaption,
                                 std::string noCaption, Action<> noAction, Action<> yesAction,
                                 bool allowRichText = true);
    static void ShowInputFieldMessage(std::string caption, std::string_view message,
                                      Action<std::string> submitTextAction, std::string initialText = {},
                                      bool allowRichText = true, bool secretInput = false);
    /// The usual boxes, from lines: a notice or an error with "Ok", and a question with yes and no.
    static void Tell(Line caption, Line message);
    static void ShowError(Line message);
    static void Ask(Line caption, Line question, Action<> yesAction);
    static bool IsShown() { return Instance && Instance->window->ActiveSelf(); }

    Ref<SceneObject> window, okButton, yesNoButtons, inputFieldHolder;
    Ref<Label> captionText, messageText, okText, yesText, noText;
    Ref<Button> submitTextButton;
    Ref<InputField> inputField;
    Ref<NativeAdUI> nativeAdUI;

    void Ok() { Answer().okAction(); }
    void Yes() { Answer().yesAction(); }
    void No() { Answer().noAction(); }
    void SubmitText();
    /// Closes a text-input box without an answer: a player who has none must not be held there.
    void Dismiss() { Answer(); }
    void ChangedInputField() { submitTextButton->interactable = !inputField->Text().empty(); }

    void Fields(FieldList& fields) override;
    void OnFrame() override;

private:
    static void Queue(Message message);
    void Display();
    /// Closes the box, and returns what it showed.
    Message Answer();

    static inline std::deque<Message> messagesQueue;
    bool currentlyDisplayed = false;
    Message lastShowMessage;
};

}  // namespace ct
