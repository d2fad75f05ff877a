#pragma once
// [SECTION] SettingsAsset
// Base of the settings assets: game-wide data objects kept among the resources under "Asset/<Name>"
// (a hero-sprite table, the effect-pool list). Built by the factory registered in SettingsAssets and
// owned by that registry.

#include <string>

namespace engine {

class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    // Runs once, right after the asset is first loaded (again only after an Unload). Subclasses that
    // override it call the base first. The asset is already the registry's instance while Init runs.
    virtual void Init() {}

    const std::string& Path() const { return path_; }  // "Asset/<Name>"

private:
    friend class SettingsAssets;
    std::string path_;
};

}  // namespace engine
