// The shipped data imported into a real game database, then the first three levels fought on paper with
// the game's own live stat sheets, level reader and damage formula: the starting hero, at level 1 with no
// upgrade, no skill and no equipment, must beat each formation alone (with the first-levels handicap on
// levels 1 and 2 and the usual enemy scaling on level 3).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/CombatFormula.h"
#include "battle/level/LevelData.h"
#include "battle/level/LevelManager.h"
#include "battle/unit/BattleHero.h"
#include "data/records/HeroData.h"
#include "data/tables/Hero.h"
#include "data/tables/ImportCsv.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

constexpr int STARTING_HERO = 34;  // the first entry of the recruit guide's list

class StartingHero : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        ASSERT_TRUE(ImportShippedData());
    }

    struct Fighter {
        float hp, atk, def, crit, interval;
        float timer;
    };
    static Fighter Of(const BattleHero& sheet) {
        return {sheet.Hp, sheet.Atk, sheet.Def, sheet.CritRating, 1.f / sheet.AtkSpeed, 0.6f};
    }
    // One hit at the expected value of the critical roll.
    static float Hit(const Fighter& a, const Fighter& d) {
        const float plain = CombatFormula::CalculateDamageValue(a.atk, a.crit, 1.f, d.def, 1.f, 100.f).damageValue;
        const float critical = CombatFormula::CalculateDamageValue(a.atk, a.crit, 1.f, d.def, 1.f, 0.f).damageValue;
        const float p = std::min(a.crit, 100.f) / 100.f;
        return plain * (1.f - p) + critical * p;
    }
    // Everyone strikes the first living opponent at its attack speed; 90 s of battle time at most.
    // Returns the hero's hit points left (0 when it lost).
    static float Duel(Fighter hero, std::vector<Fighter> enemies) {
        const float dt = 1.f / 60.f;
        for (float t = 0; t < 90.f; t += dt) {
            Fighter* target = nullptr;
            for (Fighter& e : enemies) {
                if (e.hp > 0) {
                    target = &e;
                    break;
                }
            }
            if (!target) return hero.hp;
            if ((hero.timer -= dt) <= 0) {
                hero.timer += hero.interval;
                target->hp -= Hit(hero, *target);
            }
            for (Fighter& e : enemies) {
                if (e.hp > 0 && (e.timer -= dt) <= 0) {
                    e.timer += e.interval;
                    hero.hp -= Hit(e, hero);
                }
            }
            if (hero.hp <= 0) return 0.f;
        }
        return 0.f;  // the clock ran out: a loss
    }
};

TEST_F(StartingHero, WinsTheFirstThreeLevelsAlone) {
    auto heroData = std::make_shared<HeroData>(STARTING_HERO, 1);
    ASSERT_NE(heroData->Hero, nullptr);
    const BattleHero heroSheet(heroData);
    ASSERT_GT(heroSheet.Hp, 0.f);
    const Fighter hero = Of(heroSheet);

    LevelManager levels;
    levels.LoadConfig();
    ASSERT_EQ(levels.chapters.size(), 9u);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelData formation = levels.GetLevelDataFromCsv(1, level);
        ASSERT_FALSE(formation.Empty());
        std::vector<Fighter> enemies;
        for (const auto& [slot, record] : formation.enemyConfig) {
            ASSERT_NE(record, nullptr);
            auto enemy = std::make_shared<HeroData>(record->HeroId, record->Lv);
            ASSERT_NE(enemy->Hero, nullptr) << "hero " << record->HeroId;
            BattleHero sheet(enemy);
            // Levels 1 and 2: the guide's handicap (40 %); later levels: every enemy at 70 %.
            const float factor = level <= 2 ? 0.4f : 0.7f;
            sheet.Atk = static_cast<float>(static_cast<int>(sheet.Atk * factor));
            sheet.MaxHp = static_cast<float>(static_cast<int>(sheet.Hp * factor));
            sheet.Def = static_cast<float>(static_cast<int>(sheet.Def * factor));
            sheet.Hp = sheet.MaxHp;
            enemies.push_back(Of(sheet));
        }
        const float left = Duel(hero, enemies);
        EXPECT_GT(left, 0.25f * hero.hp) << "the starting hero should win with a margin";
    }
}

TEST_F(StartingHero, LosesToThreeTimesTheLevelThreeFormationAtFullStrength) {
    // The duel is not a formality: the same hero against level 3 at full enemy strength is a close call
    // or a loss, so the check above depends on the data.
    auto heroData = std::make_shared<HeroData>(STARTING_HERO, 1);
    const Fighter hero = Of(BattleHero(heroData));
    LevelManager levels;
    levels.LoadConfig();
    const LevelData formation = levels.GetLevelDataFromCsv(1, 3);
    std::vector<Fighter> enemies;
    for (const auto& [slot, record] : formation.enemyConfig) {
        for (int copies = 0; copies < 3; ++copies) {
            enemies.push_back(Of(BattleHero(std::make_shared<HeroData>(record->HeroId, record->Lv))));
        }
    }
    EXPECT_EQ(Duel(hero, enemies), 0.f);
}

}  // namespace
