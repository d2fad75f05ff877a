/*
 * Reports clicks with the button's index and draws the selected or unselected look. A click
 * changes nothing on the button itself: it goes to the callback set by TabBar, and the look
 * follows when the bar calls SetSelected. That sets the width and leaves the rest to ApplyState,
 * which writes the end values directly for a duration of 0 and starts tweens towards them
 * otherwise.
 */
#include "ui/tabs/TabButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/tabs/TabBarController.h"

void TabButton::Start() {
    // Without a Button component on the same object no listener is added, and the tab can only be
    // switched by code.
    if (engine::Button* button = GetComponent<engine::Button>()) {
        clickListener_ = engine::Delegate<void()>::Bind(this, &TabButton::OnClick);
        button->OnClick().AddListener(clickListener_);
    }
}

void TabButton::OnDestroy() {
    if (engine::Button* button = GetComponent<engine::Button>(); button != nullptr && !clickListener_.IsEmpty()) {
        button->OnClick().RemoveListener(clickListener_);
    }
}

// A second call replaces the index and the callback together. Clicks that come before the first
// call do nothing.
void TabButton::SetOnSelection(int buttonIndex, std::function<void(int)> onClick) {
    index_ = buttonIndex;
    onClickAction_ = std::move(onClick);
}

void TabButton::OnClick() {
    if (onClickAction_) onClickAction_(index_);
}

void TabButton::SetSelected(bool selected, bool animated) {
    // The flag changes at once even when the look is animated, so IsSelected gives the new state
    // during the slide.
    isSelected_ = selected;
    const float width = selected ? SELECTED_WIDTH : UNSELECTED_WIDTH;
    engine::LayoutElement* element = layoutElement.Get();
    if (!animated) {
        if (element != nullptr) element->SetMinWidth(width);
        if (engine::Image* icon = iconImage.Get()) icon->GetTransform().SetLocalScale({1.f, 1.f, 1.f});
        ApplyState(selected, 0.f);
        return;
    }
    const float duration = TabBarController::PageSwitchAnimationDuration;
    // The tween takes both minimum sizes, so the present height is passed along to keep it
    // unchanged.
    if (element != nullptr) engine::UiTweens::MinSize(*element, {width, element->MinHeight()}, duration);
    ApplyState(selected, duration);
}

// These two change the look only: isSelected_ and the layout width stay as they are, unlike with
// SetSelected.
void TabButton::SelectState(float duration) { ApplyState(true, duration); }
void TabButton::NotSelectState(float duration) { ApplyState(false, duration); }

void TabButton::ApplyState(bool selected, float d) {
    const auto show = [](engine::Image* image, bool visible) {
        if (image != nullptr) image->GetSceneObject()->SetActive(visible);
    };
    // Visibility has no tween: on an animated selection the background and iconSelected appear at
    // once, while the icon still grows from 1 to 1.37 and rises from 34 to 70.
    show(bgImage.Get(), selected);
    show(iconSelected.Get(), selected);
    if (engine::Image* icon = iconImage.Get()) {
        engine::RectTransform* rect = engine::RectTransform::Of(icon->GetSceneObject());
        const float scale = selected ? 1.37f : 1.f;
        const float y = selected ? 70.f : 34.f;
        if (d <= 0.f) {
            icon->GetTransform().SetLocalScale(glm::vec3(scale));
            if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        } else {
            engine::TransformTweens::Scale(icon->GetTransform(), scale, d);
            if (rect != nullptr) engine::UiTweens::AnchorPosY(*rect, y, d);
        }
        if (engine::SceneObject* first = icon->GetSceneObject()->GetChild(0)) first->SetActive(selected);
        // Only the image component is switched off. The object has to stay active, or its first
        // child, shown just above, would disappear with it.
        icon->SetEnabled(!selected);
    }
    if (engine::RectTransform* notice = redNotice.Get()) {
        const float y = selected ? 10.f : -36.f;
        if (d <= 0.f) {
            notice->SetAnchoredPosition({notice->AnchoredPosition().x, y});
        } else {
            engine::UiTweens::AnchorPosY(*notice, y, d);
        }
    }
    if (engine::Transform* title = titleText.Get()) {
        const float y = selected ? -35.f : -46.f;
        const float scale = selected ? 1.3f : 1.f;
        const glm::vec4 colour = selected ? glm::vec4(1.f) : glm::vec4(0.f, 0.6f, 0.5882353f, 1.f);
        engine::SceneObject* object = title->GetSceneObject();
        for (engine::Shadow* effect : object->GetComponents<engine::Shadow>()) effect->SetEnabled(selected);  // outline too
        auto* text = object->GetComponent<engine::Text>();
        if (d <= 0.f) {
            // The title is placed by its local position, not an anchored one as the icon and the
            // notice are; x and z are read back so that only y changes.
            const glm::vec3 at = title->LocalPosition();
            title->SetLocalPosition({at.x, y, at.z});
            title->SetLocalScale(glm::vec3(scale));
            if (text != nullptr) text->SetColor(colour);
        } else {
            engine::TransformTweens::LocalMoveY(*title, y, d);
            engine::TransformTweens::Scale(*title, scale, d);
            if (text != nullptr) engine::UiTweens::Color(*text, colour, d);
        }
    }
}
