/*
 * Polls the keyboard and calls straight into the quest, account, level and dialog singletons. The
 * checks are independent, so several keys going down in one frame all take effect, in the order
 * written.
 */
#include "content/devtools/DevShortcuts.h"

#include "battle/level/LevelManager.h"
#include "content/devtools/TestBattleDialog.h"
#include "data/records/AccountRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "meta/quest/QuestManager.h"
#include "ui/dialog/DialogUtil.h"

void DevShortcuts::TestLogic() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::A)) {
        // The type is drawn once per press, and only on a press: 0 picks the stage, 1 the chapter.
        const QuestType type = engine::Random::Meta().Range(0, 2) == 0 ? QuestType::CompleteStage : QuestType::CompleteChapter;
        QuestManager::Instance().UpdateMainQuest(type, QUEST_STEP);
    }
    if (Input::GetKeyDown(KeyCode::L)) {
        for (const QuestPtr& quest : QuestManager::Instance().CurrentCampaignQuests()) {
            // Empty entries are skipped, so fewer lines than list entries can appear.
            if (quest) LOG_ERROR(quest->Progress, " / ", quest->Target);
        }
    }
    if (Input::GetKeyDown(KeyCode::H)) AccountRecord::Instance().AddHeroExp(HERO_EXP);
    if (Input::GetKeyDown(KeyCode::W)) LevelManager::Instance().GameWin();
    if (Input::GetKeyDown(KeyCode::T)) TestBattleDialog::ShowDialog(TEST_SLOT, BattleHeroCamp::Self);
    if (Input::GetKeyDown(KeyCode::D)) DialogUtil::ShowDialog("OpenChestDialog");
}
