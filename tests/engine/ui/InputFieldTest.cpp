// The text field driven through the engine's input path: a tap focuses it, keys type, Backspace
// deletes, Return or a press elsewhere ends the editing; an integer field takes digits only.

#include "engine/ui/InputField.h"

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::testing {
namespace {

// Records what the field reports through its events, so tests can check the order and number of
// notifications as well as the final text.
class InputFieldTest : public UiTestScene {
protected:
    // The label is no raycast target, so a tap on it reaches the field's image underneath. The
    // listeners append to this fixture's lists, and a frame is run before the field is handed out.
    InputField* MakeField(InputField::ContentType type = InputField::ContentType::Standard) {
        Canvas* canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        Image* image = MakeImage("Field", canvas->GetSceneObject(), {0.f, 0.f}, {400.f, 80.f});
        auto* field = image->GetSceneObject()->AddComponent<InputField>();
        RectTransform* label = MakeRect("Text", image->GetSceneObject(), {0.f, 0.f}, {380.f, 70.f});
        auto* text = label->GetSceneObject()->AddComponent<Text>();
        text->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->SetContentType(type);
        field->OnValueChanged().AddListener([this](std::string v) { changes.push_back(v); });
        field->OnEndEdit().AddListener([this](std::string v) { ends.push_back(v); });
        Frame();
        return field;
    }
    // Press and release are handled in separate frames, and both have been processed when this
    // returns.
    void Tap(glm::vec2 p) {
        Press(p);
        Frame();
        Release(p);
        Frame();
    }
    void Key(KeyCode key) {
        input.Push(InputEvent::KeyDown(key));
        Frame();
        input.Push(InputEvent::KeyUp(key));
        Frame();
    }
    // The middle of a 1080 x 1920 screen.
    static constexpr glm::vec2 CENTRE{540.f, 960.f};
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ATapFocusesAndKeysTypeUntilReturn) {
    InputField* field = MakeField();
    Key(KeyCode::A);
    EXPECT_EQ(field->Text(), "") << "not focused: keys type nothing";
    Tap(CENTRE);
    ASSERT_TRUE(field->IsFocused());
    // The caret is added to the label only; the field's own text is still empty.
    EXPECT_EQ(field->TextComponent()->GetText(), "|") << "the caret shows while focused";
    for (KeyCode k : {KeyCode::L, KeyCode::V, KeyCode::Space, KeyCode::Alpha1, KeyCode::Alpha2}) Key(k);
    EXPECT_EQ(field->Text(), "lv 12");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "lv 1");
    // Shift is pushed by hand because Key would release it before X arrives.
    input.Push(InputEvent::KeyDown(KeyCode::LeftShift));
    Frame();
    Key(KeyCode::X);
    input.Push(InputEvent::KeyUp(KeyCode::LeftShift));
    Frame();
    EXPECT_EQ(field->Text(), "lv 1X");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->TextComponent()->GetText(), "lv 1X") << "no caret after editing";
    // Each edit reports once, including the deletion back to "lv 1"; Shift and Return add no
    // entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"l", "lv", "lv ", "lv 1", "lv 12", "lv 1", "lv 1X"}));
    EXPECT_EQ(ends, std::vector<std::string>{"lv 1X"});
    Key(KeyCode::B);
    EXPECT_EQ(field->Text(), "lv 1X");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditingAndAnIntegerFieldTakesDigitsOnly) {
    InputField* field = MakeField(InputField::ContentType::IntegerNumber);
    Tap(CENTRE);
    // Q is dropped without ending the edit, so the 2 still follows the 4.
    for (KeyCode k : {KeyCode::Alpha4, KeyCode::Q, KeyCode::Alpha2}) Key(k);
    EXPECT_EQ(field->Text(), "42");
    // The field is 80 high, so 400 above its centre is well outside it.
    Tap(CENTRE + glm::vec2(0.f, 400.f));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"42"});
    struct Case {
        std::string set, kept;
    };
    // Text set from code is filtered character by character, not refused whole: a minus survives
    // only in front, so "3-4" becomes "34". Leading zeros stay, as the text is not turned into a
    // number and back.
    for (const Case& c : std::vector<Case>{{"abc", ""}, {"-17", "-17"}, {"3-4", "34"}, {"0012", "0012"}}) {
        SCOPED_TRACE(c.set);
        field->SetText(c.set);
        EXPECT_EQ(field->Text(), c.kept);
    }
    // The limit keeps the first characters and drops the rest.
    field->SetCharacterLimit(2);
    field->SetText("12345");
    EXPECT_EQ(field->Text(), "12");
}

}  // namespace
}  // namespace engine::testing
