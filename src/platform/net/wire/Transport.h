#pragma once

#include <functional>
#include <memory>

#include "platform/core/Address.h"
#include "platform/net/wire/Protocol.h"

struct _ENetHost;

namespace ct::wire {

/// One UDP socket and the connections on it. Not for use from two threads at once.
class Transport {
public:
    using Peer = int;

    struct Handler {
        std::function<void(Peer)> connected;
        std::function<void(Peer, std::string_view bytes)> received;
        std::function<void(Peer)> disconnected;
    };

    /// Null when the address cannot be had, or resolved. Resolving a name may take a while. A machine beyond
    /// `mostPeersPerHost` connections, those still shaking hands included, is not answered.
    static std::unique_ptr<Transport> Listen(const Address& address, int mostPeers, int mostPeersPerHost);
    /// The server is peer 0. `fromHost`, when given, is the local address to send from.
    static std::unique_ptr<Transport> Connect(const Address& address, const std::string& fromHost = {});
    explicit Transport(_ENetHost* host) : host(host) {}
    Transport(const Transport&) = delete;
    /// Says goodbye to every peer.
    ~Transport();

    /// Sends what is queued and reports what came, waiting that long for the first of it.
    void Service(const Handler& handler, int waitMilliseconds = 0);
    void Send(Peer peer, const Message& message) { Send(peer, message.Encode(), message.IsReliable()); }
    void Send(Peer peer, std::string_view bytes, bool reliable);
    /// At once, and without a `disconnected` call.
    void Drop(Peer peer);
    /// Bytes sent to it and not yet acknowledged.
    size_t Backlog(Peer peer) const { return backlogs.at(peer); }
    uint32_t HostOf(Peer peer) const;
    int MostPeers() const { return static_cast<int>(backlogs.size()); }

private:
    _ENetHost* host;
    std::vector<size_t> backlogs;
};

/// Seconds on a clock that only moves forward; network time is not the game's, which tests simulate.
double Clock();

}  // namespace ct::wire
