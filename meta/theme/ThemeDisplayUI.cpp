/*
 * Shows a theme as the main texture of a renderer's material. Start takes the material, applies
 * the current chapter's theme and then listens for changes, and each theme goes through Refresh.
 */
#include "meta/theme/ThemeDisplayUI.h"

#include <string>

#include "data/records/AccountRecord.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteManifest.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "meta/theme/ThemeManager.h"

void ThemeDisplayUI::Start() {
    // The material must be in place before Refresh: without it the picture is not set, and a later
    // call with the same id returns early.
    if (displayRenderer) rendererMaterial = displayRenderer->SharedMaterial();
    Refresh(ThemeManager::Instance().GetThemeInfoById(AccountRecord::Instance().CurrentChapter));
    listener_ = EventListener::FromFunction(
        [self = engine::Ref<ThemeDisplayUI>(this)](AppEvent& evt) {
            if (ThemeDisplayUI* ui = self.Get()) {
                if (const ThemeInfo* theme = evt.TryGetValue<ThemeInfo>()) ui->Refresh(*theme);
            }
        },
        this);
    Reg::EventDispatcher.AddEventListener(AppEventType::CHANGE_THEME, listener_, 0);
}

void ThemeDisplayUI::OnDestroy() {
    if (!listener_.IsEmpty()) Reg::EventDispatcher.RemoveEventListener(AppEventType::CHANGE_THEME, listener_);
}

void ThemeDisplayUI::Refresh(const ThemeInfo& theme) {
    if (hasTheme && selectedTheme.id == theme.id) return;
    selectedTheme = theme;
    hasTheme = true;
    const std::string picture = std::string(FOLDER) + std::string(SceneThemeTypeName(theme.themeType));
    // The theme already counts as selected here, so the same id is not looked up again.
    if (!engine::SpriteManifest::Find(picture)) return;
    // The material is shared, so whatever else draws with it shows the new picture too.
    if (rendererMaterial) rendererMaterial->SetMainTexture(picture);
}
