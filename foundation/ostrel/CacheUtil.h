#pragma once
// [SECTION] CacheUtil
// One object per file in the app's data folder, as typed JSON (T converts with nlohmann's to_json and
// from_json). Writes are atomic: a failed Save keeps the old file whole and says so. Load gives nothing
// for a file never saved and, logged, for a file that does not hold a T. Names are relative paths
// inside the data folder: absolute paths, "..", and empty names are refused (logged).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace Ostrel {

// The file of a cache name in the data folder; nullopt (logged) for a name that would leave it.
std::optional<std::string> CacheFilePath(const std::string& file);

template <class T>
class CacheUtil {
public:
    static std::optional<T> Load(const std::string& file) {
        const std::optional<std::string> path = CacheFilePath(file);
        if (!path) return std::nullopt;
        const engine::FileReadResult read = engine::AtomicFile::Read(*path);
        if (!read.exists) return std::nullopt;
        if (!read.ok) {
            LOG_ERROR("CacheUtil: cannot read ", *path);
            return std::nullopt;
        }
        try {
            return nlohmann::json::parse(read.bytes).get<T>();
        } catch (const std::exception& e) {
            LOG_ERROR("CacheUtil: ", *path, " does not hold the expected data: ", e.what());
            return std::nullopt;
        }
    }

    // False (logged) when the value could not be written; the old file is then left as it was.
    static bool Save(const T& value, const std::string& file) {
        const std::optional<std::string> path = CacheFilePath(file);
        if (!path) return false;
        std::string text;
        try {
            text = nlohmann::json(value).dump();
        } catch (const std::exception& e) {
            LOG_ERROR("CacheUtil: cannot encode the value for ", *path, ": ", e.what());
            return false;
        }
        std::string error;
        if (!engine::AtomicFile::MakeFolders(engine::AtomicFile::FolderOf(*path), &error) ||
            !engine::AtomicFile::Write(*path, text, 0600, &error)) {
            LOG_ERROR("CacheUtil: cannot write ", *path, ": ", error);
            return false;
        }
        return true;
    }
};

}  // namespace Ostrel
