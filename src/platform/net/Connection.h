#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/core/Address.h"
#include "platform/net/wire/Protocol.h"

namespace ct {

/// The link to a room server, kept alive by a thread of its own, so that it survives a long frame and never causes one.
class Connection {
public:
    /// `hello` is sent as soon as the server answers.
    Connection(Address address, wire::Message hello);
    /// Says goodbye without waiting.
    ~Connection();

    void Send(wire::Message message);
    /// Appends what has arrived, after waiting at most that long for something. Nothing shows before the clock is
    /// known. False once the link is lost, or could not be made.
    bool Receive(std::vector<wire::Message>& messages, int waitMilliseconds = 0);
    /// The server's clock, in seconds.
    double ServerTime() const;
    /// For the end of the process: gives the goodbye a moment to leave.
    void CloseAndWait();

private:
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::vector<wire::Message> outgoing, incoming;
        std::optional<double> clockOffset;
        bool closing = false;
        bool lost = false;
    };
    class Worker;

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace ct
