#pragma once
// [SECTION] AudioClip
// A sound by resource path without extension ("Audio/HomeBackground"), shared by every source that
// plays it. The length comes from the audio backend (the file's real length, or the recording
// backend's table), asked once and kept.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    // The clip at `resourcePath`, the same object for the same path. nullptr (logged) for a path that
    // Resources::IsValidPath refuses (empty, absolute, empty or ".." parts, backslashes, NUL).
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
    static void ClearCache();  // tests and backend swaps: lengths are asked again

    const std::string& Path() const { return path_; }
    const std::string& Name() const { return name_; }  // last part of the path
    float Length() const;  // seconds; 0 when the backend cannot read the clip

    explicit AudioClip(std::string path);  // use Load

private:
    std::string path_;
    std::string name_;
    mutable float length_ = -1.f;  // not asked yet
};

}  // namespace engine
