#pragma once
// A scratch folder for harnesses whose reader takes a file (preferences, settings, resources): made
// once per process under the system's temporary folder and reused by every input.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "idlehero-fuzz-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        return std::filesystem::path(made ? made : "/tmp");
    }();
    return folder;
}

}  // namespace fuzz
