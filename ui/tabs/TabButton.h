#pragma once
// [SECTION] TabButton
// One tab of the home screen's tab bar, on a button: 302 units wide when selected, 190.5 when not
// (its layout element's minimum width), with the selected look below. Animated changes take
// PageSwitchAnimationDuration; at 0 they apply at once.
//   element                 selected        not selected
//   background, iconSelected shown          hidden
//   icon scale, anchored y   1.37, 70        1, 34
//   icon's first child       shown           hidden
//   icon image component     disabled        enabled
//   red notice anchored y    10              -36
//   title local y, scale     -35, 1.3        -46, 1
//   title outline, shadow    enabled         disabled
//   title colour             white           (0, 0.6, 0.588, 1)
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class LayoutElement;
class RectTransform;
class Transform;
}  // namespace engine

class TabButton : public engine::Cloneable<TabButton> {
public:
    static constexpr float SELECTED_WIDTH = 302.f;
    static constexpr float UNSELECTED_WIDTH = 190.5f;

    engine::Ref<engine::LayoutElement> layoutElement;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> iconSelected;
    engine::Ref<engine::RectTransform> redNotice;  // may be missing
    engine::Ref<engine::Transform> titleText;      // carries a Text with an Outline and a Shadow

    void SetOnSelection(int buttonIndex, std::function<void(int)> onClick);
    void SetSelected(bool selected, bool animated);
    void SelectState(float duration);
    void NotSelectState(float duration);
    void OnClick();

    bool IsSelected() const { return isSelected_; }
    int Index() const { return index_; }

    void Start() override;
    void OnDestroy() override;

private:
    void ApplyState(bool selected, float duration);

    bool isSelected_ = false;
    int index_ = 0;
    std::function<void(int)> onClickAction_;
    engine::Delegate<void()> clickListener_;
};
