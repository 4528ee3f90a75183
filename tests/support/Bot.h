/*
 * Talks to a real server over a Connection, sending whatever a test wants to say and waiting for
 * answers by kind. The constructor greets the server, and Host or JoinAnyRoom must come before
 * anything that carries the bot's number or the room's clock, since both are learnt on entering.
 */
#pragma once

#include "platform/core/Build.h"
#include "platform/net/Connection.h"

namespace ct {

/// A client that speaks the room protocol by hand: a stand-in for a player, or a forger.
class Bot {
public:
    explicit Bot(const std::string& server, std::string_view nickname = "Bot", std::string_view version = kGameVersion)
        : connection(Address::Parse(server).value(),
                     {wire::Kind::Hello, Json::Array({"crosstown", version, "eu", nickname})}) {
        Await(wire::Kind::Welcome);
    }

    void Say(wire::Kind kind, std::initializer_list<Json> arguments = {}) {
        connection.Send({kind, Json::Array(arguments)});
    }
    void Call(std::string_view name, std::initializer_list<Json> arguments = {}, int target = wire::kOthers) {
        Say(wire::Kind::Call, {number, target, name, Json::Array(arguments)});
    }
    void Snapshot(std::string_view text) { Say(wire::Kind::Snapshot, {number, Clock(), text}); }
    // The bot's number doubles as the view, so a second spawn would name the same one.
    void Spawn(const Json& spawnData, std::string_view path = "Cars/Hatch") {
        Say(wire::Kind::Instantiate, {number, path, Json::Object(), Json::Object(), spawnData});
    }
    double Clock() const { return connection.ServerTime() - roomCreatedAt; }

    void Host(int mode) {
        Say(wire::Kind::CreateRoom,
            {wire::kMostPlayers,
             Json::Object({{"sceneName", "Harbourside"}, {"roomName", "Bots"}, {"onlineGameMode", mode}}), ""});
        Enter();
    }

    void JoinAnyRoom() {
        Say(wire::Kind::JoinRandomRoom);
        Enter();
    }

    /// Returns once the server has passed on all that was said before.
    void Sync() {
        // The server sends a writer its own change back. The counter makes each one unique, so an
        // earlier echo or another player's properties cannot end the wait.
        Say(wire::Kind::PlayerProperties, {number, Json::Object({{"sync", ++syncs}})});
        while (Await(wire::Kind::PlayerProperties).arguments !=
               Json::Array({number, Json::Object({{"sync", syncs}})})) {
        }
    }

    /// The next message of that kind; throws when none comes.
    wire::Message Await(wire::Kind kind) {
        // At most 300 waits of 100 ms, about 30 seconds.
        constexpr int kTries = 300, kWaitMilliseconds = 100;
        for (int tries = 0; tries < kTries; ++tries) {
            // Messages of other kinds are passed over for good: a later call goes on from here and
            // does not find them.
            for (; read < heard.size(); ++read) {
                if (heard[read].kind == kind) return heard[read++];
            }
            if (!connection.Receive(heard, kWaitMilliseconds)) break;
        }
        throw std::runtime_error("The server did not answer the bot");
    }

    int number = 0;
    int syncs = 0;

private:
    // Call only after asking to create or join a room, or the wait ends in an exception.
    void Enter() {
        const wire::Message joined = Await(wire::Kind::Joined);
        number = joined[0].Int();
        roomCreatedAt = joined[1].Double();
    }

    Connection connection;
    std::vector<wire::Message> heard;
    // Index of the first message that Await has not looked at.
    size_t read = 0;
    double roomCreatedAt = 0;
};

}  // namespace ct
