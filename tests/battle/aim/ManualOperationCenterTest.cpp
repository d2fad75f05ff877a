// The aiming mode in a battle scene, driven with the mouse through the engine's input path: the marker
// follows the pointer over the ground, enemies under it are picked, lifting releases the skill, and
// the battle is frozen through the aim and gets its speed and its colours back exactly.

#include "battle/aim/ManualOperationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <glm/geometric.hpp>

#include "battle/camera/TimeManager.h"
#include "engine/core/Time.h"
#include "tests/battle/aim/AimTestScene.h"

namespace {

// Each test sets up an operation on the scene's centre, enters the mode, points and lifts. What
// comes out is read from the releases list, the marker, the time scale and the scene colours.
class ManualOperationCenterTest : public AimTestScene {
protected:
    // One own hero (slot 4) against three enemies; the battle runs.
    BattleManager* StartBattle() {
        // Units are placed before the scene loads, and one tick runs after the battle starts. The
        // result is null when loading fails, so each test asserts on it before using it.
        Own(23, 1, 4);
        Enemy(25, 1, 0);
        Enemy(25, 1, 1);
        Enemy(25, 1, 2);
        BattleManager* manager = LoadWithAiming();
        if (manager == nullptr) return nullptr;
        manager->DoBattleStart();
        engine::Engine::Tick(STEP);
        return manager;
    }
    // Skips references whose unit is gone, so the result is the first unit still there, or null
    // when none is.
    static HeroBase* First(const HeroList& list) {
        for (const auto& ref : list) {
            if (HeroBase* unit = ref.Get()) return unit;
        }
        return nullptr;
    }
    std::vector<HeroBase*> Enemies(BattleManager& manager) const { return Live(manager.enemies); }
    // Compares addresses only. A null list entry is harmless, because it equals no unit that a
    // test passes in.
    static bool Picked(const ManualOperation& op, const HeroBase* unit) {
        const auto items = op.GetSelectedItems();
        return std::find(items.begin(), items.end(), unit) != items.end();
    }
    // Compares bytes rather than values, so a colour off by its last bit fails, as would -0 in
    // place of 0. A comparison with a tolerance would hide drift from restoring by arithmetic.
    static bool BitEqual(glm::vec4 a, glm::vec4 b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }
};

TEST_F(ManualOperationCenterTest, AimingAnAreaPicksTheEnemiesUnderItAndLiftingReleasesAtTheBattlesSpeed) {
    BattleManager* manager = StartBattle();
    ASSERT_NE(manager, nullptr);
    // Speeds the battle up before the aim. At normal speed, a release that simply set the scale to
    // 1 would look the same as one that restores the battle's own speed.
    TimeManager::Instance().ChangeTimeSpeed(true);
    HeroBase* caster = First(manager->heroes);
    ASSERT_NE(caster, nullptr);
    const std::vector<HeroBase*> enemies = Enemies(*manager);
    ASSERT_EQ(enemies.size(), 3u);
    const glm::vec3 aim(20.f, 0.f, 0.f);

    centre->Setup(Entry(caster, ManualOperationType::AOE, 5.f));
    centre->EnterMode();
    EXPECT_TRUE(centre->IsOperationMode());
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_TRUE(centre->AOERenderer->GetSceneObject()->ActiveSelf()) << "the area marker shows";
    EXPECT_FLOAT_EQ(centre->AOERenderer->GetTransform().LocalScale().x, 5.f) << "it spans the pick circle";
    EXPECT_TRUE(BitEqual(engine::RenderSettings::AmbientSkyColor(), AMBIENT * ManualOperationCenter::DIM));
    EXPECT_TRUE(BitEqual(camera->BackgroundColor(), BACKGROUND * ManualOperationCenter::DIM));

    // The marker may land up to 0.01 from the aim point, which is as large as the margins used
    // below. The enemies are therefore placed from the marker's measured position and not from the
    // aim.
    PointAt(aim);
    const glm::vec3 marker = centre->AOERenderer->GetTransform().Position();
    EXPECT_NEAR(glm::distance(marker, aim), 0.f, 0.01f) << "the marker follows the pointer over the ground";
    // Two enemies at the edge of the circle, inside and just outside; the third far away.
    enemies[0]->GetTransform().SetPosition(marker + glm::vec3(0.f, 0.f, 4.99f));
    enemies[1]->GetTransform().SetPosition(marker + glm::vec3(5.01f, 0.f, 0.f));
    enemies[2]->GetTransform().SetPosition(marker + glm::vec3(-30.f, 0.f, 0.f));
    // Pointing again at the same place refreshes the picks after the enemies were moved by hand.
    // With a range of 5, the enemy at 4.99 is in, while those at 5.01 and 30 are out.
    PointAt(aim);
    ManualOperation* op = centre->CurrentOperation();
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(Picked(*op, enemies[0]));
    EXPECT_FALSE(Picked(*op, enemies[1]));
    EXPECT_FALSE(Picked(*op, enemies[2]));
    EXPECT_EQ(engine::Time::TimeScale(), 0.f) << "frozen while aiming";

    Lift(aim);
    EXPECT_FALSE(centre->IsOperationMode());
    ASSERT_EQ(releases.size(), 1u);
    ASSERT_TRUE(releases[0].has_value());
    EXPECT_NEAR(glm::distance(releases[0]->operationPoint, aim), 0.f, 0.01f);
    // The expected direction starts from the reported point and not from the requested one. The
    // point's error of up to 0.01 then stays out of the tighter 1e-4 check.
    const glm::vec3 expected = glm::normalize(releases[0]->operationPoint - caster->GetTransform().Position());
    EXPECT_NEAR(glm::distance(releases[0]->operationDirection, expected), 0.f, 1e-4f);
    ASSERT_TRUE(releases[0]->selectedItems.has_value());
    ASSERT_EQ(releases[0]->selectedItems->size(), 1u);
    EXPECT_EQ((*releases[0]->selectedItems)[0].Get(), enemies[0]);
    EXPECT_EQ(engine::Time::TimeScale(), TimeManager::SPEED_UP_SCALE) << "back at the battle's speed";
    EXPECT_FALSE(centre->AOERenderer->GetSceneObject()->ActiveSelf()) << "the marker hides";
    EXPECT_TRUE(BitEqual(engine::RenderSettings::AmbientSkyColor(), AMBIENT));
}

TEST_F(ManualOperationCenterTest, PicksFollowTheRangeEdgeAsTheMarkerMoves) {
    BattleManager* manager = StartBattle();
    ASSERT_NE(manager, nullptr);
    HeroBase* caster = First(manager->heroes);
    // The checked access throws when no enemy is alive, which ends the test before a missing unit
    // is used.
    HeroBase* enemy = Enemies(*manager).at(0);
    struct Case {
        const char* name;
        glm::vec3 offset;  // of the enemy from the marker
        bool picked;
    };
    // The diagonal rows show that the area is a circle and not a square. An offset of 3.5 on both
    // axes is 4.95 away and inside 5, while 3.6 is 5.09 away and outside. The raised row is 3 away
    // along the ground but 5.008 in space, so height counts.
    const std::vector<Case> cases = {
        {"on the marker", {0.f, 0.f, 0.f}, true},
        {"just inside along x", {4.99f, 0.f, 0.f}, true},
        {"just outside along z", {0.f, 0.f, -5.01f}, false},
        {"inside diagonally", {3.5f, 0.f, 3.5f}, true},
        {"outside diagonally", {3.6f, 0.f, 3.6f}, false},
        {"above the ground counts in 3D", {3.f, 4.01f, 0.f}, false},
        {"far away", {25.f, 0.f, 0.f}, false},
    };
    const glm::vec3 aim(18.f, 0.f, 6.f);
    centre->Setup(Entry(caster, ManualOperationType::AOE, 5.f));
    centre->EnterMode();
    PointAt(aim);
    // Read once, because each pass of the loop points at the same aim and the marker stays put.
    const glm::vec3 marker = centre->AOERenderer->GetTransform().Position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enemy->GetTransform().SetPosition(marker + c.offset);
        PointAt(aim);
        EXPECT_EQ(Picked(*centre->CurrentOperation(), enemy), c.picked);
    }
    // Picked, then the marker moves away: dropped.
    enemy->GetTransform().SetPosition(marker);
    PointAt(aim);
    ASSERT_TRUE(Picked(*centre->CurrentOperation(), enemy));
    // The enemy stays where it was and the marker moves 20 away, four times the range, so the pick
    // list has to be rebuilt and not merely added to.
    PointAt(aim + glm::vec3(0.f, 0.f, -20.f));
    EXPECT_FALSE(Picked(*centre->CurrentOperation(), enemy));
    // A direction picks nothing and releases an empty list.
    centre->ExitMode();
    centre->Setup(Entry(caster, ManualOperationType::Directivity, 5.f));
    centre->EnterMode();
    // The enemy stands right on the aim point. An empty list then shows that this type picks
    // nothing, and not that nobody was near.
    enemy->GetTransform().SetPosition(aim);
    PointAt(aim);
    Lift(aim);
    // One release in all, so leaving the mode by ExitMode above produced none.
    ASSERT_EQ(releases.size(), 1u);
    // Both levels must be present: the release carries an aim, and the aim carries a list. An
    // empty list is not the same as a missing one.
    ASSERT_TRUE(releases[0] && releases[0]->selectedItems);
    EXPECT_TRUE(releases[0]->selectedItems->empty());
}

