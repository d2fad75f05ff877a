// The automatic main-skill release of the headless road: each own hero casts through its own automatic
// release after its cool-down, and a hero that may not cast (held by a stun or sleep) waits and casts on
// the first frame it may.

#include <gtest/gtest.h>

#include "content/AutoSkillDriver.h"
#include "tests/battle/manager/BattleTestScene.h"

namespace {

class AutoSkillDriverTest : public BattleTestScene {
protected:
    AutoSkillDriver* Start(BattleManager* manager) {
        manager->DoBattleStart();
        manager->autoSkill = true;
        return manager->GetSceneObject()->AddComponent<AutoSkillDriver>();
    }
};

struct Case {
    float heldFor;  // seconds the hero is held from the start
    int releasesBy11, releasesAfterRelease;
};

class AutoSkillDriverCases : public AutoSkillDriverTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AutoSkillDriverCases, AHeldHeroWaitsAndCastsOnTheFirstFrameItMay) {
    const Case c = GetParam();
    Own(34, 1, 0);
    Enemy(25, 1, 0);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    AutoSkillDriver* driver = Start(manager);
    std::vector<HeroBase*> own = Live(manager->heroes);
    ASSERT_EQ(own.size(), 1u);
    HeroBase* hero = own[0];
    ASSERT_NE(hero->GetHeroSkillByIndex(0), nullptr);
    hero->rigid = c.heldFor > 0.f;
    Run(AutoSkillDriver::MAX_COOL_DOWN + 1.f);
    EXPECT_EQ(driver->Releases(), c.releasesBy11);
    if (c.heldFor > 0.f && c.heldFor < 20.f) {
        Run(c.heldFor - (AutoSkillDriver::MAX_COOL_DOWN + 1.f));
        hero->rigid = false;
    }
    Run(1.f / 30.f);
    EXPECT_EQ(driver->Releases(), c.releasesAfterRelease);
}

// Free: one cast within the longest cool-down. Held the whole time: none. Held for 12 s: the cast comes
// on its first free frame, not a new cool-down later.
INSTANTIATE_TEST_SUITE_P(Held, AutoSkillDriverCases,
                         ::testing::Values(Case{0.f, 1, 1}, Case{30.f, 0, 0}, Case{12.f, 0, 1}));

}  // namespace
