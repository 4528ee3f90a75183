/*
 * Splits server text at its first colon into a host and an optional port, and gives nothing for an
 * empty host.
 */
#include "platform/core/Address.h"

#include <charconv>

namespace ct {

std::optional<Address> Address::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    Address address{std::string(text.substr(0, colon))};
    if (address.host.empty()) return std::nullopt;
    if (colon == std::string_view::npos) return address;
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), port);
    // Trailing characters or a number past 65535 fail the whole text, so "host:80x" gives nothing.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    address.port = port;
    return address;
}

}  // namespace ct
