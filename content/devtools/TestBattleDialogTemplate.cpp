/*
 * Builds the developer's board dialog when the template registry calls Build with an empty root.
 * The dialog component is added first, then each widget is made under the common frame and its
 * reference stored in the dialog's fields. The hero, quality and title texts start empty, because
 * the lists and the position line depend on the slot and are filled in by the dialog. Button
 * clicks come back through OnRemoveClick and OnConfirmClick.
 */
#include "content/devtools/TestBattleDialogTemplate.h"

#include "content/devtools/TestBattleDialog.h"
#include "content/dialogs/DialogLayout.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "ui/UiBuilder.h"

namespace {

constexpr float FIELD_WIDTH = 600.f;
constexpr float FIELD_HEIGHT = 90.f;

// Makes one drop-down with its closed look and the style of its list items. It has no options yet;
// the caller stores the result in a dialog field.
engine::Dropdown* DropdownNode(UiBuilder& parent, const char* name, float top) {
    UiBuilder node = parent.Child(name).Top(top).Size(FIELD_WIDTH, FIELD_HEIGHT).Sliced(UiBuilder::PANEL_DARK);
    auto* dropdown = node.Object().AddComponent<engine::Dropdown>();
    dropdown->itemSprite = UiBuilder::PANEL;
    dropdown->itemHeight = 64.f;
    dropdown->itemTextColor = UiBuilder::INK;
    node.Children([&](UiBuilder& d) {
        d.Child("caption").Stretch(14).Text("", 36, engine::TextAnchor::MiddleLeft, UiBuilder::LIGHT);
    });
    // The caption must exist before this lookup, so it comes after Children; Find returns what
    // that block has just made.
    dropdown->SetCaptionText(node.Object().GetTransform().Find("caption")->GetSceneObject()->GetComponent<engine::Text>());
    return dropdown;
}

void Build(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<TestBattleDialog>();
    // The click handlers outlive Build, so they hold a Ref and test it on each click instead of
    // keeping the raw pointer.
    const engine::Ref<TestBattleDialog> owner(dialog);
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {900.f, 1000.f}, "");
    frame.Child("heroPosition").Top(40).Size(720, DialogLayout::TITLE_HEIGHT)
        .Text("", DialogLayout::TITLE_SIZE).Out(dialog->heroPosition);
    DialogLayout::CloseCross(frame, *dialog);
    frame.Child("levelLabel").Top(520).Size(FIELD_WIDTH, 60).Label("test_battle_level", 34, engine::TextAnchor::MiddleLeft);
    UiBuilder field = frame.Child("inputField").Top(590).Size(FIELD_WIDTH, FIELD_HEIGHT).Sliced(UiBuilder::PANEL_DARK);
    auto* input = field.Object().AddComponent<engine::InputField>();
    // Standard does not limit the input to digits, so a text such as "12a" can reach the dialog;
    // ParseLevel is what turns it down.
    input->SetContentType(engine::InputField::ContentType::Standard);
    input->SetCharacterLimit(6);
    field.Children([&](UiBuilder& f) {
        f.Child("text").Stretch(14).Text("", 36, engine::TextAnchor::MiddleLeft, UiBuilder::LIGHT);
    });
    input->SetTextComponent(field.Object().GetTransform().Find("text")->GetSceneObject()->GetComponent<engine::Text>());
    dialog->inputField = engine::Ref<engine::InputField>(input);
    // The drop-downs after the field, so that their open lists lie over it.
    dialog->heroQuality = engine::Ref<engine::Dropdown>(DropdownNode(frame, "heroQuality", 330));
    // Built last although it stands highest (180 against 330), so that its open list also lies
    // over heroQuality.
    engine::Dropdown* heroes = DropdownNode(frame, "heroType", 180);
    heroes->maxRows = 12;  // the whole hero table in columns
    heroes->itemFontSize = 24;
    dialog->heroType = engine::Ref<engine::Dropdown>(heroes);
    frame.Child("btns").Bottom(50).Size(760, 110).HorizontalLayout(60).Children([&](UiBuilder& btns) {
        DialogLayout::CaptionButton(btns, "removeBtn", UiBuilder::BUTTON_RED, "test_battle_remove", [owner] {
            if (TestBattleDialog* d = owner.Get()) d->OnRemoveClick();
        }).LayoutSize(DialogLayout::BUTTON_SIZE.x, DialogLayout::BUTTON_SIZE.y);
        DialogLayout::CaptionButton(btns, "confirmBtn", UiBuilder::BUTTON_GREEN, "test_battle_confirm", [owner] {
            if (TestBattleDialog* d = owner.Get()) d->OnConfirmClick();
        }).LayoutSize(DialogLayout::BUTTON_SIZE.x, DialogLayout::BUTTON_SIZE.y);
    });
}

}  // namespace

void TestBattleDialogTemplate::Register() { engine::TemplateRegistry::Register(PATH, Build); }
