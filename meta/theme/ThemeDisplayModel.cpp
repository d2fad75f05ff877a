/*
 * Keeps one piece of scenery under this object in step with a theme. Awake shows the theme of the
 * current chapter and, if asked to, then listens for theme changes; both paths end in Refresh,
 * which swaps the scenery only when the theme id differs.
 */
#include "meta/theme/ThemeDisplayModel.h"

#include <string>

#include "data/records/AccountRecord.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "meta/theme/ThemeManager.h"

void ThemeDisplayModel::Awake() {
    Refresh(ThemeManager::Instance().GetThemeInfoById(AccountRecord::Instance().CurrentChapter));
    if (!refreshWhenThemeChanged) return;
    listener_ = EventListener::FromFunction(
        [self = engine::Ref<ThemeDisplayModel>(this)](AppEvent& evt) {
            if (ThemeDisplayModel* model = self.Get()) {
                // An event that carries no ThemeInfo is ignored.
                if (const ThemeInfo* theme = evt.TryGetValue<ThemeInfo>()) model->Refresh(*theme);
            }
        },
        this);
    Reg::EventDispatcher.AddEventListener(AppEventType::CHANGE_THEME, listener_, 0);
}

void ThemeDisplayModel::OnDestroy() {
    // The listener is empty when Awake returned before registering one.
    if (!listener_.IsEmpty()) Reg::EventDispatcher.RemoveEventListener(AppEventType::CHANGE_THEME, listener_);
}

void ThemeDisplayModel::Refresh(const ThemeInfo& theme) {
    // hasTheme lets the first theme through even if its id equals the id of the default
    // selectedTheme.
    if (hasTheme && selectedTheme.id == theme.id) return;
    selectedTheme = theme;
    hasTheme = true;
    if (currentTheme) engine::SceneObject::Destroy(currentTheme.Get());
    currentTheme = {};
    const std::string path = std::string(FOLDER) + std::string(SceneThemeTypeName(theme.themeType));
    engine::SceneObject* scenery = engine::SceneObject::Instantiate(path, GetSceneObject());
    if (scenery == nullptr) return;
    // The template's own placement is where the scenery stands in the world.
    const glm::vec3 position = scenery->GetTransform().LocalPosition();
    const glm::quat rotation = scenery->GetTransform().LocalRotation();
    // Both local values are read before either is written back as a world value. With the parent
    // at x = 5 and the template at x = 2, the scenery stands at x = 2, not 7.
    scenery->GetTransform().SetPosition(position);
    scenery->GetTransform().SetRotation(rotation);
    currentTheme = engine::Ref<engine::SceneObject>(scenery);
}

void ThemeDisplayModel::TranslateScene(bool isEnterHome) {
    if (!isEnterHome) Refresh(ThemeManager::Instance().SelectedTheme());
}
