#pragma once
// [SECTION] The battle result's and the developer tools' templates
// Registers "Dialogs/GameEndDialog" and "Dialogs/TestBattleDialog" over the frame-only stand-ins of
// DialogTemplates (call after DialogTemplates::Register).

class BattleResultContent {
public:
    static void Register();
};
