// The level-up popup's rows: one per stat that grew, defence, attack, health in that order, each
// with the gain in its shortest form; a stat that did not grow has no row.
#include "meta/heroes/UpgradeContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/unit/BattleHero.h"
#include "data/records/HeroData.h"
#include "engine/core/ProcessState.h"
#include "ui/lang/LanguageManager.h"

namespace {

BattleHero Sheet(float def, float atk, float hp) {
    BattleHero sheet(std::make_shared<HeroData>(), std::vector<EquipmentData>{}, std::vector<Skill>{});
    sheet.Def = def;
    sheet.Atk = atk;
    sheet.MaxHp = hp;
    return sheet;
}

TEST(UpgradeContentTest, OneRowPerStatThatGrewDefenceAttackHealthInOrder) {
    engine::ProcessState::ResetAll();
    LanguageManager::Instance().SelectLang("en");
    struct Row {
        const char* name;
        float def, atk, hp;  // after; before is 10, 20, 100
        std::vector<std::string> rows;
    };
    const Row rows[] = {
        {"attack and health only", 10, 24, 167, {"Attack + 4", "Health + 67"}},
        {"all three", 13, 24, 167, {"Defence + 3", "Attack + 4", "Health + 67"}},
        {"fractions kept", 10.5f, 20, 100, {"Defence + 0.5"}},
        {"nothing grew", 10, 20, 100, {}},
        {"a stat that fell has no row", 9, 21, 100, {"Attack + 1"}},
    };
    const BattleHero before = Sheet(10, 20, 100);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UpgradeContent::GainTexts(before, Sheet(row.def, row.atk, row.hp)), row.rows);
    }
    engine::ProcessState::ResetAll();
}

}  // namespace
