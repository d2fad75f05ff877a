// The catalogue skills that land later than their cast: the charged arrow's flight, the spell shot's
// bullet, the arrow rain after its bullet and the landslide's throw, each with its target or caster gone
// on the way and with a missing template part.
#include <gtest/gtest.h>

#include "foundation/ostrel/ObjectPool.h"
#include "skills/bullets/Bullet.h"
#include "skills/effects/EffectScene.h"
#include "skills/skill/Charged.h"
#include "skills/skill/LandSlideSkill.h"
#include "skills/skill/SpellShot.h"
#include "skills/skill/WindArrowRain.h"

namespace {

using effecttest::EffectScene;

// A wrapper that answers one particle bundle, as a hero template with an effect key does.
class ParticleAnim : public unittest::FakeHeroAnim {
public:
    // A key other than the bundle's gets a default pair, so a skill finds the particle just when
    // it asks under the key given to GiveParticle.
    Key2Par GetSkillParSysByKey(const std::string& key) const override {
        if (key != bundle.key) return {};
        return bundle;
    }
    Key2Par bundle;
};

// Keeps a bullet template for the skills that shoot, and builds casters and enemies whose numbers
// make one full hit cost exactly 100 HP: attack 100 with a row of damage 100.
class CatalogueDelayedSkillsTest : public EffectScene {
protected:
    void SetUp() override {
        EffectScene::SetUp();
        // The pool is reached through static calls and so outlives a single test. Emptying it here
        // keeps bullets pooled by an earlier test out of this one.
        Ostrel::ObjectPool<Bullet>::Clear(true);
        engine::SceneObject* tpl = engine::SceneObject::Create("spell_bullet");
        // The template stays inactive and serves only as the bullet argument of the skills under
        // test.
        tpl->SetActive(false);
        bullet = tpl->AddComponent<Bullet>();
    }
    void TearDown() override {
        // Pooled bullets are let go before the base class takes the scene down, the reverse of the
        // order in SetUp.
        Ostrel::ObjectPool<Bullet>::Clear(true);
        EffectScene::TearDown();
    }
    // The default row is shared by the tests here, which read it back as battleHero->skills[0].
    // Its first number is the Range of 10 that the arrow rain table relies on.
    HeroBase* Caster(std::vector<Skill> rows = {Row(10.f, 100.f, 3.f)}) {
        HeroBase* caster = MakeCaster("caster", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, std::move(rows));
        // Facing +z, the same way as the aims below, so aim and facing never disagree.
        caster->GetTransform().LookAt(glm::vec3(0.f, 0.f, 10.f));
        return caster;
    }
    // 100000 HP keeps the unit alive through the hits, so a loss of 100 can be read exactly and
    // the unit leaves the scene only when a test destroys it.
    HeroBase* Enemy(const char* name, glm::vec3 at) { return MakeUnit(name, at, Stats(100000.f, 1.f), BattleHeroCamp::Enemy); }
    // Gives the caster a wrapper with the particle bundle `key`; returns the particle.
    engine::ParticleSystem* GiveParticle(HeroBase* caster, const std::string& key) {
        // The particle hangs two levels below the caster, under the wrapper's object, so its local
        // position is measured from the model. That is what the check for its return to the origin
        // reads.
        engine::SceneObject* model = engine::SceneObject::Create("FxModel", caster->GetSceneObject());
        auto* wrapper = model->AddComponent<ParticleAnim>();
        engine::SceneObject* fx = engine::SceneObject::Create("fx", model);
        auto* particles = fx->AddComponent<engine::ParticleSystem>();
        fx->SetActive(false);
        wrapper->bundle.key = key;
        wrapper->bundle.par = engine::Ref<engine::ParticleSystem>(particles);
        // Replaces the caster's wrapper, so this has to run before the skill is cast.
        caster->anim = engine::Ref<HeroAnimBase>(wrapper);
        return particles;
    }
    // Measured from full HP, which holds as long as the unit was just made and never healed or
    // hurt outside the test.
    static float Lost(HeroBase* unit) { return unit->MaxHP() - unit->HP(); }

