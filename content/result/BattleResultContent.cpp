/*
 * Registers the battle result dialog's template first, then the test battle dialog's template.
 */
#include "content/result/BattleResultContent.h"

#include "content/devtools/TestBattleDialogTemplate.h"
#include "content/result/GameEndDialogTemplate.h"

void BattleResultContent::Register() {
    GameEndDialogTemplate::Register();
    TestBattleDialogTemplate::Register();
}
