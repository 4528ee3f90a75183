#include "server/RoomServer.h"

#include <thread>
#include <utility>

#include "platform/core/Log.h"

namespace ct {
namespace {

/// Room for a joiner to be sent every other player's spawn data at once.
constexpr size_t kLargestBacklog = (wire::kMostPlayers + 2) * wire::kLargestSpawnData;
/// What may wait for one machine's connections together, and for all of them.
constexpr size_t kLargestHostBacklog = 4 * kLargestBacklog;
constexpr size_t kLargestTotalBacklog = 64 << 20;
/// Lets messages gather, since each round of the socket costs a walk over every connection.
constexpr auto kBreath = std::chrono::microseconds(700);

}  // namespace

std::unique_ptr<RoomServer> RoomServer::Listen(const Address& address, bool logEvents) {
    std::unique_ptr<wire::Transport> transport = wire::Transport::Listen(address, kMostClients, kMostClientsPerHost);
    return transport ? std::make_unique<RoomServer>(std::move(transport), logEvents) : nullptr;
}

RoomServer::RoomServer(std::unique_ptr<wire::Transport> socket, bool logEvents)
    : transport(std::move(socket)),
      service({.send = std::bind_front(&RoomServer::Send, this),
               .drop = [this](int peer) { transport->Drop(peer); },
               .log =
                   [logEvents](std::string text) {
                       if (logEvents) Log::Write(LogKind::Info, std::move(text));
                   }}) {}

void RoomServer::Send(wire::Transport::Peer peer, std::string_view bytes, bool reliable) {
    if (transport->Backlog(peer) > kLargestBacklog) tooSlow.insert(peer);
    if (!tooSlow.contains(peer)) transport->Send(peer, bytes, reliable);
}

void RoomServer::FindSlowPeers() {
    size_t waiting = 0;
    for (int peer = 0; peer < transport->MostPeers(); ++peer) waiting += transport->Backlog(peer);
    if (waiting <= kLargestHostBacklog) return;  // Then no machine has too much either: the usual case, and quick.

    // Backlogs and their peers: by machine, and all together.
    std::map<uint32_t, std::vector<std::pair<size_t, int>>> byHost;
    std::vector<std::pair<size_t, int>> all;
    for (int peer = 0; peer < transport->MostPeers(); ++peer) {
        if (const size_t backlog = transport->Backlog(peer); backlog > 0 && !tooSlow.contains(peer))
            byHost[transport->HostOf(peer)].emplace_back(backlog, peer);
    }
    // The largest go first, until what is left fits.
    const auto dropLargest = [this](std::vector<std::pair<size_t, int>>& peers, size_t most) {
        size_t total = 0;
        for (const auto& [backlog, peer] : peers) total += backlog;
        std::ranges::sort(peers, std::greater());
        auto peer = peers.begin();
        for (; total > most; ++peer) {
            total -= peer->first;
            tooSlow.insert(peer->second);
        }
        peers.erase(peers.begin(), peer);
    };
    for (auto& [host, peers] : byHost) {
        dropLargest(peers, kLargestHostBacklog);
        all.insert(all.end(), peers.begin(), peers.end());
    }
    dropLargest(all, kLargestTotalBacklog);
}

void RoomServer::Serve(int waitMilliseconds) {
    const auto tellTime = [this] { service.Advance(wire::Clock() - startTime); };
    transport->Service({.connected = [this](int peer) { service.Connect(peer, transport->HostOf(peer)); },
                        .received = [&](int peer, std::string_view bytes) { tellTime(), service.Receive(peer, bytes); },
                        .disconnected = [this](int peer) { service.Disconnect(peer); }},
                       waitMilliseconds);
    tellTime();
    FindSlowPeers();
    for (const int peer : std::exchange(tooSlow, {})) {
        service.Disconnect(peer);
        transport->Drop(peer);
    }
    std::this_thread::sleep_for(kBreath);
}

}  // namespace ct
