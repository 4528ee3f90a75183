#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/net/wire/Transport.h"

namespace ct {

/// Many connections to a room server from local addresses of its own, each driven by hand, as an attacker drives them.
/// Every wait is bounded in time, and nothing runs between calls: a crowd left alone goes silent and is dropped.
class HostileCrowd {
public:
    struct Link {
        std::unique_ptr<wire::Transport> transport;
        bool connected = false;
        bool gone = false;  ///< Refused, timed out or dropped by the server.
        std::vector<wire::Message> heard;
        std::string serverKey, salt;  ///< From the welcome.

        /// The last message of that kind, if any came.
        const wire::Message* Last(wire::Kind kind) const;
    };

    /// Each of `fromHosts` is a loopback address such as "127.0.0.2"; connections take them in turn.
    HostileCrowd(Address server, std::vector<std::string> fromHosts);

    /// Asks for that many more connections at once, and waits up to `seconds` for the server to take or ignore them.
    /// Returns how many of them it took.
    int Open(int count, double seconds);
    /// Says hello on every live connection and waits for the welcomes.
    void Greet(double seconds = 10);

    void Say(Link& link, wire::Kind kind, Json arguments = Json::Array());
    /// The same on every live connection.
    void SayToAll(wire::Kind kind, const Json& arguments = Json::Array());
    /// Serves until `done` holds for every live connection, or the time is up; false then.
    bool AwaitAll(const std::function<bool(const Link&)>& done, double seconds);
    /// Handles what has come and sends what is queued.
    void Serve(int waitMilliseconds = 0);

    int Live() const;
    std::vector<Link*> LiveLinks();

    std::vector<Link> links;

private:
    Address server;
    std::vector<std::string> fromHosts;
};

}  // namespace ct
