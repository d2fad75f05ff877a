// The roster against the unit classes the game registers: every hero's class is registered for its
// animation wrapper (no hero falls back to a base class), its Ranged flag says whether the class fires
// bullets, and a class that casts a skill of its own on a skill number has the hero's rows of that number.
// Checked on the shipped content and on copies of it with one fault planted.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/UnitClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "skills/units/KelvarHeroBase.h"
#include "skills/units/ShooterAnimHero.h"
#include "skills/units/ShooterAnimSoldier.h"
#include "tests/content/ContentLint.h"

namespace {

using Table = ContentLint::Table;

const std::string RES = std::string(IDLEHERO_SOURCE_DIR) + "/res";

// Casts with no skill row of their own (a strong common attack).
constexpr const char* ROWLESS_CAST = "StrongAttack";

// Tells from the class itself, not from a table: the entry's make builds a real unit on a
// throwaway object, and dynamic_cast asks whether it derives from one of the three shooter
// classes. The answer is taken before the object is destroyed, as the unit must not be touched
// afterwards.
bool FiresBullets(const UnitClassRegistry::Entry& entry) {
    engine::SceneObject* object = engine::SceneObject::Create("lint");
    HeroBase* unit = entry.make(*object);
    const bool shooter = dynamic_cast<ShooterAnimHero*>(unit) != nullptr || dynamic_cast<ShooterAnimSoldier*>(unit) != nullptr ||
                         dynamic_cast<ShooterHero*>(unit) != nullptr;
    engine::SceneObject::Destroy(object);
    return shooter;
}

// Checks each roster row in turn and returns one sentence per problem, in roster order; an empty
// list means that roster, skills and registry agree. It takes the tables as arguments, so the same
// rules run on the shipped content and on changed copies.
std::vector<std::string> UnitClassProblems(const Table& roster, const Table& skills, const UnitClassRegistry& registry) {
    std::vector<std::string> problems;
    for (std::size_t r = 0; r < roster.rows.size(); ++r) {
        const std::string hero = "hero " + roster.Cell(r, "HeroId");
        const std::string unitClass = roster.Cell(r, "UnitClass");
        const std::string anim = roster.Cell(r, "AnimKind");
        const UnitClassRegistry::Entry* entry = registry.Find(unitClass);
        if (entry == nullptr) {
            problems.push_back(hero + ": UnitClass '" + unitClass + "' is not registered");
            // Everything below reads the entry, so an unregistered class ends the checks for this
            // hero.
            continue;
        }
        if (entry->animKind != anim) {
            problems.push_back(hero + ": " + unitClass + " is registered for the " + entry->animKind + " wrapper, not " + anim);
            // With the wrong wrapper the remaining checks are skipped too, so one wrong AnimKind
            // yields one problem and not a chain of them.
            continue;
        }
        const bool ranged = roster.Cell(r, "Ranged") == "1";
        // Bullets are compared for the Animator wrapper only; for other kinds the Ranged flag is
        // not checked. Example: Ranged "0" on a class that derives from a shooter gives false
        // against true, and the message ends in "fires bullets".
        if (anim == "Animator" && FiresBullets(*entry) != ranged) {
            problems.push_back(hero + ": Ranged " + roster.Cell(r, "Ranged") + " but " + unitClass +
                               (ranged ? " strikes directly" : " fires bullets"));
        }
        // Slots count from 0 and skill numbers from 1, so slot 1 is looked up as SkillNum "2".
        for (int slot = 0; slot < 2; ++slot) {
            const std::string& cast = entry->skillClasses[static_cast<std::size_t>(slot)];
            // An empty name means there is no cast to check in this slot, and the rowless cast
            // needs no rows.
            if (cast.empty() || cast == ROWLESS_CAST) continue;
            bool found = false;
            for (std::size_t s = 0; s < skills.rows.size() && !found; ++s) {
                // One matching row is enough. Ids and numbers are compared as text, so both tables
                // must write them the same way.
                found = skills.Cell(s, "HeroId") == roster.Cell(r, "HeroId") && skills.Cell(s, "SkillNum") == std::to_string(slot + 1);
            }
            if (!found) problems.push_back(hero + ": " + unitClass + " casts " + cast + " but has no skill " + std::to_string(slot + 1) + " rows");
        }
    }
    return problems;
}

class UnitClassLintTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        const Table* r = lint.Load("CSV/HeroRoster.csv");
        const Table* s = lint.Load("CSV/Imports/Skill.csv");
        ASSERT_NE(r, nullptr);
        ASSERT_NE(s, nullptr);
        // Copied into the fixture, so that tests work on tables of their own and not on what the
        // lint holds.
        roster = *r;
        skills = *s;
    }
    void TearDown() override { engine::Engine::Reset(); }

    static std::string Joined(const std::vector<std::string>& problems) {
        std::string out;
        for (const std::string& p : problems) out += p + "\n";
        return out;
    }
    std::size_t RowOf(const std::string& heroId) const {
        for (std::size_t r = 0; r < roster.rows.size(); ++r) {
            if (roster.Cell(r, "HeroId") == heroId) return r;
        }
        // ADD_FAILURE marks the test failed but does not stop it, so row 0 is returned to have a
        // value to go on with.
        ADD_FAILURE() << "no roster row for hero " << heroId;
        return 0;
    }
    void Set(Table& table, std::size_t row, const std::string& column, const std::string& value) {
        // The cell is indexed without a bounds check: the row and the column must exist in the
        // table.
        table.rows[row][static_cast<std::size_t>(table.Column(column))] = value;
    }

    ContentLint lint{RES};
    Table roster;
    Table skills;
    const UnitClassRegistry registry = UnitClassRegistry::Game();
};

