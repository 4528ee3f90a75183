/*
 * Seals a password on the client with libsodium and turns it into a keyed hash on the server. The
 * sealed plain text is the salt, the password, then zeros up to kPlainBytes; HashOf opens it,
 * demands the expected salt in front and hashes the rest. Keys, salts, sealed text and hashes
 * leave these functions as hex, so they fit in JSON.
 */
#include "platform/net/wire/Seal.h"

#include <sodium.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace ct::wire {
namespace {

using Bytes = std::vector<unsigned char>;

/// Every sealed password has this length, so that it tells nothing.
constexpr size_t kPlainBytes = 320;

std::string ToHex(std::span<const unsigned char> bytes) {
    // One byte more than the digits, for the terminating zero that sodium writes: 2 bytes need 4
    // digits and 5 chars.
    std::string text(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

Bytes FromHex(std::string_view text) {
    Bytes bytes(text.size() / 2 + 1);
    size_t length = 0;
    // A null end pointer makes sodium reject trailing characters that are not hex, so malformed
    // text gives an empty result.
    bytes.resize(sodium_hex2bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr) == 0
                     ? length
                     : 0);
    return bytes;
}

void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("Cannot start libsodium");
}

}  // namespace

std::string SealPassword(std::string_view password, std::string_view serverKey, std::string_view salt) {
    if (password.empty()) return {};
    StartSodium();
    Bytes key = FromHex(serverKey), plain(salt.begin(), salt.end()), sealed(kPlainBytes + crypto_box_SEALBYTES);
    // The seal reads exactly this many bytes, whatever length the given key had.
    key.resize(crypto_box_PUBLICKEYBYTES);
    plain.insert(plain.end(), password.begin(), password.end());
    plain.resize(kPlainBytes);
    if (crypto_box_seal(sealed.data(), plain.data(), plain.size(), key.data()) != 0) std::ranges::fill(sealed, 0);
    return ToHex(sealed);
}

PasswordOpener::PasswordOpener() {
    StartSodium();
    crypto_box_keypair(publicKey.data(), secretKey.data());
    randombytes_buf(hashKey.data(), hashKey.size());
}

std::string PasswordOpener::PublicKey() const { return ToHex(publicKey); }

std::string PasswordOpener::NewSalt() {
    std::array<unsigned char, 16> salt{};
    randombytes_buf(salt.data(), salt.size());
    return ToHex(salt);
}

std::optional<std::string> PasswordOpener::HashOf(std::string_view sealedText, std::string_view salt) const {
    if (sealedText.empty()) return std::string();
    const Bytes sealed = FromHex(sealedText);
    Bytes plain(kPlainBytes), hash(crypto_generichash_BYTES);
    // The length comes first, since opening writes the sealed length less the seal into plain.
    if (sealed.size() != kPlainBytes + crypto_box_SEALBYTES ||
        crypto_box_seal_open(plain.data(), sealed.data(), sealed.size(), publicKey.data(), secretKey.data()) != 0 ||
        !std::equal(salt.begin(), salt.end(), plain.begin())) {
        return std::nullopt;
    }
    // Skipping the salt makes equal passwords hash alike on different connections. The padding is
    // hashed too: a salt from NewSalt has 32 digits, which leaves 288 bytes.
    crypto_generichash(hash.data(), hash.size(), plain.data() + salt.size(), plain.size() - salt.size(), hashKey.data(),
                       hashKey.size());
    sodium_memzero(plain.data(), plain.size());
    return ToHex(hash);
}

}  // namespace ct::wire
