// The battle scene's formation screen as the game builds it, played through synthetic input on a fresh
// save: the hero list shows the collection, a card puts its hero on the board, a tap on the unit opens
// the quick-entry pop-up, and the screen leaves when the battle starts.

#include <gtest/gtest.h>

#include "battle/camera/GameCamera.h"
#include "battle/entries/HeroOperationEntry.h"
#include "battle/manager/BattleManager.h"
#include "battle/selection/AscensionEntryButton.h"
#include "battle/selection/BattleHeroCardList.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/selection/BattleHeroSelectionItem.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/HeroBase.h"
#include "content/GameServices.h"
#include "data/settings/CPlayerPrefs.h"
#include "skills/hud/GameHUD.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ostrel/StartupHook.h"
#include "meta/heroes/UpgradeOperation.h"
#include "meta/startup/Launcher.h"
#include "data/DatabaseHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include <optional>
#include <cmath>
#include "ui/dialog/TipsDialog.h"
#include "tests/engine/TempFolder.h"
#include "ui/scene/SceneMag.h"

namespace {

// The tests here wait by counting frames of this length, so 30 ticks are half a second and 40 are
// about two thirds. SetUp hands the same value to SetFixedStep, and the two must stay equal for
// those counts to hold.
constexpr float STEP = 1.f / 60.f;

// Each test gets its own boot on its own temporary folder, already at home and past the first
// level. The usual order is to change the store first, then call ShowBattle, then send input,
// because the board and the hero list are checked against what the store held when the scene
// opened.
class BoardScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here makes gtest skip the test body but still run TearDown, so the
        // tests can rely on a booted game.
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true, STEP);
        Ostrel::StartupHook::Run();  // the event system, as the game makes it at start
        LaunchScene::Load();
        // Waits at most 600 frames, 10 s of game time, and stops as soon as home is the current
        // scene. The limit turns a launch that hangs into a failure of the next assertion instead
        // of an endless loop.
        for (int i = 0; i < 600 && SceneMag::CurrentName() != Scenes::Home; ++i) engine::Engine::Tick(STEP);
        ASSERT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
        // Past the first level, which starts by itself.
        AccountRecord::Instance().CurrentLevel = 2;
        // Attached only after the launch is over. The engine is given the address of a fixture
        // member, so TearDown has to reset the input before the fixture is destroyed.
        engine::Input::Attach(&input);
    }
    void TearDown() override {
        engine::Input::Reset();
        GameServices::Shutdown();
    }
    // Returns null when no manager exists, so callers assert the result before using it. The wait
    // covers both the scene's name and its root, because callers go on to search CurrentRoot for
    // components.
    BattleManager* ShowBattle() {
        SceneMag::Instance()->LoadScene(Scenes::Battle);
        for (int i = 0; i < 30 && (SceneMag::CurrentName() != Scenes::Battle || SceneMag::CurrentRoot() == nullptr); ++i) {
            engine::Engine::Tick(STEP);
        }
        engine::Engine::Tick(STEP);
        return BattleManager::CachedInstance();
    }
    // Press and release go into separate frames, so the engine sees a pointer held down and then
    // let go. The second tick after the release gives the reaction one more frame before the test
    // checks it.
    void Tap(glm::vec2 at) {
        input.Push(engine::InputEvent::PointerDown(at));
        engine::Engine::Tick(STEP);
        input.Push(engine::InputEvent::PointerUp(at));
        engine::Engine::Tick(STEP);
        engine::Engine::Tick(STEP);
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        input.Push(engine::InputEvent::PointerDown(from));
        engine::Engine::Tick(STEP);
        for (int i = 1; i <= 12; ++i) {
            // The pointer travels in twelve equal steps, one per frame. From x = 0 to x = 120 it
            // reports 10, 20 and so on up to 120, so the last move already lies on the target when
            // the release comes.
            input.Push(engine::InputEvent::PointerMove(from + (to - from) * (static_cast<float>(i) / 12.f)));
            engine::Engine::Tick(STEP);
        }
        input.Push(engine::InputEvent::PointerUp(to));
        engine::Engine::Tick(STEP);
        engine::Engine::Tick(STEP);
    }
    // Projects the slot's world position through the main camera and drops the depth. It needs the
    // battle scene to be up, and it covers the own side only.
    glm::vec2 SlotOnScreen(BattleManager& manager, int position) {
        return glm::vec2(GameCamera::main->WorldToScreenPoint(manager.Slot(BattleHeroCamp::Self, position)->GetTransform().Position()));
    }
    // The middle of a UI object on screen, through its canvas's camera.
    static glm::vec2 Centre(engine::Transform& t) {
        const std::optional<glm::vec2> at = engine::UiQuery::ScreenCentre(*t.GetSceneObject());
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value. Without a centre the test is marked failed but continues with the point
        // (-1, -1).
        EXPECT_TRUE(at.has_value());
        return at.value_or(glm::vec2(-1.f));
    }
    engine::testing::TempFolder folder{"board-screen"};
    engine::QueueInputSource input;
};

}  // namespace

