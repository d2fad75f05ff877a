/*
 * Keeps the typed text and the focus state of a one-line entry and mirrors them into a label. Text
 * changes go through Set, which filters, compares, stores, shows and then notifies. Update reads
 * keys while focused, and each way of ending the editing passes through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void InputField::SetTextComponent(engine::Text* text) {
    textComponent_ = text;
    Show();
}

std::string InputField::Filtered(std::string text) const {
    if (contentType_ == ContentType::IntegerNumber) {
        std::string digits;
        for (char c : text) {
            // A minus counts only before anything was kept, so "1-2" becomes "12". The cast is
            // needed because isdigit is undefined for negative char values.
            if (std::isdigit(static_cast<unsigned char>(c)) != 0 || (c == '-' && digits.empty())) digits.push_back(c);
        }
        text = std::move(digits);
    }
    // The limit applies after the digit filter, so rejected characters use up no room.
    if (characterLimit_ > 0 && static_cast<int>(text.size()) > characterLimit_) {
        text.resize(static_cast<std::size_t>(characterLimit_));
    }
    return text;
}

void InputField::Set(std::string text, bool notify) {
    text = Filtered(std::move(text));
    // Comparing after filtering means a rejected key sends no event.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Show() {
    if (engine::Text* shown = textComponent_.Get()) shown->SetText(focused_ ? text_ + "|" : text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    focusFrame_ = Time::FrameCount();
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this again returns at once and onEndEdit
    // isn't sent twice.
    focused_ = false;
    Show();
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) { ActivateInputField(); }

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::TypeKeys() {
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    std::string typed = text_;
    bool changed = false;
    // Backspace acts before this frame's characters: "ab" with Backspace and c gives "ac".
    if (Input::GetKeyDown(KeyCode::Backspace) && !typed.empty()) {
        typed.pop_back();
        changed = true;
    }
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k) {
        // Relies on the key codes for digits, and for letters below, matching character codes.
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) typed.push_back(static_cast<char>(k)), changed = true;
    }
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k) {
        if (!Input::GetKeyDown(static_cast<KeyCode>(k))) continue;
        typed.push_back(static_cast<char>(shift ? std::toupper(k) : k));
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::Space)) typed.push_back(' '), changed = true;
    if (changed) SetText(typed);
}

bool InputField::PressedOnSelf() const {
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(glm::vec2(Input::MousePosition()));
    if (hits.empty()) return false;
    // Walks up from the front hit, so a press on a child such as the label counts as this field.
    for (const Transform* t = hits.front().object ? &hits.front().object->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        if (t->GetSceneObject() == GetSceneObject()) return true;
    }
    return false;
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (Input::GetMouseButtonDown(0) && !PressedOnSelf() && Time::FrameCount() != focusFrame_) {
        DeactivateInputField();
        return;
    }
    TypeKeys();
    // Checked after typing, so characters pressed in the same frame as Return are part of the text
    // sent.
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace engine
