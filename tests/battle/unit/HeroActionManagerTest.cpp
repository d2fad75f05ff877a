// The unit state machine: actions per unit, transitions and their boundaries, in a two-unit arena.

#include "battle/unit/HeroActionManager.h"

#include <gtest/gtest.h>

#include "battle/unit/FindTargetAction.h"
#include "battle/unit/LocationAction.h"
#include "battle/unit/NoneAction.h"
#include "tests/battle/unit/UnitTestScene.h"

namespace {

using unittest::UnitStats;

// Logs the hooks the state machine runs.
class LoggingUnit : public HeroBase {
public:
    // Each entry is logged before the base body runs, so a state change made inside the base lists
    // its own hooks after this one. The End overrides log without calling the base, so whatever
    // the base does at those points is skipped for these units.
    void OnApproachStart(engine::Transform* point) override {
        log.push_back("ApproachStart");
        HeroBase::OnApproachStart(point);
    }
    void OnApproachEnd() override { log.push_back("ApproachEnd"); }
    void OnStartFindTarget() override {
        log.push_back("StartFindTarget");
        HeroBase::OnStartFindTarget();
    }
    void OnFindTargetEnd() override { log.push_back("FindTargetEnd"); }
    void OnStartMove() override {
        log.push_back("StartMove");
        HeroBase::OnStartMove();
    }
    void OnMovedEnd() override { log.push_back("MovedEnd"); }
    void OnAttackEnter() override {
        log.push_back("AttackEnter");
        HeroBase::OnAttackEnter();
    }
    void OnAttackEnd() override { log.push_back("AttackEnd"); }
    void OnWining() override {
        log.push_back("Wining");
        HeroBase::OnWining();
    }
    void OnLoser() override {
        log.push_back("Loser");
        HeroBase::OnLoser();
    }
    void OnDie() override {
        log.push_back("Die");
        HeroBase::OnDie();
    }
    std::vector<std::string> log;
};

class HeroActionManagerTest : public unittest::UnitScene {
protected:
    // A at the origin facing B on +x; B's edge radius is made exactly 1 (agent radius 0.5, scale 2), so
    // with B at x = 9 the squared distance to its edge is exactly 64.
    void Place(float attackRange, float bx = 9.f) {
        // The range goes to A alone; B keeps the default stats. Calling Place again makes a new
        // pair and repoints a and b without destroying the earlier units, so a looping test must
        // take those out of the field lists itself.
        UnitStats stats;
        stats.atkRange = attackRange;
        a = MakeUnit<LoggingUnit>("A", {0, 0, 0}, stats, BattleHeroCamp::Self);
        b = MakeUnit<LoggingUnit>("B", {bx, 0, 0}, {}, BattleHeroCamp::Enemy);
        b->GetTransform().SetLocalScale(glm::vec3(2.f));
    }
    LoggingUnit* a = nullptr;
    LoggingUnit* b = nullptr;
};

TEST_F(HeroActionManagerTest, ActionsAreMadeOncePerUnitAndStateAndBelongToTheUnit) {
    Place(8.f);
    HeroActionBase* first = HeroActionManager::GetHeroAction(a, ERoleState::FindTarget);
    EXPECT_EQ(HeroActionManager::GetHeroAction(a, ERoleState::FindTarget), first);
    EXPECT_NE(HeroActionManager::GetHeroAction(b, ERoleState::FindTarget), first);
    EXPECT_NE(dynamic_cast<FindTargetAction*>(first), nullptr);
    EXPECT_NE(dynamic_cast<LocationAction*>(HeroActionManager::GetHeroAction(a, ERoleState::LocationIng)), nullptr);
    EXPECT_EQ(HeroActionManager::ActionConfig().size(), 10u);

    // A state without an action of its own gets a NoneAction and a log message instead of null.
    // The capture has to exist before the request, because the message is written while the action
    // is being made.
    engine::LogCapture log;
    HeroActionBase* inSkill = HeroActionManager::GetHeroAction(a, ERoleState::InSkill);
    EXPECT_NE(dynamic_cast<NoneAction*>(inSkill), nullptr);
    EXPECT_TRUE(log.Contains("generation none action !!! "));
    EXPECT_EQ(HeroActionManager::GetHeroAction(a, ERoleState::InSkill), inSkill);  // cached like the others
}

TEST_F(HeroActionManagerTest, SettingTheSameStateRunsNoHooks) {
    Place(8.f);
    a->SetState(ERoleState::FindTarget);
    // Entering FindTarget the first time runs its start hook; clearing the log leaves just what
    // the repeated call adds, which must be nothing.
    a->log.clear();
    a->SetState(ERoleState::FindTarget);
    EXPECT_TRUE(a->log.empty());
}

TEST_F(HeroActionManagerTest, ApproachLeavesOnTheFirstFrameAndAttacksATargetExactlyAtRange) {
    Place(8.f);  // 64 <= 64
    a->Approach(nullptr);
    EXPECT_EQ(a->State(), ERoleState::Approach);
    EXPECT_TRUE(a->agent->Enabled());
    // The first frame ends Approach and enters FindTarget; the second runs the search, which finds
    // B in range and goes straight to Attacking.
    Frames(1);
    EXPECT_EQ(a->State(), ERoleState::FindTarget);  // no walk-in target: Approach ends at once
    Frames(1);
    // The whole log is compared, so an extra hook fails as well as a missing one: a StartMove here
    // would mean that the range limit had become exclusive.
    EXPECT_EQ(a->log, (std::vector<std::string>{"ApproachStart", "ApproachEnd", "StartFindTarget", "FindTargetEnd",
                                                 "AttackEnter"}));
    EXPECT_EQ(a->State(), ERoleState::Attacking);
    EXPECT_EQ(a->enemy.Get(), b);
    EXPECT_FALSE(a->moveTarget);
}

TEST_F(HeroActionManagerTest, RangeBoundaries) {
    struct Row {
        const char* name;
        float range;
        ERoleState fromFindTarget;
        ERoleState fromMoving;
    };
    // The range is squared and compared with 64: 8 gives 64, which still counts as in range, 8.5
    // gives 72.25, and 7.99 gives about 63.84 and falls short.
    const Row rows[] = {
        {"exactly at range: attack from both (Moving through the re-pick)", 8.f, ERoleState::Attacking,
         ERoleState::Attacking},
        {"strictly inside", 8.5f, ERoleState::Attacking, ERoleState::Attacking},
        {"just out of range", 7.99f, ERoleState::Moving, ERoleState::Moving},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Place(row.range);
        EXPECT_FLOAT_EQ(a->Dis_Pow2(*b), 64.f);
        a->SetState(ERoleState::FindTarget);
        a->OnFindTarget();
        EXPECT_EQ(a->State(), row.fromFindTarget);

        // Writing the fields by hand skips SetState and with it the hooks. State, action, enemy
        // and walk target are set together so that the unit looks as it would in the middle of a
        // walk.
        a->m_state = ERoleState::Moving;  // as if walking toward b
        a->heroAction = HeroActionManager::GetHeroAction(a, ERoleState::Moving);
        a->enemy = b;
        a->moveTarget = &b->GetTransform();
        a->OnMoving();
        EXPECT_EQ(a->State(), row.fromMoving);
        // At exactly 8 the attack comes from picking the target again, not from the walk's own
        // strict test, so the cleared walk target is checked just for the larger range.
        if (row.range > 8.f) {
            EXPECT_FALSE(a->moveTarget);  // strictly inside: the walk is over
        }
        // Without this, the next row's A could pick the B of an earlier row, which stands on the
        // same spot.
        field.heroes.clear();
        field.enemies.clear();
    }
}

TEST_F(HeroActionManagerTest, AWinningTargetIsDroppedAndALoserIsNot) {
    Place(8.f);
    a->Approach(nullptr);
    Frames(2);
    ASSERT_EQ(a->State(), ERoleState::Attacking);
    // The state is written directly, so none of b's own transition hooks run. A Loser remains a
    // valid target and A keeps attacking it; a Wining one makes A forget it and search again.
    b->m_state = ERoleState::Loser;
    a->OnAttacking();
    EXPECT_EQ(a->enemy.Get(), b);
    EXPECT_EQ(a->State(), ERoleState::Attacking);
    b->m_state = ERoleState::Wining;
    a->OnAttacking();
    EXPECT_FALSE(a->enemy);
    EXPECT_EQ(a->State(), ERoleState::FindTarget);
}

TEST_F(HeroActionManagerTest, AttackLoopPointOutOfRangeDropsTheTargetAndTheSearchWalksAfterIt) {
    Place(8.f);
    a->Approach(nullptr);
    Frames(2);
    ASSERT_EQ(a->State(), ERoleState::Attacking);
    // The target steps back out of reach: the loop point drops it, the search walks after it.
    b->agent->SetEnabled(false);
    // From x = 12 the edge is 11 away, and 121 is more than 64.
    b->GetTransform().SetPosition({12.f, 0.f, 0.f});
    a->OnAttackLoopPoint();
    EXPECT_EQ(a->State(), ERoleState::FindTarget);
    EXPECT_FALSE(a->enemy);
    // B is still in the field's enemy list, so the next search picks it again; being out of reach,
    // it becomes the walk target as well.
    Frames(1);
    EXPECT_EQ(a->State(), ERoleState::Moving);
    EXPECT_EQ(a->enemy.Get(), b);
    EXPECT_EQ(a->moveTarget.Get(), &b->GetTransform());
}

TEST_F(HeroActionManagerTest, GameOverEndsInTheSameCall) {
    Place(8.f);
    // No frame is run in this test: the result animation and the step on to End both happen inside
    // GameOver, so the final state can be read as soon as it returns.
    a->GameOver(true);
    EXPECT_EQ(a->State(), ERoleState::End);
    EXPECT_EQ(AnimOf(a)->Count("Win"), 1);
    b->GameOver(false);
    EXPECT_EQ(b->State(), ERoleState::End);
    EXPECT_EQ(AnimOf(b)->Count("Loser"), 1);
    EXPECT_FALSE(a->CanAttack());
}

TEST_F(HeroActionManagerTest, DeathIsReportedOnceAndTheUnitGoesOneSecondLater) {
    UnitStats strong;
    strong.atk = 10000.f;
    a = MakeUnit<LoggingUnit>("A", {0, 0, 0}, strong, BattleHeroCamp::Self);
    b = MakeUnit<LoggingUnit>("B", {5, 0, 0}, {}, BattleHeroCamp::Enemy);
    // The raw pointer b cannot tell when the unit is freed; the Ref turns empty, which the last
    // check depends on.
    engine::Ref<HeroBase> bRef(b);
    int dieCallbacks = 0;
    b->SetDieCallback([&] { ++dieCallbacks; });
    a->enemy = b;
    a->Attack(a->GetCommonAttackInfo());
    EXPECT_EQ(b->State(), ERoleState::End);
    EXPECT_EQ(b->HP(), 0.f);
    EXPECT_EQ(field.deaths, (std::vector<std::string>{"B"}));
    EXPECT_EQ(BarOf(b)->hidden, 1);
    EXPECT_EQ(dieCallbacks, 1);

    // Later blows and a second death order change nothing.
    b->Injured(a->GetCommonAttackInfo(), DamageResult{false, 50.f});
    b->SetDieState();
    EXPECT_EQ(field.deaths.size(), 1u);
    EXPECT_EQ(dieCallbacks, 1);
    EXPECT_EQ(b->DeathReports(), 1);

    // At 60 frames a second, 55 frames are about 0.92 s and 65 are about 1.08 s, so the two checks
    // stand on either side of the one-second delay.
    Frames(55);
    ASSERT_TRUE(bRef);
    EXPECT_EQ(bRef->State(), ERoleState::End);
    Frames(10);
    EXPECT_FALSE(bRef);
}

TEST_F(HeroActionManagerTest, TwoUnitsFightToTheEnd) {
    UnitStats fighter;
    fighter.atkRange = 2.f;
    fighter.atk = 300.f;
    a = MakeUnit<LoggingUnit>("A", {-6, 0, 0}, fighter, BattleHeroCamp::Self);
    b = MakeUnit<LoggingUnit>("B", {6, 0, 0}, {}, BattleHeroCamp::Enemy);
    b->GetTransform().SetLocalScale(glm::vec3(1.f));
    // With endOnWipe the field ends the battle once a side has lost its last unit, which is what
    // carries A to End below.
    field.endOnWipe = true;
    a->Approach(nullptr);
    b->Approach(nullptr);
    // Both walk; only A's swings are raised below (the wrapper is a recorder).
    int frames = 0;
    // The cap of 600 frames, ten seconds, turns a unit that fails to arrive into a failed
    // assertion instead of an endless loop.
    while (a->State() != ERoleState::Attacking && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(a->State(), ERoleState::Attacking) << "A never reached B";
    EXPECT_LE(a->Dis_Pow2(*b), 4.f + 1e-3f);
    EXPECT_NE(std::find(a->log.begin(), a->log.end(), "StartMove"), a->log.end());
    // The animation's events: the hit, then the loop point, as the wrapper would raise them.
    for (int swing = 0; swing < 10 && b->HP() > 0.f; ++swing) {
        // Each hit takes 300 from B's 700 HP: 400, 100, then 0 on the third swing. By then A has
        // already ended, so the loop point is left out after the killing blow.
        a->Attack(a->GetCommonAttackInfo());
        if (b->HP() > 0.f) a->OnAttackLoopPoint();
        Frames(10);
    }
    EXPECT_EQ(b->State(), ERoleState::End);
    EXPECT_EQ(a->State(), ERoleState::End);  // the last enemy died: A won
    EXPECT_EQ(AnimOf(a)->Count("Win"), 1);
    EXPECT_EQ(field.deaths, (std::vector<std::string>{"B"}));
}

TEST_F(HeroActionManagerTest, ForcedWalkEndsWithinThreeUnits) {
    Place(8.f);
    // With an empty enemy list the search has nothing to pick, so the forced walk is what moves A.
    field.enemies.clear();
    a->Approach(nullptr);
    Frames(1);
    ASSERT_EQ(a->State(), ERoleState::FindTarget);  // nobody to fight: stays looking
    a->ForceLocation({10.f, 0.f, 10.f});
    EXPECT_EQ(a->State(), ERoleState::LocationIng);
    EXPECT_EQ(AnimOf(a)->Count("Run"), 1);
    int frames = 0;
    while (a->State() == ERoleState::LocationIng && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(a->State(), ERoleState::FindTarget);
    EXPECT_LE(glm::distance(a->GetTransform().Position(), glm::vec3(10.f, 0.f, 10.f)), 3.f);
    // The point is about 14.14 away, and the walk ends once A is within 3. The lower bound shows
    // that A stops on crossing that limit and does not carry on to the point.
    EXPECT_GT(glm::distance(a->GetTransform().Position(), glm::vec3(10.f, 0.f, 10.f)), 2.5f);
}

// Destroys its own object from inside a state hook, as a self-destructing summon would.
class SelfDestroyingUnit : public HeroBase {
public:
    void OnAttacking() override {
        engine::SceneObject::Destroy(GetSceneObject());
    }
};

TEST_F(HeroActionManagerTest, AUnitDestroyedByItsOwnStateHookFinishesItsFrame) {
    auto* unit = MakeUnit<SelfDestroyingUnit>("Summon", {0, 0, 0}, {}, BattleHeroCamp::Self);
    MakeUnit("Target", {3, 0, 0}, {}, BattleHeroCamp::Enemy);
    engine::Ref<HeroBase> ref(unit);
    unit->SetState(ERoleState::Attacking);
    Frames(1);  // the hook runs inside the unit's action; the unit's memory lasts until the frame ends
    EXPECT_FALSE(ref);
    // Two more frames give anything that still holds the freed unit a chance to step it and fail
    // here.
    Frames(2);
}

}  // namespace
