#pragma once
// [SECTION] Resources
// The packaged resources: files under one root folder, addressed by a relative path without extension
// ("Config/ChapterConfig", "CSV/Imports/Hero", "Languages/en"). A missing resource is not an error:
// lookups return std::nullopt / false and the caller decides. Main thread only.
//
// Root, first match wins: SetRoot(dir); the IDLEHERO_RES environment variable; res/ of the source tree.
//
// Paths come from data files and configuration, so they are checked before they touch the file
// system: IsValidPath refuses empty paths and segments, absolute paths, ".." segments, backslashes and
// NUL bytes. A refused path is logged (warning) and reads as absent.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // [SECTION] Root
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);  // an empty path goes back to the default
    static std::filesystem::path DefaultRoot();       // IDLEHERO_RES when set and non-empty, else res/ of the source tree

    // [SECTION] Paths
    static bool IsValidPath(std::string_view path);
    // Extensions tried, in order, for a path given without one.
    static const std::vector<std::string>& TextExtensions();  // .json .csv .txt .bytes

    // [SECTION] Text assets
    // The file a resource path names: the first of path + each extension that is a regular file under
    // the root. std::nullopt when there is none or the path is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static bool Exists(std::string_view path);
    // Whole content of the file (bytes as they are; a ".bytes" asset is returned the same way).
    // std::nullopt when absent or refused; a file that exists but cannot be read, or that is larger
    // than MAX_TEXT_BYTES, logs an error too.
    static constexpr std::uintmax_t MAX_TEXT_BYTES = 16u << 20;  // 16 MiB
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
