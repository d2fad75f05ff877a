#pragma once
// [SECTION] Pool templates asset
// The settings asset "Asset/ObjectsAssetLoader" holding the templates of the hero-upgrade panel and its
// rows. Its Init (once per load) registers them with their simple pools. The panel types belong to the
// home screens, which this layer cannot name: they install a registrar (AddTemplateRegistrar) that does
// SimpleObjectPool<UpgradeContent>::AddObjectPrefab(...) from the fields below.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteManifest.h"
#include "foundation/ostrel/ScripTableSingleton.h"

class ObjectsAssetLoader : public Ostrel::ScripTableSingleton<ObjectsAssetLoader> {
public:
    using Registrar = std::function<void(ObjectsAssetLoader&)>;

    // The star badges of the hero cards, looked up by the star count as decimal text ("3"): the
    // sprite group of that name in the sprite manifest.
    engine::SpriteGroup starQualityAtlas{"starQualityAtlas"};
    // Set on the asset by its factory.
    engine::Ref<engine::Component> upgradeContentPrefab;      // template of the upgrade panel
    engine::Ref<engine::Component> upgradeContentCellPrefab;  // template of one row of that panel

    void Init() override {
        Ostrel::ScripTableSingleton<ObjectsAssetLoader>::Init();
        for (const Registrar& registrar : Registrars()) registrar(*this);
    }

    // Runs at every Init from now on (and now, on an asset already loaded).
    static void AddTemplateRegistrar(Registrar registrar) {
        if (!registrar) return;
        Registrars().push_back(registrar);
        if (engine::SettingsAssets::IsLoaded(AssetPath())) {
            if (ObjectsAssetLoader* loaded = Instance()) registrar(*loaded);
        }
    }
    static void ClearTemplateRegistrars() { Registrars().clear(); }  // tests

private:
    static std::vector<Registrar>& Registrars() {
        static std::vector<Registrar> registrars;
        return registrars;
    }
};