TEST_F(ManualOperationCenterTest, TwentyAimsLeaveTheColoursBitForBitAndAnImmediateSkillKeepsTheSpeed) {
    BattleManager* manager = StartBattle();
    ASSERT_NE(manager, nullptr);
    HeroBase* caster = First(manager->heroes);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        // Even rounds aim an area and odd rounds a single target, so both kinds dim and restore
        // the colours ten times each. If the second EnterMode saved the already dimmed colours,
        // the checks after the loop would find them.
        centre->Setup(Entry(caster, i % 2 == 0 ? ManualOperationType::AOE : ManualOperationType::Individual, 5.f));
        centre->EnterMode();
        centre->EnterMode();  // a second entry dims nothing more
        const glm::vec3 aim(10.f + static_cast<float>(i), 0.f, -4.f);
        PointAt(aim);
        Lift(aim);
        ASSERT_FALSE(centre->IsOperationMode());
    }
    EXPECT_EQ(releases.size(), 20u);
    EXPECT_TRUE(BitEqual(engine::RenderSettings::AmbientSkyColor(), AMBIENT));
    EXPECT_TRUE(BitEqual(camera->BackgroundColor(), BACKGROUND));
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);

    // Immediately: released inside the call with no aim, the speed as it was.
    TimeManager::Instance().ChangeTimeSpeed(true);
    // EnterMode alone adds the release here, with no pointing or lifting. Its entry holds no
    // value, unlike the releases of the aimed types.
    centre->Setup(Entry(caster, ManualOperationType::Immediately, 0.f));
    centre->EnterMode();
    EXPECT_FALSE(centre->IsOperationMode());
    ASSERT_EQ(releases.size(), 21u);
    EXPECT_FALSE(releases.back().has_value());
    EXPECT_EQ(engine::Time::TimeScale(), TimeManager::SPEED_UP_SCALE);
}

