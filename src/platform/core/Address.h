#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ct {

/// Where a server listens: rooms on that UDP port, time and configuration on the TCP port of the same number.
struct Address {
    static constexpr int kDefaultPort = 47810;

    std::string host = "127.0.0.1";
    int port = kDefaultPort;

    /// "HOST:PORT" or "HOST".
    static std::optional<Address> Parse(std::string_view text);
    std::string ToString() const { return host + ":" + std::to_string(port); }
};

}  // namespace ct
