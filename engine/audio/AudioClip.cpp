#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>();
    return *cache;
}

bool IsResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (char c : path) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string path) : path_(std::move(path)) {
    const std::size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    if (!IsResourcePath(resourcePath)) {
        LOG_ERROR("AudioClip::Load: not a resource path: \"", resourcePath, "\"");
        return nullptr;
    }
    auto& cache = Cache();
    auto it = cache.find(resourcePath);
    if (it != cache.end()) return it->second;
    auto clip = std::make_shared<const AudioClip>(std::string(resourcePath));
    cache.emplace(std::string(resourcePath), clip);
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

float AudioClip::Length() const {
    if (length_ < 0.f) {
        const float length = AudioSystem::Backend().ClipLength(path_);
        length_ = length > 0.f ? length : 0.f;
    }
    return length_;
}

}  // namespace engine
