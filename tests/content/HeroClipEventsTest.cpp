// The per-hero clip events: the shipped rows against the effect pool and the templates (every effect event
// but "SkillFx1" is a pool key, every "key ..." names a bundle the hero's wrapper has, each extra event
// comes before its hit), the reader's refusals, and a unit's clip reaching its class.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/anim/AnimHeroAnim.h"
#include "content/BattleContent.h"
#include "content/GameServices.h"
#include "content/HeroClipEvents.h"
#include "content/HeroTemplates.h"
#include "content/SkillEffectTemplates.h"
#include "content/UnitClassRegistry.h"
#include "content/UnitKindTable.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "skills/heroes/SantaGiantHero.h"
#include "tests/engine/TempFolder.h"

namespace {

// Fixture that boots the game services on a temporary folder and registers the battle content
// before a test, then shuts the services down. The tables, templates and unit classes the tests
// look up belong to that booted game, so a test that needs them belongs in this fixture.
class HeroClipEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Booting comes before registering. If either ASSERT fails, GoogleTest skips the test body
        // but still runs TearDown.
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        ASSERT_TRUE(BattleContent::Register());
    }
    void TearDown() override { GameServices::Shutdown(); }

    // Gives the time of the first hit event of a state, or -1 when the state has none. The -1
    // makes both uses fail for a missing hit: it is not above 0, and no event time of 0 or later
    // is below it.
    static float HitTime(const std::vector<HeroClipEvent>& events, const std::string& state) {
        for (const HeroClipEvent& e : events) {
            if (e.state == state && e.function == "FrameCallback_Skill") return e.time;
        }
        return -1.f;
    }

    // As a member the folder is built before SetUp and destroyed after TearDown, so it outlasts
    // the services booted on it.
    engine::testing::TempFolder folder{"hero-clips"};
};

TEST_F(HeroClipEventsTest, ShippedEventsNameKeysAndBundlesThatExistAndComeBeforeTheirHit) {
    const HeroClipEvents& clips = HeroClipEvents::Game();
    const std::vector<std::string> keys = SkillEffectTemplates::Keys();
    const UnitClassRegistry registry = UnitClassRegistry::Game();
    int withOwnClass = 0;
    for (const RosterEntry& entry : UnitKindTable::Game().Roster()) {
        SCOPED_TRACE(entry.name);
        const UnitClassRegistry::Entry* own = registry.Find(entry.unitClass);
        // A hero counts as having its own class when the registry knows its unit class and the
        // first skill class name is not empty.
        const bool perHero = own != nullptr && !own->skillClasses[0].empty();
        const std::vector<HeroClipEvent>* events = clips.Find(entry.heroId);
        // This checks both directions: a hero with its own class but no rows fails, and so do rows
        // for a hero without one.
        EXPECT_EQ(events != nullptr, perHero) << "clip rows exactly for the heroes with a class of their own";
        if (events == nullptr) continue;
        ++withOwnClass;
        EXPECT_GT(HitTime(*events, "Skill1"), 0.f);
        EXPECT_GT(HitTime(*events, "Skill2"), 0.f);
        engine::SceneObject* unit = engine::SceneObject::Instantiate(HeroTemplates::PathOf(entry.heroId));
        ASSERT_NE(unit, nullptr);
        auto* wrapper = unit->GetComponentInChildren<AnimHeroAnim>(true);
        ASSERT_NE(wrapper, nullptr);
        for (const HeroClipEvent& e : *events) {
            if (e.function == "FrameCallback_Skill") continue;
            SCOPED_TRACE(e.text);
            // An event is compared with the hit of its own state, so a Skill2 effect is measured
            // against the Skill2 hit and not against Skill1.
            EXPECT_LT(e.time, HitTime(*events, e.state)) << "before the hit it prepares";
            // SkillFx1 is exempt because it is a signal to the hero's class instead of a pool key;
            // the Santa giant test below follows one.
            if (e.function == "AnimationCallbackEffect" && e.text != "SkillFx1") {
                EXPECT_NE(std::find(keys.begin(), keys.end(), e.text), keys.end()) << "an effect pool key";
            }
            if (e.function == "FrameCallback_ParticleSystem") {
                // Searching backwards from position 0 is a prefix test. It has to be fatal, since
                // the next line cuts off four characters: "key Foo" becomes "Foo".
                ASSERT_EQ(e.text.rfind("key ", 0), 0u);
                EXPECT_NE(wrapper->GetSkillParSysByKey(e.text.substr(4)).par.Get(), nullptr) << "a bundle of the template";
            }
        }
        engine::SceneObject::Destroy(unit);
    }
    // The loop would pass without checking anything if the roster were empty or no hero had rows.
    // The exact count prevents that, and has to change when a hero gains or loses a class of its
    // own.
    EXPECT_EQ(withOwnClass, 29);
}

