#include "server/RoomServer.h"

#include <thread>
#include <utility>

#include "platform/core/Log.h"

namespace ct {
namespace {

/// Room for a joiner to be sent every other player's spawn data at once.
constexpr size_t kLargestBacklog = (wire::kMostPlayers + 2) * wire::kLargestSpawnData;
/// What may wait for one machine's connections together.
constexpr size_t kLargestHostBacklog = 4 * kLargestBacklog;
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

void RoomServer::FindSlowHosts() {
    std::map<uint32_t, std::vector<std::pair<size_t, int>>> waiting;  // Backlogs and their peers, by machine.
    for (int peer = 0; peer < transport->MostPeers(); ++peer) {
        if (const size_t backlog = transport->Backlog(peer))
            waiting[transport->HostOf(peer)].emplace_back(backlog, peer);
    }
    for (auto& [host, peers] : waiting) {
        size_t total = 0;
        for (const auto& [backlog, peer] : peers) total += backlog;
        std::ranges::sort(peers, std::greater());
        for (auto peer = peers.begin(); total > kLargestHostBacklog; ++peer) {
            total -= peer->first;
            tooSlow.insert(peer->second);
        }
    }
}

void RoomServer::Serve(int waitMilliseconds) {
    const auto tellTime = [this] { service.Advance(wire::Clock() - startTime); };
    transport->Service({.connected = [this](int peer) { service.Connect(peer, transport->HostOf(peer)); },
                        .received = [&](int peer, std::string_view bytes) { tellTime(), service.Receive(peer, bytes); },
                        .disconnected = [this](int peer) { service.Disconnect(peer); }},
                       waitMilliseconds);
    tellTime();
    FindSlowHosts();
    for (const int peer : std::exchange(tooSlow, {})) {
        service.Disconnect(peer);
        transport->Drop(peer);
    }
    std::this_thread::sleep_for(kBreath);
}

}  // namespace ct
