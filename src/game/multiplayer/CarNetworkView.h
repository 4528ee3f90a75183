/*
 * Splits a car's network traffic in three: snapshots for what changes all the time, remote calls
 * for single events, and player properties for state that must last. The private methods mostly
 * receive: they build the puppet, follow its snapshots, answer calls and apply properties.
 */
#pragma once

#include "game/gameplay/FinishInfo.h"
#include "game/multiplayer/PlayerWebData.h"
#include "game/vehicle/CarTypes.h"
#include "platform/net/Rooms.h"

namespace ct {

class CarComponents;
class CharacterComponents;
class GameplayController;

/// On every player's car, beside a NetView. Our own sends snapshots, remote calls and properties; another player's is a
/// puppet that follows them. Outside a room every sending operation does nothing.
class CarNetworkView : public Component {
public:
    // On our own car, filled anew for each snapshot sent. On a puppet, the last one received, with
    // carPos moved on to make up for its age; it is the goal of each frame's step.
    PlayerWebData webData;
    bool networkedCar = false;  ///< Another player's.

    Ref<NetPlayer> Owner() const;

    // Remote calls
    void PlayerJumped();
    // Receivers clamp it to 0..1.
    void UpdateDirtiness(float dirtiness);
    void SendChatMesssage(const std::string& line);
    void ShowEmotion(int id);
    void ShowGesture(int id);
    void SendOccupyTrainerEvent(int trainerId);
    void SendDeoccupyTrainerEvent(int trainerId);
    void InformPlayersIPickedUpMoneyCase();
    void GiveMoney(Ref<NetPlayer> player, int amount);
    void GiveFuel(Ref<NetPlayer> player, float amount);
    void GiveProp(Ref<NetPlayer> player, const std::string& propName);
    void SendRaceInvitation(Ref<NetPlayer> toPlayer, int bet);
    void SendRaceDecline(Ref<NetPlayer> invitingPlayer);
    void SendRaceAccept(Ref<NetPlayer> invitingPlayer, int bet);
    // Both cars must be set, as their view ids are what is sent.
    void InitRaceCountdown(float startTime, Ref<CarComponents> leftLaneCar, Ref<CarComponents> rightLaneCar, int bet);
    void SendMyFinishInfo(const FinishInfo& info, Ref<NetPlayer> otherPlayer);
    void SendEnteredRushHourTargetEvent(const std::string& guid);

    // Player properties
    void UpdateTurnlightsState(bool on, TurnlightMode mode);
    // Receivers clamp the stage to 0..2.
    void UpdateHeadlightsStage(int stage);
    // Damage is a share from 0 to 1; receivers clamp it.
    void UpdateFrontDamage(float damage);
    void UpdateEngineDamage(float damage);
    void UpdateRearDamage(float damage);
    void UpdateEngineState(EngineState state);
    void UpdateDoorsLocked(bool locked);
    void UpdateHoodOpen(bool open);
    void UpdateHouseLockedState(bool locked);

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Ref<CarComponents> components() const;
    Ref<CharacterComponents> character() const;
    static Ref<GameplayController> gameplayController();
    const NetView& View() const;

    void OnNetworkInstantiate(const Json& spawnData);
    void SpawnHouse(const std::string& record, int slot);
    void OnNetworkSerializeView();
    void ReadSnapshot(const std::string& text, double sentTime);
    void FollowCharacterState();
    void FeedParts() const;
    void MoveCharacter() const;

    void OnRemoteCall(const std::string& name, const Json& arguments);
    void GetRaceInvitation(int bet);
    void GetInitRaceCountdownEvent(const Json& arguments);
    // Does nothing unless the car is ours.
    void Publish(Json changes) const;
    void InitCustomProperties();
    void OnNetworkPlayerPropertiesChanged(Ref<NetPlayer> player, const Json& changed);
    void ApplyProperties(const Json& properties, bool initial) const;

    // Filled by components() on first use; mutable so that const methods can do it.
    mutable Ref<CarComponents> _comp;
    std::string lastWebDataString;
    // True until a snapshot has been read: that one sets poses outright, and OnFrame waits for it.
    bool firstTake = true;
    // The gaps when the last snapshot came; each frame closes a share of them.
    float distance = 0;
    float angle = 0;
    float charDistanceDelta = 0;
};

}  // namespace ct
