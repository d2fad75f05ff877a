#pragma once
// [SECTION] The developer's board dialog ("Dialogs/TestBattleDialog")
// Places any hero of any quality and level on one board slot, or clears the slot. Opened by the
// developer shortcut T (own slot 8) and, in test mode, by a tap on an empty slot.
//
// Confirm: the level must be a decimal number from 1 to the level cap of a one-star hero; otherwise
// the tip "input error !" shows and no unit is made. The slot is cleared first. On the own side the
// hero is added to the hero store and put on the slot's line-up entry (level 1 after an input error),
// and the units are made from that stored record; on the enemy side only the board changes.
// Remove: the slot's units go (and on the own side the slot's line-up entry).

#include <memory>
#include <string>
#include <vector>

#include "battle/unit/BattleTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/dialog/Dialog.h"

class TestBattleDialogContext : public DialogContext {
public:
    TestBattleDialogContext(int index, BattleHeroCamp camp) : index(index), battleHeroCamp(camp) {}
    int index = 0;
    BattleHeroCamp battleHeroCamp = BattleHeroCamp::Self;
};

class TestBattleDialog : public Dialog<TestBattleDialogContext> {
public:
    static constexpr const char* NAME = "TestBattleDialog";

    // [SECTION] Template fields
    engine::Ref<engine::Text> heroPosition;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Dropdown> heroType;
    engine::Ref<engine::Dropdown> heroQuality;
    std::vector<std::string> heroOptions;  // the hero names of heroType

    static TestBattleDialog* ShowDialog(int index, BattleHeroCamp battleHeroCamp);

    using Dialog<>::Show;
    void Show() override;
    void OnConfirmClick();
    void OnRemoveClick();

    // The level the text stands for, or -1 when it is not a decimal number within 1..cap.
    static int ParseLevel(const std::string& text, int cap);

private:
    std::vector<int> heroIds;  // hero id of each heroType option
};
