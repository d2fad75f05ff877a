// The shadow ghost's clone in a real battle: placed behind an opposing unit, listed once on the caster's
// side with its three buffs, gone after Duration, and, as its side's last unit, ending the battle.

#include "skills/skill/ShadowGhost.h"

#include <gtest/gtest.h>

#include "battle/services/IBuffService.h"
#include "skills/buffs/BuffEngine.h"
#include "skills/buffs/Buffs.h"
#include "tests/battle/manager/BattleTestScene.h"

namespace {

// Runs the skill in a loaded battle with a BattleManager, because the clone has to enter and leave
// the manager's lists and count when the battle's end is decided.
class ShadowGhostTest : public BattleTestScene {
protected:
    void SetUp() override {
        BattleTestScene::SetUp();
        // Installed after the base scene is up and removed before it goes down; the clone's three
        // buffs need the service while the battle runs.
        engine::Services::Install<IBuffService>(std::make_unique<BuffEngine>());
    }
    void TearDown() override {
        engine::Services::Uninstall<IBuffService>();
        BattleTestScene::TearDown();
    }
    // The own hero 34 with a shadow ghost row, against `enemies` Undead Soldiers; the battle started.
    HeroBase* Caster(int enemies) {
        Own(34, 1, 0);
        for (int i = 0; i < enemies; ++i) Enemy(25, 1, i);
        manager = Load();
        // An EXPECT with a return, because the ASSERT macros need a function that returns void.
        // Callers therefore have to check the result for null.
        EXPECT_NE(manager, nullptr);
        if (manager == nullptr) return nullptr;
        manager->DoBattleStart();
        std::vector<HeroBase*> own = Live(manager->heroes);
        EXPECT_EQ(own.size(), 1u);
        if (own.empty()) return nullptr;
        // Filled in after the battle has started and handed to the skill by the tests themselves.
        // Duration 3 sets the times at which they look for the clone.
        row.SkillNum = 1;
        row.Lv = 1;
        row.Duration = 3.f;
        row.BuffHp = 20;
        row.BuffDef = 10.f;
        row.BuffAtk = 5.f;
        return own[0];
    }
    template <class T>
    static int CountOf(HeroBase* unit) {
        int n = 0;
        for (const auto& buff : unit->buffs) n += dynamic_cast<T*>(buff.get()) != nullptr;
        return n;
    }

    BattleManager* manager = nullptr;
    // A member rather than a local of Caster, so the pointer given to the skill stays valid for
    // the whole test.
    Skill row;
};

TEST_F(ShadowGhostTest, TheCloneStandsBehindAnOpponentListedOnceWithItsBuffsUntilDuration) {
    HeroBase* caster = Caster(1);
    ASSERT_NE(caster, nullptr);
    HeroBase* opponent = Live(manager->enemies).at(0);
    HeroSkill::Poseidon::ShadowGhost ghost(caster, &row);
    ghost.Do(nullptr);
    HeroBase* clone = ghost.clone.Get();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetBattleHeroType(), BattleHeroType::CloneMan);
    EXPECT_FALSE(clone->IsEnemy());
    // Behind means against the unit's own facing: 5 back along its forward direction, wherever the
    // caster stands.
    const glm::vec3 behind = opponent->GetTransform().Position() - opponent->GetTransform().Forward() * 5.f;
    EXPECT_NEAR(glm::length(clone->GetTransform().Position() - behind), 0.f, 1e-3f);
    const std::vector<HeroBase*> own = Live(manager->heroes);
    // The caster and its clone. The count of the clone alone follows, since a total of 2 would not
    // say which units they are.
    EXPECT_EQ(own.size(), 2u);
    EXPECT_EQ(std::count(own.begin(), own.end(), clone), 1) << "listed once";
    EXPECT_EQ(CountOf<Buff::Derived::HpBuff>(clone), 1);
    EXPECT_EQ(CountOf<Buff::Basic::DamageReduceBuff>(clone), 1);
    EXPECT_EQ(CountOf<Buff::Basic::AtkBuff>(clone), 1);
    EXPECT_FALSE(clone->CanReleaseSkill(true)) << "a clone never casts";
    // 2.5 s is short of the Duration of 3, and the further second brings the total to 3.5, past
    // it.
    Run(2.5f);
    EXPECT_EQ(Live(manager->heroes).size(), 2u) << "alive before Duration";
    Run(1.f);
    EXPECT_EQ(Live(manager->heroes).size(), 1u) << "its death takes it off its side once";
    // The caster is still alive, so losing the clone must not end the battle.
    EXPECT_EQ(manager->Status(), GameStatus::Playing);
}

TEST_F(ShadowGhostTest, ASideWhoseLastUnitIsTheCloneLosesWhenItDies) {
    HeroBase* caster = Caster(1);
    ASSERT_NE(caster, nullptr);
    HeroSkill::Poseidon::ShadowGhost ghost(caster, &row);
    ghost.Do(nullptr);
    ASSERT_NE(ghost.clone.Get(), nullptr);
    // Kills the caster directly, so the clone is the last unit of its side.
    caster->SetState(ERoleState::Die);
    Run(0.1f);
    EXPECT_EQ(manager->Status(), GameStatus::Playing) << "the clone still fights";
    // Brings the total to 3.1 s, just past the Duration of 3. The clone's own end then leaves the
    // side empty and the battle is over.
    Run(3.f);
    EXPECT_EQ(manager->Status(), GameStatus::Over);
}

TEST_F(ShadowGhostTest, NothingWithoutAnOpponentOrARow) {
    HeroBase* caster = Caster(1);
    ASSERT_NE(caster, nullptr);
    HeroSkill::Poseidon::ShadowGhost(caster, nullptr).Do(nullptr);
    EXPECT_EQ(Live(manager->heroes).size(), 1u);
    // Done after the cast without a row, so that cast had an opponent available and failed for the
    // row alone; the next one has its row but nobody to stand behind.
    manager->enemies.clear();  // no opposing unit left to stand behind
    HeroSkill::Poseidon::ShadowGhost ghost(caster, &row);
    ghost.Do(nullptr);
    EXPECT_EQ(ghost.clone.Get(), nullptr);
    EXPECT_EQ(Live(manager->heroes).size(), 1u);
}

}  // namespace
