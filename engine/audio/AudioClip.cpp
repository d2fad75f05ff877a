/*
 * Hands out shared audio clips from a process-wide cache keyed by resource path. Load checks the
 * path, then returns the cached clip or makes one holding just its path and name. The audio
 * backend is asked for a length only when Length first needs it.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>();
    // A static initialiser runs once, so the clearing callback is registered on first use of the
    // cache and not on every call.
    static const bool registered = ProcessState::Register("engine.AudioClip.cache", [] { cache->clear(); });
    (void)registered;
    return *cache;
}

}  // namespace

AudioClip::AudioClip(std::string path) : path_(std::move(path)) {
    const std::size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    if (!Resources::IsValidPath(resourcePath)) {
        LOG_ERROR("AudioClip::Load: not a resource path: \"", resourcePath.substr(0, resourcePath.find('\0')), "\"");
        return nullptr;
    }
    auto& cache = Cache();
    auto it = cache.find(resourcePath);
    if (it != cache.end()) return it->second;
    auto clip = std::make_shared<const AudioClip>(std::string(resourcePath));
    cache.emplace(std::string(resourcePath), clip);
    return clip;
}

// Clips still held elsewhere live on through their shared_ptr, but a later Load of the same path
// makes a separate object.
void AudioClip::ClearCache() { Cache().clear(); }

float AudioClip::Length() const {
    // A negative length_ means not yet measured. A backend result of 0 or below is stored as 0, so
    // it is not asked for again.
    if (length_ < 0.f) {
        const float length = AudioSystem::Backend().ClipLength(path_);
        length_ = length > 0.f ? length : 0.f;
    }
    return length_;
}

}  // namespace engine
