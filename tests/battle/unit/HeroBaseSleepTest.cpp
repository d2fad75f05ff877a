// Sleep(t): the unit wakes when the last wake-up still running ends.

#include <gtest/gtest.h>

#include "tests/battle/unit/UnitTestScene.h"

namespace {

// Steps a unit through two sleeps at 60 frames a second and records the first frame on which the
// fake animation has counted an AwakeFromSleep. Sleeps that overlap must share one wake-up at the
// later end, while a sleep begun after the first has ended gets its own.
class HeroBaseSleepTest : public unittest::UnitScene {};

TEST_F(HeroBaseSleepTest, OverlappingSleepsWakeAtTheLatestEnd) {
    struct Row {
        const char* name;
        float first, secondAt, second;
        float wakeAt;  // seconds after the first sleep
    };
    const Row rows[] = {
        {"a 2 s stun during a 5 s sleep", 5.f, 1.f, 2.f, 5.f},
        {"two 2 s stuns 1.5 s apart", 2.f, 1.5f, 2.f, 3.5f},
        {"a second sleep after the first ended", 1.f, 2.f, 1.f, 1.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroBase* unit = MakeUnit("unit", {0, 0, 0}, unittest::UnitStats{}, BattleHeroCamp::Self);
        unittest::FakeHeroAnim* anim = AnimOf(unit);
        unit->Sleep(row.first);
        const int toSecond = static_cast<int>(row.secondAt * 60.f + 0.5f);
        const int toWake = static_cast<int>(row.wakeAt * 60.f + 0.5f);
        int frame = 0;
        int firstWake = -1;
        for (; frame < 8 * 60; ++frame) {
            if (frame == toSecond) unit->Sleep(row.second);
            Frames(1);
            // Stays -1 if the unit never wakes, which fails the check below, since the smallest
            // toWake is 60.
            if (firstWake < 0 && anim->Count("AwakeFromSleep") > 0) firstWake = frame + 1;
        }
        EXPECT_NEAR(firstWake, toWake, 2);
        EXPECT_EQ(unit->PendingWakeUps(), 0);
        // Only the last row starts its second sleep (2 s) after the first ended (1 s), so it alone
        // wakes twice.
        EXPECT_EQ(anim->Count("AwakeFromSleep"), row.secondAt >= row.first ? 2 : 1);
        engine::SceneObject::Destroy(unit->GetSceneObject());
        field.heroes.clear();
        Frames(1);
    }
}

}  // namespace