// Follows one hero through the whole chain: card, line-up record, board slot, unit, pop-up. Each
// link is checked against the same record, so a break shows at the step where it happens.
TEST_F(BoardScreenTest, ACardPutsItsHeroOnTheBoardAndATapOnTheUnitOpensThePopUp) {
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    std::shared_ptr<HeroData> fresh = store.AddDefaultQualityHero(23, 1);
    ASSERT_TRUE(fresh);
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    engine::SceneObject* root = SceneMag::CurrentRoot();
    auto* selection = root->GetComponentInChildren<BattleHeroSelection>();
    auto* entry = root->GetComponentInChildren<HeroOperationEntry>();
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(entry, nullptr);
    BattleHeroCardList* grid = selection->collectedHeroList.Get();
    ASSERT_NE(grid, nullptr);
    // One cell per collected hero is expected, so the search below cannot miss the new hero
    // because its card is out of view.
    ASSERT_EQ(grid->ShownCells().size(), store.collectedHeroes.size());
    BattleHeroSelectionItem* card = nullptr;
    for (BattleHeroSelectionItem* cell : grid->ShownCells()) {
        // Compares the shared pointers, not the ids: the card must hold the very record the store
        // returned.
        if (cell->heroData == fresh) card = cell;
    }
    ASSERT_NE(card, nullptr);

    Tap(Centre(card->GetTransform()));
    // -1 means the hero is not in the line-up. The check that follows must stop the test in that
    // case, since the value is used as a slot number.
    int p = -1;
    for (const auto& info : store.fightHeroInfos) {
        if (info->Id == fresh->Id) p = info->boardPosition;
    }
    ASSERT_GE(p, 0) << "the card put the hero in the line-up";
    HeroPlaceholder* slot = manager->Slot(BattleHeroCamp::Self, p);
    ASSERT_NE(slot->heroData(), nullptr);
    EXPECT_EQ(slot->heroData()->Id, fresh->Id);

    engine::Engine::Tick(0.5f);
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(STEP);  // the drop-in ends
    // Taken from the slot's position after the drop-in has ended, when the unit should be standing
    // there.
    const glm::vec2 unitAt(GameCamera::main->WorldToScreenPoint(slot->GetTransform().Position()));
    Tap(unitAt);
    EXPECT_TRUE(entry->PanelShown()) << "unit at " << unitAt.x << ", " << unitAt.y;
    // An open pop-up alone is not enough; it must also be bound to the unit of the tapped slot.
    EXPECT_EQ(entry->heroBase.Get(), slot->heroBase());

    manager->DoBattleStart();
    engine::Engine::Tick(STEP);
    EXPECT_FALSE(entry->PanelShown());
    EXPECT_FALSE(selection->collectedHeroList->GetSceneObject()->ActiveInHierarchy());
}

