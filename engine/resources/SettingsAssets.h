#pragma once
// [SECTION] SettingsAssets
// Registry of settings assets by resource path ("Asset/HeroSpriteManager"). A factory is registered at
// start-up (by the content layer); the first Load builds the asset, keeps it and runs its Init once.
// An unregistered path reads as absent (nullptr, no message). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/SettingsAsset.h"

namespace engine {

class SettingsAssets {
public:
    using Factory = std::function<std::unique_ptr<SettingsAsset>()>;

    // "Asset/" + the class name after its last "::" or "." ("Ostrel::HeroSpriteManager" -> "Asset/HeroSpriteManager").
    static std::string PathFor(std::string_view className);

    // Replaces an earlier registration of the same path (and unloads its instance). An invalid
    // resource path or an empty factory is refused with an error.
    static bool Register(std::string path, Factory factory);
    static bool Has(std::string_view path);

    // The loaded instance, built and Init-ed on first use. nullptr when the path is unknown, the
    // factory gives nothing, or building or Init throws (logged; the next Load tries again).
    static SettingsAsset* Load(std::string_view path);
    template <class T> static T* Load(std::string_view path) { return dynamic_cast<T*>(Load(path)); }
    static bool IsLoaded(std::string_view path);

    static void Unload(std::string_view path);  // frees the instance; the next Load builds and Inits again
    static void Clear();                        // every registration and instance (tests)
};

}  // namespace engine
