#pragma once

#include <map>
#include <set>

#include "platform/net/wire/Protocol.h"
#include "platform/net/wire/Seal.h"

namespace ct {

/// The rules of lobbies and rooms, apart from any socket. It runs no game logic and stores nothing. A message that
/// breaks the protocol costs its sender the connection; one that merely came too late, or lacks the right, is dropped.
/// What one machine may hold is capped (rooms, and the creations kept for later joiners), and so is the whole, so that
/// no address can crowd out the others or run the server out of memory.
class RoomService {
public:
    using Peer = int;

    struct Output {
        std::function<void(Peer, std::string_view bytes, bool reliable)> send;
        std::function<void(Peer)> drop;
        std::function<void(std::string)> log;
    };

    explicit RoomService(Output output) : output(std::move(output)) {}

    static constexpr int kMostRoomsPerHost = 16;
    static constexpr size_t kMostParkedPerHost = 4 << 20, kMostParked = 64 << 20;  ///< Bytes of creations.
    /// Tries at a room's password from any one machine, and from all of them together.
    static constexpr double kGuessesPerSecond = 1.0 / 10, kGuessBurst = 5;
    static constexpr double kRoomGuessesPerSecond = 1, kRoomGuessBurst = 5;
    /// The longest that a room may keep a dropped player's place.
    static constexpr int kLongestPlayerTtlMilliseconds = 5 * 60 * 1000;

    /// `host` tells apart the machines, whose rooms, creations and guesses at a password are counted.
    void Connect(Peer peer, uint32_t host);
    void Receive(Peer peer, std::string_view bytes);
    /// A connection that ended without leaving its room: the room keeps the place if it keeps places.
    void Disconnect(Peer peer);
    /// Sets the clock, in seconds, and does what is due.
    void Advance(double time);

private:
    /// Lets `rate` a second through, and `burst` at once.
    struct Allowance {
        bool Take(double amount, double rate, double burst, double time);

        double used = 0;
        double lastTime = 0;
    };

    static constexpr Peer kNoPeer = -1;

    /// A player of a room, or the place kept for one who dropped out.
    struct Member {
        Peer peer;
        uint32_t host = 0;  ///< The machine whose share its creation counts against.
        std::string nickname;
        Json properties = Json::Object();
        std::string creation;  ///< The message that made its object, for those who join later.
        std::string key;       ///< Takes the place again, where the room keeps places.
        double keptUntil = 0;  ///< While it has no peer.

        bool IsPresent() const { return peer != kNoPeer; }
    };

    struct Room {
        RoomListing listing;
        std::string passwordHash;
        double createdAt = 0;
        Json properties;
        std::map<int, Member> members;  ///< By number; the first that is present is the host.
        int lastNumber = 0;
        double playerTtl = 0;                    ///< Seconds that a dropped player's place is kept.
        uint32_t madeBy = 0;                     ///< The machine that made it.
        Allowance wrongGuesses;                  ///< From anybody.
        std::map<uint32_t, Allowance> guessers;  ///< By machine, those that guessed of late.
        double nextGuesserSweep = 0;
    };

    struct Lobby {
        std::map<std::string, Room> rooms;
        std::set<Peer> watchers;
        std::map<std::string, RoomListing> changes;  ///< Not yet sent.
    };

    struct Client {
        Peer peer = 0;
        uint32_t host = 0;
        double connectedAt = 0;
        std::string salt;
        std::string lobby;  ///< Empty until its hello.
        std::string nickname;
        Room* room = nullptr;
        int number = 0;
        Allowance messages, bytes;
    };

    // Each is false for a message that breaks the protocol.
    bool Handle(Client& client, const wire::Message& message, std::string_view bytes);
    bool Hello(Client& client, const wire::Message& message);
    bool CreateRoom(Client& client, const wire::Message& message);
    bool JoinRoom(Client& client, const wire::Message& message);
    bool HandleInRoom(Client& client, const wire::Message& message, std::string_view bytes);
    bool SetRoomProperties(Client& client, const Json& changes, std::string_view bytes);
    bool SetPlayerProperties(Client& client, int player, const Json& changes, std::string_view bytes);

    void JoinLobby(Client& client);
    void JoinRandomRoom(Client& client);
    void Enter(Client& client, Room& room);
    void Rejoin(Client& client, Room& room, int number);
    void Welcome(const Client& client, const Room& room, bool rejoined);
    /// Leaves the player's place, or keeps it when `keepPlace` and the room keeps places.
    void Leave(Client& client, bool keepPlace = false);
    void Forget(Peer peer, bool keepPlace);
    void ExpirePlaces(const std::string& lobby, Room& room);
    static int HostOf(const Room& room);
    void Relist(const std::string& lobby, Room& room);
    /// Null when too many machines have guessed of late.
    Allowance* Guesser(Room& room, uint32_t host);
    bool Park(Member& member, std::string_view creation);
    void Unpark(const Member& member);
    void RemoveRoom(const std::string& lobby, const std::string& name);
    void Refuse(const Client& client, RoomRefusal reason);
    void Kick(Peer peer, std::string_view reason);
    void Send(Peer peer, const wire::Message& message);
    void Relay(const Room& room, std::string_view bytes, int except = 0, bool reliable = true);

    Output output;
    wire::PasswordOpener passwords;
    std::map<Peer, Client> clients;
    std::map<std::string, Lobby> lobbies;
    std::map<uint32_t, int> roomsByHost;
    std::map<uint32_t, size_t> parkedByHost;
    size_t parked = 0;
    uint64_t roomsMade = 0;
    std::string namePrefix = wire::PasswordOpener::NewSalt().substr(0, 8);  ///< Keeps names apart across restarts too.
    double now = 0;
    double nextChores = 0;
};

}  // namespace ct
