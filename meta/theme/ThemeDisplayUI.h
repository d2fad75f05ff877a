#pragma once
// [SECTION] ThemeDisplayUI
// Puts the current chapter's theme picture ("Themes/<type>") on displayRenderer's shared material when
// it starts, and follows CHANGE_THEME until destroyed. A missing picture leaves the material alone.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/events/IEventDispatcher.h"
#include "meta/theme/ThemeInfo.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class ThemeDisplayUI : public engine::Cloneable<ThemeDisplayUI> {
public:
    static constexpr const char* FOLDER = "Themes/";

    engine::Ref<engine::Renderer> displayRenderer;
    std::shared_ptr<engine::Material> rendererMaterial;
    ThemeInfo selectedTheme;
    bool hasTheme = false;

    void Start() override;
    void OnDestroy() override;
    void Refresh(const ThemeInfo& theme);

private:
    EventListener listener_;
};
