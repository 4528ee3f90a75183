/*
 * Keeps one stay in a room up to date from the server's messages. Each player number has a seat
 * with the player, the view of that player's object and a creation that may still wait. Handle
 * looks the seat up and HandleForSeat changes it, then tells the game through the Rooms callbacks.
 * Until Resume, property changes are merged without a report and objects are put off.
 */
#include "platform/net/RoomSession.h"

#include "platform/scene/Resources.h"

namespace ct {
namespace {

using wire::Kind;

constexpr float kFarthestMetres = 100'000;

// Replaces whole values key by key; keys that changes lacks stay as they are.
void Merge(Json& table, const Json& changes) {
    for (const std::string& key : changes.Keys()) table.Set(key, changes[key]);
}

void Remove(const Ref<NetView>& view) {
    if (view && !view->IsMine()) DestroyNow(&view->Object());
}

}  // namespace

// The member place is declared before rejoined, which is read from it, and that order has to stay.
RoomSession::RoomSession(const wire::Message& joined)
    : localNumber(joined[0].Int()),
      createdAt(joined[1].Double()),
      properties(joined[2]),
      place(joined[4]),
      rejoined(place["rejoined"].Bool()) {
    for (const Json& player : joined[3]) Merge(AddPlayer(player[0].Int(), player[1].String())->properties, player[2]);
    // Does nothing if the list already had this player. Otherwise it makes the seat, so seats is
    // never empty and Host can use begin.
    AddPlayer(localNumber, "");
}

RoomSession::~RoomSession() {
    for (const auto& [number, seat] : seats) Remove(seat.view);
}

Ref<NetPlayer> RoomSession::AddPlayer(int number, const std::string& nickname) {
    std::unique_ptr<NetPlayer>& player = seats[number].player;
    if (player) return player.get();
    player = std::make_unique<NetPlayer>();
    player->number = number;
    player->nickName = nickname;
    player->isLocal = number == localNumber;
    return player.get();
}

std::vector<Ref<NetPlayer>> RoomSession::Players() const {
    std::vector<Ref<NetPlayer>> players;
    players.reserve(seats.size());
    for (const auto& [number, seat] : seats) players.emplace_back(seat.player.get());
    return players;
}

void RoomSession::Handle(const wire::Message& message) {
    if (message.kind == Kind::RoomProperties) {
        Merge(properties, message[0]);
        if (!waitingForMap) Rooms::OnRoomPropertiesChanged(message[0]);
    } else if (message.kind == Kind::PlayerEntered) {
        Rooms::OnPlayerEntered(AddPlayer(message[0].Int(), message[1].String()));
    } else if (const auto seat = seats.find(message[0].Int()); seat != seats.end()) {
        HandleForSeat(seat->second, message);
    }
}

void RoomSession::HandleForSeat(Seat& seat, const wire::Message& message) {
    const bool isLocal = seat.player->isLocal;
    switch (message.kind) {
        case Kind::PlayerProperties:
            Merge(seat.player->properties, message[1]);
            if (!waitingForMap) Rooms::OnPlayerPropertiesChanged(seat.player.get(), message[1]);
            break;
        case Kind::HostChanged: Rooms::OnHostChanged(seat.player.get()); break;
        // While waiting, a newer creation replaces the older one, and Destroy clears it, so an
        // object that is already gone is never made.
        case Kind::Instantiate: waitingForMap ? void(seat.creation = message) : Create(message); break;
        case Kind::Destroy:
            seat.creation.reset();
            Remove(seat.view);
            break;
        case Kind::PlayerLeft:
            if (isLocal) break;
            Remove(seat.view);
            // The extracted seat lives until the end of this statement: the handler can still use
            // the player, while Players no longer lists it. The reference seat must not be used
            // after this.
            Rooms::OnPlayerLeft(seats.extract(seat.player->number).mapped().player.get());
            break;
        case Kind::Call:
            if (seat.view) seat.view->OnCall(message[2].String(), message[3]);
            break;
        case Kind::Snapshot:
            // Late or repeated snapshots are dropped: after time 5.0, one of 4.9 or 5.0 is
            // skipped.
            if (!seat.view || isLocal || message[1].Double() <= seat.lastSnapshotTime) break;
            seat.lastSnapshotTime = message[1].Double();
            seat.view->OnSnapshot(message[2].String(), seat.lastSnapshotTime);
            break;
        default: break;
    }
}

void RoomSession::Resume() {
    waitingForMap = false;
    for (auto& [number, seat] : seats) {
        // Taken out of the seat first, so that a second Resume does not make the object again.
        if (const auto creation = std::exchange(seat.creation, std::nullopt)) Guarded([&] { Create(*creation); });
    }
}

void RoomSession::Create(const wire::Message& message) {
    const Ref<NetPlayer> owner = Player(message[0].Int());
    const std::string& path = message[1].String();
    // Without a mayInstantiate that agrees, there is no source and nothing is made.
    const Ref<SceneObject> source =
        Rooms::mayInstantiate && Rooms::mayInstantiate(path) ? Resources::Template(path) : nullptr;
    // Only a player back in a kept place is sent its own object, which it makes as its own.
    if (!source || !source->Get<NetView>() || (owner->isLocal && !rejoined) || View(owner->number)) {
        return Log::Warning("Player {} asked for the object {}, which is not made", owner->number, message[1].Dump());
    }
    Vec3 position;
    Quat rotation;
    ReadJson(message[2], position), ReadJson(message[3], rotation);
    // Lengths between 0.5 and 1.5 pass unchanged; a zero rotation or one with NaN becomes Quat().
    const bool soundRotation = std::abs(glm::length(rotation) - 1) < 0.5f;
    Instantiate(owner, *source, glm::clamp(position, -kFarthestMetres, kFarthestMetres),
                soundRotation ? rotation : Quat(), message[4]);
}

Ref<SceneObject> RoomSession::Instantiate(Ref<NetPlayer> owner, const SceneObject& source, Vec3 position, Quat rotation,
                                          const Json& spawnData) {
    const Ref<SceneObject> object = ct::Instantiate(source, position, rotation);
    NetView& view = *object->Get<NetView>();
    // Owner, remote and the seat's view are set before OnInstantiated, so that its code can
    // already find the view and send calls.
    view.owner = owner;
    view.remote = !owner->isLocal;
    seats.at(owner->number).view = view;
    view.OnInstantiated(spawnData);
    return object;
}

void RoomSession::Tick() {
    if (const Ref<NetView> own = View(localNumber)) own->OnTick();
}

}  // namespace ct
