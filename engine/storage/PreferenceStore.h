#pragma once
// [SECTION] PreferenceStore
// The plain preference file: a JSON object of key to value, replaced atomically on Save. A file that
// does not parse is moved aside (path + ".corrupt") and logged, and the store starts empty, so the
// damaged copy is kept for inspection and the game still starts.

#include <string>

#include "engine/storage/KeyValueFile.h"

namespace engine {

class PreferenceStore final : public KeyValueFile {
public:
    explicit PreferenceStore(std::string path) : KeyValueFile(std::move(path)) {}

protected:
    bool Decode(const std::string& bytes, nlohmann::json& values, std::string& error) override;
    bool Encode(const std::string& text, std::string& bytes, std::string& error) override;
    bool OnUnreadableFile(const std::string& error) override;
};

}  // namespace engine
