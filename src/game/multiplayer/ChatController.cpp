#include "game/multiplayer/ChatController.h"

#include "game/foundation/SaveManager.h"
#include "game/foundation/Util.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarComponents.h"
#include "platform/core/Utf8.h"

namespace ct {
namespace {

/// The whole log is laid out and drawn as one text, so its oldest lines give way.
constexpr size_t kLongestLogBytes = 16 * 1024;

/// Keeps a text to one line of the log: whatever would break it, or start a line of its own, becomes a space.
std::string OnOneLine(std::string_view text) {
    std::u32string letters = Utf8::Decode(text);
    for (char32_t& letter : letters) {
        const bool control = letter < U' ' || (letter >= U'\x7f' && letter <= U'\x9f');
        if (control || letter == U'\u2028' || letter == U'\u2029') letter = U' ';
    }
    return Utf8::Encode(letters);
}

}  // namespace

void ChatController::Fields(FieldList& fields) {
    CT_FIELDS(fields, chatText, inputField, userPrefab, lastMessageText, lastMessagePanel, logView, localPlayerColor);
    CT_STATE_FIELDS(fields, chatOpen);
}

void ChatController::OnStart() {
    userPrefab->SetActive(false);
    chatText->SetText("");
    lastMessageText->SetText("");
    lastMessagePanel->alpha = 0;
    Rooms::OnPlayerEntered.Subscribe(this, &ChatController::UpdateUsersList);
    Rooms::OnPlayerLeft.Subscribe(this, &ChatController::UpdateUsersList);
}

void ChatController::OnFrame() {
    if (focusPending && inputField->IsUsable()) {
        focusPending = false;
        inputField->Focus();
    }
    const double age = Time::Real() - lastMessageTime;
    lastMessagePanel->alpha =
        static_cast<float>(std::clamp((kLastMessageSeconds + kFadeSeconds - age) / kFadeSeconds, 0.0, 1.0));
}

void ChatController::Initialize() {
    chatOpen = true;
    focusPending = true;
    UpdateUsersList();
    logView->SetNormalizedPosition({0, 0});
}

void ChatController::Close() {
    chatOpen = focusPending = false;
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
    focusPending = chatOpen;  // Return leaves the field; the next line is typed there too.
    if (text.empty() || !PlayerSpawner::Car()) return;
    PlayerSpawner::Car()->carNetworkView()->SendChatMesssage(Format("({0}): {1}", SaveManager::PlayerName(), text));
    inputField->SetText("");
}

void ChatController::SendTypedMessage() { SendChatMessage(inputField->Text()); }

std::string ChatController::LineFrom(const NetPlayer& sender, std::string_view line) {
    // A game writes its player's saved name, of which the room knows the start; whatever else a line says of its
    // writer is part of what he wrote.
    constexpr std::string_view kNameEnd = "): ";
    const std::string own = Format("({}", sender.nickName);
    std::string_view text = line;
    if (const size_t end = line.find(kNameEnd, own.size()); line.starts_with(own) && end != std::string_view::npos)
        text = line.substr(end + kNameEnd.size());
    return OnOneLine(Format("({0}): {1}", sender.nickName, text));
}

void ChatController::OnGotMessage(std::string_view line) {
    std::string log = Format("{}\n{}", chatText->Text(), line);
    if (log.size() > kLongestLogBytes) log.erase(0, log.find('\n', log.size() - kLongestLogBytes));
    chatText->SetText(log);
    lastMessageText->SetText(line);
    lastMessageTime = Time::Real();
    logView->SetNormalizedPosition({0, 0});
}

}  // namespace ct
