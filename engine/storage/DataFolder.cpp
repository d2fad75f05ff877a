/*
 * Keeps one process-wide folder path, worked out from the environment on first use, and builds
 * file names from whatever that path currently is.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

std::string DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset; otherwise the result would be "/idlehero" at the
    // filesystem root.
    if (xdg && *xdg) return std::string(xdg) + "/idlehero";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/idlehero";
    return "idlehero-data";
}

std::string& Current() {
    static std::string path = DefaultPath();
    return path;
}

}  // namespace

const std::string& DataFolder::Path() { return Current(); }

// Strips repeated slashes but keeps a lone one: "data//" becomes "data".
void DataFolder::SetPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    Current() = std::move(path);
}

std::string DataFolder::File(const std::string& name) { return Current() + "/" + name; }

bool DataFolder::Ensure(std::string* error) { return AtomicFile::MakeFolders(Current(), error); }

}  // namespace engine
