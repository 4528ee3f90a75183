#pragma once

#include "platform/net/wire/Transport.h"
#include "server/RoomService.h"

namespace ct {

/// The room rules on a socket.
class RoomServer {
public:
    static constexpr int kMostClients = 1200;
    /// Ten games on one machine, a room of them, with room to spare for reconnecting.
    static constexpr int kMostClientsPerHost = 32;

    /// Null when the address cannot be had.
    static std::unique_ptr<RoomServer> Listen(const Address& address, bool logEvents);
    RoomServer(std::unique_ptr<wire::Transport> socket, bool logEvents);

    /// Handles what arrives within that time.
    void Serve(int waitMilliseconds);

private:
    void Send(wire::Transport::Peer peer, std::string_view bytes, bool reliable);
    /// Marks the connections that take least of what is sent to them, while a machine's, or everybody's, wait too much.
    void FindSlowPeers();

    std::unique_ptr<wire::Transport> transport;
    RoomService service;
    std::set<wire::Transport::Peer> tooSlow;
    double startTime = wire::Clock();
};

}  // namespace ct
