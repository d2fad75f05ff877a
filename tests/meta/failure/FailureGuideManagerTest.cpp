/*
 * Checks what advice a player gets after a lost battle and how such a loss leads to a stored guide
 * flag. GetGuideModels picks the advice and, for the first chapter, raises IsGuideEnable;
 * RecordGuideStatus, run on a win, writes the stored key if that flag is up and lowers it again.
 * The flag lives in the manager singleton between the two calls, so loss must come before win. The
 * last test follows the same path through the installed services and the loss panel.
 */
#include "meta/failure/FailureGuideManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/result/GameEndFail.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "battle/guide/GuideKeys.h"
#include "tests/data/records/GameDbFixture.h"
#include "ui/lang/LanguageManager.h"

namespace {

// Keeps the order of the models, so comparing the result also checks which advice comes first.
std::vector<FailureGuideType> Types(const std::vector<FailureGuideModel>& models) {
    std::vector<FailureGuideType> types;
    for (const FailureGuideModel& model : models) types.push_back(model.type);
    return types;
}

constexpr FailureGuideType kUpgrade = FailureGuideType::UpgradeHeroes;
constexpr FailureGuideType kAdjust = FailureGuideType::AdjustFormation;
constexpr FailureGuideType kAcquire = FailureGuideType::AcquireHeroes;

class FailureGuideManagerTest : public GameDbFixture {
protected:
    void SetUp() override {
        // The base fixture lives wholly between two resets: one before its set-up, one after its
        // tear-down. A guide flag raised by one test therefore cannot reach the next.
        engine::ProcessState::ResetAll();
        GameDbFixture::SetUp();
    }
    void TearDown() override {
        GameDbFixture::TearDown();
        engine::ProcessState::ResetAll();
    }
    // Bound when the fixture is constructed, before SetUp runs its reset, so it relies on the
    // reset keeping the singleton at the same address.
    FailureGuideManager& manager = FailureGuideManager::Instance();
};

TEST_F(FailureGuideManagerTest, TheFirstChapterOffersUpgradeThenFormationWhateverTheRowCountAndStartsTheTutorial) {
    struct Row {
        int num, chapter, level;
        std::vector<FailureGuideType> expected;
    };
    const Row rows[] = {
        {1, 1, 1, {kUpgrade, kAdjust}},
        {2, 1, 1, {kUpgrade, kAdjust}},
        {3, 1, 7, {kUpgrade, kAdjust}},
        {0, 1, 1, {kUpgrade, kAdjust}},
        {2, 0, 1, {kUpgrade}},  // a chapter below 1 counts as the first; nothing qualifies there
        // Nothing qualifies (level 0): the upgrade advice is added, not put in place of a missing entry.
        {2, 1, 0, {kUpgrade}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("num " + std::to_string(row.num) + " chapter " + std::to_string(row.chapter) + " level " +
                     std::to_string(row.level));
        // Lowered for each row, because the row before left it raised and the check below would
        // then pass without this call doing anything.
        manager.IsGuideEnable = false;
        engine::RandomGenerator rng(3);
        EXPECT_EQ(Types(manager.GetGuideModels(row.num, row.chapter, row.level, rng)), row.expected);
        EXPECT_TRUE(manager.IsGuideEnable);
    }
}

TEST_F(FailureGuideManagerTest, LaterChaptersPickDistinctEntriesAtRandomNeverMoreThanTheListHolds) {
    struct Row {
        int num, level;
        std::size_t size;
    };
    // The size is the smaller of num and the number of qualifying types, never below zero. At
    // level 1 three types qualify, so 9 gives 3 and -1 gives 0; at level 0 none does, so 2 gives
    // 0, with no upgrade advice added as in the first chapter.
    const Row rows[] = {{2, 1, 2}, {1, 5, 1}, {3, 1, 3}, {9, 1, 3}, {0, 1, 0}, {-1, 1, 0}, {2, 0, 0}};
    for (const Row& row : rows) {
        std::set<FailureGuideType> seen;
        // A row with size 1 shows one type per seed, so it takes many seeds before the union in
        // seen can hold all three.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("num " + std::to_string(row.num) + " level " + std::to_string(row.level) + " seed " +
                         std::to_string(seed));
            engine::RandomGenerator rng(seed);
            const std::vector<FailureGuideType> types = Types(manager.GetGuideModels(row.num, 2, row.level, rng));
            ASSERT_EQ(types.size(), row.size);
            const std::set<FailureGuideType> distinct(types.begin(), types.end());
            EXPECT_EQ(distinct.size(), types.size());
            seen.insert(types.begin(), types.end());
        }
        if (row.size > 0) {
            SCOPED_TRACE("num " + std::to_string(row.num));
            EXPECT_EQ(seen, (std::set<FailureGuideType>{kUpgrade, kAdjust, kAcquire}));  // each can be drawn
        }
    }
    EXPECT_FALSE(manager.IsGuideEnable);  // the tutorial is the first chapter's only
}

