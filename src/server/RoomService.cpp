/*
 * Keeps lobbies, rooms and their members, and passes the players' messages on, with no socket of
 * its own: results leave through output. Receive() limits and decodes a message and hands it to
 * Handle(), where false means a broken rule and gets the client kicked, while a wish that cannot
 * be met is answered with Refuse() and true. Advance() sets the clock that the time limits read
 * and does the periodic chores, so it has to be called steadily, also before messages are
 * received. A client points at its room and the room holds its members by number, so both sides
 * change together in Enter(), Rejoin() and Leave().
 */
#include "server/RoomService.h"

#include <utility>

#include "platform/core/Format.h"

namespace ct {
namespace {

using wire::Kind;
using wire::Message;

// Several times what a game sends in a pile-up at 60 frames a second.
constexpr double kMessagesPerSecond = 400, kMessageBurst = 2000;
// The burst has to hold at least one spawn message of the largest size, or a client could never
// send it.
constexpr double kBytesPerSecond = 256 * 1024, kByteBurst = 4 * wire::kLargestSpawnData;
// Counted from Connect(); pings do not extend it.
constexpr double kHelloSeconds = 10;
constexpr double kChoreSeconds = 0.2;
constexpr size_t kMostRoomsInLobby = 500;
// Per room; see Guesser().
constexpr size_t kMostGuessersRemembered = 1024;
constexpr double kGuesserSweepSeconds = 1;

// An empty string passes too.
bool IsName(const Json& value) { return value.IsString() && value.String().size() <= wire::kLongestName; }
bool IsLobbyKey(std::string_view key) { return std::ranges::count(wire::kLobbyKeys, key) > 0; }

/// Short keys, and values that are plain or one small record such as a position.
bool AreProperties(const Json& table) {
    // Measured as JSON text, so quotes, braces and escapes count towards the size.
    const auto small = [](const Json& value) { return value.Dump().size() <= 2 * wire::kLongestName; };
    return table.Size() <= wire::kMostProperties && std::ranges::all_of(table.Keys(), IsName) &&
           std::ranges::all_of(table, small);
}

// Works on a copy, so that a change which would make too many properties leaves the table as it
// was. Overwriting a key that is already there does not add to the count.
bool Merge(Json& table, const Json& changes) {
    Json merged = table;
    for (const std::string& key : changes.Keys()) merged.Set(key, changes[key]);
    if (merged.Size() > wire::kMostProperties) return false;
    table = std::move(merged);
    return true;
}

}  // namespace

// `used` drains at `rate` a second, never below 0, and a refused amount is not added. With a rate
// of 400 and a burst of 2000, a client that has used all 2000 can send 200 more after half a
// second.
bool RoomService::Allowance::Take(double amount, double rate, double burst, double time) {
    used = std::max(used - (time - std::exchange(lastTime, time)) * rate, 0.0);
    if (used + amount > burst) return false;
    used += amount;
    return true;
}

void RoomService::Connect(Peer peer, uint32_t host) {
    // Peer numbers may come round again; whatever an earlier connection left under this one has to
    // go before the entry is replaced.
    Disconnect(peer);
    clients[peer] = {peer, host, now, wire::PasswordOpener::NewSalt()};
}

void RoomService::Disconnect(Peer peer) { Forget(peer, true); }

// Does nothing for an unknown peer, so a disconnection reported after a kick is harmless. Leave()
// still needs the client's room and lobby, so the client is erased last, and references to it end
// here.
void RoomService::Forget(Peer peer, bool keepPlace) {
    const auto found = clients.find(peer);
    if (found == clients.end()) return;
    Leave(found->second, keepPlace);
    // Looked up with find, since a client that never said hello has no lobby and the index
    // operator would make one.
    if (const auto lobby = lobbies.find(found->second.lobby); lobby != lobbies.end())
        lobby->second.watchers.erase(peer);
    clients.erase(found);
    output.log(Format("Client {} is gone", peer));
}

void RoomService::Kick(Peer peer, std::string_view reason) {
    output.log(Format("Client {} is dropped for {}", peer, reason));
    Forget(peer, false);  // A broken rule forfeits the place too.
    output.drop(peer);
}

void RoomService::Receive(Peer peer, std::string_view bytes) {
    const auto found = clients.find(peer);
    // Messages of a client that was already kicked may still come in.
    if (found == clients.end()) return;
    Client& client = found->second;
    if (!client.messages.Take(1, kMessagesPerSecond, kMessageBurst, now) ||
        !client.bytes.Take(static_cast<double>(bytes.size()), kBytesPerSecond, kByteBurst, now)) {
        return Kick(peer, "sending too much");
    }
    // The first byte is the kind. The size is checked on the raw bytes, before any work goes into
    // decoding them.
    const size_t largest =
        bytes.starts_with(static_cast<char>(Kind::Instantiate)) ? wire::kLargestSpawnData : wire::kLargestMessage;
    const std::optional<Message> message = bytes.size() <= largest ? Message::Decode(bytes) : std::nullopt;
    if (!message || !Handle(client, *message, bytes)) Kick(peer, "a bad message");
}

void RoomService::Advance(double time) {
    now = time;
    // Everything below runs at most once in kChoreSeconds, so places expire and lobby news goes
    // out with up to that much delay.
    if (now < nextChores) return;
    nextChores = now + kChoreSeconds;
    for (auto& [key, lobby] : lobbies) {
        // ExpirePlaces() may erase the room, so the iterator has moved on before the call.
        for (auto room = lobby.rooms.begin(); room != lobby.rooms.end();) ExpirePlaces(key, (room++)->second);
        if (lobby.changes.empty()) continue;
        Json listings = Json::Array();
        // Changes are kept by room name, so a room that changed several times since the last round
        // is sent once, in its latest state. Removed rooms are among them, marked as such.
        for (const auto& [name, listing] : std::exchange(lobby.changes, {})) listings.Add(ToJson(listing));
        const std::string bytes = Message{Kind::RoomList, Json::Array({listings})}.Encode();
        for (const Peer watcher : lobby.watchers) output.send(watcher, bytes, true);
    }
    // A client may still name an erased lobby; the index operator makes it anew when it is needed.
    std::erase_if(lobbies,
                  [](const auto& entry) { return entry.second.rooms.empty() && entry.second.watchers.empty(); });
    // Collected first, because Kick() erases from the map being walked.
    std::vector<Peer> silent;
    for (const auto& [peer, client] : clients) {
        if (client.lobby.empty() && now - client.connectedAt > kHelloSeconds) silent.push_back(peer);
    }
    for (const Peer peer : silent) Kick(peer, "saying no hello");
}

bool RoomService::Handle(Client& client, const Message& message, std::string_view bytes) {
    // Answered even before the hello. The sender's number comes back with the service's time, the
    // clock that a room's createdAt is taken from.
    if (message.kind == Kind::Ping) {
        if (message.HasShape("n")) Send(client.peer, {Kind::Pong, Json::Array({message[0], now})});
        return message.HasShape("n");
    }
    if (client.lobby.empty()) return message.kind == Kind::Hello && Hello(client, message);
    switch (message.kind) {
        // Rooms hold their own copy of the name, so a player inside one keeps the name it came in
        // with. A bad name does not last, since false removes the client.
        case Kind::SetNickname: client.nickname = message[0].String(); return IsName(message[0]);
        case Kind::JoinLobby: JoinLobby(client); return true;
        case Kind::CreateRoom: return CreateRoom(client, message);
        case Kind::JoinRoom: return JoinRoom(client, message);
        case Kind::JoinRandomRoom: JoinRandomRoom(client); return true;
        // Left is sent even to a client that was in no room.
        case Kind::LeaveRoom:
            Leave(client);
            Send(client.peer, {Kind::Left});
            return true;
        default: return HandleInRoom(client, message, bytes);
    }
}

bool RoomService::Hello(Client& client, const Message& message) {
    if (!message.HasShape("ssss") || !std::ranges::all_of(message.arguments, IsName)) return false;
    // The lobby's key is the JSON text of three names, which keeps their borders: "a", "bc" and
    // "ab", "c" give different lobbies. It is never empty, so an empty lobby means that no hello
    // has come.
    client.lobby = Json::Array({message[0], message[1], message[2]}).Dump();
    client.nickname = message[3].String();
    Send(client.peer, {Kind::Welcome, Json::Array({passwords.PublicKey(), client.salt})});
    output.log(Format("Client {} is {} in {}", client.peer, message[3].Dump(), client.lobby));
    return true;
}

void RoomService::JoinLobby(Client& client) {
    // A client in a room is not added, and one that already watches gets no second list. The full
    // list goes out once; after that Advance() sends changes only.
    if (client.room || !lobbies[client.lobby].watchers.insert(client.peer).second) return;
    Json listings = Json::Array();
    for (const auto& [name, room] : lobbies[client.lobby].rooms) listings.Add(ToJson(room.listing));
    Send(client.peer, {Kind::LobbyJoined, Json::Array({listings})});
}

bool RoomService::CreateRoom(Client& client, const Message& message) {
    if (client.room || !(message.HasShape("ios") || message.HasShape("iosi")) || message[0].Int() < 1 ||
        message[0].Int() > wire::kMostPlayers)
        return false;
    // No value means that the password could not be read, which counts as a bad message. An empty
    // hash means a room without a password.
    const std::optional<std::string> passwordHash = passwords.HashOf(message[2].String(), client.salt);
    if (!passwordHash || !AreProperties(message[1]) || !std::ranges::all_of(message[1].Keys(), IsLobbyKey))
        return false;
    if (lobbies[client.lobby].rooms.size() >= kMostRoomsInLobby || roomsByHost[client.host] >= kMostRoomsPerHost)
        return Refuse(client, RoomRefusal::ServerFull), true;

    // RemoveRoom() takes this back through madeBy, whichever member is the last to go.
    ++roomsByHost[client.host];
    const std::string name = Format("{}-{:06}", namePrefix, ++roomsMade);
    // client.room will point at this entry, so the container must not move its rooms when others
    // are added or erased.
    Room& room = lobbies[client.lobby].rooms[name];
    room.properties = Json::Object();
    // Cannot fail: AreProperties() has already limited the count, and the table is empty.
    Merge(room.properties, message[1]);
    // Set after the merge, so it replaces anything the client sent under this key. Others see only
    // whether there is a password; the hash stays in the room.
    room.properties.Set(wire::kPasswordKey, passwordHash->empty() ? "" : wire::kPasswordMarker);
    room.listing = {.name = name, .maxPlayers = message[0].Int(), .properties = room.properties};
    room.passwordHash = *passwordHash;
    room.createdAt = now;
    room.madeBy = client.host;
    if (message.arguments.Size() > 3)
        room.playerTtl = std::clamp(message[3].Int(), 0, kLongestPlayerTtlMilliseconds) / 1000.0;
    Enter(client, room);
    return true;
}

bool RoomService::JoinRoom(Client& client, const Message& message) {
    if (client.room || !(message.HasShape("ss") || message.HasShape("sss"))) return false;
    auto& rooms = lobbies[client.lobby].rooms;
    const auto found = rooms.find(message[0].String());
    if (found == rooms.end()) return Refuse(client, RoomRefusal::Gone), true;
    Room& room = found->second;
    if (message.arguments.Size() > 2) {
        // A kept place is taken back by its key alone, which only its player was told.
        const std::string& key = message[2].String();
        // An empty key matches nobody, since members of rooms that keep no places have empty keys.
        const auto kept = std::ranges::find_if(
            room.members, [&](const auto& entry) { return !key.empty() && entry.second.key == key; });
        if (kept == room.members.end()) return Refuse(client, RoomRefusal::Gone), true;
        const int number = kept->first;
        if (const Peer stale = kept->second.peer; stale != kNoPeer) {
            // Its player is back before its old connection was seen to end.
            output.log(Format("Client {} gives way to its player's new connection", stale));
            // The place survives this, because a member has a key only in a room that keeps
            // places. The member is then free for the new connection.
            Forget(stale, true);
            output.drop(stale);
        }
        // Neither the room's size nor its password is checked: a kept place is still counted, and
        // its player got in before.
        Rejoin(client, room, number);
        return true;
    }
    if (room.listing.playerCount >= room.listing.maxPlayers) return Refuse(client, RoomRefusal::Full), true;
    if (!room.passwordHash.empty()) {
        // Every try counts until it proves right, so that a refusal tells nothing of the guess.
        Allowance* const guesses = Guesser(room, client.host);
        if (!guesses || !guesses->Take(1, kGuessesPerSecond, kGuessBurst, now))
            return Refuse(client, RoomRefusal::TooManyGuesses), true;
        if (!room.wrongGuesses.Take(1, kRoomGuessesPerSecond, kRoomGuessBurst, now)) {
            --guesses->used;  // Nothing was tried.
            return Refuse(client, RoomRefusal::TooManyGuesses), true;
        }
        // A password that cannot be read has no value, which compares unequal, so it counts as a
        // wrong guess.
        if (passwords.HashOf(message[1].String(), client.salt) != room.passwordHash)
            return Refuse(client, RoomRefusal::WrongPassword), true;
        --guesses->used, --room.wrongGuesses.used;  // Only wrong ones count.
    }
    Enter(client, room);
    return true;
}

// Null when the table is full and nobody can be forgotten; the caller then refuses as for too many
// guesses. The sweep walks the whole table, so it runs at most once in kGuesserSweepSeconds.
RoomService::Allowance* RoomService::Guesser(Room& room, uint32_t host) {
    if (const auto found = room.guessers.find(host); found != room.guessers.end()) return &found->second;
    if (room.guessers.size() >= kMostGuessersRemembered && now >= room.nextGuesserSweep) {
        // Only a machine whose allowance has grown back whole is forgotten: it would start afresh anyway.
        room.nextGuesserSweep = now + kGuesserSweepSeconds;
        std::erase_if(room.guessers, [this](const auto& entry) {
            // True when what was used has drained to 0 by now, as Take() would find it.
            return entry.second.used <= (now - entry.second.lastTime) * kGuessesPerSecond;
        });
    }
    if (room.guessers.size() >= kMostGuessersRemembered) return nullptr;
    Allowance& fresh = room.guessers[host];
    fresh.lastTime = now;
    return &fresh;
}

void RoomService::JoinRandomRoom(Client& client) {
    std::vector<Room*> open;
    for (auto& [name, room] : lobbies[client.lobby].rooms) {
        if (room.passwordHash.empty() && room.listing.playerCount < room.listing.maxPlayers) open.push_back(&room);
    }
    if (client.room || open.empty()) return Refuse(client, RoomRefusal::Gone);
    // The fresh salt serves as the source of chance.
    Enter(client, *open[std::hash<std::string>()(wire::PasswordOpener::NewSalt()) % open.size()]);
}

void RoomService::Enter(Client& client, Room& room) {
    lobbies[client.lobby].watchers.erase(client.peer);
    client.room = &room;
    // Numbers only go up, so nobody gets the number of a player who has left.
    client.number = ++room.lastNumber;
    // Told before the member is added, so the newcomer does not hear of itself here; Welcome()
    // lists it among the players.
    Relay(room, Message{Kind::PlayerEntered, Json::Array({client.number, client.nickname})}.Encode());
    Member& member = room.members[client.number] = {client.peer, client.host, client.nickname};
    if (room.playerTtl > 0) member.key = wire::PasswordOpener::NewSalt();
    Welcome(client, room, false);
    Relist(client.lobby, room);
    output.log(Format("Client {} is player {} of room {}", client.peer, client.number, room.listing.name));
}

// To the others the player comes in anew under its old number, so they are sent its properties and
// its object again. The listing stays as it is, since the kept place was counted all along.
void RoomService::Rejoin(Client& client, Room& room, int number) {
    // Read before the member gets its peer back, which may make it host again: if player 1 drops
    // out, 2 takes over, and when 1 returns the others are told of host 1.
    const int hostBefore = HostOf(room);
    lobbies[client.lobby].watchers.erase(client.peer);
    client.room = &room;
    client.number = number;
    Member& member = room.members.at(number);
    // member.host stays the machine it first entered from, because Park() charged its object to
    // that one and Unpark() looks there.
    member.peer = client.peer;
    member.nickname = client.nickname;
    Relay(room, Message{Kind::PlayerEntered, Json::Array({number, member.nickname})}.Encode(), number);
    if (member.properties.Size() > 0)
        Relay(room, Message{Kind::PlayerProperties, Json::Array({number, member.properties})}.Encode(), number);
    if (!member.creation.empty()) Relay(room, member.creation, number);
    Welcome(client, room, true);
    if (const int host = HostOf(room); host != hostBefore)
        Relay(room, Message{Kind::HostChanged, Json::Array({host})}.Encode());
    output.log(Format("Client {} is player {} of room {} again", client.peer, number, room.listing.name));
}

void RoomService::Welcome(const Client& client, const Room& room, bool rejoined) {
    const Member& own = room.members.at(client.number);
    Json players = Json::Array();
    for (const auto& [number, member] : room.members) {
        if (member.IsPresent()) players.Add(Json::Array({number, member.nickname, member.properties}));
    }
    Json place = Json::Object({{"name", room.listing.name}, {"rejoined", rejoined}});
    if (room.playerTtl > 0) place.Set("key", own.key), place.Set("keptSeconds", room.playerTtl);
    // Goes out before the objects, so that the client knows the room and its players when they
    // arrive. Members whose place is only kept are left out.
    Send(client.peer, {Kind::Joined, Json::Array({client.number, room.createdAt, room.properties, players, place})});
    // A player back in a kept place gets its own object again, as it stood.
    for (const auto& [number, member] : room.members) {
        if (member.IsPresent() && !member.creation.empty()) output.send(client.peer, member.creation, true);
    }
}

// The first present member in the map's order. 0 means that nobody is there, so it must never be a
// player's number.
int RoomService::HostOf(const Room& room) {
    const auto host = std::ranges::find_if(room.members, [](const auto& entry) { return entry.second.IsPresent(); });
    return host == room.members.end() ? 0 : host->first;
}

// The leaver is no longer present when the others are told, so it gets none of these messages. A
// kept place holds on to its object and the bytes charged for it until it expires.
void RoomService::Leave(Client& client, bool keepPlace) {
    if (!client.room) return;
    Room& room = *std::exchange(client.room, nullptr);
    const int hostBefore = HostOf(room);
    Member& member = room.members.at(client.number);
    // Noted now, because the member may be erased below.
    const bool hadObject = !member.creation.empty();
    // To the others a kept place looks like one left; only its player may come back to it.
    if (keepPlace && room.playerTtl > 0) {
        member.peer = kNoPeer;
        member.keptUntil = now + room.playerTtl;
    } else {
        Unpark(member);
        room.members.erase(client.number);
    }
    const auto tell = [&](Kind kind, int number) { Relay(room, Message{kind, Json::Array({number})}.Encode()); };
    if (hadObject) tell(Kind::Destroy, client.number);
    tell(Kind::PlayerLeft, client.number);
    // When nobody is present there is no host and no one to tell; the room may live on with kept
    // places alone.
    if (const int host = HostOf(room); host != hostBefore && host != 0) tell(Kind::HostChanged, host);
    output.log(Format("Client {} left room {}", client.peer, room.listing.name));
    // Has to come before the removal, as it puts the room on the list of changes, marked as
    // removed; the watchers learn of it from there.
    Relist(client.lobby, room);
    if (room.members.empty()) RemoveRoom(client.lobby, room.listing.name);
}

// A place kept at time 100 for 15 seconds goes in the first round at or after 115. The others are
// told nothing, since PlayerLeft went out when the connection ended. The room itself may be gone
// afterwards.
void RoomService::ExpirePlaces(const std::string& lobby, Room& room) {
    const size_t before = room.members.size();
    std::erase_if(room.members, [this](const auto& entry) {
        const Member& member = entry.second;
        if (member.IsPresent() || member.keptUntil > now) return false;
        Unpark(member);
        return true;
    });
    if (room.members.size() == before) return;
    Relist(lobby, room);
    if (room.members.empty()) RemoveRoom(lobby, room.listing.name);
}

// `name` may be the room's own listing.name, so it must not be read after the erase.
void RoomService::RemoveRoom(const std::string& lobby, const std::string& name) {
    auto& rooms = lobbies[lobby].rooms;
    const auto found = rooms.find(name);
    if (found == rooms.end()) return;
    if (const auto made = roomsByHost.find(found->second.madeBy); made != roomsByHost.end() && --made->second <= 0)
        roomsByHost.erase(made);
    rooms.erase(found);
}

// Charges the object to the member's machine and to the total, or changes nothing and returns
// false. The member must not hold an object yet, or the size of the old one would stay charged.
bool RoomService::Park(Member& member, std::string_view creation) {
    size_t& own = parkedByHost[member.host];
    if (own + creation.size() > kMostParkedPerHost || parked + creation.size() > kMostParked) {
        // The lookup above made an entry; one that holds nothing is not left behind.
        if (own == 0) parkedByHost.erase(member.host);
        return false;
    }
    own += creation.size(), parked += creation.size();
    member.creation = creation;
    return true;
}

// The member keeps its creation, so this may be called only once, right before the member is
// erased. The entry for its machine exists as long as anything is charged to it.
void RoomService::Unpark(const Member& member) {
    if (member.creation.empty()) return;
    parked -= member.creation.size();
    const auto own = parkedByHost.find(member.host);
    if ((own->second -= member.creation.size()) == 0) parkedByHost.erase(own);
}

// Call after the number of members changes. It only notes a copy for the next round of Advance(),
// so nothing is sent here.
void RoomService::Relist(const std::string& lobby, Room& room) {
    room.listing.playerCount = static_cast<int>(room.members.size());  // Kept places count: they are taken.
    room.listing.removed = room.members.empty();
    lobbies[lobby].changes[room.listing.name] = room.listing;
}

bool RoomService::HandleInRoom(Client& client, const Message& message, std::string_view bytes) {
    // Relies on the order of the enum: kinds for use inside a room start at RoomProperties.
    if (message.kind < Kind::RoomProperties) return false;
    if (!client.room) return true;  // A snapshot can arrive after the leave that followed it.
    Room& room = *client.room;
    const bool ownView = message[0].Int() == client.number;
    Member& member = room.members.at(client.number);
    switch (message.kind) {
        case Kind::RoomProperties: return message.HasShape("o") && SetRoomProperties(client, message[0], bytes);
        case Kind::PlayerProperties:
            return message.HasShape("io") && SetPlayerProperties(client, message[0].Int(), message[1], bytes);
        case Kind::Instantiate:
            // One object to a player: a second one, or one under another's number, breaks the
            // rules.
            if (!message.HasShape("isooa") || !IsName(message[1]) || !ownView || !member.creation.empty()) return false;
            if (!Park(member, bytes)) {
                Kick(client.peer, "keeping too much");
                // Kick() has already removed the client; false would make Receive() kick it again.
                return true;
            }
            Relay(room, bytes, client.number);
            return true;
        case Kind::Call:
            if (!message.HasShape("iisa") || !IsName(message[2])) return false;
            // Ignored rather than punished, as is a call to a player who is not present.
            if (!ownView || member.creation.empty()) return true;
            if (const int target = message[1].Int(); target == wire::kEverybody || target == wire::kOthers) {
                Relay(room, bytes, target == wire::kOthers ? client.number : 0);
            } else if (room.members.contains(target) && room.members.at(target).IsPresent()) {
                output.send(room.members.at(target).peer, bytes, true);
            }
            return true;
        default:
            if (!message.HasShape("ins")) return false;
            // Passed on unreliably, and only from a player whose object the others have been sent.
            if (ownView && !member.creation.empty()) Relay(room, bytes, client.number, false);
            return true;
    }
}

bool RoomService::SetRoomProperties(Client& client, const Json& changes, std::string_view bytes) {
    if (!AreProperties(changes)) return false;
    Room& room = *client.room;
    const bool isHost = HostOf(room) == client.number;
    // Lobby keys are fixed once the room is made, because the listing holds a copy from then.
    // Players other than the host may do no more than clear the money case.
    const auto allowed = [&](const std::string& key) {
        if (key == wire::kMoneyCaseKey) return isHost || wire::IsNoMoneyCase(changes[key]);
        return isHost && !IsLobbyKey(key);
    };
    // All or nothing: one key that is not allowed drops the whole change, without a kick. The
    // sender gets the relayed message too.
    if (std::ranges::all_of(changes.Keys(), allowed) && Merge(room.properties, changes)) Relay(room, bytes);
    return true;
}

bool RoomService::SetPlayerProperties(Client& client, int player, const Json& changes, std::string_view bytes) {
    if (!AreProperties(changes)) return false;
    Room& room = *client.room;
    const bool isHost = HostOf(room) == client.number;
    // Players set their own properties freely; the host may set a single key on others, including
    // those whose place is only kept, and Rejoin() passes it on later.
    const auto allowed = [&](const std::string& key) {
        return player == client.number || (isHost && key == wire::kHostsPlayerKey);
    };
    if (room.members.contains(player) && std::ranges::all_of(changes.Keys(), allowed) &&
        Merge(room.members.at(player).properties, changes))
        Relay(room, bytes);
    return true;
}

void RoomService::Refuse(const Client& client, RoomRefusal reason) {
    Send(client.peer, {Kind::Refused, Json::Array({reason})});
}
void RoomService::Send(Peer peer, const Message& message) { output.send(peer, message.Encode(), message.IsReliable()); }

// Sends the bytes as they are. Sending must not remove members during this walk; RoomServer only
// marks slow peers then and disconnects them later.
void RoomService::Relay(const Room& room, std::string_view bytes, int except, bool reliable) {
    for (const auto& [number, member] : room.members) {
        if (number != except && member.IsPresent()) output.send(member.peer, bytes, reliable);
    }
}

}  // namespace ct
