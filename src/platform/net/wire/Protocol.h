#pragma once

#include "platform/net/wire/RoomListing.h"

/// What the game and the room server say to each other. A message is one byte for its kind and then a JSON array of the
/// arguments named here. Everything travels reliably and in one order, except snapshots and the clock.
namespace ct::wire {

enum class Kind : uint8_t {
    // To the server.
    Hello,        ///< application id, version, region, nickname
    SetNickname,  ///< nickname
    JoinLobby,
    CreateRoom,  ///< most players, properties, sealed password, and maybe how long a dropped player's place is kept
                 ///< (ms)
    JoinRoom,    ///< room name, sealed password, and maybe the key to a place kept for this player
    JoinRandomRoom,
    LeaveRoom,
    Ping,  ///< the client's clock

    // To the client.
    Welcome,      ///< the key to seal passwords with, this connection's salt
    LobbyJoined,  ///< every listing
    RoomList,     ///< the listings that changed
    Refused,      ///< RoomRefusal
    Joined,  ///< own number, when the room was made, properties, players as [number, nickname, properties], the place
             ///< as {"name", "rejoined", and where the room keeps places: "key", "keptSeconds"}
    Left,
    PlayerEntered,  ///< number, nickname
    PlayerLeft,     ///< number
    HostChanged,    ///< number
    Destroy,        ///< view
    Pong,           ///< the client's clock, the server's

    // Both ways.
    RoomProperties,    ///< changes
    PlayerProperties,  ///< player, changes
    Instantiate,       ///< view, template, position, rotation, spawn data
    Call,              ///< view, target, name, arguments
    Snapshot,          ///< view, network time, text
    Count,
};

/// A call's target, unless it is a player's number. A view has the number of its owner, who has only the one.
constexpr int kEverybody = 0, kOthers = -1;

constexpr int kMostPlayers = 10;
constexpr size_t kLongestName = 256;              ///< Bytes of a nickname, a key, a template's path or a call's name.
constexpr size_t kLargestSpawnData = 256 * 1024;  ///< Bytes of an Instantiate: a car with hundreds of stickers.
constexpr size_t kLargestMessage = 4096;          ///< From a client, for all but Instantiate.
constexpr size_t kMostProperties = 32;

/// The room properties that the server itself knows.
constexpr std::string_view kLobbyKeys[] = {"sceneName", "password", "roomName", "hostPlayer", "onlineGameMode"};
constexpr std::string_view kPasswordKey = "password";
constexpr std::string_view kPasswordMarker = "*";
/// Where the room's money case lies. Only the host places one; any member may clear it, as a pickup does.
constexpr std::string_view kMoneyCaseKey = "moneyCase";
constexpr std::string_view kHostsPlayerKey = "rushHourPoints";

struct Message {
    Kind kind = Kind::Count;
    Json arguments = Json::Array();

    const Json& operator[](size_t index) const { return arguments[index]; }
    bool IsReliable() const { return kind != Kind::Snapshot && kind != Kind::Ping && kind != Kind::Pong; }
    /// One letter for each argument: s text, i integer, n number, o object, a array.
    bool HasShape(std::string_view shape) const;

    std::string Encode() const;
    static std::optional<Message> Decode(std::string_view bytes);
};

/// Whether a value of kMoneyCaseKey says that no case lies in the room: the zero vector, or near enough to it.
bool IsNoMoneyCase(const Json& position);

}  // namespace ct::wire