TEST_F(HeroClipEventsTest, UnreadableRowsAreSkippedAndTheRestKept) {
    struct Case {
        const char* name;
        const char* row;
    };
    const Case cases[] = {
        {"a state that is no skill", "7,Attack,0.5,FrameCallback_Skill,1"},
        {"a negative time", "7,Skill1,-0.1,FrameCallback_Skill,1"},
        {"an unknown receiver", "7,Skill1,0.5,Explode,1"},
        {"a skill number that is no number", "7,Skill1,0.5,FrameCallback_Skill,one"},
        {"an effect event without a name", "7,Skill1,0.5,AnimationCallbackEffect,"},
        {"no hero", "0,Skill1,0.5,FrameCallback_Skill,1"},
    };
    // One refused row is followed by a good Skill2 row. Parse must still succeed, and hero 7 must
    // end up with just the good row, which shows that reading goes on after a refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroClipEvents table;
        ASSERT_TRUE(table.Parse(std::string("HeroId,State,Time,Function,Parameter\n") + c.row +
                                "\n7,Skill2,0.6,FrameCallback_Skill,2\n"));
        const std::vector<HeroClipEvent>* events = table.Find(7);
        ASSERT_NE(events, nullptr);
        ASSERT_EQ(events->size(), 1u);
        EXPECT_EQ(events->front().state, "Skill2");
        EXPECT_EQ(events->front().intParameter, 2);
    }
    HeroClipEvents noColumns;
    // A header without the Function and Parameter columns refuses the whole table, unlike a single
    // bad row.
    EXPECT_FALSE(noColumns.Parse("HeroId,State,Time\n7,Skill1,0.5\n"));
}

TEST_F(HeroClipEventsTest, TheSantaGiantsClipMakesItsLandslideBeforeTheHit) {
    engine::Engine::SetFixedStep(true, 1.f / 60.f);
    engine::SceneObject* object = engine::SceneObject::Instantiate(HeroTemplates::PathOf(20));
    ASSERT_NE(object, nullptr);
    auto* giant = object->GetComponent<SantaGiantHero>();
    ASSERT_NE(giant, nullptr);
    auto* wrapper = object->GetComponentInChildren<AnimHeroAnim>(true);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(giant->landSlideSkill, nullptr);
    wrapper->ReleaseSkill(1);
    // At most 150 ticks of 1/60 s, or 2.5 s, are run. The loop stops at the first tick after which
    // the landslide exists, because the check that it is not yet picked has to be made before the
    // hit.
    for (int i = 0; i < 150 && giant->landSlideSkill == nullptr; ++i) engine::Engine::Tick(1.f / 60.f);
    ASSERT_NE(giant->landSlideSkill, nullptr) << "the clip's SkillFx1 event reached the class";
    ASSERT_NE(giant->landSlideSkill->shownFx.Get(), nullptr) << "its copy of the template shows";
    EXPECT_FALSE(giant->landSlideSkill->picked) << "made before the Skill1 hit";
    engine::SceneObject::Destroy(object);
}

}  // namespace
