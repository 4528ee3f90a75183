/*
 * Builds the room chat: a one-line ticker for the playing screen, and a window with the log, a
 * typing row and the list of players. One ChatController on the holder ties them together: it is
 * given the widgets to fill and is called by the field and the buttons.
 */
#include "content/multiplayer/RoomScreens.h"
#include "game/foundation/FoundationLines.h"
#include "game/multiplayer/ChatController.h"
#include "game/multiplayer/MultiplayerLines.h"

namespace ct {

void AddChat(SceneObject& holder, Widget screen, Widget ticker) {
    using namespace MultiplayerLines;
    ChatController& chat = holder.Add<ChatController>();
    CanvasGroup& shown = ticker.Add<CanvasGroup>();
    // The ticker starts out invisible through its alpha and not by being hidden, and it lets
    // touches through to the playing screen beneath.
    shown.alpha = 0;
    shown.blocksTouches = false;
    chat.lastMessagePanel = shown;
    ticker.Icon("Icon", "message-text", 24, Theme::kAccent);
    chat.lastMessageText = ticker.Text("LastMessage", "", TextStyle::Small).Flex().Align(Anchor::kLeft);

    const Widget box = screen.Backdrop("Scrim").Row("Box", 20).Background().Padding(24).Size(1040, 600);
    const Widget talk = box.Column("Talk").Flex();
    talk.Text("Title", kChat, TextStyle::Heading).Align(Anchor::kLeft);
    const Widget log = talk.Scroll("Log").Background(Theme::kWell, Theme::kControlRadius).Flex();
    chat.logView = log;
    chat.chatText = log.Child("Content").Padding(16, 10).Text("Lines", "").FontSize(22).Align(Anchor::kBottomLeft);
    const Widget typing = talk.Row("Typing");
    chat.inputField = typing.Field("Message", kTypeMessage, ChatController::kLongestMessage).Flex();
    // Submitting the field and pressing Send take different methods, since the button's click
    // brings no text with it.
    chat.inputField->onSubmit.Bind(chat, &ChatController::SendChatMessage);
    typing.Button("Send", kSend, ButtonStyle::Primary, "send")
        .Width(170)
        .OnClick(chat, &ChatController::SendTypedMessage);

    const Widget side = box.Column("Side").Width(260);
    side.Text("Title", kPlayers, TextStyle::Heading).Align(Anchor::kLeft);
    const Widget user = side.Column("Users", 4).Align(Anchor::kTop).Flex().Row("User", 8).Height(38);
    user.Icon("Icon", "account", 24, Theme::kAccent);
    user.Text("Name", "").FontSize(21).Align(Anchor::kLeft).Flex();
    // A single row is built as the pattern for the player list and hidden, so that the sample
    // itself never shows as a player without a name.
    chat.userPrefab = user.Hidden();
    chat.localPlayerColor = Theme::kAccent;
    side.Button("CloseChat", FoundationLines::kClose).OnClick(chat, &ChatController::Close);
}

}  // namespace ct
