#pragma once
// [SECTION] ContentTypeUtil
// The MIME type of an image file by its extension: jpe, jpeg, jpg -> image/jpeg; png -> image/png
// (letter case ignored). Empty for no path, no extension or an extension outside that list.

#include <string>

class ContentTypeUtil {
public:
    static std::string GetFileContentType(const std::string& path);
};
