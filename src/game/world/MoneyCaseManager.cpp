/*
 * Runs the life of a single money case: a timer in OnFrame spawns it at a random registered
 * position, and a pickup or a message from the room removes it. In a room the host alone runs the
 * timer and publishes the position; the others spawn their copy through OnCaseSpawned. The
 * moneyCase reference tells whether a case is out, and SpawnCase removes the old one first, so
 * there is at most one.
 */
#include "game/world/MoneyCaseManager.h"

#include "game/foundation/LanguageManager.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/world/MoneyCase.h"
#include "game/world/WorldLines.h"
#include "platform/core/Random.h"
#include "platform/scene/Resources.h"

namespace ct {

bool MoneyCaseManager::ResponsibleForSpawning() const {
    return !MultiplayerManager::InRoom() || MultiplayerManager::IsHost();
}

void MoneyCaseManager::SpawnCase(Vec3 position, bool displayNotification) {
    DestroyCase();
    moneyCase = Resources::Spawn("MoneyCase", position).Get<MoneyCase>();
    caseSpawned = true;
    if (displayNotification)
        Gameplay_UI::Instance->ShowNotification(LanguageManager::GetString(WorldLines::kMoneyCaseAppeared));
}

void MoneyCaseManager::DestroyCase() {
    if (moneyCase) Destroy(&moneyCase->Object());
    moneyCase = nullptr;  // At once: the object lasts until the frame's end, through further physics steps.
    caseSpawned = false;
}

// DestroyCase clears the reference before the reward is given, so a second trigger contact with
// the same case stops at the check and pays nothing.
void MoneyCaseManager::PlayerPickedCase() {
    if (!moneyCase) return;
    DestroyCase();
    GameplayController::Instance->PlayerPickedUpMoneyCase();
}

// The host has already spawned its case in OnFrame and ignores the announcement.
void MoneyCaseManager::OnCaseSpawned(Vec3 position, bool displayNotification) {
    if (!ResponsibleForSpawning()) SpawnCase(position, displayNotification);
}

void MoneyCaseManager::Fields(FieldList& fields) {
    CT_STATE_FIELDS(fields, moneyCasePositions, timer, caseSpawned, moneyCase);
}

void MoneyCaseManager::OnFrame() {
    const GameConfig& config = GameplayController::Instance->gameConfig;
    const bool freePlay = config.gameMode != GameMode::Mission && config.onlineGameMode == OnlineGameMode::FreePlay;
    // The timer pauses here without being reset, so time gathered before an interruption still
    // counts. While a case is out, the wait for the next one does not run.
    if (moneyCasePositions.empty() || !freePlay || !ResponsibleForSpawning() || moneyCase) return;
    caseSpawned = false;
    timer += Time::Delta();
    if (timer <= spawnInterval) return;

    timer = 0;
    const Vec3 position = Random::Shared().Pick(moneyCasePositions)->Position();
    SpawnCase(position, true);
    if (MultiplayerManager::InRoom()) MultiplayerManager::UpdateMoneyCaseState(position);
}

}  // namespace ct