    engine::Ref<Bullet> bullet;
};

TEST_F(CatalogueDelayedSkillsTest, ChargedArrowFliesToTheSelectedUnitOrTheEnemy) {
    // Times are counted from the cast: the first reading comes at 0.1 s, halfway through the
    // flight, and the final one at 0.4 s, well after the arrival at 0.2 s.
    struct Case {
        const char* name;
        bool particle;
        bool select;        // the aim selects `picked`
        bool killTarget;    // the target goes while the particle flies
        // enemyLost is not read when killTarget is set, because the unit no longer exists by then;
        // the table puts -1 there.
        float enemyLost, pickedLost;
        float beforeArrival;  // lost by the struck unit before 0.2 s
    };
    // The last case is the only one with a loss before the arrival: with no particle to wait for,
    // the 100 is already gone at 0.1 s and must not grow by 0.4 s.
    const Case cases[] = {
        {"no selection: the current enemy, after the flight", true, false, false, 100.f, 0.f, 0.f},
        {"a selection: its first unit", true, true, false, 0.f, 100.f, 0.f},
        {"the target gone on the way: no hit", true, false, true, -1.f, 0.f, 0.f},
        {"no particle on the template: the hit lands at once", false, false, false, 100.f, 0.f, 100.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroBase* caster = Caster();
        HeroBase* enemy = Enemy("enemy", {0.f, 0.f, 6.f});
        HeroBase* picked = Enemy("picked", {3.f, 0.f, 6.f});
        // The current enemy is set in the selection case too, so that case also proves that the
        // selection wins over it.
        caster->enemy = engine::Ref<HeroBase>(enemy);
        engine::ParticleSystem* particles = c.particle ? GiveParticle(caster, HeroSkill::Archer::Charged::PARTICLE_KEY) : nullptr;
        ReleaseSkillParameter aim;
        aim.operationDirection = {0.f, 0.f, 1.f};
        if (c.select) aim.selectedItems = std::vector<engine::Ref<HeroBase>>{engine::Ref<HeroBase>(picked)};
        // The skill object is a temporary that dies at the end of this statement, so the flight
        // and the hit must not depend on it still being there.
        HeroSkill::Archer::Charged(caster, &caster->battleHero->skills[0]).Do(&aim);
        Frames(6);  // 0.1 s
        EXPECT_FLOAT_EQ(Lost(c.select ? picked : enemy), c.beforeArrival);
        // Destroyed at 0.1 s, while the arrow is on its way. From here on the enemy pointer must
        // not be read, hence the condition below.
        if (c.killTarget) engine::SceneObject::Destroy(enemy->GetSceneObject());
        Seconds(0.3f);
        if (!c.killTarget) {
            EXPECT_FLOAT_EQ(Lost(enemy), c.enemyLost);
        }
        EXPECT_FLOAT_EQ(Lost(picked), c.pickedLost);
        // This also holds when the target went away: the particle is hidden and put back even
        // though nobody was hit.
        if (particles != nullptr) {
            EXPECT_FALSE(particles->GetSceneObject()->ActiveSelf()) << "hidden on arrival";
            EXPECT_EQ(particles->GetTransform().LocalPosition(), glm::vec3(0.f)) << "back at its origin";
        }
        // Each case starts with new units at full HP, so losses do not add up across the table.
        Clear();
    }
}

TEST_F(CatalogueDelayedSkillsTest, SpellShotLandsAtItsBulletsArrivalAndNotForAGoneCaster) {
    struct Case {
        const char* name;
        bool hasEnemy;
        bool killCaster;
        float lost;
    };
    const Case cases[] = {
        {"with an enemy: one skill hit", true, false, 100.f},
        {"without an enemy: no bullet", false, false, 0.f},
        {"the caster gone before the arrival", true, true, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroBase* caster = Caster();
        HeroBase* enemy = Enemy("enemy", {0.f, 0.f, 6.f});
        // The enemy unit exists in every case, but the caster knows it only here. Without this
        // link the shot must not go looking for a target by itself.
        if (c.hasEnemy) caster->enemy = engine::Ref<HeroBase>(enemy);
        HeroSkill::FireMagic::SpellShot shot(caster, &caster->battleHero->skills[0], bullet.Get());
        // No aim is passed, since the target comes from the caster's current enemy. Unlike the
        // charged arrow above, this skill object lives on until the end of the loop body, past the
        // arrival.
        shot.Do(nullptr);
        Frames(6);
        EXPECT_FLOAT_EQ(Lost(enemy), 0.f) << "the bullet is still flying";
        // At 0.1 s the bullet is in the air. An arrival without its caster must cost the enemy
        // nothing, although the enemy itself is still there.
        if (c.killCaster) engine::SceneObject::Destroy(caster->GetSceneObject());
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(Lost(enemy), c.lost);
        Clear();
    }
}

TEST_F(CatalogueDelayedSkillsTest, ArrowRainFallsOnceAtTheAimAfterItsBullet) {
    struct Case {
        const char* name;
        bool upPos;
        bool killCaster;  // before the rain
        float nearLost, farLost;
    };
    const Case cases[] = {
        {"one wave on the enemies within Range of the aim", true, false, 100.f, 0.f},
        {"no upPos on the template: no bullet, the rain still falls", false, false, 100.f, 0.f},
        {"the caster gone before the rain: none", true, true, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroBase* caster = Caster();
        HeroBase* near = Enemy("near", {0.f, 0.f, 8.f});
        // The aim is at z = 8, so this unit is 17 away from it, beyond the Range of 10, while the
        // near one stands on the aim point itself.
        HeroBase* far = Enemy("far", {0.f, 0.f, 25.f});
        // A child of the caster, so it is destroyed along with it. It is made in each case, and
        // the case without upPos just passes null instead.
        engine::SceneObject* up = engine::SceneObject::Create("upPos", caster->GetSceneObject());
        up->GetTransform().SetLocalPosition({0.f, 10.f, 0.f});
        ReleaseSkillParameter aim;
        aim.operationPoint = {0.f, 0.f, 8.f};
        aim.operationDirection = {0.f, 0.f, 1.f};
        HeroSkill::RobinHood::WindArrowRain rain(caster, &caster->battleHero->skills[0], bullet.Get(),
                                                 c.upPos ? &up->GetTransform() : nullptr);
        rain.Do(&aim);
        // No frame has run since the cast, so the caster is gone before the bullet or the rain
        // could do anything.
        if (c.killCaster) engine::SceneObject::Destroy(caster->GetSceneObject());
        // Long enough for the bullet and the rain, and for a second wave to show up as 200 instead
        // of 100.
        Seconds(2.f);
        EXPECT_FLOAT_EQ(Lost(near), c.nearLost);
        EXPECT_FLOAT_EQ(Lost(far), c.farLost);
        Clear();
    }
}

TEST_F(CatalogueDelayedSkillsTest, LandslideHitsTheRectangleAndThrowsOnlyOnceItsTargetsAreChosen) {
    struct Case {
        const char* name;
        // The two events can come in either order or alone. A throw needs the effect event first
        // and then a cast that picks targets; damage needs just the cast.
        bool fxFirst;  // the effect event comes before the skill event
        bool cast;     // the skill event comes at all
        bool dying;    // the unit in front is in the state Die
        bool thrown;
        float lost;
    };
    const Case cases[] = {
        {"effect event, then the cast", true, true, false, true, 100.f},
        {"cast without an effect event first: hit, not thrown", false, true, false, false, 100.f},
        {"effect event without a cast: nobody thrown", true, false, false, false, 0.f},
        {"a dying unit is skipped", true, true, true, false, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroBase* caster = Caster();
        HeroBase* front = Enemy("front", {0.f, 0.f, 5.f});
        // 8 to the side of the aim's line and level with the front unit, so only the width of the
        // rectangle can leave it out.
        HeroBase* aside = Enemy("aside", {8.f, 0.f, 5.f});
        // Set before either event, so the unit is already dying when the cast chooses its targets:
        // it is neither hurt nor thrown.
        if (c.dying) front->m_state = ERoleState::Die;
        engine::SceneObject* fxTemplate = engine::SceneObject::Create("landslide_fx");
        fxTemplate->SetActive(false);
        auto skill = std::make_shared<HeroSkill::SantaGiant::LandSlideSkill>(caster, &caster->battleHero->skills[0], fxTemplate);
        ReleaseSkillParameter aim;
        aim.operationDirection = {0.f, 0.f, 1.f};
        // The effect event is raised by hand, five frames ahead of the cast, in place of the
        // animation.
        if (c.fxFirst) skill->SkillFx1(caster);
        Frames(5);
        if (c.cast) skill->Do(&aim);
        // The effect shows as soon as its event comes, whether or not a cast follows and finds
        // somebody to throw.
        if (c.fxFirst) {
            ASSERT_NE(skill->shownFx.Get(), nullptr);
            EXPECT_TRUE(skill->shownFx->ActiveSelf());
        }
        // The peak is gathered frame by frame over one second, because a single reading could fall
        // before or after the top of the throw.
        float highest = 0.f;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            highest = std::max(highest, front->GetTransform().Position().y);
        }
        // Works both ways: a thrown unit must pass a height of 10, and one that is not thrown must
        // stay below it.
        EXPECT_EQ(highest > 10.f, c.thrown);
        EXPECT_NEAR(aside->GetTransform().Position().y, 0.f, 1e-3f);
        Seconds(1.f);
        EXPECT_NEAR(front->GetTransform().Position().y, 0.f, 1e-3f) << "back where it stood";
        EXPECT_FLOAT_EQ(Lost(front), c.lost);
        EXPECT_FLOAT_EQ(Lost(aside), 0.f) << "outside the rectangle";
        Clear();
        // The template was made by this pass of the loop apart from the units, so it is destroyed
        // by hand.
        engine::SceneObject::Destroy(fxTemplate);
    }
}

}  // namespace
