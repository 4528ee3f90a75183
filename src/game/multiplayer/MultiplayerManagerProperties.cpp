/*
 * Shares the money case, the rush-hour round and the players' points through network properties.
 * The Update methods write to the room, and HandleProperties applies what arrives, both for single
 * changes and, through CheckInitialProperties, for everything already set when a player spawns.
 * Points belong to each player's own properties and come back through
 * OnNetworkPlayerPropertiesChanged.
 */
#include "game/multiplayer/MultiplayerManager.h"
#include "game/multiplayer/PlayerWebData.h"
#include "game/multiplayer/RushHourController.h"
#include "game/multiplayer/RushHourController_UI.h"
#include "game/world/MoneyCaseManager.h"

namespace ct {
namespace {

Vec3 PositionOf(const Json& value) {
    Vec3 position;
    ReadJson(value, position);
    // Limits each component on its own: an x of 5e7 becomes 1e6, while y and z keep their values.
    return glm::clamp(position, -PlayerWebData::kLargestValue, PlayerWebData::kLargestValue);
}

}  // namespace

void MultiplayerManager::UpdateMoneyCaseState(Vec3 position) {
    Rooms::SetRoomProperties(Json::Object({{moneyCaseProp, ToJson(position)}}));
}

void MultiplayerManager::UpdateRushHourState(RushHourState state, double startTime, double endTime,
                                             double nextRoundStartTime) {
    // All four go out together, since HandleProperties reads the three times whenever the state is
    // present. A state sent alone would be applied without its schedule.
    Rooms::SetRoomProperties(Json::Object({{rushHourStateProp, state},
                                           {rushHourRoundStartTimeProp, startTime},
                                           {rushHourRoundEndTimeProp, endTime},
                                           {rushHourNextRoundStartTimeProp, nextRoundStartTime}}));
}

void MultiplayerManager::UpdateRushHourTargetPos(Vec3 position, const std::string& guid) {
    Rooms::SetRoomProperties(
        Json::Object({{rushHourTargetPosProp, ToJson(position)}, {rushHourTargetPosGuidProp, guid}}));
}

int MultiplayerManager::RushHourPointsOf(Ref<NetPlayer> player) {
    return player ? player->properties[rushHourPointsProp].Int() : 0;
}
void MultiplayerManager::SetPlayersRushHourPoints(Ref<NetPlayer> player, int points) {
    Rooms::SetPlayerProperties(player, Json::Object({{rushHourPointsProp, points}}));
}

void MultiplayerManager::AddPointsToPlayer(Ref<NetPlayer> player, int points) {
    // Stops at the largest int: with 2147483647 points and 1 to add, min gives 2147483646 and the
    // sum is 2147483647 again. The points to add must not be negative, or the subtraction itself
    // overflows.
    SetPlayersRushHourPoints(player, std::min(RushHourPointsOf(player), INT32_MAX - points) + points);
}

void MultiplayerManager::CheckInitialProperties() { HandleProperties(Json(Rooms::RoomProperties()), true); }

void MultiplayerManager::HandleProperties(const Json& properties, bool initial) {
    constexpr float kNoCase = 1e-10f;
    if (const Ref<MoneyCaseManager> cases = MoneyCaseManager::Instance; cases && properties.Has(moneyCaseProp)) {
        const Vec3 position = PositionOf(properties[moneyCaseProp]);
        // The length is squared, so a position within 0.00001 of the origin counts as zero.
        if (LengthSquared(position) < kNoCase) {
            cases->DestroyCase();
        } else if (!cases->ResponsibleForSpawning()) {
            cases->SpawnCase(position, !initial);
        }
    }

    const Ref<RushHourController> round = RushHourController::Instance;
    if (!round || !round->Enabled()) return;  // Only a rush-hour room has rounds, whatever its host writes.
    if (properties.Has(rushHourStateProp)) {
        // The schedule is stored before ChangeState, so whoever handles OnStateChanged already
        // sees the new times. The false marks the change as received, which keeps it from being
        // published again.
        round->roundStartTime = properties[rushHourRoundStartTimeProp].Double();
        round->roundEndTime = properties[rushHourRoundEndTimeProp].Double();
        round->nextRoundStartTime = properties[rushHourNextRoundStartTimeProp].Double();
        round->ChangeState(static_cast<RushHourState>(properties[rushHourStateProp].Int()), false);
    }
    // Looks at the state after the change above. Someone who joins between rounds finds the last
    // target still among the properties, and Finished keeps it from appearing.
    if (properties.Has(rushHourTargetPosProp) && round->currentState != RushHourState::Finished) {
        round->SpawnTarget(PositionOf(properties[rushHourTargetPosProp]),
                           properties[rushHourTargetPosGuidProp].String());
    }
}

void MultiplayerManager::OnNetworkPlayerPropertiesChanged(Ref<NetPlayer> player, const Json& changed) {
    if (!changed.Has(rushHourPointsProp)) return;
    const int points = changed[rushHourPointsProp].Int();
    if (RushHourController_UI::Instance) RushHourController_UI::Instance->UpdatePlayersPoints(player, points);
    // CalculateRoundResults pays the reward by this copy, which follows the property here.
    if (RushHourController::Instance && player->isLocal) RushHourController::Instance->localPlayerPoints = points;
}

}  // namespace ct
