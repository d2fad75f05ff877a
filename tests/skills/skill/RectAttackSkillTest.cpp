/*
 * Casts a strike over a rectangle that starts at the caster and runs along the aim, and compares
 * the target's HP before and after the call. No frame runs between cast and reading, so the damage
 * must land inside Do. The tests pin down which edges count as inside, which direction is used
 * without an aim, and that the skill does not read the caller's row after construction.
 */
#include "skills/skill/RectAttackSkill.h"

#include <gtest/gtest.h>

#include "skills/BuffScene.h"

namespace {

using bufftest::BuffScene;

class RectAttackSkillTest : public BuffScene {};

// The edges are not treated alike: exactly 5 ahead is hit, but exactly 2 to the side is not, and
// neither is a unit level with the caster, at 0 ahead. So the range includes its far end and
// leaves out its near end and both sides.
TEST_F(RectAttackSkillTest, HitsOpponentsInsideTheRectangleAheadOfTheAim) {
    struct Row {
        const char* name;
        glm::vec3 at;
        bool hit;
    };
    // Range 5 ahead along +z, half width 2.
    const Row rows[] = {
        {"inside", {1.f, 0.f, 3.f}, true},
        {"exactly Range ahead on the axis", {0.f, 0.f, 5.f}, true},
        {"beyond Range", {0.f, 0.f, 5.1f}, false},
        {"exactly Radius to the side", {2.f, 0.f, 3.f}, false},
        {"just inside the side", {-1.9f, 0.f, 3.f}, true},
        {"level with the caster", {1.f, 0.f, 0.f}, false},
        {"behind", {0.f, 0.f, -2.f}, false},
    };
    Skill row;
    row.SkillNum = 1;
    // With the caster's attack of 100 this costs the target 50 HP, so a single hit leaves it at
    // 950 of 1000.
    row.Damage = 50.f;
    row.Range = 5.f;
    row.Radius = 2.f;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        HeroBase* caster = MakeUnit("caster", {0, 0, 0}, Stats(1000.f, 100.f), BattleHeroCamp::Self);
        HeroBase* target = MakeUnit("target", r.at, Stats(1000.f, 10.f), BattleHeroCamp::Enemy);
        ReleaseSkillParameter aim;
        aim.operationDirection = {0.f, 0.f, 1.f};
        const float before = target->HP();
        HeroSkill::RectAttackSkill(caster, &row).Do(&aim);
        EXPECT_FLOAT_EQ(target->HP(), r.hit ? before - 50.f : before);
        // The units are removed from the scene and from both side lists, and one frame is run.
        // Otherwise the next case would find the old target still listed and its caster facing two
        // opponents.
        for (HeroBase* unit : {caster, target}) engine::SceneObject::Destroy(unit->GetSceneObject());
        field.heroes.clear();
        field.enemies.clear();
        Frames(1);
    }
}

TEST_F(RectAttackSkillTest, WithoutARowNothingHappensAndWithoutAnAimTheCasterFacingIsUsed) {
    HeroBase* caster = MakeUnit("caster", {0, 0, 0}, Stats(1000.f, 100.f), BattleHeroCamp::Self);
    HeroBase* ahead = MakeUnit("ahead", {0.f, 0.f, 3.f}, Stats(1000.f, 10.f), BattleHeroCamp::Enemy);
    const float before = ahead->HP();
    // A null row must be accepted by the constructor as well as by Do; the unit ahead is within
    // reach of the later cast, so its HP staying the same is due to the missing row.
    HeroSkill::RectAttackSkill(caster, nullptr).Do(nullptr);
    EXPECT_FLOAT_EQ(ahead->HP(), before);

    Skill row;
    row.Damage = 100.f;
    row.Range = 5.f;
    row.Radius = 2.f;
    // Turned towards the unit ahead, as the facing takes the place of the aim in the next cast.
    caster->GetTransform().LookAt(glm::vec3(0.f, 0.f, 10.f));
    HeroSkill::RectAttackSkill(caster, &row).Do(nullptr);
    EXPECT_FLOAT_EQ(ahead->HP(), before - 100.f);
}

TEST_F(RectAttackSkillTest, TheSkillKeepsItsOwnCopyOfTheRow) {
    HeroBase* caster = MakeUnit("caster", {0, 0, 0}, Stats(1000.f, 100.f), BattleHeroCamp::Self);
    HeroBase* ahead = MakeUnit("ahead", {0.f, 0.f, 3.f}, Stats(1000.f, 10.f), BattleHeroCamp::Enemy);
    auto row = std::make_unique<Skill>();
    row->Damage = 100.f;
    row->Range = 5.f;
    row->Radius = 2.f;
    const float before = ahead->HP();
    HeroSkill::RectAttackSkill skill(caster, row.get());
    // Frees the row between construction and cast, so a skill that kept just the pointer would
    // read freed memory in Do.
    row.reset();
    // Left at its defaults, with no direction set by the test; the unit 3 ahead along +z must
    // still be hit.
    ReleaseSkillParameter aim;
    skill.Do(&aim);
    EXPECT_FLOAT_EQ(ahead->HP(), before - 100.f);
}

}  // namespace
