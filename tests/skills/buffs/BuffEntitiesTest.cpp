/*
 * Puts buffs on freshly made units and compares stats, HP, animation calls and effects before,
 * during and after each buff's life. A buff mostly goes in through HandleBuffHelper::AddBuff,
 * which finds the entity for it. Some tests add an entity component themselves and call the unit's
 * own AddBuff, to reach cases the helper would not produce. The start takes effect inside the add
 * call, while timed ends and repeated heals need frames, which Seconds and Frames run. Tests that
 * loop over rows destroy the unit and empty field.heroes after each row, so that nothing carries
 * over to the next.
 */
#include "skills/buffs/BuffEntities.h"

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/combat/CombatFormula.h"
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/Log.h"
#include "skills/BuffScene.h"
#include "skills/buffs/Buffs.h"

namespace {

using namespace Buff::Basic;
using namespace Buff::Derived;
using namespace Buff::DeBuff;
using namespace Buff::Entity;
using bufftest::BuffScene;
using unittest::UnitScene;

// Default stream output keeps six significant digits and drops trailing zeros, so 100.f reads
// "100" and 1.2f reads "1.2". That lets the table compare floats as text without tripping over the
// last bits.
std::string Num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Looks only at the unit and its children, with inactive objects left out. An effect that went
// back to its pool, or one placed elsewhere in the scene, therefore does not count.
int ActiveBuffEffects(HeroBase* unit) {
    int count = 0;
    for (BuffEffect* effect : unit->GetComponentsInChildren<BuffEffect>(false)) count += effect != nullptr ? 1 : 0;
    return count;
}

class BuffEntitiesTest : public BuffScene {};

// [SECTION] Start and release of every entity

TEST_F(BuffEntitiesTest, EveryEntityAppliesItsBuffAndTakesExactlyThatBack) {
    // The buffs are factories, so that each start gets a new object. The expected list must hold
    // two entries more than there are buffs: one for the reading before the first start and one
    // for the reading after the release.
    struct Row {
        const char* name;
        std::function<void(HeroBase&)> prepare;  // before the first buff
        std::vector<std::function<std::shared_ptr<::BuffBase>()>> buffs;
        std::function<std::string(HeroBase&)> read;
        std::vector<std::string> expected;  // before, after each start, after releasing them all
    };
    // The return type is spelled out because a deduced one would drop the reference, and a prepare
    // step would then write to a copy of the sheet.
    auto sheet = [](HeroBase& u) -> BattleHero& { return *u.battleHero; };
    // Stacked buffs add up and do not compound: 10 percent of 200 gives 20 twice, so 240 and not
    // 242. The damage reduction figures fit 1 / (1 - share): 50 percent gives 2, which is 1 above
    // the base, so two of them give 1 + 1 + 1 = 3. A share of 95 percent gives 1 / 0.05 = 20, and
    // -50 percent gives 1 / 1.5 = 0.667. The attack bonus of 2.5 ends at 2, where rounding halves
    // up would give 3.
    const std::vector<Row> rows = {
        {"AtkBuff 30 twice", nullptr,
         {[] { return std::make_shared<AtkBuff>(30.f, DurationType::Permanent, 0.f); },
          [] { return std::make_shared<AtkBuff>(30.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).Atk); }, {"100", "130", "160", "100"}},
        {"AtkBuff rounds 2.5 to 2", nullptr, {[] { return std::make_shared<AtkBuff>(2.5f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).Atk); }, {"100", "102", "100"}},
        {"AtkRatioBuff 10 twice on base 200: 20 then 20",
         [&](HeroBase& u) { sheet(u).Atk = 200.f; },
         {[] { return std::make_shared<AtkRatioBuff>(10.f, DurationType::Permanent, 0.f); },
          [] { return std::make_shared<AtkRatioBuff>(10.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).Atk); }, {"200", "220", "240", "200"}},
        {"AtkSpeedBuff 0.5", nullptr, {[] { return std::make_shared<AtkSpeedBuff>(0.5f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).AtkSpeed); }, {"1", "1.5", "1"}},
        {"DefRatioBuff 50 on 40", [&](HeroBase& u) { sheet(u).Def = 40.f; },
         {[] { return std::make_shared<DefRatioBuff>(50.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).Def); }, {"40", "60", "40"}},
        {"HpBuff 20 at 50/100 with a base of 100",
         [&](HeroBase& u) {
             // The maximum must be 100 before BeginFightingAttribute, which takes the base from
             // the sheet, and the HP is halved after it. The buff then adds 20 percent of that
             // base, for a maximum of 120, and scales the HP to 50 * 120 / 100 = 60. The release
             // turns it back to 60 * 100 / 120 = 50.
             sheet(u).Hp = sheet(u).MaxHp = 100.f;
             sheet(u).BeginFightingAttribute();
             sheet(u).Hp = 50.f;
         },
         {[] { return std::make_shared<HpBuff>(20.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).Hp) + "/" + Num(sheet(u).MaxHp); }, {"50/100", "60/120", "50/100"}},
        {"HpBuff at maximum 0 skips the rescale",
         [&](HeroBase& u) {
             // The base is taken while the sheet still has its full 1000, so the buff adds 200
             // although the maximum is 0 by then. Scaling the HP by the old maximum would divide
             // by zero here, hence the HP is expected to stay 0.
             sheet(u).BeginFightingAttribute();  // base HP 1000
             sheet(u).Hp = 0.f;
             sheet(u).MaxHp = 0.f;
         },
         {[] { return std::make_shared<HpBuff>(20.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).Hp) + "/" + Num(sheet(u).MaxHp); }, {"0/0", "0/200", "0/0"}},
        {"DamageUpBuff 20", nullptr, {[] { return std::make_shared<DamageUpBuff>(20.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).DamageMultiplier); }, {"1", "1.2", "1"}},
        {"CritBuff 15", nullptr, {[] { return std::make_shared<CritBuff>(15.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).CritRating); }, {"0", "15", "0"}},
        {"DamageReduceBuff 50 + 50: multiplier 3", nullptr,
         {[] { return std::make_shared<DamageReduceBuff>(50.f, DurationType::Permanent, 0.f); },
          [] { return std::make_shared<DamageReduceBuff>(50.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).DefMultiplier); }, {"1", "2", "3", "1"}},
        {"DamageReduceBuff 100 is taken as 95", nullptr,
         {[] { return std::make_shared<DamageReduceBuff>(100.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(std::round(sheet(u).DefMultiplier * 1000.f) / 1000.f); }, {"1", "20", "1"}},
        {"DamageReduceBuff -50 raises the damage taken", nullptr,
         {[] { return std::make_shared<DamageReduceBuff>(-50.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(std::round(sheet(u).DefMultiplier * 1000.f) / 1000.f); }, {"1", "0.667", "1"}},
        {"DeBuffReduce changes no stat", nullptr,
         {[] { return std::make_shared<DeBuffReduce>(30.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).Atk) + " " + Num(sheet(u).DefMultiplier); }, {"100 1", "100 1", "100 1"}},
        {"DodgeBuff 2.6 rounds to 3", nullptr, {[] { return std::make_shared<DodgeBuff>(2.6f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).Dodge); }, {"0", "3", "0"}},
        {"HasteBuff 50", nullptr, {[] { return std::make_shared<HasteBuff>(50.f, DurationType::Permanent, 0.f); }},
         [&](HeroBase& u) { return Num(sheet(u).Haste) + " x" + Num(UnitScene::AnimOf(&u)->speed); },
         {"0 x1", "50 x1.5", "0 x1"}},
        {"StunDeBuff 2 s: asleep with Dizziness", nullptr,
         {[] { return std::make_shared<StunDeBuff>(0.f, DurationType::LimitTime, 2.f); }},
         [](HeroBase& u) {
             // Count gives the calls made so far, so it cannot fall back after the release. The
             // effect is also expected to be still on the unit one frame after this early release,
             // unlike the shield's.
             return std::to_string(UnitScene::AnimOf(&u)->Count("Sleep")) + " fx" + std::to_string(ActiveBuffEffects(&u));
         },
         {"0 fx0", "1 fx1", "1 fx1"}},
        {"SleepDeBuff 2 s: asleep, its effect not on the unit", nullptr,
         {[] { return std::make_shared<SleepDeBuff>(0.f, DurationType::LimitTime, 2.f); }},
         [](HeroBase& u) {
             // The same reading as for the stun, but with no effect expected at any point, since
             // the one for sleep is not found under the unit.
             return std::to_string(UnitScene::AnimOf(&u)->Count("Sleep")) + " fx" + std::to_string(ActiveBuffEffects(&u));
         },
         {"0 fx0", "1 fx0", "1 fx0"}},
        {"ShieldBuff shows frost_shield until released", nullptr,
         {[] { return std::make_shared<ShieldBuff>(100.f, DurationType::LimitTime, 5.f); }},
         [](HeroBase& u) { return "fx" + std::to_string(ActiveBuffEffects(&u)); }, {"fx0", "fx1", "fx0"}},
        {"BoundCritBuff changes no stat", nullptr, {[] { return std::make_shared<BoundCritBuff>(0.f, 3); }},
         [&](HeroBase& u) { return Num(sheet(u).Atk) + " " + Num(sheet(u).CritRating); }, {"100 0", "100 0", "100 0"}},
        {"RecoveryHpBuff 300 once heals at its start", [&](HeroBase& u) { sheet(u).Hp = 500.f; },
         {[] { return std::make_shared<RecoveryHpBuff>(300.f, DurationType::LimitNumber, 1); }},
         [&](HeroBase& u) { return Num(sheet(u).Hp); }, {"500", "800", "800"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
        if (row.prepare) row.prepare(*unit);
        // This reading comes after prepare, so it is the state the release has to restore, except
        // for a heal, whose HP stays.
        std::vector<std::string> seen{row.read(*unit)};
        std::vector<std::shared_ptr<::BuffBase>> added;
        for (const auto& make : row.buffs) {
            added.push_back(make());
            HandleBuffHelper::AddBuff(unit, added.back());
            // Read with no frame in between: a buff has to change the unit within the add call
            // itself.
            seen.push_back(row.read(*unit));
        }
        for (const auto& buff : added) {
            // A counted heal with one use is already over when AddBuff returns, so it is not
            // released a second time.
            if (!buff->IsReleased()) buff->Release();
        }
        // One frame lets the unit's list update run after the releases, before the final reading
        // and the checks for leftovers.
        Frames(1);
        seen.push_back(row.read(*unit));
        EXPECT_EQ(seen, row.expected);
        EXPECT_TRUE(unit->buffs.empty());
        EXPECT_TRUE(unit->GetComponents<BuffBaseEntity>().empty()) << "every entity goes with its buff";
        // The next row makes its own unit, so this one is destroyed, taken off the field's list
        // and given a frame to go.
        engine::SceneObject::Destroy(unit->GetSceneObject());
        field.heroes.clear();
        Frames(1);
    }
}

// Without the limit, a reduction of 100 percent would mean 1 / (1 - 1), an infinite multiplier.
// Taking that back at the end would be infinity minus infinity, which is not a number, and the
// unit could not return to 1. Here the end comes through the buff's own time, where the table
// releases by hand.
TEST_F(BuffEntitiesTest, DamageReduceAtAHundredIsLoggedAndStaysFiniteAfterRelease) {
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    auto buff = std::make_shared<DamageReduceBuff>(100.f, DurationType::LimitTime, 1.f);
    // The capture opens after the buff is made, so the warning has to come from adding it and not
    // from its constructor.
    engine::LogCapture log;
    HandleBuffHelper::AddBuff(unit, buff);
    EXPECT_TRUE(log.Contains("taken as 95", engine::LogLevel::Warning));
    EXPECT_TRUE(std::isfinite(unit->battleHero->DefMultiplier));
    Seconds(1.2f);
    EXPECT_TRUE(buff->IsReleased());
    EXPECT_FLOAT_EQ(unit->battleHero->DefMultiplier, 1.f);
}

// [SECTION] Lifetimes

TEST_F(BuffEntitiesTest, TimedBuffFollowsTheTimeScale) {
    struct Row {
        float timeScale;
        float endsAfter;  // unscaled seconds
    };
    // A buff of 2 s of game time lasts 2 / 1.5 = 1.33 s of frames at a scale of 1.5. The checks
    // stand 0.1 s on either side of that: still held at about 1.23 s, gone at about 1.43 s.
    for (const Row& row : {Row{1.f, 2.f}, Row{1.5f, 2.f / 1.5f}}) {
        SCOPED_TRACE(row.timeScale);
        HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
        engine::Time::SetTimeScale(row.timeScale);
        auto buff = std::make_shared<AtkBuff>(30.f, DurationType::LimitTime, 2.f);
        HandleBuffHelper::AddBuff(unit, buff);
        Seconds(row.endsAfter - 0.1f);
        EXPECT_FALSE(buff->IsReleased());
        EXPECT_FLOAT_EQ(unit->Atk(), 130.f);
        Seconds(0.2f);
        EXPECT_TRUE(buff->IsReleased());
        EXPECT_FLOAT_EQ(unit->Atk(), 100.f);
        // Back to normal speed before the clean-up, so the next row makes its unit at a scale of
        // 1.
        engine::Time::SetTimeScale(1.f);
        engine::SceneObject::Destroy(unit->GetSceneObject());
        field.heroes.clear();
        Frames(1);
    }
}

// Five seconds of frames are more than twice either buff's length, so anything counting real time
// would have ended. The remaining time is compared with the full 2 s, which shows that not even a
// part of it ran off. The wake-up from the stun is checked through the animation, apart from the
// buff's own countdown.
TEST_F(BuffEntitiesTest, PausedTimeHoldsTimedBuffsAndStuns) {
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    auto buff = std::make_shared<AtkBuff>(30.f, DurationType::LimitTime, 2.f);
    HandleBuffHelper::AddBuff(unit, buff);
    HandleBuffHelper::AddBuff(unit, std::make_shared<StunDeBuff>(0.f, DurationType::LimitTime, 2.f));
    engine::Time::SetTimeScale(0.f);
    Seconds(5.f);
    EXPECT_FALSE(buff->IsReleased());
    EXPECT_FLOAT_EQ(buff->durationTime, 2.f);
    EXPECT_EQ(AnimOf(unit)->Count("AwakeFromSleep"), 0);
}

// The type of the last argument picks the constructor: 5.f is a time and 5 is a number of uses.
// Paired with the other duration type, the buff has nothing to count down in the way its type asks
// for. It is still applied at its start, so the haste must reach 40 and then be taken back when
// the first update ends it.
TEST_F(BuffEntitiesTest, ConstructorThatDoesNotFitItsDurationEndsOnTheFirstUpdate) {
    struct Row {
        const char* name;
        std::shared_ptr<::BuffBase> buff;
    };
    const std::vector<Row> rows = {
        {"time-made LimitNumber", std::make_shared<HasteBuff>(40.f, DurationType::LimitNumber, 5.f)},
        {"count-made LimitTime", std::make_shared<HasteBuff>(40.f, DurationType::LimitTime, 5)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
        HandleBuffHelper::AddBuff(unit, row.buff);
        EXPECT_FLOAT_EQ(unit->battleHero->Haste, 40.f) << "applied at its start";
        Frames(1);
        EXPECT_TRUE(row.buff->IsReleased());
        EXPECT_FLOAT_EQ(unit->battleHero->Haste, 0.f);
        EXPECT_TRUE(unit->buffs.empty());
        engine::SceneObject::Destroy(unit->GetSceneObject());
        field.heroes.clear();
        Frames(1);
    }
}

// A buff of the attack kind that is not an AtkBuff.
class ImpostorBuff : public Buff::Basic::BuffBase<AtkBuff> {
public:
    ImpostorBuff() : BuffBase(30.f, DurationType::Permanent, 0.f) {}
    // The helper goes by this kind and picks the attack entity, which then meets an object that is
    // no AtkBuff.
    BuffType type() const override { return BuffType::Atk; }
};

// Reaches the mismatch in two ways: through the helper with a buff that reports a kind foreign to
// its class, and past the helper with an entity that belongs to another buff. Either way the
// attack must stay at 100 and neither the list nor the unit may keep anything.
TEST_F(BuffEntitiesTest, BuffOfTheWrongClassOrOnTheWrongEntityIsLoggedAndDropped) {
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    {
        engine::LogCapture log;
        HandleBuffHelper::AddBuff(unit, std::make_shared<ImpostorBuff>());
        EXPECT_TRUE(log.Contains("not of its own buff class", engine::LogLevel::Error));
    }
    {
        engine::LogCapture log;
        // The helper would choose the matching entity for a defence buff, so the wrong one is
        // added by hand and passed straight to the unit.
        auto* wrong = unit->GetSceneObject()->AddComponent<AtkBuffEntity>();
        unit->AddBuff(wrong, std::make_shared<DefRatioBuff>(50.f, DurationType::Permanent, 0.f));
        EXPECT_TRUE(log.Contains("has no entity for its class", engine::LogLevel::Error));
    }
    EXPECT_TRUE(unit->buffs.empty());
    EXPECT_FLOAT_EQ(unit->Atk(), 100.f);
    Frames(1);
    EXPECT_TRUE(unit->GetComponents<BuffBaseEntity>().empty());
}

// The buff is complete in itself, but its kind has no entity to carry it. The refusal must
// therefore leave no component on the unit, which is checked without running a frame. The log text
// is matched as it stands, so a change to that message has to be made here too.
TEST_F(BuffEntitiesTest, KindWithoutEntityIsRejectedWithTheLogLine) {
    class FiringBuff : public Buff::Basic::BuffBase<FiringBuff> {
    public:
        FiringBuff() : BuffBase(1.f, DurationType::Permanent, 0.f) {}
        BuffType type() const override { return BuffType::Firing; }
    };
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    engine::LogCapture log;
    HandleBuffHelper::AddBuff(unit, std::make_shared<FiringBuff>());
    EXPECT_TRUE(log.Contains("ttttt -> add buff error !", engine::LogLevel::Error));
    EXPECT_TRUE(unit->buffs.empty());
    EXPECT_TRUE(unit->GetComponents<BuffBaseEntity>().empty());
}

// A buff that does not stack, with an entity that counts what it is asked to do.
class LoneBuff : public Buff::Basic::BuffBase<LoneBuff> {
public:
    // The time is the one thing the test varies; the value is 0 because LoneEntity merely counts
    // its calls and reads nothing from the buff.
    explicit LoneBuff(float time) : BuffBase(0.f, DurationType::LimitTime, time) {}
    BuffType type() const override { return BuffType::Atk; }
    ::CumulativeType CumulativeType() const override { return CumulativeType::NotCumulative; }
};
// Derives from the common entity base and from the affect interface for LoneBuff, the pair the
// unit needs to start, step and end the buff. Two of these on one unit show by their counters
// which of them was put to work.
class LoneEntity : public BuffBaseEntity, public Buff::Interface::IBuffAffectObject<LoneBuff> {
public:
    void Affect(LoneBuff&) override { ++affects; }
    void DisableAffect(LoneBuff&) override { ++disables; }
    void UpdateAffect(LoneBuff&) override { ++updates; }
    int affects = 0, disables = 0, updates = 0;
};

// The second buff is not kept: its 3 s are added to the 2 s of the first, giving 5 s on a single
// entry. Its entity is therefore never asked to affect the unit, and the first entity carries the
// buff through to its one disable.
TEST_F(BuffEntitiesTest, NotCumulativeBuffLengthensTheOneAlreadyHeld) {
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    auto* first = unit->GetSceneObject()->AddComponent<LoneEntity>();
    auto* second = unit->GetSceneObject()->AddComponent<LoneEntity>();
    unit->AddBuff(first, std::make_shared<LoneBuff>(2.f));
    unit->AddBuff(second, std::make_shared<LoneBuff>(3.f));
    // Must hold before the next line reads the first entry, hence an assertion that stops the
    // test.
    ASSERT_EQ(unit->buffs.size(), 1u);
    EXPECT_FLOAT_EQ(unit->buffs[0]->durationTime, 5.f);
    EXPECT_EQ(first->affects, 1);
    EXPECT_EQ(second->affects, 0);
    Seconds(1.f);
    // One second is about 60 updates; 50 leaves room for the frames at its edges.
    EXPECT_GT(first->updates, 50);
    // This brings the total to 5.2 s, just past the joined length of 5 s.
    Seconds(4.2f);
    EXPECT_EQ(first->disables, 1);
    EXPECT_TRUE(unit->buffs.empty());
}

// [SECTION] Stuns and sleeps

TEST_F(BuffEntitiesTest, OverlappingStunsWakeTheUnitAtTheLaterEnd) {
    // The stuns end at 2.0 s and at 1.5 + 2.0 = 3.5 s. The end of the first must not wake a unit
    // that the second still holds, and the unit is woken once, not once per stun. With no wake-up
    // left pending, a later stun starts from a clean count.
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    HandleBuffHelper::AddBuff(unit, std::make_shared<StunDeBuff>(0.f, DurationType::LimitTime, 2.f));
    Seconds(1.5f);
    HandleBuffHelper::AddBuff(unit, std::make_shared<StunDeBuff>(0.f, DurationType::LimitTime, 2.f));
    Seconds(1.9f);  // 3.4 s: the first stun's end has passed
    EXPECT_EQ(AnimOf(unit)->Count("AwakeFromSleep"), 0);
    Seconds(0.2f);  // 3.6 s
    EXPECT_EQ(AnimOf(unit)->Count("AwakeFromSleep"), 1);
    EXPECT_EQ(unit->PendingWakeUps(), 0);
}

// An attack of 500 on 100 HP kills the victim, and the report of its death is required first,
// since the rest would prove nothing on a living unit. Both ways in are then tried, the helper and
// the unit's own AddBuff, because a refusal in the helper alone would leave the second open.
TEST_F(BuffEntitiesTest, UnitWhoseDeathWasReportedTakesNoNewBuff) {
    HeroBase* attacker = MakeUnit("attacker", {0, 0, 0}, Stats(1000.f, 500.f), BattleHeroCamp::Self);
    HeroBase* victim = MakeUnit("victim", {2, 0, 0}, Stats(100.f), BattleHeroCamp::Enemy);
    attacker->AttackForTarget(victim, attacker->GetCommonAttackInfo());
    ASSERT_EQ(victim->DeathReports(), 1);
    // Taken after the death and before the stun, so that sleep calls made earlier do not count
    // against the refusal.
    const int sleeps = AnimOf(victim)->Count("Sleep");
    HandleBuffHelper::AddBuff(victim, std::make_shared<StunDeBuff>(0.f, DurationType::LimitTime, 2.f));
    auto* entity = victim->GetSceneObject()->AddComponent<AtkBuffEntity>();
    victim->AddBuff(entity, std::make_shared<AtkBuff>(5.f, DurationType::Permanent, 0.f));
    EXPECT_TRUE(victim->buffs.empty());
    EXPECT_EQ(AnimOf(victim)->Count("Sleep"), sleeps);
    // The entity was added by hand just above, so the unit has to remove it when it turns the buff
    // down. No frame runs before this check.
    EXPECT_TRUE(victim->GetComponents<BuffBaseEntity>().empty());
}

// [SECTION] Heals

TEST_F(BuffEntitiesTest, CountedHealHealsExactlyItsUses) {
    // The value is the total over the uses: 300 in one use heals 300 at once, while 90 in three
    // uses heals 30 each time. From 400 that gives 430 at the start, 460 after half a second and
    // 490 after one second. The waits that follow show that no further heal comes once the uses
    // are spent.
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(1000.f), BattleHeroCamp::Self);
    unit->battleHero->Hp = 100.f;
    auto once = std::make_shared<RecoveryHpBuff>(300.f, DurationType::LimitNumber, 1);
    HandleBuffHelper::AddBuff(unit, once);
    EXPECT_FLOAT_EQ(unit->HP(), 400.f);
    EXPECT_TRUE(once->IsReleased());
    Seconds(2.f);
    EXPECT_FLOAT_EQ(unit->HP(), 400.f);

    auto three = std::make_shared<RecoveryHpBuff>(90.f, DurationType::LimitNumber, 3);
    HandleBuffHelper::AddBuff(unit, three);
    EXPECT_FLOAT_EQ(unit->HP(), 430.f);
    Seconds(1.1f);  // ticks at 0, 0.5 and 1.0 s
    EXPECT_FLOAT_EQ(unit->HP(), 490.f);
    EXPECT_TRUE(three->IsReleased());
    Seconds(1.f);
    EXPECT_FLOAT_EQ(unit->HP(), 490.f);
}

// The list update passes over a permanent buff whose entity has no per-frame step; it still runs a
// permanent heal's steps, counts down a buff turned timed later, and drops a released one.
TEST_F(BuffEntitiesTest, PermanentBuffsHoldAndOnlyThoseWithAStepAreStepped) {
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(1000.f), BattleHeroCamp::Self);
    const float atk = unit->Atk();
    auto attack = std::make_shared<AtkBuff>(5.f, DurationType::Permanent, 0.f);
    auto later = std::make_shared<AtkBuff>(7.f, DurationType::Permanent, 0.f);
    auto heal = std::make_shared<RecoveryHpBuff>(10.f, DurationType::Permanent, 0.f);
    // The attack buffs are meant to be idle and the heal is not, so the flag is compared between
    // kinds under the same permanent duration.
    for (const auto& buff : {attack, later}) HandleBuffHelper::AddBuff(unit, buff);
    HandleBuffHelper::AddBuff(unit, heal);
    EXPECT_TRUE(attack->idleWhilePermanent);
    EXPECT_FALSE(heal->idleWhilePermanent) << "its entity steps every frame";
    auto* entity = unit->GetComponent<RecoveryHpEntity>();
    ASSERT_NE(entity, nullptr);
    // Counted from here, so the step made at the start is left out. At one step per half second
    // about four follow in 2 s, and three are asked for.
    const int ticks = entity->Ticks();
    Seconds(2.f);
    EXPECT_FLOAT_EQ(unit->Atk(), atk + 12.f);
    EXPECT_FALSE(attack->IsReleased());
    EXPECT_GE(entity->Ticks(), ticks + 3) << "the permanent heal's steps still run";

    // The buff was made with a time of 0, so the time has to be set along with the type, or it
    // would end at the next update. It was passed over until now and has to be picked up again,
    // after which its 7 attack goes and the other buff's 5 stays.
    later->durationType = DurationType::LimitTime;  // now it lasts one more second
    later->durationTime = 1.f;
    Seconds(1.5f);
    EXPECT_TRUE(later->IsReleased());
    EXPECT_FLOAT_EQ(unit->Atk(), atk + 5.f);
    // Released directly, not through its unit, so the list update has to notice it on a buff it
    // otherwise skips.
    attack->Release();
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(unit->Atk(), atk);
}

// At two heals a second, 20 s make 40 steps, and 999 / 40 = 24.975 is rounded to 25 a step. The
// high maximum keeps the heals from being cut off at full HP.
TEST_F(BuffEntitiesTest, TimedHealHealsTwicePerSecondOfItsTime) {
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(100000.f), BattleHeroCamp::Self);
    unit->battleHero->Hp = 100.f;
    auto heal = std::make_shared<RecoveryHpBuff>(999.f, DurationType::LimitTime, 20.f);
    HandleBuffHelper::AddBuff(unit, heal);
    auto* entity = unit->GetComponent<RecoveryHpEntity>();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->singleRecoveryValue, 25);
    Seconds(21.f);
    EXPECT_TRUE(heal->IsReleased());
    const float healed = unit->HP() - 100.f;
    // HP must have risen in whole steps of 25. These numbers are small enough for a float to hold
    // exactly, so the remainder can be compared with 0.
    EXPECT_EQ(std::fmod(healed, 25.f), 0.f);
    // The heal at the start and the one near the end can both fall within the time, so 41 steps
    // are accepted as well as 40.
    EXPECT_GE(healed / 25.f, 40.f);
    EXPECT_LE(healed / 25.f, 41.f);
    const float after = unit->HP();
    Seconds(2.f);
    EXPECT_FLOAT_EQ(unit->HP(), after) << "the routine stops with the buff";
}

// In these rows there is no time or number of uses to split the 300 over, and dividing by 0 would
// give an infinite or undefined heal. The step must come out as nothing, also for the permanent
// buff, whose entity goes on stepping. One second is long enough for later steps to show in the
// HP.
TEST_F(BuffEntitiesTest, HealWithNoTimeOrUsesHealsNothing) {
    struct Row {
        const char* name;
        std::shared_ptr<RecoveryHpBuff> buff;
    };
    const std::vector<Row> rows = {
        {"timed, 0 s", std::make_shared<RecoveryHpBuff>(300.f, DurationType::LimitTime, 0.f)},
        {"counted, 0 uses", std::make_shared<RecoveryHpBuff>(300.f, DurationType::LimitNumber, 0)},
        {"permanent", std::make_shared<RecoveryHpBuff>(300.f, DurationType::Permanent, 0.f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(1000.f), BattleHeroCamp::Self);
        unit->battleHero->Hp = 100.f;
        HandleBuffHelper::AddBuff(unit, row.buff);
        Seconds(1.f);
        EXPECT_FLOAT_EQ(unit->HP(), 100.f);
        EXPECT_FALSE(std::isnan(unit->HP()));
        engine::SceneObject::Destroy(unit->GetSceneObject());
        field.heroes.clear();
        Frames(1);
    }
}

// [SECTION] The shield's effect

TEST_F(BuffEntitiesTest, ShieldRecyclesOnlyAnEffectThatIsStillItsOwn) {
    // Two units are needed because the case is about one pooled effect passing from the first
    // shield to the second while the first entity still refers to it.
    HeroBase* unit = MakeUnit("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    HeroBase* other = MakeUnit("other", {5, 0, 0}, Stats(), BattleHeroCamp::Self);
    auto shield = std::make_shared<ShieldBuff>(100.f, DurationType::LimitTime, 10.f);
    HandleBuffHelper::AddBuff(unit, shield);
    auto* entity = unit->GetComponent<ShieldBuffEntity>();
    ASSERT_NE(entity, nullptr);
    // The plain pointer is kept to recognise the same object later, whichever entity holds it.
    BaseEffect* effect = entity->effect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().LocalScale(), glm::vec3(1.f));

    // Something else sends the effect back to its pool, and the pool hands it to another shield.
    effect->RecycleEffect();
    auto second = std::make_shared<ShieldBuff>(50.f, DurationType::LimitTime, 10.f);
    HandleBuffHelper::AddBuff(other, second);
    auto* otherEntity = other->GetComponent<ShieldBuffEntity>();
    ASSERT_NE(otherEntity, nullptr);
    // If the pool gave out a different effect, the checks below would pass without testing
    // ownership, so the test stops here.
    ASSERT_EQ(otherEntity->effect.Get(), effect) << "the pool re-issued the same effect";
    // The first entity's stored effect is still a live, active object, so neither its existence
    // nor its activity can tell whose it is; OwnsEffect has to.
    EXPECT_FALSE(entity->OwnsEffect());

    // The first shield ends while the second is showing the effect. Recycling it here would take
    // the effect off the other unit; the release of its present owner is what must switch it off.
    shield->Release();
    EXPECT_TRUE(effect->GetSceneObject()->ActiveSelf()) << "the other shield keeps its effect";
    second->Release();
    EXPECT_FALSE(effect->GetSceneObject()->ActiveSelf());
}

}  // namespace
