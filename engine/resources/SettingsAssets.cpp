#include "engine/resources/SettingsAssets.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"

#include <exception>
#include <map>

namespace engine {
namespace {

struct Registration {
    SettingsAssets::Factory factory;
    std::unique_ptr<SettingsAsset> instance;
};

// Joins the one process reset: the registrations and the assets built from them belong to the run
// that made them; the next boot registers its own and builds them afresh.
std::map<std::string, Registration, std::less<>>& Registry() {
    static std::map<std::string, Registration, std::less<>> registry;
    static const bool registered = ProcessState::Register("engine.SettingsAssets", [] { SettingsAssets::Clear(); });
    (void)registered;
    return registry;
}

}  // namespace

std::string SettingsAssets::PathFor(std::string_view className) {
    std::size_t cut = className.find_last_of(".:");
    std::string_view shortName = cut == std::string_view::npos ? className : className.substr(cut + 1);
    return "Asset/" + std::string(shortName);
}

bool SettingsAssets::Register(std::string path, Factory factory) {
    if (!Resources::IsValidPath(path)) {
        LOG_ERROR("settings asset path refused: \"", path, "\"");
        return false;
    }
    if (!factory) {
        LOG_ERROR("settings asset \"", path, "\" registered without a factory");
        return false;
    }
    Registration& entry = Registry()[path];
    std::unique_ptr<SettingsAsset> old = std::move(entry.instance);
    entry.factory = std::move(factory);
    return true;
}

bool SettingsAssets::Has(std::string_view path) { return Registry().find(path) != Registry().end(); }

SettingsAsset* SettingsAssets::Load(std::string_view path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) return nullptr;
    if (it->second.instance) return it->second.instance.get();

    std::unique_ptr<SettingsAsset> built;
    try {
        Factory factory = it->second.factory;  // a copy: the factory may touch the registry
        built = factory();
    } catch (const std::exception& e) {
        LOG_ERROR("settings asset \"", path, "\" could not be built: ", e.what());
        return nullptr;
    } catch (...) {
        LOG_ERROR("settings asset \"", path, "\" could not be built");
        return nullptr;
    }
    if (!built) return nullptr;
    it = Registry().find(path);
    if (it == Registry().end()) return nullptr;  // unregistered while being built
    if (it->second.instance) return it->second.instance.get();  // built meanwhile by a nested Load

    built->path_ = std::string(path);
    SettingsAsset* asset = built.get();
    it->second.instance = std::move(built);  // already the instance while Init runs
    bool ok = true;
    try {
        asset->Init();
    } catch (const std::exception& e) {
        LOG_ERROR("settings asset \"", path, "\" failed in Init: ", e.what());
        ok = false;
    } catch (...) {
        LOG_ERROR("settings asset \"", path, "\" failed in Init");
        ok = false;
    }
    if (!ok) {
        // Init may have re-registered or unloaded; drop only what is still ours.
        auto again = Registry().find(path);
        if (again != Registry().end() && again->second.instance.get() == asset) again->second.instance.reset();
        return nullptr;
    }
    return asset;
}

bool SettingsAssets::IsLoaded(std::string_view path) {
    auto it = Registry().find(path);
    return it != Registry().end() && it->second.instance != nullptr;
}

void SettingsAssets::Unload(std::string_view path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) return;
    std::unique_ptr<SettingsAsset> old = std::move(it->second.instance);
}

void SettingsAssets::Clear() {
    auto old = std::move(Registry());
    Registry().clear();
}

}  // namespace engine
