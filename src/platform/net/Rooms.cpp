/*
 * Runs the client's side of rooms as a state machine in one global Client. A call such as Connect,
 * JoinRoom or LeaveRoom sets the state and sends a request; the answer comes in through Deliver,
 * the step of each frame, where Handle moves the state on and calls the game's callbacks. Messages
 * about the room itself go on to RoomSession. A lost link is at first only marked in client.lost,
 * and Deliver reports it once its messages are handled.
 */
#include "platform/net/Rooms.h"

#include <deque>

#include "platform/core/Build.h"
#include "platform/core/Utf8.h"
#include "platform/net/Connection.h"
#include "platform/net/RoomSession.h"
#include "platform/net/wire/Seal.h"
#include "platform/net/wire/Transport.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"

namespace ct {
namespace {

using Rooms::State;
using wire::Kind;

/// A simulated clock outruns any server, so for this many frames after a request each waits a little for the answer.
constexpr int kPatientFrames = 30, kPatientMilliseconds = 15;
/// However fast simulated frames come, ticks stay within the server's rate.
constexpr double kShortestTickSeconds = 0.01;
/// A loaded scene's components start in its first frame; the room goes on after that.
constexpr int kFramesUntilStarted = 2;

/// A place that a room keeps for this player after the connection ended.
struct KeptPlace {
    std::string room, key;
    double until = 0;  ///< By wire::Clock.
};

struct Client {
    std::unique_ptr<Connection> connection;
    std::unique_ptr<RoomSession> room;
    State state = State::Disconnected;
    std::string nickname;
    std::string version{kGameVersion};
    std::string serverKey, salt;
    // Kept here rather than in Deliver, so that Forget can empty it, and so end the loop there,
    // when a handler disconnects halfway through.
    std::deque<wire::Message> inbox;
    bool creating = false;
    bool rejoining = false;
    bool lost = false;  ///< And not yet reported.
    std::optional<KeptPlace> keptPlace;
    int patientFrames = 0;
    std::string awaitedScene;
    int framesInAwaitedScene = 0;
    double nextTick = 0;  ///< The game's real time.
    double lastTickClock = 0;
};

Client client;

void Send(Kind kind, Json arguments = Json::Array()) {
    if (client.connection) client.connection->Send({kind, std::move(arguments)});
}

void SendInRoom(Kind kind, Json arguments) {
    if (client.state == State::InRoom) Send(kind, std::move(arguments));
}

void Request(Kind kind, Json arguments = Json::Array()) {
    Send(kind, std::move(arguments));
    client.patientFrames = kPatientFrames;
}

// Works only from Connected or InLobby, so a second request while one is under way returns false
// and sends nothing.
bool RequestRoom(Kind kind, Json arguments) {
    if (client.state != State::Connected && client.state != State::InLobby) return false;
    client.state = State::Joining;
    client.creating = kind == Kind::CreateRoom;
    Request(kind, std::move(arguments));
    return true;
}

std::vector<RoomListing> Listings(const Json& json) {
    std::vector<RoomListing> listings;
    ReadJson(json, listings);
    return listings;
}

/// Asks for the kept place, if there is one and its time has not run out.
bool Rejoin() {
    // Taken out at once, so that each kept place is tried no more than once.
    const std::optional<KeptPlace> place = std::exchange(client.keptPlace, std::nullopt);
    if (!place || wire::Clock() >= place->until) return false;
    client.state = State::Joining;
    client.rejoining = true;
    Request(Kind::JoinRoom, Json::Array({place->room, "", place->key}));
    return true;
}

// The flag creating is cleared before the callback runs, so the callback may ask for a new room
// right away.
void ReportRefusal(RoomRefusal reason) {
    (std::exchange(client.creating, false) ? Rooms::OnCreateFailed : Rooms::OnJoinFailed)(reason);
}

void Handle(const wire::Message& message) {
    switch (message.kind) {
        case Kind::Welcome:
            if (client.state != State::Connecting) return;
            client.serverKey = message[0].String(), client.salt = message[1].String();
            client.state = State::Connected;
            // The game hears nothing of this connection yet: it gets OnRoomJoined if the place is
            // still there, or OnConnected after a refusal.
            if (Rejoin()) return;
            return Rooms::OnConnected();
        case Kind::LobbyJoined:
            if (client.state == State::Connected) client.state = State::InLobby;
            if (client.state != State::Joining) client.patientFrames = 0;  // Or a room's answer is still to come.
            Rooms::OnLobbyJoined();
            // The answer carries the room list as its first value, like RoomList, so the same line
            // reports it.
            [[fallthrough]];
        case Kind::RoomList: return Rooms::OnRoomList(Listings(message[0]));
        case Kind::Refused:
            if (client.state != State::Joining) return;
            if (std::exchange(client.rejoining, false)) {  // The place is gone: a connection like any other.
                client.state = State::Connected;
                client.patientFrames = 0;
                return Rooms::OnConnected();
            }
            // Set before the report, so that a handler can ask for another room at once.
            client.state = State::InLobby;
            Request(Kind::JoinLobby);
            return ReportRefusal(static_cast<RoomRefusal>(message[0].Int()));
        case Kind::Joined:
            if (client.state != State::Joining) return;
            // The room has to exist before the state becomes InRoom, since other functions test
            // only the state and then use client.room.
            client.room = std::make_unique<RoomSession>(message);
            client.state = State::InRoom;
            client.creating = client.rejoining = false, client.patientFrames = 0;
            return Rooms::OnRoomJoined();
        case Kind::Left:
            if (client.state != State::Leaving) return;
            client.room.reset();
            client.state = State::Connected;
            Rooms::OnRoomLeft();
            return Rooms::OnConnected();
        default:
            if (client.state == State::InRoom) client.room->Handle(message);
    }
}

// Ends the connection but leaves client.room and client.creating, which ReportLoss still needs.
// The kept place has to be noted first, while the state is still InRoom; at clock 100 with 60
// seconds kept, it holds until 160.
void Forget() {
    if (client.room && client.state == State::InRoom && client.room->place["key"].IsString()) {
        const Json& place = client.room->place;
        client.keptPlace = {place["name"].String(), place["key"].String(),
                            wire::Clock() + place["keptSeconds"].Double()};
    }
    client.rejoining = false;
    client.connection.reset();
    client.inbox.clear();
    client.state = State::Disconnected;
}

void ReportLoss() {
    // Cleared first, so that if a handler loses the link again, a later frame reports that too.
    client.lost = false;
    // After a Connect there is already a new connection, whose state must stay.
    if (!client.connection) client.state = State::Disconnected;
    if (client.creating) Guarded([] { ReportRefusal(RoomRefusal::Disconnected); });
    // Moved out before the callbacks, so they find no room in client; the session itself goes only
    // at the end of this function.
    const std::unique_ptr<RoomSession> room = std::move(client.room);
    if (room) Guarded(Rooms::OnRoomLeft);
    Guarded(Rooms::OnDisconnected);
}

void FollowLevelLoad() {
    if (client.awaitedScene.empty() || Scenes::IsLoadPending() || Scenes::CurrentName() != client.awaitedScene) return;
    if (++client.framesInAwaitedScene >= kFramesUntilStarted) Rooms::Resume();
}

void Tick() {
    if (client.state != State::InRoom || Time::Real() < client.nextTick ||
        wire::Clock() - client.lastTickClock < kShortestTickSeconds)
        return;
    constexpr double kTickSeconds = 1.0 / Rooms::kTicksPerSecond;
    // Keeps the beat after a small delay but does not catch up after a long one. With ticks of 0.1
    // s, one due at 5.0 and run at 5.02 is followed by one at 5.1; run at 7.0, by one at 7.05.
    client.nextTick = std::max(client.nextTick + kTickSeconds, Time::Real() + kTickSeconds / 2);
    client.lastTickClock = wire::Clock();
    Guarded([] { client.room->Tick(); });
}

}  // namespace

State Rooms::CurrentState() { return client.state; }
void Rooms::SetGameVersion(std::string version) { client.version = std::move(version); }

void Rooms::SetNickname(const std::string& nickname) {
    // A UTF-16 unit takes at most three bytes in UTF-8, so the result has fewer bytes than
    // kLongestName.
    client.nickname = Utf8::CutToUtf16Units(nickname, wire::kLongestName / 4);
    Send(Kind::SetNickname, Json::Array({client.nickname}));
}

void Rooms::Connect(std::string_view regionCode) {
    const ServiceSettings& settings = Services::Settings();
    const Address address =
        Address::Parse(settings.regionServers[regionCode].String(settings.server)).value_or(Address{.port = 0});
    // Giving up a room or an unanswered creation counts as a loss, which the next Deliver reports
    // although a new connection is already under way. Forget does not touch this flag.
    client.lost |= client.room || client.creating;
    Forget();
    client.connection = std::make_unique<Connection>(
        address,
        wire::Message{Kind::Hello, Json::Array({settings.applicationId, client.version, regionCode, client.nickname})});
    client.state = State::Connecting;
    client.patientFrames = kPatientFrames;
}

void Rooms::Disconnect() {
    // The state is read before Forget changes it; a call while already disconnected adds no
    // report.
    client.lost |= client.state != State::Disconnected;
    Forget();
}

void Rooms::JoinLobby() {
    if (client.state == State::Connected) Request(Kind::JoinLobby);
}

bool Rooms::CreateRoom(int maxPlayers, Json properties, int playerTtlMilliseconds) {
    // Sealing has to read the password before the property is overwritten, since the properties
    // are sent too.
    const std::string sealed =
        wire::SealPassword(properties[wire::kPasswordKey].String(), client.serverKey, client.salt);
    properties.Set(wire::kPasswordKey, "");
    Json arguments = Json::Array({maxPlayers, properties, sealed});
    if (playerTtlMilliseconds >= 0) arguments.Add(playerTtlMilliseconds);
    return RequestRoom(Kind::CreateRoom, std::move(arguments));
}

bool Rooms::JoinRoom(const std::string& name, const std::string& password) {
    return RequestRoom(Kind::JoinRoom,
                       Json::Array({name, wire::SealPassword(password, client.serverKey, client.salt)}));
}

bool Rooms::JoinRandomRoom() { return RequestRoom(Kind::JoinRandomRoom, Json::Array()); }

void Rooms::LeaveRoom() {
    // Leaving on purpose gives up the way back, even when there is no room to leave.
    client.keptPlace.reset();
    if (client.state != State::InRoom) return;
    client.state = State::Leaving;
    Request(Kind::LeaveRoom);
}

void Rooms::LoadLevel(std::string_view sceneName) {
    client.awaitedScene = sceneName;
    client.framesInAwaitedScene = 0;
    Scenes::Load(sceneName);
}

void Rooms::Resume() {
    client.awaitedScene.clear();
    if (client.state == State::InRoom) client.room->Resume();
}

std::vector<Ref<NetPlayer>> Rooms::Players() {
    return client.state == State::InRoom ? client.room->Players() : std::vector<Ref<NetPlayer>>();
}
Ref<NetPlayer> Rooms::LocalPlayer() {
    return client.state == State::InRoom ? client.room->Player(client.room->localNumber) : nullptr;
}
bool Rooms::Rejoined() { return client.state == State::InRoom && client.room->rejoined; }
bool Rooms::IsHost() { return client.state == State::InRoom && client.room->Host()->isLocal; }

const Json& Rooms::RoomProperties() {
    static const Json kNone = Json::Object();
    return client.state == State::InRoom ? client.room->properties : kNone;
}

double Rooms::NetworkTime() {
    return client.room && client.connection ? client.connection->ServerTime() - client.room->createdAt : 0;
}
void Rooms::SetRoomProperties(Json changes) { SendInRoom(Kind::RoomProperties, Json::Array({std::move(changes)})); }

void Rooms::SetPlayerProperties(Ref<NetPlayer> player, Json changes) {
    if (player) SendInRoom(Kind::PlayerProperties, Json::Array({player->number, std::move(changes)}));
}

Ref<SceneObject> Rooms::Instantiate(std::string_view path, Vec3 position, Quat rotation, const Json& spawnData) {
    const Ref<SceneObject> source = Resources::Template(path);
    if (!source || client.state != State::InRoom) return {};
    // The order of the values is the one that RoomSession::Create reads. The player's own object
    // is then made at once, without waiting for an answer.
    Send(Kind::Instantiate,
         Json::Array({client.room->localNumber, path, ToJson(position), ToJson(rotation), spawnData}));
    return client.room->Instantiate(LocalPlayer(), *source, position, rotation, spawnData);
}

void Rooms::Deliver() {
    FollowLevelLoad();
    if (client.connection) {
        static std::vector<wire::Message> arrived;
        // Only simulated time waits, for at most 30 frames of 15 ms after a request, 450 ms in
        // all.
        const bool patient = Time::IsSimulated() && client.patientFrames > 0;
        client.patientFrames -= patient;
        const bool alive = client.connection->Receive(arrived, patient ? kPatientMilliseconds : 0);
        std::ranges::move(arrived, std::back_inserter(client.inbox));
        arrived.clear();
        // A handler may connect anew; alive then speaks of the old connection and must not end the
        // new one.
        const Connection* const polled = client.connection.get();
        while (!client.inbox.empty()) {
            // Moved out and removed before handling, since a handler that disconnects empties the
            // inbox.
            const wire::Message message = std::move(client.inbox.front());
            client.inbox.pop_front();
            Guarded([&] { Handle(message); });
        }
        // Between joining and the map's start, a loss waits: only the map knows the way back to the menu.
        if (!alive && polled == client.connection.get() &&
            !(client.state == State::InRoom && client.room->IsWaitingForMap()))
            Disconnect();
    }
    if (client.lost) ReportLoss();
    Tick();
}

void Rooms::Shutdown() {
    if (client.connection) client.connection->CloseAndWait();
    client = {};
}

// The id is the owner's player number, since each seat has one view.
Ref<NetView> NetView::Find(int viewId) { return client.room ? client.room->View(viewId) : nullptr; }

void NetView::Call(int target, std::string_view name, Json arguments) const {
    // A remote copy or a view without an owner sends nothing. The call is not run locally here,
    // whatever the target.
    if (owner && !remote) SendInRoom(Kind::Call, Json::Array({ViewId(), target, name, std::move(arguments)}));
}

void NetView::CallAll(std::string_view name, Json arguments) const {
    Call(wire::kEverybody, name, std::move(arguments));
}
void NetView::CallOthers(std::string_view name, Json arguments) const {
    Call(wire::kOthers, name, std::move(arguments));
}

void NetView::CallPlayer(Ref<NetPlayer> player, std::string_view name, Json arguments) const {
    if (player) Call(player->number, name, std::move(arguments));
}

void NetView::SendSnapshot(std::string_view text) const {
    // Stamped with the room's time, by which HandleForSeat drops late ones.
    SendInRoom(Kind::Snapshot, Json::Array({ViewId(), Rooms::NetworkTime(), text}));
}

}  // namespace ct