TEST_F(UnitClassLintTest, EveryShippedHeroHasItsOwnRegisteredClassAndTheRowsItCasts) {
    // Pins the roster's size, since an empty roster would give no problems and let the next check
    // pass without testing anything.
    EXPECT_EQ(roster.rows.size(), 34u);
    // Comparing the joined text with an empty string makes a failure print every problem, one per
    // line.
    EXPECT_EQ(Joined(UnitClassProblems(roster, skills, registry)), "");
}

TEST_F(UnitClassLintTest, EachPlantedFaultIsReported) {
    struct Fault {
        const char* what;
        const char* heroId;
        const char* column;  // of the roster; empty: the hero's skill rows of number 2 are dropped
        const char* value;
        const char* expected;
    };
    // Each row breaks one rule of UnitClassProblems. In the last one hero 30 loses its skill 2
    // rows, so slot 1 still names FrostShield, the search finds nothing and the message says
    // "skill 2".
    const Fault faults[] = {
        {"a class nobody registered", "16", "UnitClass", "OgerHero", "hero 16: UnitClass 'OgerHero' is not registered"},
        {"a per-hero class on the skeleton", "5", "AnimKind", "Skeletal", "hero 5: BlackBeardHero is registered for the Animator wrapper, not Skeletal"},
        {"a shooter class marked melee", "9", "Ranged", "0", "hero 9: Ranged 0 but FireMagicHero fires bullets"},
        {"a direct striker marked ranged", "1", "Ranged", "1", "hero 1: Ranged 1 but AlchemistHero strikes directly"},
        {"a cast without its rows", "30", "", "", "hero 30: WinterLordHero casts FrostShield but has no skill 2 rows"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        // Fresh copies for each fault, so that faults do not add up from one round to the next.
        Table plantedRoster = roster;
        Table plantedSkills = skills;
        if (std::string(f.column).empty()) {
            std::vector<std::vector<std::string>> kept;
            for (std::size_t s = 0; s < plantedSkills.rows.size(); ++s) {
                if (plantedSkills.Cell(s, "HeroId") == f.heroId && plantedSkills.Cell(s, "SkillNum") == "2") continue;
                kept.push_back(plantedSkills.rows[s]);
            }
            // Fails if no row was dropped, as the fault would then not have been planted at all.
            ASSERT_LT(kept.size(), plantedSkills.rows.size());
            plantedSkills.rows = kept;
        } else {
            Set(plantedRoster, RowOf(f.heroId), f.column, f.value);
        }
        const std::vector<std::string> problems = UnitClassProblems(plantedRoster, plantedSkills, registry);
        // Exactly one problem: the planted fault is found, and it neither sets off a second
        // message nor touches another hero. It also guards problems[0] below.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_EQ(problems[0], f.expected);
    }
}

}  // namespace
