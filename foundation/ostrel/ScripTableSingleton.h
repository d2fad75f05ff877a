#pragma once
// [SECTION] Settings-asset singleton
// Instance(): the settings asset registered under "Asset/" + T's short name, loaded on first use. The
// engine's registry runs Init() once per load (override it, calling the base first, to set the asset up)
// and keeps the instance until it is unloaded. A missing resource gives nullptr without a message; the
// next access tries again.

#include <string>

#include "engine/resources/SettingsAssets.h"
#include "foundation/util/TypeName.h"

namespace Ostrel {

template <class T>
class ScripTableSingleton : public engine::SettingsAsset {
public:
    static std::string AssetPath() { return engine::SettingsAssets::PathFor(ShortTypeName<T>()); }

    static T* Load() { return engine::SettingsAssets::Load<T>(AssetPath()); }

    // Valid until the asset is unloaded; may be null.
    static T* Instance() { return Load(); }

    void Init() override { engine::SettingsAsset::Init(); }
};

}  // namespace Ostrel
