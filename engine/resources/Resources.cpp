/*
 * Turns resource names without extensions into files under one root folder and reads them whole.
 * Lookups go through Resolve, which checks the name, works out the root afresh and probes the
 * extensions; Exists and LoadText build on it. The override root is the only state that changes,
 * so a SetRoot call affects the very next lookup.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

// An empty path means no override. The static is built on first use, so SetRoot also works during
// another file's static initialisation.
std::filesystem::path& OverrideRoot() {
    static std::filesystem::path root;
    return root;
}

// res/ beside engine/ in the tree this file was compiled from.
std::filesystem::path SourceTreeRoot() {
#ifdef IDLEHERO_SOURCE_DIR
    return std::filesystem::path(IDLEHERO_SOURCE_DIR) / "res";
#else
    std::filesystem::path here(__FILE__);  // <tree>/engine/resources/Resources.cpp
    // Three steps up from /t/engine/resources/Resources.cpp give /t, hence /t/res. A relative
    // __FILE__ depends on the folder the compiler ran in, so that case falls back to res in the
    // current folder.
    if (here.is_absolute()) return here.parent_path().parent_path().parent_path() / "res";
    return std::filesystem::path("res");
#endif
}

}  // namespace

std::filesystem::path Resources::Root() {
    if (!OverrideRoot().empty()) return OverrideRoot();
    return DefaultRoot();
}

void Resources::SetRoot(std::filesystem::path root) { OverrideRoot() = std::move(root); }

std::filesystem::path Resources::DefaultRoot() {
    const char* env = std::getenv("IDLEHERO_RES");
    if (env && *env) return std::filesystem::path(env);
    return SourceTreeRoot();
}

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        // For "a//b" the second round starts at 2 and finds a slash right there, so the segment is
        // empty and the path is refused. A trailing slash fails the same way.
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty() || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

const std::vector<std::string>& Resources::TextExtensions() {
    static const std::vector<std::string> extensions{".json", ".csv", ".txt", ".bytes"};
    return extensions;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    if (!IsValidPath(path)) {
        LOG_WARN("resource path refused: \"", path.substr(0, path.find('\0')), "\"");
        return std::nullopt;
    }
    const std::filesystem::path base = Root() / std::filesystem::path(std::string(path));
    for (const std::string& extension : TextExtensions()) {
        std::filesystem::path candidate = base;
        // += extends the file name as text: "Hero.v2" becomes "Hero.v2.json", where
        // replace_extension would lose ".v2".
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return Resolve(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<std::filesystem::path> file = Resolve(path);
    if (!file) return std::nullopt;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(*file, sizeError);
    // If the size cannot be read, this check is passed over and the open below decides. Exactly
    // 16777216 bytes is still accepted.
    if (!sizeError && size > MAX_TEXT_BYTES) {
        LOG_ERROR("resource \"", path, "\" refused: ", file->string(), " holds ", size, " bytes, more than the ",
                  MAX_TEXT_BYTES, " allowed");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        LOG_ERROR("resource \"", path, "\" exists but cannot be opened: ", file->string());
        return std::nullopt;
    }
    std::ostringstream content;
    // An empty file sets failbit on content, not on in, and comes back as an empty string rather
    // than std::nullopt.
    content << in.rdbuf();
    if (in.bad()) {
        LOG_ERROR("resource \"", path, "\" could not be read: ", file->string());
        return std::nullopt;
    }
    return std::move(content).str();
}

}  // namespace engine