TEST_F(FailureGuideManagerTest, AWinAfterAFirstChapterLossStoresTheGuideOnceAndAWinWithoutOneStoresNothing) {
    // With no loss before it, a win must leave the key absent, not store it as false.
    manager.RecordGuideStatus();
    EXPECT_FALSE(CPlayerPrefs::HasKey(GuideKeys::FailGuide));

    engine::RandomGenerator rng(1);
    // The returned advice is ignored; the call is made for the flag it raises.
    manager.GetGuideModels(2, 1, 3, rng);
    manager.RecordGuideStatus();
    EXPECT_FALSE(manager.IsGuideEnable);
    // Saved at once: a new run reads it from the file.
    CPlayerPrefs::Open();
    EXPECT_TRUE(CPlayerPrefs::GetBool(GuideKeys::FailGuide, false));

    // A chapter-2 loss does not start the tutorial, so the next win changes nothing.
    CPlayerPrefs::DeleteKey(GuideKeys::FailGuide);
    manager.GetGuideModels(2, 2, 1, rng);
    manager.RecordGuideStatus();
    // The key was deleted above, so its absence shows that this win wrote nothing.
    EXPECT_FALSE(CPlayerPrefs::HasKey(GuideKeys::FailGuide));
}

TEST_F(FailureGuideManagerTest, TheLossPanelShowsTheAccountsAdviceLocalisedInItsRowsAndTheWinSeamRecordsIt) {
    engine::Resources::SetRoot(std::string(IDLEHERO_SOURCE_DIR) + "/res");  // the game's language files
    LanguageManager::Instance().SelectLang("en");
    engine::Services::Install<IFailureAdvice>(std::make_unique<FailureAdviceService>());
    engine::Services::Install<IFailureGuideRecorder>(std::make_unique<FailureGuideWinRecorder>());
    // The first chapter gives fixed advice in a fixed order, so the texts can be compared exactly;
    // a later chapter would draw at random.
    AccountRecord::Instance().CurrentChapter = 1;
    AccountRecord::Instance().CurrentLevelByChapter = 4;

    struct Row {
        std::size_t rows;
        std::vector<std::string> shown;
    };
    // With three cells and two pieces of advice, the third cell must end up inactive.
    const Row cases[] = {
        {3, {"Enhance your hero.", "Adjust your formation."}},
        {1, {"Enhance your hero."}},  // the panel fills only the rows it has
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(std::to_string(row.rows) + " rows");
        engine::SceneObject* panel = engine::SceneObject::Create("Fail");
        GameEndFail* fail = panel->AddComponent<GameEndFail>();
        std::vector<FailGuideCell*> cells;
        for (std::size_t i = 0; i < row.rows; ++i) {
            engine::SceneObject* cellObject = engine::SceneObject::Create("Cell", panel);
            cells.push_back(cellObject->AddComponent<FailGuideCell>());
            cells.back()->guideContext = cellObject->AddComponent<engine::Text>();
            fail->failGuideCells.push_back(engine::Ref<FailGuideCell>(cells.back()));
        }
        fail->Do(nullptr);
        std::vector<std::string> shown;
        for (FailGuideCell* cell : cells) {
            // An inactive cell is left out whatever text it holds, since the player would not see
            // it.
            if (cell->GetSceneObject()->ActiveSelf()) shown.push_back(cell->guideContext->GetText());
        }
        EXPECT_EQ(shown, row.shown);
        engine::SceneObject::Destroy(panel);
    }

    // The losses shown above raised the guide flag, so this win has something to store.
    engine::Services::Get<IFailureGuideRecorder>().RecordWin();
    EXPECT_TRUE(CPlayerPrefs::GetBool(GuideKeys::FailGuide, false));
}

}  // namespace
