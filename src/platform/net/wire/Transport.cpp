/*
 * Carries messages over ENet. Listen opens a host for many peers and Connect one for a single
 * peer; either way the Transport owns the host. Handshakes, arrivals and lost connections surface
 * only in Service, which therefore has to be called regularly. A peer is its index in ENet's peer
 * array and in backlogs, where Send adds a packet's bytes and the packet's release takes them off.
 */
#include "platform/net/wire/Transport.h"

#include <enet/enet.h>

#include <chrono>

namespace ct::wire {
namespace {

enum Channel { kReliable, kUnreliable, kChannelCount };

constexpr int kSilenceMilliseconds = 4000, kLongestSilenceMilliseconds = 7000;
constexpr int kServerBufferBytes = 8 << 20;
constexpr int kMostEventsAtOnce = 4096;
/// What a connection may hold of a message still arriving, beyond the largest message itself.
constexpr size_t kWaitingSlackBytes = 64 * 1024;

std::optional<ENetAddress> Resolve(const Address& address) {
    // Started once per process; a failure is remembered, and every later Resolve then gives
    // nothing.
    static const bool started = enet_initialize() == 0;
    ENetAddress resolved{.port = static_cast<enet_uint16>(address.port)};
    return started && enet_address_set_host(&resolved, address.host.c_str()) == 0 ? std::optional(resolved)
                                                                                  : std::nullopt;
}

}  // namespace

std::unique_ptr<Transport> Transport::Listen(const Address& address, int mostPeers, int mostPeersPerHost) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    ENetHost* host = resolved ? enet_host_create(&*resolved, mostPeers, kChannelCount, 0, 0) : nullptr;
    if (!host) return nullptr;
    host->duplicatePeers = mostPeersPerHost;
    host->maximumPacketSize = kLargestSpawnData + kLargestMessage;
    // Has to exceed the largest packet, or one could never be put together from its fragments:
    // 266240 bytes and 65536 more.
    host->maximumWaitingData = host->maximumPacketSize + kWaitingSlackBytes;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kServerBufferBytes);
    auto transport = std::make_unique<Transport>(host);
    transport->backlogs.resize(mostPeers);
    return transport;
}

std::unique_ptr<Transport> Transport::Connect(const Address& address, const std::string& fromHost) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    const std::optional<ENetAddress> local = fromHost.empty() ? std::nullopt : Resolve({fromHost, 0});
    if (!resolved || (!fromHost.empty() && !local)) return nullptr;
    // Without a local address the system picks one; port 0 from Resolve likewise means any free
    // port.
    ENetHost* host = enet_host_create(local ? &*local : nullptr, 1, kChannelCount, 0, 0);
    if (!host) return nullptr;
    host->maximumPacketSize = 4 * kLargestSpawnData;
    // This only begins the handshake. A Transport comes back even if no server answers, and the
    // outcome is reported by a later Service.
    enet_host_connect(host, &*resolved, kChannelCount, 0);
    auto transport = std::make_unique<Transport>(host);
    transport->backlogs.resize(1);
    return transport;
}

Transport::~Transport() {
    // Before the drops, because dropping a peer discards what is still queued for it. Packets
    // freed from here on still find their counters, as backlogs outlives this body.
    enet_host_flush(host);
    for (size_t peer = 0; peer < host->peerCount; ++peer) Drop(static_cast<Peer>(peer));
    enet_host_destroy(host);
}

void Transport::Service(const Handler& handler, int waitMilliseconds) {
    // Each full service walks every peer, so what has already arrived is taken first.
    ENetEvent event;
    // Only the first pass waits and reads the socket; the others take events already queued. The
    // cap lets the caller go on under a flood, and the rest stays for the next call.
    for (int count = 0; count < kMostEventsAtOnce && (count == 0 ? enet_host_service(host, &event, waitMilliseconds)
                                                                 : enet_host_check_events(host, &event)) > 0;
         ++count) {
        const auto peer = static_cast<Peer>(event.peer - host->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // Zero keeps ENet's default limit. A peer that leaves reliable data unacknowledged is
            // given up after 4 seconds at the earliest and 7 at the latest.
            enet_peer_timeout(event.peer, 0, kSilenceMilliseconds, kLongestSilenceMilliseconds);
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);  // Never thin out snapshots.
            handler.connected(peer);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            handler.disconnected(peer);
        } else {
            const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet,
                                                                                     &enet_packet_destroy);
            // The view is valid only during this call, as the packet is destroyed right after it;
            // a handler must copy what it keeps.
            handler.received(peer, {reinterpret_cast<const char*>(packet->data), packet->dataLength});
        }
    }
    // Sends what the handlers have just queued, without waiting for the next call.
    enet_host_flush(host);
}

void Transport::Send(Peer peer, std::string_view bytes, bool reliable) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    backlogs.at(peer) += bytes.size();
    // This pointer lasts as long as the packet, so backlogs must not be resized once anything was
    // sent.
    packet->userData = &backlogs[peer];
    packet->freeCallback = [](ENetPacket* done) { *static_cast<size_t*>(done->userData) -= done->dataLength; };
    // A refused packet stays ours. Destroying it runs the callback too, so 100 bytes added above
    // come off again.
    if (enet_peer_send(&host->peers[peer], reliable ? kReliable : kUnreliable, packet) != 0)
        enet_packet_destroy(packet);
}

void Transport::Drop(Peer peer) { enet_peer_disconnect_now(&host->peers[peer], 0); }
uint32_t Transport::HostOf(Peer peer) const { return host->peers[peer].address.host; }

// The starting point is arbitrary, so only differences between two readings mean anything.
double Clock() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace ct::wire
