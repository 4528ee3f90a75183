#pragma once

#include "platform/net/Rooms.h"
#include "platform/ui/Controls.h"

namespace ct {

/// A room's chat: the log of this visit, the field to type in, and who is here.
class ChatController : public Component {
public:
    static constexpr int kLongestMessage = 140;
    static inline Ref<ChatController> Instance;

    Ref<Label> chatText, lastMessageText;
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

private:
    void UpdateUsersList();

    std::vector<Ref<SceneObject>> usersList;
    bool chatOpen = false;
};

}  // namespace ct
