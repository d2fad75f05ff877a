#pragma once
// [SECTION] InputField
// A one-line text entry. A click focuses it; while focused, the keys pressed in a frame type their
// characters (letters, digits, space; Shift for capitals), Backspace deletes the last one, and Return
// or a press anywhere else ends the editing (onEndEdit). onValueChanged goes out with every change.
// The shown text (textComponent) carries a caret "|" while focused; Text() never does.
//
// Integer fields take only digits and a leading minus sign. characterLimit 0: no limit.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 1 };

    const std::string& Text() const { return text_; }
    void SetText(std::string text);  // filtered by the content type and limit; sends onValueChanged on change
    void SetTextWithoutNotify(std::string text);
    engine::Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(engine::Text* text);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // sends onEndEdit when it was focused

    UiEvent<std::string>& OnValueChanged() { return onValueChanged_; }
    UiEvent<std::string>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;

private:
    std::string Filtered(std::string text) const;
    void Set(std::string text, bool notify);
    void Show();
    void TypeKeys();
    bool PressedOnSelf() const;  // the topmost UI element under the pointer is this field or in it

    std::string text_;
    Ref<engine::Text> textComponent_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    bool focused_ = false;
    int focusFrame_ = -1;  // the frame the click focused it (that press does not end the editing)
    UiEvent<std::string> onValueChanged_;
    UiEvent<std::string> onEndEdit_;
};

}  // namespace engine
