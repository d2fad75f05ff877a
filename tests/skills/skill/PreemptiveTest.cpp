/*
 * Casts a skill that hides its caster, picks one opponent and a moment later shows the caster
 * again behind that unit, hitting and stunning it at higher levels. The tests read the scene
 * twice, right after the cast and 0.25 s later, because the jump happens between those moments.
 * They cover the choice of target and what each level adds, a target destroyed in between, and a
 * landing spot beyond the floor.
 */
#include "skills/skill/Preemptive.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "skills/buffs/Buffs.h"
#include "skills/effects/EffectScene.h"

namespace {

using effecttest::EffectScene;

// A unit whose board slot the test sets.
class SlotUnit : public HeroBase {
public:
    using HeroBase::SetPosIndex;
};

class PreemptiveTest : public EffectScene {
protected:
    // Tells a stunned unit from one that was merely hit, which is the difference between levels 2
    // and 3.
    static int Stuns(HeroBase* unit) {
        int n = 0;
        for (const auto& buff : unit->buffs) n += dynamic_cast<Buff::DeBuff::StunDeBuff*>(buff.get()) != nullptr;
        return n;
    }
};

TEST_F(PreemptiveTest, LevelsOneToThreeTeleportThenHitThenStun) {
    struct Case {
        int lv;
        bool hit, stun;
    };
    // Each level keeps what the one below does: level 1 only jumps, level 2 adds the hit, level 3
    // the stun.
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.lv);
        Skill row = Row(0.f, 100.f);
        row.Lv = c.lv;
        row.Duration = 2.f;
        HeroBase* poseidon = MakeCaster("poseidon", {0.f, 0.f, -10.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
        // The back row (slots 6-8): the last unit's row; the lower defence of the two there is the target.
        auto* front = MakeUnit<SlotUnit>("front", {0.f, 0.f, 5.f}, Stats(100000.f, 1.f, 0.f), BattleHeroCamp::Enemy);
        // Defence decides only within the back row: 50 here against 10 for the target. The front
        // unit has the lowest of all, 0, so a choice by defence without regard to the row would
        // pick it and fail.
        auto* sturdy = MakeUnit<SlotUnit>("sturdy", {-6.f, 0.f, 14.f}, Stats(100000.f, 1.f, 50.f), BattleHeroCamp::Enemy);
        auto* target = MakeUnit<SlotUnit>("target", {4.f, 0.f, 14.f}, Stats(100000.f, 1.f, 10.f), BattleHeroCamp::Enemy);
        // Slots are set after the units are made and before the cast, which has to see them to
        // find the row.
        front->SetPosIndex(1);
        sturdy->SetPosIndex(6);
        target->SetPosIndex(8);
        target->GetTransform().LookAt(glm::vec3(4.f, 0.f, 0.f));  // facing -z: behind it is +z
        const float before = target->HP();
        HeroSkill::Poseidon::Preemptive(poseidon, &row).Do(nullptr);
        // Checked before any frame runs, so the caster must be hidden by Do itself.
        EXPECT_FALSE(poseidon->GetSceneObject()->ActiveSelf()) << "gone in the fog";
        Seconds(0.25f);
        EXPECT_TRUE(poseidon->GetSceneObject()->ActiveSelf());
        // The target stands at z = 14 with its back to +z, so a landing 4 behind it is at z = 18.
        // The tolerance of 0.5 leaves room for a small shift on the mesh.
        EXPECT_LT(glm::distance(poseidon->GetTransform().Position(), glm::vec3(4.f, 0.f, 18.f)), 0.5f);
        if (c.hit) {
            EXPECT_LT(target->HP(), before);
        } else {
            EXPECT_FLOAT_EQ(target->HP(), before);
        }
        EXPECT_EQ(Stuns(target), c.stun ? 1 : 0);
        Clear();
    }
}

TEST_F(PreemptiveTest, ATargetGoneBeforeTheArrivalLeavesTheCasterShownWhereItLeft) {
    Skill row = Row(0.f, 100.f);
    // The highest level, so that an arrival without a target also has a hit and a stun to leave
    // out.
    row.Lv = 3;
    HeroBase* poseidon = MakeCaster("poseidon", {0.f, 0.f, -10.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
    HeroBase* only = MakeUnit("only", {0.f, 0.f, 10.f}, Stats(), BattleHeroCamp::Enemy);
    HeroSkill::Poseidon::Preemptive(poseidon, &row).Do(nullptr);
    // Destroyed while the caster is hidden. The caster must still be shown again, or it would stay
    // invisible for good.
    engine::SceneObject::Destroy(only->GetSceneObject());
    Seconds(0.25f);
    EXPECT_TRUE(poseidon->GetSceneObject()->ActiveSelf());
    EXPECT_LT(glm::distance(poseidon->GetTransform().Position(), glm::vec3(0.f, 0.f, -10.f)), 0.5f);
}

TEST_F(PreemptiveTest, BehindAUnitAtTheBoardsEdgeTheCasterLandsBackOnTheMesh) {
    Skill row = Row(0.f, 100.f);
    row.Lv = 1;
    HeroBase* poseidon = MakeCaster("poseidon", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
    HeroBase* edge = MakeUnit("edge", {0.f, 0.f, 28.f}, Stats(), BattleHeroCamp::Enemy);
    // With the distance of 4 seen in the first test, the spot behind would be z = 28 + 4 = 32,
    // which is 2 past the edge.
    edge->GetTransform().LookAt(glm::vec3(0.f, 0.f, 0.f));  // behind it lies beyond the floor's edge at z = 30
    HeroSkill::Poseidon::Preemptive(poseidon, &row).Do(nullptr);
    Seconds(0.25f);
    const glm::vec3 at = poseidon->GetTransform().Position();
    EXPECT_LE(at.z, 30.f + 0.01f) << "snapped onto the floor";
    // The lower bound makes sure that the caster really jumped to the edge and did not just stay
    // at its start at z = 0.
    EXPECT_GT(at.z, 27.f);
}

}  // namespace
