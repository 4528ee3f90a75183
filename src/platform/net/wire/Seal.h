#pragma once

#include <array>
#include <optional>
#include <string>

namespace ct::wire {

/// A password in a form that only the server can open, and only on this connection. Empty for an empty password.
std::string SealPassword(std::string_view password, std::string_view serverKey, std::string_view salt);

/// The server's side. It never keeps a password, only a hash under a key that dies with the process.
class PasswordOpener {
public:
    PasswordOpener();

    std::string PublicKey() const;
    static std::string NewSalt();
    /// Empty for an empty password; nothing when it was not sealed for this key and salt.
    std::optional<std::string> HashOf(std::string_view sealed, std::string_view salt) const;

private:
    std::array<unsigned char, 32> publicKey{}, secretKey{}, hashKey{};
};

}  // namespace ct::wire
