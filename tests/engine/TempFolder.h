#pragma once
// A fresh folder under /tmp for one test, removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::testing {

class TempFolder {
public:
    // The folder is /tmp/idlehero-<tag>-XXXXXX; Path() is empty when it could not be made.
    explicit TempFolder(const std::string& tag = "storage") {
        std::string pattern = "/tmp/idlehero-" + tag + "-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        path_ = made ? made : "";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::filesystem::path FsPath() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace engine::testing
