#pragma once
// [SECTION] Dropdown
// A choice among text options. The caption shows the chosen option's text. A click opens the list: one
// row per option under the dropdown, drawn above the rest of its canvas (a nested canvas sorting after
// it), the chosen one marked; a click on a row chooses it and closes the list, a click on the dropdown
// again closes it unchanged. onValueChanged goes out with the new index when the choice changes.
//
// The rows are made when the list opens and destroyed when it closes; their look comes from
// itemSprite, itemHeight and itemFontSize (0: the caption's). With more options than maxRows (0: no
// limit) the rows fill columns side by side, top to bottom then left to right.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button;

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
    };

    // [SECTION] Look of the rows
    std::string itemSprite;
    float itemHeight = 60.f;
    int itemFontSize = 0;
    int maxRows = 0;
    glm::vec4 itemColor{1.f, 1.f, 1.f, 1.f};
    glm::vec4 chosenColor{0.8f, 0.9f, 1.f, 1.f};
    glm::vec4 itemTextColor{0.1f, 0.1f, 0.1f, 1.f};

    const std::vector<OptionData>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();  // the value goes back to 0
    int Value() const { return value_; }
    void SetValue(int value);  // clamped to the options; sends onValueChanged when it changes
    void SetValueWithoutNotify(int value);
    // The text of the chosen option; "" without options.
    std::string CaptionTextValue() const;
    engine::Text* CaptionText() const { return caption_.Get(); }
    void SetCaptionText(engine::Text* text);
    UiEvent<int>& OnValueChanged() { return onValueChanged_; }

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    // The row buttons of the open list, in option order (empty when closed).
    std::vector<Button*> ItemButtons() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void RefreshCaption();

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<engine::Text> caption_;
    Ref<SceneObject> list_;
    std::vector<Ref<Button>> items_;
    UiEvent<int> onValueChanged_;
};

}  // namespace engine
