#pragma once
// [SECTION] ThemeDisplayModel
// Shows the arena scenery of the current chapter's theme (theme 1 for a chapter without one): the
// template "Prefabs/Themes/<type>" instantiated under this object, placed where the template stands.
// With refreshWhenThemeChanged it follows CHANGE_THEME until it is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/events/IEventDispatcher.h"
#include "meta/theme/ThemeInfo.h"

namespace engine {
class SceneObject;
}

class ThemeDisplayModel : public engine::Cloneable<ThemeDisplayModel> {
public:
    static constexpr const char* FOLDER = "Prefabs/Themes/";

    bool refreshWhenThemeChanged = false;
    engine::Ref<engine::SceneObject> currentTheme;
    ThemeInfo selectedTheme;
    bool hasTheme = false;

    void Awake() override;
    void OnDestroy() override;
    void Refresh(const ThemeInfo& theme);

private:
    void TranslateScene(bool isEnterHome);  // nothing calls it
    EventListener listener_;
};
