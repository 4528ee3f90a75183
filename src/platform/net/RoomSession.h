#pragma once

#include <map>

#include "platform/net/Rooms.h"
#include "platform/net/wire/Protocol.h"

namespace ct {

/// Private to Rooms: one stay in a room, with its players, tables and objects.
class RoomSession {
public:
    /// From the server's "joined".
    explicit RoomSession(const wire::Message& joined);
    /// Takes the other players' objects with it.
    ~RoomSession();

    void Handle(const wire::Message& message);
    /// Ends the wait for the map, and makes the objects that came meanwhile.
    void Resume();
    bool IsWaitingForMap() const { return waitingForMap; }
    void Tick();

    Ref<SceneObject> Instantiate(Ref<NetPlayer> owner, const SceneObject& source, Vec3 position, Quat rotation,
                                 const Json& spawnData);
    std::vector<Ref<NetPlayer>> Players() const;
    Ref<NetPlayer> Player(int number) const { return seats.contains(number) ? seats.at(number).player.get() : nullptr; }
    Ref<NetPlayer> Host() const { return seats.begin()->second.player.get(); }
    Ref<NetView> View(int number) const { return seats.contains(number) ? seats.at(number).view : nullptr; }

    int localNumber;
    double createdAt;  ///< By the server's clock.
    Json properties;
    Json place;  ///< The server's word on this player's place: its name, key and how long it is kept.
    bool rejoined;

private:
    struct Seat {
        std::unique_ptr<NetPlayer> player;
        Ref<NetView> view;
        std::optional<wire::Message> creation;  ///< Kept until the map is there.
        double lastSnapshotTime = -kInfinity;
    };

    Ref<NetPlayer> AddPlayer(int number, const std::string& nickname);
    void Create(const wire::Message& message);
    void HandleForSeat(Seat& seat, const wire::Message& message);

    std::map<int, Seat> seats;
    bool waitingForMap = true;
};

}  // namespace ct
