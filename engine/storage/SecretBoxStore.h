#pragma once
// [SECTION] SecretBoxStore
// A key-value file sealed with libsodium's secret box (XSalsa20-Poly1305). The 32-byte key is random
// per install and lives in its own file beside the data file (path + ".key", permissions 0600); it is
// made on the first Save. A data file whose key file is missing, or that does not decrypt, leaves the
// store Failed: nothing is regenerated and the file is never overwritten, so a damaged install is
// reported instead of silently losing what the file held.
//
// File layout: "IHSB" 0x01, a 24-byte nonce (fresh for every save), then the sealed compact JSON.

#include <array>
#include <cstdint>
#include <string>

#include "engine/storage/KeyValueFile.h"

namespace engine {

class SecretBoxStore final : public KeyValueFile {
public:
    explicit SecretBoxStore(std::string path);
    ~SecretBoxStore() override;

    std::string KeyPath() const { return Path() + ".key"; }

protected:
    bool Decode(const std::string& bytes, nlohmann::json& values, std::string& error) override;
    bool Encode(const std::string& text, std::string& bytes, std::string& error) override;

private:
    bool ReadKey(std::string& error);           // loads the key file into key_
    bool ReadOrMakeKey(std::string& error);     // as ReadKey, making the key file when there is none

    std::array<uint8_t, 32> key_{};
    bool haveKey_ = false;
};

}  // namespace engine
