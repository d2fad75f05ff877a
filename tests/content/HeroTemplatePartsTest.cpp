// The parts the per-hero classes read, on the shipped unit templates: each class gets its particle
// systems, transforms, material, effect template and wrapper bundles, and each unit of every roster hero
// carries the class its roster row names.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "battle/anim/AnimHeroAnim.h"
#include "content/BattleContent.h"
#include "content/GameServices.h"
#include "content/HeroTemplates.h"
#include "content/UnitClassRegistry.h"
#include "content/UnitKindTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "skills/heroes/AlchemistHero.h"
#include "skills/heroes/AphlloHero.h"
#include "skills/heroes/ArcherHero.h"
#include "skills/heroes/DemonHero.h"
#include "skills/heroes/MachinistHero.h"
#include "skills/heroes/OgreHero.h"
#include "skills/heroes/OxKing.h"
#include "skills/heroes/RobinHoodHero.h"
#include "skills/heroes/SantaGiantHero.h"
#include "skills/heroes/SunWuKong.h"
#include "skills/heroes/TreeManHero.h"
#include "tests/engine/TempFolder.h"

namespace {

// Boots the game services on a temporary save folder, builds hero units from their templates and
// checks each one twice over: that its component has the class the roster row names, and that the
// parts this class reads are filled in. Unit() hands back the hero component of a new scene
// object, which the caller owns and destroys at the end of its loop pass. As() and Bundle() answer
// a wrong class or a missing wrapper with null or false, so a broken template fails an expectation
// instead of crashing the test.
template <class T>
T* As(HeroBase* unit) {
    // Null for a null unit and for a unit of another class alike, so callers need one check for
    // both.
    return dynamic_cast<T*>(unit);
}

class HeroTemplatePartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here skips the test body, while TearDown still runs.
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        ASSERT_TRUE(BattleContent::Register());
    }
    void TearDown() override { GameServices::Shutdown(); }

    // Null when no object could be made from the template path, and also when the object carries
    // no HeroBase.
    static HeroBase* Unit(int heroId) {
        engine::SceneObject* object = engine::SceneObject::Instantiate(HeroTemplates::PathOf(heroId));
        return object != nullptr ? object->GetComponent<HeroBase>() : nullptr;
    }
    // A unit without an AnimHeroAnim counts as lacking the bundle, so an expected false also
    // passes when there is no wrapper at all.
    static bool Bundle(HeroBase* unit, const char* key) {
        auto* wrapper = unit->GetComponentInChildren<AnimHeroAnim>(true);
        return wrapper != nullptr && wrapper->GetSkillParSysByKey(key).par.Get() != nullptr;
    }

    // As a fixture member it is destroyed after TearDown, so the services shut down before the
    // folder object goes.
    engine::testing::TempFolder folder{"hero-parts"};
};

TEST_F(HeroTemplatePartsTest, EveryRosterUnitCarriesTheClassItsRowNames) {
    const UnitClassRegistry registry = UnitClassRegistry::Game();
    for (const RosterEntry& entry : UnitKindTable::Game().Roster()) {
        SCOPED_TRACE(entry.name);
        const UnitClassRegistry::Entry* own = registry.Find(entry.unitClass);
        ASSERT_NE(own, nullptr);
        HeroBase* unit = Unit(entry.heroId);
        ASSERT_NE(unit, nullptr);
        // The class the registry makes is the one the template carries (same dynamic type).
        engine::SceneObject* probe = engine::SceneObject::Create("probe");
        // The factory needs an object to put its component on, so an otherwise bare probe is made
        // for each row.
        HeroBase* expected = own->make(*probe);
        // typeid on the dereferenced pointers compares runtime types exactly: a class derived from
        // the expected one fails here, where a dynamic_cast would accept it.
        EXPECT_EQ(typeid(*unit), typeid(*expected));
        engine::SceneObject::Destroy(probe);
        engine::SceneObject::Destroy(unit->GetSceneObject());
    }
}

TEST_F(HeroTemplatePartsTest, EachClassGetsThePartsItReads) {
    struct Case {
        const char* name;
        int heroId;
        // Gets a unit that is not null but may be of the wrong class, so every predicate tests the
        // cast before it reads a part.
        std::function<bool(HeroBase*)> has;
    };
    const Case cases[] = {
        {"Alchemist body effect", 1, [](HeroBase* u) { return As<AlchemistHero>(u) != nullptr && As<AlchemistHero>(u)->alchemyBodyEffect.Get() != nullptr; }},
        {"Apollo second bullet", 2, [](HeroBase* u) { return As<AphlloHero>(u) != nullptr && As<AphlloHero>(u)->skill2Bullet.Get() != nullptr; }},
        {"Archer particle and the \"skill1\" bundle", 3,
         [](HeroBase* u) { return As<ArcherHero>(u) != nullptr && As<ArcherHero>(u)->skill2Par.Get() != nullptr && Bundle(u, "skill1"); }},
        {"Demon particles", 7, [](HeroBase* u) {
             auto* d = As<DemonHero>(u);
             return d != nullptr && d->skill2Par.Get() != nullptr && d->activeSkillEffect.Get() != nullptr;
         }},
        {"Machinist roll material and particle", 13, [](HeroBase* u) {
             auto* m = As<MachinistHero>(u);
             return m != nullptr && m->rollEffect != nullptr && m->addDefensePar.Get() != nullptr;
         }},
        {"Ogre particle", 16, [](HeroBase* u) { return As<OgreHero>(u) != nullptr && As<OgreHero>(u)->skill2Par.Get() != nullptr; }},
        {"Ox King charge particle", 17, [](HeroBase* u) { return As<OxKing>(u) != nullptr && As<OxKing>(u)->crashSkillEffect.Get() != nullptr; }},
        {"Robin Hood upPos above it and the \"xuli\" bundle", 19, [](HeroBase* u) {
             engine::Transform* up = As<RobinHoodHero>(u) != nullptr ? As<RobinHoodHero>(u)->upPos.Get() : nullptr;
             // The height is measured from the unit's own position, not from the ground: a unit at
             // y 0 needs upPos above y 1.
             return up != nullptr && up->Position().y > u->GetTransform().Position().y + 1.f && Bundle(u, "xuli");
         }},
        {"Santa Giant effect template (inactive) and particle", 20, [](HeroBase* u) {
             auto* s = As<SantaGiantHero>(u);
             return s != nullptr && s->skillFx1.Get() != nullptr && !s->skillFx1->ActiveSelf() && s->skill2Par.Get() != nullptr;
         }},
        {"Wukong particle", 21, [](HeroBase* u) { return As<SunWuKong>(u) != nullptr && As<SunWuKong>(u)->kingKongSkillEffect.Get() != nullptr; }},
        {"Treeman particles", 29, [](HeroBase* u) {
             auto* t = As<TreeManHero>(u);
             return t != nullptr && t->skillFx1.Get() != nullptr && t->skillFx2.Get() != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroBase* unit = Unit(c.heroId);
        ASSERT_NE(unit, nullptr);
        EXPECT_TRUE(c.has(unit));
        // Each hero is asked for a bundle it must not have. Hero 3 owns "skill1", so it is asked
        // for "xuli"; hero 19 owns "xuli" and is asked for "skill1" like the rest.
        EXPECT_FALSE(Bundle(unit, c.heroId == 3 ? "xuli" : "skill1")) << "bundles only where their class looks them up";
        engine::SceneObject::Destroy(unit->GetSceneObject());
    }
}

}  // namespace
