#include "ui/list/ClickableListItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

engine::Button* ClickableListItem::UIButton() {
    if (!buttonLookedUp_) {
        uiButton_ = GetComponent<engine::Button>();
        buttonLookedUp_ = true;
    }
    return uiButton_.Get();
}

engine::RectTransform* ClickableListItem::RectT() const { return engine::RectTransform::Of(GetSceneObject()); }

void ClickableListItem::Start() {
    engine::Button* button = UIButton();
    if (button == nullptr) {
        LOG_ERROR("[ClickableListItem] \"", GetSceneObject()->Name(), "\" has no button component");
        return;
    }
    clickListener_ = engine::Delegate<void()>::Bind(this, &ClickableListItem::HandleClick);
    button->OnClick().AddListener(clickListener_);
}

void ClickableListItem::OnDestroy() {
    if (engine::Button* button = uiButton_.Get(); button != nullptr && !clickListener_.IsEmpty()) {
        button->OnClick().RemoveListener(clickListener_);
    }
}

void ClickableListItem::HandleClick() {
    if (!onListItemClicked_) {
        LOG_WARN("[ClickableListItem] OnListItemClicked has not been set on object ", GetSceneObject()->Name());
        return;
    }
    onListItemClicked_(index_, data_);
}