TEST_F(ManualOperationCenterTest, LiftingOverTheCasterAimsWhereItFacesAndAnEndedBattleClosesTheAimWithoutARelease) {
    BattleManager* manager = StartBattle();
    ASSERT_NE(manager, nullptr);
    HeroBase* caster = First(manager->heroes);
    caster->GetTransform().SetPosition(glm::vec3(-15.f, 0.f, 3.f));
    // The target is 10 further along z at the same x, so the caster faces straight along +z.
    caster->GetTransform().LookAt(glm::vec3(-15.f, 0.f, 13.f));
    centre->Setup(Entry(caster, ManualOperationType::AOE, 5.f));
    centre->EnterMode();
    const glm::vec3 feet = caster->GetTransform().Position();
    // Pointing comes first because it sets the ray position, to which the caster is then moved.
    // The difference between point and caster is then exactly zero, and normalising that would
    // give NaN.
    PointAt(feet);
    // The aim point lies on the caster's own position: no direction to take from it.
    caster->GetTransform().SetPosition(ManualOperation::GetRayPosition());
    Lift(feet);
    ASSERT_EQ(releases.size(), 1u);
    ASSERT_TRUE(releases[0].has_value());
    const glm::vec3 d = releases[0]->operationDirection;
    EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.y) || std::isnan(d.z));
    EXPECT_NEAR(glm::distance(d, caster->GetTransform().Forward()), 0.f, 1e-3f) << "the caster's facing";

    // The switch is turned on so that the scale of 1 expected below can be told from the battle's
    // own speed coming back.
    TimeManager::Instance().ChangeTimeSpeed(true);
    centre->Setup(Entry(caster, ManualOperationType::AOE, 5.f));
    centre->EnterMode();
    // The battle ends while the aim is open and the time frozen. The pointer move that follows
    // must leave the mode closed, with the release count still at the one from the first half.
    manager->GameOver(true);
    PointAt(glm::vec3(12.f, 0.f, 0.f));
    EXPECT_FALSE(centre->IsOperationMode());
    EXPECT_EQ(releases.size(), 1u) << "no release";
    EXPECT_EQ(engine::Time::TimeScale(), 1.f) << "a finished battle does not speed up again";
    EXPECT_TRUE(BitEqual(engine::RenderSettings::AmbientSkyColor(), AMBIENT));
    EXPECT_TRUE(BitEqual(camera->BackgroundColor(), BACKGROUND));
}

}  // namespace
