#include "game/multiplayer/ChatController.h"

#include "game/foundation/SaveManager.h"
#include "game/foundation/Util.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarComponents.h"

namespace ct {
namespace {

/// The whole log is laid out and drawn as one text, so its oldest lines give way.
constexpr size_t kLongestLogBytes = 16 * 1024;

}  // namespace

void ChatController::Fields(FieldList& fields) {
    CT_FIELDS(fields, chatText, inputField, userPrefab, lastMessageText, logView, localPlayerColor);
    CT_STATE_FIELDS(fields, chatOpen);
}

void ChatController::OnStart() {
    userPrefab->SetActive(false);
    chatText->SetText("");
    lastMessageText->SetText("");
    Rooms::OnPlayerEntered.Subscribe(this, &ChatController::UpdateUsersList);
    Rooms::OnPlayerLeft.Subscribe(this, &ChatController::UpdateUsersList);
}

void ChatController::Initialize() {
    chatOpen = true;
    UpdateUsersList();
    logView->SetNormalizedPosition({0, 0});
}

void ChatController::Close() {
    chatOpen = false;
    GameplayController::Instance->CloseOverlay();
}

void ChatController::UpdateUsersList() {
    if (!chatOpen) return;
    for (const Ref<SceneObject>& row : std::exchange(usersList, {})) DestroyNow(row);
    for (const Ref<NetPlayer>& player : Rooms::Players()) {
        usersList.emplace_back(Util::Clone(*userPrefab));
        const Ref<Label> name = usersList.back()->GetInChildren<Label>();
        name->SetText(player->nickName);
        if (player->isLocal) name->color = localPlayerColor;
    }
}

void ChatController::SendChatMessage(const std::string& text) {
    if (text.empty() || !PlayerSpawner::Car()) return;
    PlayerSpawner::Car()->carNetworkView()->SendChatMesssage(Format("({0}): {1}", SaveManager::PlayerName(), text));
    inputField->SetText("");
}

void ChatController::SendTypedMessage() { SendChatMessage(inputField->Text()); }

void ChatController::OnGotMessage(std::string_view line) {
    std::string log = Format("{}\n{}", chatText->Text(), line);
    if (log.size() > kLongestLogBytes) log.erase(0, log.find('\n', log.size() - kLongestLogBytes));
    chatText->SetText(log);
    lastMessageText->SetText(line);
    logView->SetNormalizedPosition({0, 0});
}

}  // namespace ct
