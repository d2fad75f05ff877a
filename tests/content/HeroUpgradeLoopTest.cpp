// The game's loop through the hero detail dialog, as a player plays it (seed 7): a save at 1-9 whose
// only hero is the starting hero at level 1 loses 1-9; the same save with the hero levelled to 15 in
// the detail dialog (fourteen taps, 30,250 coins, charged exactly) wins it and stands at 1-10, also
// when the play driver opens the dialog from the hero's card on the heroes tab.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "battle/guide/GuideKeys.h"
#include "battle/manager/BattleManager.h"
#include "content/PlayScript.h"
#include "content/RoadResultView.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "meta/heroes/HeroDetailDialog.h"
#include "skills/hud/ControlStrip.h"
#include "tests/content/HeroDialogsTestBase.h"
#include "ui/buttons/LongPressButton.h"
#include "tests/content/PlayQuietly.h"

namespace {

using herotest::HeroDialogsTest;
using herotest::STARTING_HERO;

constexpr int SEED = 7;
constexpr int LEVEL = 9;
constexpr int COST_TO_15 = 30250;

class HeroUpgradeLoopTest : public HeroDialogsTest {
protected:
    // The save of the loop: level 1-9, the starting hero alone at level 1, `coins` coins; the game
    // started afresh on it.
    void PrepareSave(int coins) {
        HeroStore& store = Store();
        ASSERT_FALSE(store.collectedHeroes.empty());
        std::shared_ptr<HeroData> starting;
        for (const auto& hero : std::vector<std::shared_ptr<HeroData>>(store.collectedHeroes)) {
            if (hero->HeroId == STARTING_HERO && !starting) {
                starting = hero;
            } else {
                ASSERT_TRUE(store.RemoveCollectedHero(*hero));
            }
        }
        ASSERT_TRUE(starting);
        starting->Lv = 1;
        ASSERT_TRUE(DatabaseHelper::Instance().UpdateItem(*starting));
        ASSERT_EQ(store.fightHeroInfos.size(), 1u) << "the fresh save's line-up: the starting hero";
        ASSERT_EQ(store.fightHeroInfos.front()->Id, starting->Id);
        AccountRecord::Instance().SetCurrentLevel(LEVEL);
        SetCoins(coins);
        GameServices::Shutdown();
        ASSERT_NO_FATAL_FAILURE(BootHome());
        engine::Random::SeedAll(SEED);
        ASSERT_EQ(Store().collectedHeroes.size(), 1u);
        ASSERT_EQ(AccountRecord::Instance().CurrentLevel, LEVEL);
    }
    // Start on the home page, then the battle as the road plays it (auto skill chosen, the battle
    // button pressed); true for a win.
    bool PlayTheLevel() {
        CPlayerPrefs::SetBool(ControlStrip::AUTO_ON, true);  // the road's auto-skill choice
        HomePage* home = HomePage::Current();
        EXPECT_NE(home, nullptr);
        if (home == nullptr) return false;
        Tap(*home->startBtn->GetSceneObject());
        for (int frame = 0; frame < 60 * 200; ++frame) {
            engine::Engine::Tick(herotest::STEP);
            if (SceneMag::CurrentName() == Scenes::Battle) {
                if (BattleManager* manager = BattleManager::CachedInstance()) RoadResultView::StartFight(*manager);
            }
            if (!engine::UiQuery::VisibleTexts("Victory").empty()) return true;
            if (!engine::UiQuery::VisibleTexts("Defeat").empty()) return false;
        }
        ADD_FAILURE() << "the battle did not end";
        return false;
    }
};

TEST_F(HeroUpgradeLoopTest, LevellingTheStartingHeroToFifteenInTheDetailDialogWinsOneNine) {
    ASSERT_NO_FATAL_FAILURE(PrepareSave(COST_TO_15 + 123));
    const int recordId = Store().collectedHeroes.front()->Id;
    engine::Ref<HeroDetailDialog> dialog(HeroDetailDialog::ShowDialog(recordId));
    ASSERT_TRUE(dialog);
    Frames(40);
    for (int i = 0; i < 14; ++i) {
        Tap(*dialog->upgradeBtn->GetSceneObject());
        Frames(20);
    }
    EXPECT_EQ(Store().collectedHeroes.front()->Lv, 15);
    EXPECT_EQ(AccountRecord::Instance().Coins, 123) << "charged exactly the levels 2 to 15";
    Tap(*dialog->closeBtn);
    Frames(40);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(PlayTheLevel());
    EXPECT_EQ(AccountRecord::Instance().CurrentLevel, LEVEL + 1) << "1-10";
}

TEST_F(HeroUpgradeLoopTest, WithoutTheUpgradesOneNineIsLost) {
    ASSERT_NO_FATAL_FAILURE(PrepareSave(COST_TO_15 + 123));
    EXPECT_FALSE(PlayTheLevel());

    EXPECT_EQ(AccountRecord::Instance().CurrentLevel, LEVEL);
    EXPECT_EQ(Store().collectedHeroes.front()->Lv, 1);
}


// The same loop as a player plays it through the play driver: the heroes tab, the starting hero's
// card, fourteen taps on upgrade, close, home, battle; the save afterwards stands at 1-10 with the hero
// at 15 and exactly 30,250 coins spent besides the battle's reward.
TEST_F(HeroUpgradeLoopTest, APlayScriptLevelsTheHeroFromItsCardAndWinsOneNine) {
    ASSERT_NO_FATAL_FAILURE(PrepareSave(COST_TO_15 + 123));
    CPlayerPrefs::SetBool(GuideKeys::FirstRecruit, true);  // a save at 1-9 has had the recruit entry's hand
    KVStorage::Flush();
    CPlayerPrefs::Save();
    GameServices::Shutdown();
    engine::Input::Reset();
    std::string script = "expect \"Battle\" within 5s\nwait 1s\ntap \"Heroes\"\nexpect \"Lv.1\" within 2s\nwait 1s\n"
                         "tap allHeroesScrollView/Content/Group0/HeroCardContainer/HeroCardItem\nwait 1s\n";
    for (int i = 0; i < 14; ++i) script += "tap upgradeBtn\nwait 20f\n";
    script += "expect \"15\" within 1s\ntap closeBtn\nwait 1s\ntap \"Home\"\nwait 1s\ntap \"Battle\"\n"
              "wait 1s\ntap \"Battle\"\n"  // home's start, then the HUD's battle button
              "expect \"Victory\" within 120s\ndump\n";
    const std::string file = folder.File("loop.play");
    std::ofstream(file) << script;
    const playtest::Played played = playtest::PlayQuietly(file, folder.Path(), SEED);
    ASSERT_EQ(played.status, 0) << played.err;
    std::smatch reward;
    const std::string dump = played.out;
    // The result dialog's reward row: the coins the battle granted.
    ASSERT_TRUE(std::regex_search(dump, reward, std::regex("finishRewardItem\\s+icon\\s+num \\[text \"\\+([0-9]+)\"\\]"))) << dump;

    ASSERT_NO_FATAL_FAILURE(BootHome());
    EXPECT_EQ(AccountRecord::Instance().CurrentLevel, LEVEL + 1) << "1-10";
    ASSERT_EQ(Store().collectedHeroes.size(), 1u);
    EXPECT_EQ(Store().collectedHeroes.front()->Lv, 15);
    EXPECT_EQ(AccountRecord::Instance().Coins, 123 + std::stoi(reward[1].str())) << "charged exactly 30,250";
}

}  // namespace