// The game's own level-up rule behind a drag of one copy onto another: a merge when it allows, both
// copies kept with the "Insufficient Coins" tip when the coins are short, both kept at the level cap.
TEST_F(BoardScreenTest, DraggingACopyOntoItsEqualFollowsTheGamesLevelUpRule) {
    // One row is one drag with its expected result. A null tip means that the tip is not checked,
    // not that none may show.
    struct Row {
        const char* name;
        int coins;   // -1: as the save has them
        bool atCap;
        bool merges;
        const char* tip;
    };
    const Row rows[] = {
        {"enough coins: merged", -1, false, true, nullptr},
        {"no coins: Insufficient Coins", 0, false, false, "Insufficient Coins"},
        {"at the level cap", -1, true, false, nullptr},
    };
    // All rows share one boot and one save, so each sets up its own line-up, levels and coins and
    // takes nothing from the row before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        while (!store.fightHeroInfos.empty()) store.RemoveFightHero(store.fightHeroInfos.front().get());
        // Both copies are made with the same arguments, so they start equal, which the merge case
        // depends on.
        std::shared_ptr<HeroData> dragged = store.AddDefaultQualityHero(23, 2);
        std::shared_ptr<HeroData> target = store.AddDefaultQualityHero(23, 2);
        ASSERT_TRUE(dragged && target);
        if (row.atCap) {
            // Both copies are raised to the cap asked for the target, then written to the
            // database, so the stored records agree with those in memory before the battle scene
            // is opened.
            dragged->Lv = target->Lv = UpgradeOperation::GetUpgradeLevelCap(*target);
            ASSERT_TRUE(DatabaseHelper::Instance().UpdateItem(*dragged) && DatabaseHelper::Instance().UpdateItem(*target));
        }
        // Slots 3 and 4 are filled before ShowBattle, so the scene finds both copies in the
        // line-up when it builds the board.
        ASSERT_TRUE(store.UpdateFightHero(3, dragged->Id) && store.UpdateFightHero(4, target->Id));
        // A negative entry sets 100000 coins and any other is used as it stands: -1 gives 100000,
        // 0 gives 0.
        AccountRecord::Instance().Coins = row.coins >= 0 ? row.coins : 100000;
        // Level and coins are noted before the drag, as the checks below compare against them and
        // not against fixed numbers.
        const int lv = target->Lv;
        const int coinsBefore = AccountRecord::Instance().Coins;
        BattleManager* manager = ShowBattle();
        ASSERT_NE(manager, nullptr);
        for (int i = 0; i < 30; ++i) engine::Engine::Tick(STEP);

        Drag(SlotOnScreen(*manager, 3), SlotOnScreen(*manager, 4));
        if (row.merges) {
            EXPECT_EQ(target->Lv, lv + 1);
            // Only a drop in coins is required, so the test does not depend on the price of a
            // level.
            EXPECT_LT(AccountRecord::Instance().Coins, coinsBefore);
            EXPECT_EQ(store.GetHeroDataByRecordID(dragged->Id), nullptr) << "the copy is gone";
            EXPECT_TRUE(manager->Slot(BattleHeroCamp::Self, 3)->IsEmpty());
        } else {
            EXPECT_EQ(target->Lv, lv);
            EXPECT_EQ(AccountRecord::Instance().Coins, coinsBefore);
            EXPECT_NE(store.GetHeroDataByRecordID(dragged->Id), nullptr);
            // Stops the test if the slot is empty, because the next line reads the hero's id from
            // it.
            ASSERT_NE(manager->Slot(BattleHeroCamp::Self, 3)->heroData(), nullptr) << "both stay";
            EXPECT_EQ(manager->Slot(BattleHeroCamp::Self, 3)->heroData()->Id, dragged->Id);
            EXPECT_EQ(manager->Slot(BattleHeroCamp::Self, 4)->heroData()->Id, target->Id);
        }
        if (row.tip != nullptr) {
            // The cast gives null both when no such dialog is showing and when it is of another
            // type, and the assertion catches both before the text is read.
            auto* tips = dynamic_cast<TipsDialog*>(Dialog<>::GetShowingDialog(TipsDialog::NAME));
            ASSERT_NE(tips, nullptr) << "a tip shows";
            EXPECT_EQ(tips->tipsTxt->GetText(), row.tip);
        }
        // Closes a tip left by this row, so that the next row neither finds it nor has its drag
        // covered by it.
        Dialog<>::CloseAllDialogs(false);
    }
}

