/*
 * Keeps a chosen index into a list of options and builds the popup of rows from scratch each time
 * it opens. A click on the control toggles the popup; a click on a row goes through SetValue,
 * which clamps, updates the caption and notifies, and then Hide. The popup hangs under the root
 * canvas rather than under the dropdown when there is a canvas, so the dropdown must tear it down
 * itself when disabled, destroyed or emptied.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back(OptionData{t});
    Set(value_, false);
    RefreshCaption();
}

void Dropdown::ClearOptions() {
    Hide();
    options_.clear();
    value_ = 0;
    RefreshCaption();
}

void Dropdown::Set(int value, bool notify) {
    // An empty list gives last = 0, so the index rests at 0 and the clamp range stays valid.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    value = std::clamp(value, 0, last);
    // Compared after clamping: with three options and value 2, setting 9 clamps to 2 and notifies
    // nobody.
    const bool changed = value != value_;
    value_ = value;
    RefreshCaption();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

std::string Dropdown::CaptionTextValue() const {
    // Index 0 is kept even with no options, so it can't be used for a lookup here.
    if (options_.empty()) return "";
    return options_[static_cast<std::size_t>(value_)].text;
}

void Dropdown::SetCaptionText(engine::Text* text) {
    caption_ = text;
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    if (engine::Text* caption = caption_.Get()) caption->SetText(CaptionTextValue());
}

void Dropdown::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    // The popup is usually outside this object's subtree and would stay on screen if it weren't
    // closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    // Refusing an empty list also keeps rows at 1 or more, which the column division relies on.
    if (IsExpanded() || options_.empty()) return;
    RectTransform* own = RectTransform::Of(GetSceneObject());
    if (own == nullptr) return;
    const int count = static_cast<int>(options_.size());
    const int rows = maxRows > 0 ? std::min(maxRows, count) : count;
    // Rounds up: 7 options with maxRows 3 give 3 rows and 3 columns, the last holding one item. A
    // maxRows of 0 or less gives a single column.
    const int columns = (count + rows - 1) / rows;
    // The list is the last child of the root canvas, so that it draws over everything else there and
    // takes the presses first; it hangs from the middle of the dropdown's bottom edge.
    Canvas* canvas = GetSceneObject()->GetComponentInParent<Canvas>();
    if (canvas != nullptr) canvas = canvas->RootCanvas();
    SceneObject* parent = canvas != nullptr ? canvas->GetSceneObject() : GetSceneObject();
    const auto corners = own->WorldCorners();
    const glm::vec3 parentScale = parent->GetTransform().LossyScale();
    const float scale = parentScale.x != 0.f ? parentScale.x : 1.f;
    // World corners are converted to the parent's units, then shared among the columns: 300 wide
    // at scale 2 with 3 columns gives 50 each, so the popup is as wide as the dropdown.
    const float width = (corners[2].x - corners[0].x) / scale / static_cast<float>(columns);
    SceneObject* list = SceneObject::Create("Dropdown List", parent);
    auto* listRect = RectTransform::Ensure(list);
    listRect->SetPivot(glm::vec2(0.5f, 1.f));
    listRect->SetSizeDelta(glm::vec2(width * static_cast<float>(columns), itemHeight * static_cast<float>(rows)));
    listRect->SetPosition(glm::vec3((corners[0].x + corners[2].x) * 0.5f, corners[0].y, corners[0].z));
    list_ = list;
    items_.clear();
    const int fontSize = itemFontSize > 0 ? itemFontSize : (caption_ ? caption_->FontSize() : 30);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        SceneObject* row = SceneObject::Create("Item " + std::to_string(i), list);
        auto* rect = RectTransform::Ensure(row);
        rect->SetAnchorMin(glm::vec2(0.f, 1.f));
        rect->SetAnchorMax(glm::vec2(0.f, 1.f));
        rect->SetPivot(glm::vec2(0.f, 1.f));
        const int line = static_cast<int>(i) % rows, column = static_cast<int>(i) / rows;
        rect->SetAnchoredPosition(glm::vec2(width * static_cast<float>(column), -itemHeight * static_cast<float>(line)));
        rect->SetSizeDelta(glm::vec2(width, itemHeight));
        auto* image = row->AddComponent<Image>();
        image->SetSprite(itemSprite);
        image->SetColor(static_cast<int>(i) == value_ ? chosenColor : itemColor);
        auto* button = row->AddComponent<Button>();
        button->SetTargetGraphic(image);
        const int index = static_cast<int>(i);
        // The listener holds a Ref and checks it, so a click that comes after the dropdown is gone
        // does nothing.
        const Ref<Dropdown> self(this);
        button->OnClick().AddListener([self, index] {
            if (Dropdown* d = self.Get()) {
                d->SetValue(index);
                d->Hide();
            }
        });
        SceneObject* label = SceneObject::Create("Item Label", row);
        auto* labelRect = RectTransform::Ensure(label);
        labelRect->SetAnchorMin(glm::vec2(0.f));
        labelRect->SetAnchorMax(glm::vec2(1.f));
        // The anchors stretch over the row, so this makes the label 20 units narrower than the row
        // and equally high.
        labelRect->SetSizeDelta(glm::vec2(-20.f, 0.f));
        auto* text = label->AddComponent<engine::Text>();
        text->SetText(options_[i].text);
        text->SetFontSize(fontSize);
        text->SetColor(itemTextColor);
        text->SetAlignment(TextAnchor::MiddleLeft);
        // Presses must reach the row's image, the button's target graphic, and not stop at the
        // text.
        text->SetRaycastTarget(false);
        items_.emplace_back(button);
    }
}

void Dropdown::OnDestroy() {
    Hide();
    Selectable::OnDestroy();
}

// Can be called when nothing is open, which the disable, destroy and clear paths depend on.
void Dropdown::Hide() {
    if (SceneObject* list = list_.Get()) SceneObject::Destroy(list);
    list_.Reset();
    items_.clear();
}

std::vector<Button*> Dropdown::ItemButtons() const {
    std::vector<Button*> out;
    for (const Ref<Button>& ref : items_) {
        if (Button* b = ref.Get()) out.push_back(b);
    }
    return out;
}

}  // namespace engine
