#pragma once

#include "platform/net/Rooms.h"
#include "platform/ui/Controls.h"

namespace ct {

/// A room's chat: the log of this visit, the field to type in, and who is here.
class ChatController : public Component {
public:
    static constexpr int kLongestMessage = 140;
    static constexpr double kLastMessageSeconds = 8;  ///< How long a received line stays on the HUD, fully shown,
    static constexpr double kFadeSeconds = 1.5;       ///< and then how long it takes to fade.
    static inline Ref<ChatController> Instance;

    Ref<Label> chatText, lastMessageText;
    Ref<CanvasGroup> lastMessagePanel;  ///< The HUD's panel around the last line.
    Ref<InputField> inputField;
    Ref<SceneObject> userPrefab;
    Ref<ScrollView> logView;
    Color localPlayerColor = kWhite;  ///< Marks this player's own name in the list.

    /// As the panel opens.
    void Initialize();
    void Close();
    void SendChatMessage(const std::string& text);
    void SendTypedMessage();
    /// A line as it is shown: under the name by which the room knows its sender, and on one line of the log.
    static std::string LineFrom(const NetPlayer& sender, std::string_view line);
    void OnGotMessage(std::string_view line);

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void UpdateUsersList();

    std::vector<Ref<SceneObject>> usersList;
    bool chatOpen = false;
    bool focusPending = false;  ///< Typing goes to the field as soon as it can be typed in.
    double lastMessageTime = -kLastMessageSeconds - kFadeSeconds;  ///< Real seconds.
};

}  // namespace ct
