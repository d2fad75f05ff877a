/*
 * Feeds the JSON templates text from packaged resources or disk and writes their output back
 * through an atomic file replacement.
 */
#include "data/io/JsonTessel.h"

#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"

std::optional<std::string> JsonTessel::LoadResource(const std::string& path) { return engine::Resources::LoadText(path); }

std::optional<std::string> JsonTessel::LoadFile(const std::string& path) {
    engine::FileReadResult file = engine::AtomicFile::Read(path);
    // Tested before ok so that a missing file stays silent, while one that exists but cannot be
    // read is logged.
    if (!file.exists) return std::nullopt;
    if (!file.ok) {
        LOG_ERROR(file.error);
        return std::nullopt;
    }
    return std::move(file.bytes);
}

bool JsonTessel::WriteFile(const std::string& path, const std::string& text) {
    std::string error;
    if (!engine::AtomicFile::Write(path, text, 0644, &error)) {
        LOG_ERROR("cannot save JSON file: ", error);
        return false;
    }
    return true;
}
