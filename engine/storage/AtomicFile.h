#pragma once
// [SECTION] AtomicFile
// Whole-file reads and crash-safe whole-file replacement. A write goes to a temporary file in the same
// folder, is flushed to disk (fsync), renamed over the target and the folder is flushed too, so a
// crash or a kill at any moment leaves either the old or the new content, never a mix.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct FileReadResult {
    bool exists = false;  // false: no file at the path (not an error)
    bool ok = false;      // true: bytes hold the whole file
    std::string bytes;
    std::string error;    // set when exists but the read failed
};

class AtomicFile {
public:
    // Replaces the file at path with bytes, with the permission bits mode (e.g. 0600). The temporary
    // file is path + ".tmp"; one writer per path at a time (main thread). On failure the old content
    // stays and error (when given) says why.
    static bool Write(const std::string& path, std::string_view bytes, unsigned mode = 0644,
                      std::string* error = nullptr);
    // Files from outside (saves, settings, resources) are read whole into memory, so a read is capped:
    // a file larger than maxBytes is refused (exists, not ok, error names the file and both sizes).
    static constexpr std::size_t DEFAULT_MAX_READ = 8u << 20;  // 8 MiB
    static FileReadResult Read(const std::string& path, std::size_t maxBytes = DEFAULT_MAX_READ);
    static bool Exists(const std::string& path);
    // Removes the file and flushes its folder. A missing file counts as removed.
    static bool Remove(const std::string& path, std::string* error = nullptr);
    // Creates the folder and its parents (mode 0700 for the ones made here).
    static bool MakeFolders(const std::string& path, std::string* error = nullptr);
    static std::string FolderOf(const std::string& path);  // "." for a bare name
};

}  // namespace engine
