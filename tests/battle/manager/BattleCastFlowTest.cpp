// When units set up their secondary skills: once each at the battle's start, with both sides' lists
// final; a unit placed later (a clone) when it is placed; never twice.

#include <gtest/gtest.h>

#include "foundation/events/AppEvent.h"
#include "tests/battle/manager/BattleTestScene.h"

namespace {

class BattleCastFlowTest : public BattleTestScene {};

TEST_F(BattleCastFlowTest, EveryUnitSetsUpItsSecondSkillOnceAtTheStartWithBothListsFinal) {
    Own(34, 1, 0);
    Own(23, 1, 4);
    Enemy(25, 1, 0);
    Enemy(23, 2, 3);
    Enemy(25, 3, 6);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    // Both sides are collected before the start, so the same five units are compared before and
    // after it.
    const std::vector<HeroBase*> units = [&] {
        std::vector<HeroBase*> all = Live(manager->heroes);
        for (HeroBase* unit : Live(manager->enemies)) all.push_back(unit);
        return all;
    }();
    ASSERT_EQ(units.size(), 5u);
    for (HeroBase* unit : units) EXPECT_EQ(static_cast<TestUnit*>(unit)->otherSkillCalls, 0) << "not before the start";

    manager->DoBattleStart();
    // A second start event after the direct call. The counts must stay at 1, whichever way the
    // start arrives.
    AppEvent again(AppEventType::START_BATTLE);
    Reg::EventDispatcher.DispatchEvent(&again);
    Run(0.2f);
    for (HeroBase* unit : units) {
        SCOPED_TRACE(unit->GetSceneObject()->Name());
        const auto* test = static_cast<TestUnit*>(unit);
        EXPECT_EQ(test->otherSkillCalls, 1);
        // Two own units and three enemies. A unit set up while the lists were still being filled
        // would have noted smaller numbers.
        EXPECT_EQ(test->listsAtSetUp, (std::pair<std::size_t, std::size_t>{2u, 3u}));
    }
}

TEST_F(BattleCastFlowTest, AUnitPlacedDuringTheBattleSetsUpWhenPlacedAndOneBeforeWaitsForTheStart) {
    std::shared_ptr<HeroData> record = Own(34, 1, 0);
    Enemy(25, 1, 0);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);

    std::vector<HeroBase*> early = manager->CreateHeroes(-1, record, BattleHeroCamp::Self, BattleHeroType::CloneMan);
    ASSERT_EQ(early.size(), 1u);
    // Before the start, placing only positions the unit. Its skill waits for DoBattleStart, which
    // reaches it together with the others.
    manager->PlaceUnit(early[0], glm::vec3(1.f, 0.f, 2.f));
    EXPECT_EQ(static_cast<TestUnit*>(early[0])->otherSkillCalls, 0);

    manager->DoBattleStart();
    EXPECT_EQ(static_cast<TestUnit*>(early[0])->otherSkillCalls, 1);

    // The battle is running now, so no later start will reach this clone and PlaceUnit has to do
    // the setup itself.
    std::vector<HeroBase*> clones = manager->CreateHeroes(-1, record, BattleHeroCamp::Self, BattleHeroType::CloneMan);
    ASSERT_EQ(clones.size(), 1u);
    auto* clone = static_cast<TestUnit*>(clones[0]);
    EXPECT_EQ(clone->otherSkillCalls, 0) << "not before it is placed";
    manager->PlaceUnit(clone, glm::vec3(3.f, 0.f, 4.f));
    EXPECT_EQ(clone->GetTransform().Position(), glm::vec3(3.f, 0.f, 4.f));
    EXPECT_EQ(clone->otherSkillCalls, 1);
    // A different position is passed, so this is a real second placement request and not a repeat
    // of the same values.
    manager->PlaceUnit(clone, glm::vec3(5.f, 0.f, 4.f));
    EXPECT_EQ(clone->otherSkillCalls, 1) << "a second call does nothing";
}

}  // namespace
