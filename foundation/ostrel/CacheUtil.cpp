/*
 * Checks a cache name before it becomes a path in the data folder; Load and Save both stop when it
 * gives nothing.
 */
#include "foundation/ostrel/CacheUtil.h"

#include <filesystem>

namespace Ostrel {

std::optional<std::string> CacheFilePath(const std::string& file) {
    const std::filesystem::path name(file);
    bool inside = !file.empty() && name.is_relative() && !name.has_root_name() && file.find('\0') == std::string::npos;
    for (const auto& part : name) {
        // Whole parts are compared, so "a/../b" is refused although it normalizes to "b", while
        // "a..b" passes.
        if (part == "..") inside = false;
    }
    if (!inside || name.filename().empty()) {
        LOG_ERROR("CacheUtil: refused the cache name \"", file, "\": it must be a relative path inside the data folder");
        return std::nullopt;
    }
    return engine::DataFolder::File(name.lexically_normal().string());
}

}  // namespace Ostrel
