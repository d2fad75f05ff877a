/*
 * Stores the key-value text as plain JSON and renames a file that cannot be used, so that loading
 * can continue with an empty map.
 */
#include "engine/storage/PreferenceStore.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

bool PreferenceStore::Decode(const std::string& bytes, nlohmann::json& values, std::string& error) {
    try {
        values = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& e) {
        error = Log::Concat("the preference file ", Path(), " is damaged: ", e.what());
        return false;
    }
    return true;
}

bool PreferenceStore::Encode(const std::string& text, std::string& bytes, std::string&) {
    bytes = text;
    return true;
}

bool PreferenceStore::OnUnreadableFile(const std::string& error) {
    const std::string aside = Path() + ".corrupt";
    // If the rename fails, Load ends in Failed and Save will not overwrite the file.
    if (std::rename(Path().c_str(), aside.c_str()) != 0) return false;
    LOG_ERROR(error, "; moved to ", aside, ", starting with empty preferences");
    return true;
}

}  // namespace engine
