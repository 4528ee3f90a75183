/*
 * Keeps the link on a detached thread, where a Worker alone owns the transport. The two sides meet
 * only in Shared: Send fills outgoing, the worker sends it, Take puts arrivals into incoming, and
 * Receive hands them on, all under the mutex. Both sides hold Shared by a shared_ptr, so either
 * may end first. The flag closing tells the worker to stop, and lost tells the owner that it has.
 */
#include "platform/net/Connection.h"

#include <thread>
#include <utility>

#include "platform/net/wire/Transport.h"

namespace ct {
namespace {

using namespace std::chrono_literals;
using wire::Kind;

constexpr double kConnectSeconds = 2;
constexpr int kServiceMilliseconds = 3;
constexpr double kFirstPingSeconds = 0.15, kPingSeconds = 2;
constexpr int kQuickPings = 5;
/// Each answer makes the best round trip so far count as this much worse, so that the clock follows a drift.
constexpr double kRoundTripAging = 1.03;

}  // namespace

class Connection::Worker {
public:
    explicit Worker(std::shared_ptr<Shared> state) : shared(std::move(state)) {}

    void Run(const Address& address, const wire::Message& hello) {
        // Taken before Connect, so that a slow name lookup uses up the same two seconds.
        const double giveUpTime = wire::Clock() + kConnectSeconds;
        transport = wire::Transport::Connect(address);
        const wire::Transport::Handler handler{
            .connected = [&](int) { connected = true, transport->Send(0, hello); },
            .received = [this](int, std::string_view bytes) { Take(bytes); },
            .disconnected = [this](int) { transport->Drop(0), connected = false, over = true; }};
        // While connected, only closing ends the loop. Before that, or after a drop without any
        // pong, it runs until giveUpTime; a link that has had a pong and drops ends at once.
        while (SendOutgoing() && (connected || (!(over && pongs > 0) && wire::Clock() < giveUpTime))) {
            transport ? transport->Service(handler, kServiceMilliseconds) : std::this_thread::sleep_for(20ms);
        }
        // Goes before lost is set, since CloseAndWait takes lost as the sign that the transport is
        // done.
        transport.reset();
        const std::lock_guard lock(shared->mutex);
        shared->lost = true;
        shared->changed.notify_all();
    }

private:
    /// False once the owner has gone.
    bool SendOutgoing() {
        const std::lock_guard lock(shared->mutex);
        if (!connected) return !shared->closing;
        for (const wire::Message& message : shared->outgoing) transport->Send(0, message);
        shared->outgoing.clear();
        if (wire::Clock() >= nextPing) {
            nextPing = wire::Clock() + (pongs < kQuickPings ? kFirstPingSeconds : kPingSeconds);
            // The pong brings this time back, along with the server's.
            transport->Send(0, {Kind::Ping, Json::Array({wire::Clock()})});
        }
        return !shared->closing;
    }

    void Take(std::string_view bytes) {
        std::optional<wire::Message> message = wire::Message::Decode(bytes);
        if (!message) return;
        const std::lock_guard lock(shared->mutex);
        if (message->kind != Kind::Pong) {
            shared->incoming.push_back(std::move(*message));
        } else {
            ++pongs;
            // Starts at infinity, so the first pong sets the clock. Later, a best of 0.100 s ages
            // to 0.103, so a trip of 0.102 replaces it and one of 0.110 does not.
            bestRoundTrip *= kRoundTripAging;
            const double roundTrip = wire::Clock() - (*message)[0].Double();
            if (roundTrip <= bestRoundTrip) {
                bestRoundTrip = roundTrip;
                // Takes the way back as half the trip: sent at 10.0, answered with 50.0 and back
                // at 10.2, the offset is 50.0 + 0.1 - 10.2 = 39.9.
                shared->clockOffset = (*message)[1].Double() + roundTrip / 2 - wire::Clock();
            }
        }
        shared->changed.notify_all();
    }

    std::shared_ptr<Shared> shared;
    std::unique_ptr<wire::Transport> transport;
    bool connected = false;
    bool over = false;
    double nextPing = 0;
    double bestRoundTrip = kInfinity;
    int pongs = 0;
};

// The thread is let go, since looking a name up cannot be interrupted.
Connection::Connection(Address address, wire::Message hello) {
    std::thread([state = shared, address = std::move(address), hello = std::move(hello)] {
        Worker(state).Run(address, hello);
    }).detach();
}

Connection::~Connection() {
    // The worker notices at its next round, and still sends what is queued if it is connected.
    const std::lock_guard lock(shared->mutex);
    shared->closing = true;
}

void Connection::CloseAndWait() {
    std::unique_lock lock(shared->mutex);
    shared->closing = true;
    shared->changed.wait_for(lock, 300ms, [this] { return shared->lost; });
}

void Connection::Send(wire::Message message) {
    const std::lock_guard lock(shared->mutex);
    shared->outgoing.push_back(std::move(message));
}

bool Connection::Receive(std::vector<wire::Message>& messages, int waitMilliseconds) {
    std::unique_lock lock(shared->mutex);
    const auto ready = [this] { return shared->clockOffset && !shared->incoming.empty(); };
    if (waitMilliseconds > 0) shared->changed.wait_for(lock, std::chrono::milliseconds(waitMilliseconds), ready);
    if (ready()) std::ranges::move(std::exchange(shared->incoming, {}), std::back_inserter(messages));
    // The last messages can come together with the false for a lost link.
    return !shared->lost;
}

double Connection::ServerTime() const {
    const std::lock_guard lock(shared->mutex);
    return wire::Clock() + shared->clockOffset.value_or(0);
}

}  // namespace ct
