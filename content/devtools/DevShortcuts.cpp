#include "content/devtools/DevShortcuts.h"

#include "battle/level/LevelManager.h"
#include "content/devtools/TestBattleDialog.h"
#include "data/records/AccountRecord.h"
#include "engine/input/Input.h"
#include "ui/dialog/DialogUtil.h"

void DevShortcuts::TestLogic() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::H)) AccountRecord::Instance().AddHeroExp(HERO_EXP);
    if (Input::GetKeyDown(KeyCode::W)) LevelManager::Instance().GameWin();
    if (Input::GetKeyDown(KeyCode::T)) TestBattleDialog::ShowDialog(TEST_SLOT, BattleHeroCamp::Self);
    if (Input::GetKeyDown(KeyCode::D)) DialogUtil::ShowDialog("OpenChestDialog");
}
