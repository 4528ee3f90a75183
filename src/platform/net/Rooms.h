#pragma once

#include "platform/net/wire/RoomListing.h"
#include "platform/scene/Component.h"

namespace ct {

/// A player of the current room. A reference to it empties when the player leaves.
struct NetPlayer : Referent {
    int number = 0;  ///< Rises in the order of joining.
    std::string nickName;
    bool isLocal = false;
    Json properties = Json::Object();
    AnyRef tagObject;  ///< The game's own: the player's car.
};

/// Ties an object to the player who made it over the network. Outside a room it has no owner, and counts as ours.
class NetView : public Component {
public:
    static Ref<NetView> Find(int viewId);

    int ViewId() const { return owner ? owner->number : 0; }
    bool IsMine() const { return !remote; }
    Ref<NetPlayer> Owner() const { return owner; }

    /// Remote calls: they run on this object's copies. Outside a room they do nothing.
    void CallAll(std::string_view name, Json arguments = Json::Array()) const;
    void CallOthers(std::string_view name, Json arguments = Json::Array()) const;
    void CallPlayer(Ref<NetPlayer> player, std::string_view name, Json arguments = Json::Array()) const;

    // For the component beside it that does the work.
    Event<Json> OnInstantiated;             ///< With the spawn data.
    Event<std::string, Json> OnCall;        ///< The name and the arguments.
    Event<> OnTick;                         ///< On the owner's side: time for SendSnapshot.
    Event<std::string, double> OnSnapshot;  ///< With the network time at which it was sent.
    void SendSnapshot(std::string_view text) const;

private:
    friend class RoomSession;

    void Call(int target, std::string_view name, Json arguments) const;

    Ref<NetPlayer> owner;
    bool remote = false;
};

/// The client of the room server. Events come between frames, never from inside a request, and tables change only on
/// the server's echo.
namespace Rooms {

enum class State { Disconnected, Connecting, Connected, InLobby, Joining, InRoom, Leaving };

constexpr int kTicksPerSecond = 10;

State CurrentState();
void SetNickname(const std::string& nickname);
/// Players meet only those of the same version.
void SetGameVersion(std::string version);
/// The last request wins.
void Connect(std::string_view regionCode);
void Disconnect();
void JoinLobby();

/// Each is false when it cannot be asked now. "password" among the properties travels sealed, and then reads
/// as "" or as one fixed marker. A room made with a player time-to-live of 0 or more milliseconds keeps the place
/// of a player whose connection ends without leaving that long; a negative one leaves the server's default, none.
bool CreateRoom(int maxPlayers, Json properties, int playerTtlMilliseconds = -1);
bool JoinRoom(const std::string& name, const std::string& password = {});
bool JoinRandomRoom();
/// Leaving gives up the place; a lost connection or a disconnect keeps it, where the room keeps places, and the next
/// connection within that time takes it back before it reports being connected.
void LeaveRoom();
/// The local player came back to a place that the room had kept, with its number, properties and object.
bool Rejoined();
/// Loads a scene. From joining until its components have started, what happens in the room is kept for later.
void LoadLevel(std::string_view sceneName);
/// For a scene that joins a room and stays: ends that wait.
void Resume();

/// By number, the local one included.
std::vector<Ref<NetPlayer>> Players();
Ref<NetPlayer> LocalPlayer();
bool IsHost();
const Json& RoomProperties();
/// Seconds since the room was created.
double NetworkTime();
void SetRoomProperties(Json changes);
void SetPlayerProperties(Ref<NetPlayer> player, Json changes);
/// Makes the local player's one object from a template with a NetView, here and on every other client.
Ref<SceneObject> Instantiate(std::string_view path, Vec3 position, Quat rotation, const Json& spawnData);
/// Which templates another player may make here; none until it is set.
inline std::function<bool(std::string_view path)> mayInstantiate;

inline Event<> OnConnected, OnLobbyJoined, OnRoomJoined, OnRoomLeft, OnDisconnected;
inline Event<std::vector<RoomListing>> OnRoomList;
inline Event<RoomRefusal> OnCreateFailed, OnJoinFailed;
inline Event<Ref<NetPlayer>> OnPlayerEntered, OnPlayerLeft, OnHostChanged;
inline Event<Json> OnRoomPropertiesChanged;
inline Event<Ref<NetPlayer>, Json> OnPlayerPropertiesChanged;

// The engine's steps.
void Deliver();
void Shutdown();

}  // namespace Rooms
}  // namespace ct
