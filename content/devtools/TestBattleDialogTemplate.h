#pragma once
// [SECTION] The developer's board dialog's template
// "Dialogs/TestBattleDialog": the slot's position line, the hero and quality drop-downs, the level
// field, and the confirm and remove buttons; the close cross.

class TestBattleDialogTemplate {
public:
    static constexpr const char* PATH = "Dialogs/TestBattleDialog";
    static void Register();
};
