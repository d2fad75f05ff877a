// The battle scene controller: the first level starts by itself 0.5 s after the first frame and only
// then; a battle starts once; closing the ascension screen rebuilds the own slots from the line-up.

#include <gtest/gtest.h>

#include <functional>

#include "battle/scene/BoardSeams.h"
#include "foundation/events/AppEvent.h"
#include "tests/battle/scene/FormationTestScene.h"

namespace {

// Show opens nothing and just keeps the close callback, so the test can change the line-up while
// the screen counts as open and then close it by calling close().
class HeldAscension : public IAscensionScreen {
public:
    void Show(std::function<void()> onClose) override { close = std::move(onClose); }
    std::function<void()> close;
};

// Listens for START_BATTLE for as long as it lives. The destructor binds the same object and
// method as the constructor, so the dispatcher holds no pointer to a counter that has left the
// stack.
class StartCounter {
public:
    StartCounter() { Reg::EventDispatcher.AddEventListener(AppEventType::START_BATTLE, EventListener::Bind(this, &StartCounter::On), 0); }
    ~StartCounter() { Reg::EventDispatcher.RemoveEventListener(AppEventType::START_BATTLE, EventListener::Bind(this, &StartCounter::On)); }
    void On(AppEvent& /*e*/) { ++starts; }
    int starts = 0;
};

class GameControllerTest : public FormationTestScene {};

struct StartRow {
    const char* name;
    int level;
    bool starts;
};
const StartRow START_ROWS[] = {{"level 1", 1, true}, {"level 2", 2, false}};
class AutoStartTest : public GameControllerTest, public ::testing::WithParamInterface<StartRow> {};

}  // namespace

TEST_P(AutoStartTest, TheFirstLevelStartsByItselfHalfASecondInAndOtherLevelsWait) {
    const StartRow& row = GetParam();
    SCOPED_TRACE(row.name);
    {
        // The level and the counter are in place before the scene loads, so a start raised during
        // loading would be counted too.
        AccountRecord::Instance().CurrentLevel = row.level;
        Own(34, 1, 1);
        StartCounter counter;
        BattleManager* manager = LoadFormation();
        ASSERT_NE(manager, nullptr);
        // The two runs bracket the 0.5 s mark: 0.4 s is short of it, 0.6 s is past it.
        Run(0.4f);
        EXPECT_EQ(manager->Status(), GameStatus::Ready);
        Run(0.2f);
        EXPECT_EQ(manager->Status(), row.starts ? GameStatus::Playing : GameStatus::Ready);
        EXPECT_EQ(counter.starts, row.starts ? 1 : 0);
        // A second start (the battle button, say) changes nothing.
        manager->DoBattleStart();
        // One start in both rows: for level 1 it is the automatic one and this call adds none, for
        // level 2 this call is the first.
        EXPECT_EQ(counter.starts, 1);
        EXPECT_EQ(manager->Status(), GameStatus::Playing);
    }
}
INSTANTIATE_TEST_SUITE_P(Levels, AutoStartTest, ::testing::ValuesIn(START_ROWS));

TEST_F(GameControllerTest, ClosingTheAscensionScreenRebuildsTheOwnSlotsFromTheLineUp) {
    HeldAscension ascension;
    engine::Services::InstallBorrowed<IAscensionScreen>(&ascension);
    std::shared_ptr<HeroData> kept = Own(34, 1, 0);
    std::shared_ptr<HeroData> consumed = Own(34, 1, 1);
    std::shared_ptr<HeroData> stays = Own(23, 1, 2);
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    controller->OnAscensionClick();
    ASSERT_TRUE(ascension.close);

    // The screen consumed a copy that stood on slot 1 and moved the kept one to slot 4.
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    ASSERT_TRUE(store.RemoveCollectedHero(consumed->Id));
    ASSERT_TRUE(store.UpdateFightHero(4, kept->Id));
    ascension.close();
    engine::Engine::Tick(STEP);

    // Slot 0 is empty because its hero moved to 4, slot 1 because its record was removed; slot 2
    // was not touched.
    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_TRUE(Slot(1)->IsEmpty()) << "no consumed copy fights";
    ASSERT_NE(Slot(2)->heroData(), nullptr);
    EXPECT_EQ(Slot(2)->heroData()->Id, stays->Id);
    ASSERT_NE(Slot(4)->heroData(), nullptr);
    EXPECT_EQ(Slot(4)->heroData()->Id, kept->Id);
    const std::vector<HeroBase*> live = Live(manager->heroes);
    EXPECT_EQ(live.size(), 2u);
    // The test's own pointer keeps the removed hero's data alive, so comparing addresses is still
    // valid here.
    for (HeroBase* unit : live) EXPECT_NE(unit->heroData.get(), consumed.get());
    engine::Services::Uninstall<IAscensionScreen>();
}
