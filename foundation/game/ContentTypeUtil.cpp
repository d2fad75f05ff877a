/*
 * Derives a MIME type from the text of a path alone: the extension is cut out, lower-cased and
 * looked up in a fixed table, and the file is never opened.
 */
#include "foundation/game/ContentTypeUtil.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

std::string ContentTypeUtil::GetFileContentType(const std::string& path) {
    static const std::map<std::string, std::string> MimeTypes = {
        {"jpe", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"jpg", "image/jpeg"}, {"png", "image/png"}};
    if (path.empty()) return {};
    std::string extension = std::filesystem::path(path).extension().string();
    // extension() keeps its dot, so "a." yields "." and stops here, while "a.PNG" goes on as
    // ".PNG" and is looked up as "png".
    if (extension.size() <= 1) return {};
    extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = MimeTypes.find(extension);
    return it == MimeTypes.end() ? std::string() : it->second;
}
