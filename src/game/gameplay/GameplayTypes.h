#pragma once

namespace ct {

// The enumerations of a map scene. Rooms and saves hold them as these integers.

enum class GameMode { Singleplayer, Multiplayer, Mission };

/// The mode of a room. Single player and missions run as FreePlay; only the first two can be played.
enum class OnlineGameMode { FreePlay, RushHour, FreestyleDrift, Bomb, Deathmatch };

enum class GameplayState {
    None,
    FreePlay,
    Map,
    Chat,
    MissionOverview,
    MissionWaitingForThrottle,
    Mission,
    MissionResult,
    MissionFailed,
    BusinessOverview,
    TaxiDriving,
    TaxiResult,
    PlayerInteractionMenu,
    Tutorial,
    OnlineRacing_Countdown,
    OnlineRacing_Racing,
    OnlineRacing_Finish,
    Inventory,
    Shop,
    PickInventoryItem,
    SpeedTrapReward,
    MoneyCaseReward,
    SecretReward,
    PhotoMode,
};

enum class PlayerState { Driving, Walking, MuscleTraining };
enum class PlayerLocationState { Outdoor, InBuilding };

/// The stage of the race's start lights.
enum class CountdownState { None, Three, Two, One, Go };
enum class RaceEndCondition { None, Finished, TimedOut, Left };
enum class Lane { Left, Right };

}  // namespace ct
