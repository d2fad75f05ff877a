/*
 * Seals the key-value text with a symmetric key kept in a second file beside the data. Loading
 * goes through Decode, which only reads an existing key, while saving goes through Encode, which
 * makes one when there is none. Once read or made, the key stays in key_ until destruction, with
 * haveKey_ marking it as usable.
 */
#include "engine/storage/SecretBoxStore.h"

#include <cstring>
#include <sodium.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

constexpr char MAGIC[5] = {'I', 'H', 'S', 'B', 1};
// 5 marker bytes and 24 nonce bytes put the sealed part at offset 29.
constexpr std::size_t HEADER = sizeof MAGIC + crypto_secretbox_NONCEBYTES;

bool SodiumReady() {
    // sodium_init returns 1 when the library was already initialised, so only a negative result is
    // a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

SecretBoxStore::SecretBoxStore(std::string path) : KeyValueFile(std::move(path)) {
    // Ties the library's key size to the 32-byte arrays used for the key.
    static_assert(crypto_secretbox_KEYBYTES == 32);
}

// sodium_memzero is not optimised away, as a plain memset before destruction could be.
SecretBoxStore::~SecretBoxStore() { sodium_memzero(key_.data(), key_.size()); }

bool SecretBoxStore::ReadKey(std::string& error) {
    if (haveKey_) return true;
    FileReadResult file = AtomicFile::Read(KeyPath());
    if (!file.exists) {
        error = Log::Concat("the key file ", KeyPath(), " of ", Path(), " is missing");
        return false;
    }
    if (!file.ok) {
        error = file.error;
        return false;
    }
    if (file.bytes.size() != key_.size()) {
        sodium_memzero(file.bytes.data(), file.bytes.size());
        error = Log::Concat("the key file ", KeyPath(), " of ", Path(), " is damaged");
        return false;
    }
    std::memcpy(key_.data(), file.bytes.data(), key_.size());
    sodium_memzero(file.bytes.data(), file.bytes.size());
    haveKey_ = true;
    return true;
}

bool SecretBoxStore::ReadOrMakeKey(std::string& error) {
    if (haveKey_) return true;
    // An existing key file is read, not replaced: a new key could not open data sealed with the
    // old one.
    if (AtomicFile::Exists(KeyPath())) return ReadKey(error);
    if (!SodiumReady()) {
        error = "libsodium could not be initialised";
        return false;
    }
    std::array<uint8_t, 32> fresh{};
    randombytes_buf(fresh.data(), fresh.size());
    std::string_view bytes(reinterpret_cast<const char*>(fresh.data()), fresh.size());
    bool ok = AtomicFile::Write(KeyPath(), bytes, 0600, &error);
    // The key is adopted only once it is on disk; otherwise data could be sealed with a key that
    // is lost at exit.
    if (ok) {
        key_ = fresh;
        haveKey_ = true;
    }
    sodium_memzero(fresh.data(), fresh.size());
    return ok;
}

bool SecretBoxStore::Decode(const std::string& bytes, nlohmann::json& values, std::string& error) {
    if (!SodiumReady()) {
        error = "libsodium could not be initialised";
        return false;
    }
    if (!ReadKey(error)) return false;
    // The shortest accepted file is 29 + 16 = 45 bytes, which also keeps the size subtractions
    // below from wrapping around.
    if (bytes.size() < HEADER + crypto_secretbox_MACBYTES || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) {
        error = Log::Concat("the settings file ", Path(), " is not a sealed settings file");
        return false;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(bytes.data() + sizeof MAGIC);
    const auto* sealed = reinterpret_cast<const unsigned char*>(bytes.data() + HEADER);
    const std::size_t sealedSize = bytes.size() - HEADER;
    std::string text(sealedSize - crypto_secretbox_MACBYTES, '\0');
    // The authentication tag is checked first, so a wrong key or a changed nonce or sealed byte
    // fails here and nothing gets parsed.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()), sealed, sealedSize, nonce,
                                   key_.data()) != 0) {
        error = Log::Concat("the settings file ", Path(), " does not decrypt with its key file ", KeyPath());
        return false;
    }
    try {
        values = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = Log::Concat("the settings file ", Path(), " is damaged: ", e.what());
        sodium_memzero(text.data(), text.size());
        return false;
    }
    sodium_memzero(text.data(), text.size());
    return true;
}

bool SecretBoxStore::Encode(const std::string& text, std::string& bytes, std::string& error) {
    if (!SodiumReady()) {
        error = "libsodium could not be initialised";
        return false;
    }
    if (!ReadOrMakeKey(error)) return false;
    // Text of 100 bytes gives a file of 29 + 16 + 100 = 145 bytes.
    bytes.assign(HEADER + crypto_secretbox_MACBYTES + text.size(), '\0');
    std::memcpy(bytes.data(), MAGIC, sizeof MAGIC);
    auto* nonce = reinterpret_cast<unsigned char*>(bytes.data() + sizeof MAGIC);
    // A nonce must not repeat under the same key; 24 random bytes make that negligibly likely
    // without storing a counter.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(bytes.data() + HEADER),
                          reinterpret_cast<const unsigned char*>(text.data()), text.size(), nonce, key_.data());
    return true;
}

}  // namespace engine