// The ascension entry opens the merge screen; closing it rebuilds the board from the line-up.
TEST_F(BoardScreenTest, TheAscensionEntryOpensTheMergeScreenAndItsCloseRebuildsTheBoard) {
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // Must be set before the scene is opened, because the entry is looked up and tapped right
    // after that.
    CPlayerPrefs::SetBool(GameHUD::ascensionEnable, true);  // the HUD shows the entry once unlocked
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(STEP);
    engine::SceneObject* root = SceneMag::CurrentRoot();
    auto* entry = root->GetComponentInChildren<AscensionEntryButton>();
    ASSERT_NE(entry, nullptr);
    Tap(Centre(entry->GetTransform()));
    for (int i = 0; i < 40; ++i) engine::Engine::Tick(STEP);
    ASSERT_TRUE(Dialog<>::CheckDialogShowing("MergeCardDialog"));

    // Meanwhile a hero on the board leaves the collection (consumed by an ascension).
    ASSERT_FALSE(store.fightHeroInfos.empty());
    // Position and id are copied out as plain numbers, because the removal below changes the store
    // these records come from.
    const int position = store.fightHeroInfos.front()->boardPosition;
    const int consumed = store.fightHeroInfos.front()->Id;
    // Without a filled slot here, the empty slot at the end would prove nothing about the rebuild.
    ASSERT_FALSE(manager->Slot(BattleHeroCamp::Self, position)->IsEmpty());
    ASSERT_TRUE(store.RemoveCollectedHero(consumed));
    // The hero is removed while the dialog is still open, so closing it is what has to bring the
    // board back in line with the store.
    Dialog<>::CloseDialog("MergeCardDialog");
    for (int i = 0; i < 40; ++i) engine::Engine::Tick(STEP);
    EXPECT_FALSE(Dialog<>::CheckDialogShowing("MergeCardDialog"));
    EXPECT_TRUE(manager->Slot(BattleHeroCamp::Self, position)->IsEmpty()) << "no consumed copy fights";
}

// The hero list is the shared card grid with five columns: cards fill a row of five from the left,
// the sixth starts the next row under the first; every card shows its record (head, level) and the
// line-up's heroes lead.
TEST_F(BoardScreenTest, TheHeroListIsAFiveColumnGridLedByTheLineUp) {
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    while (store.collectedHeroes.size() < 7) ASSERT_TRUE(store.AddDefaultQualityHero(23, 1));
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(STEP);
    auto* selection = SceneMag::CurrentRoot()->GetComponentInChildren<BattleHeroSelection>();
    ASSERT_NE(selection, nullptr);
    BattleHeroCardList* grid = selection->collectedHeroList.Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->CellColumnCount(), 5);
    const std::vector<BattleHeroSelectionItem*> cards = grid->ShownCells();
    // Seven cards make one full row and two more, and the checks below index up to the sixth, so a
    // shorter list must stop the test here.
    ASSERT_GE(cards.size(), 7u) << "two rows are in view";
    std::vector<glm::vec2> at;
    for (BattleHeroSelectionItem* card : cards) at.push_back(Centre(card->GetTransform()));
    // Starts at 1 because each card is compared with its left neighbour, and its height with that
    // of the first card.
    for (std::size_t i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(at[i].y, at[0].y, 0.5f) << "one row";
        EXPECT_GT(at[i].x, at[i - 1].x) << "left to right";
    }
    EXPECT_NEAR(at[5].x, at[0].x, 0.5f) << "the sixth card starts the next row";
    // The absolute distance is used, so the check holds whichever way the screen's y axis runs.
    EXPECT_GT(std::abs(at[5].y - at[0].y), 150.f) << "a row under the first";
    // Bounded by both lists. The n-th card must be the n-th entry of the line-up and carry the
    // flag that marks it as placed.
    for (std::size_t i = 0; i < store.fightHeroInfos.size() && i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(cards[i]->heroData);
        EXPECT_EQ(cards[i]->heroData->Id, store.fightHeroInfos[i]->Id) << "line-up order first";
        EXPECT_TRUE(cards[i]->configureFlag->ActiveSelf());
    }
    for (BattleHeroSelectionItem* card : cards) {
        ASSERT_TRUE(card->heroData);
        EXPECT_FALSE(card->heroImg->Sprite().empty()) << "the head of hero " << card->heroData->HeroId;
        // Searches for the level inside the label, so the label may carry other text around the
        // number.
        EXPECT_NE(card->levelText->GetText().find(std::to_string(card->heroData->Lv)), std::string::npos);
    }
}
