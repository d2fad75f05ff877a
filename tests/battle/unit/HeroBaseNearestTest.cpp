// The nearest-opponent pick of OnFindTarget against the plain definition: the first opponent of the
// list with the smallest squared edge distance, every opponent measured.

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/unit/HeroBase.h"
#include "engine/core/Transform.h"
#include "tests/battle/unit/UnitTestScene.h"

namespace {

using unittest::UnitStats;

struct Opponent {
    glm::vec3 at;
    float scale = 1.f;  // uniform local scale; negative mirrors the unit (a negative edge radius)
};

class HeroBaseNearestTest : public unittest::UnitScene {
protected:
    // The seeker at `from` and the opponents in list order. Placed after they were made: the agent snaps
    // only at its next step, so heights off the floor stay as given.
    void Place(glm::vec3 from, const std::vector<Opponent>& opponents) {
        UnitStats stats;
        stats.atkRange = 0.5f;
        seeker = MakeUnit("Seeker", from, stats, BattleHeroCamp::Self);
        seeker->GetTransform().SetPosition(from);
        for (std::size_t i = 0; i < opponents.size(); ++i) {
            HeroBase* unit = MakeUnit("Opponent" + std::to_string(i), opponents[i].at, {}, BattleHeroCamp::Enemy);
            unit->GetTransform().SetPosition(opponents[i].at);
            unit->GetTransform().SetLocalScale(glm::vec3(opponents[i].scale));
            made.push_back(unit);
        }
    }
    void Clear() {
        for (HeroBase* unit : made) engine::SceneObject::Destroy(unit->GetSceneObject());
        if (seeker != nullptr) engine::SceneObject::Destroy(seeker->GetSceneObject());
        made.clear();
        seeker = nullptr;
        field.heroes.clear();
        field.enemies.clear();
        Frames(1);
    }

    // Index in `made` of the plain definition's pick, measuring every opponent.
    int Expected() const {
        const glm::vec3 origin = seeker->GetTransform().Position();
        int best = -1;
        float bestDistance = 0.f;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const float d = HeroBase::EdgeDistancePow2(origin, made[i]->GetTransform().Position(), made[i]->EdgeRadius());
            if (best < 0 || d < bestDistance) {
                best = static_cast<int>(i);
                bestDistance = d;
            }
        }
        return best;
    }
    int Picked() {
        seeker->enemy = nullptr;
        seeker->SetState(ERoleState::FindTarget);
        seeker->OnFindTarget();
        HeroBase* picked = seeker->enemy.Get();
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (made[i] == picked) return static_cast<int>(i);
        }
        return -1;
    }

    HeroBase* seeker = nullptr;
    std::vector<HeroBase*> made;
};

TEST_F(HeroBaseNearestTest, PicksTheFirstOfTheNearestInHandMadeLayouts) {
    struct Row {
        const char* name;
        glm::vec3 from;
        std::vector<Opponent> opponents;
        int expected;  // index into opponents
    };
    const Row rows[] = {
        {"exact tie, mirrored: the first listed", {0, 0, 0}, {{{3, 0, 4}}, {{-3, 0, 4}}}, 0},
        {"exact tie after a far one: the first of the tied", {0, 0, 0}, {{{20, 0, 0}}, {{0, 0, 5}}, {{5, 0, 0}}, {{0, 0, -5}}}, 1},
        {"a later one nearer by a hair", {0, 0, 0}, {{{10, 0, 0}}, {{9.9999f, 0, 0}}}, 1},
        {"a later one farther by a hair", {0, 0, 0}, {{{9.9999f, 0, 0}}, {{10, 0, 0}}}, 0},
        {"a bigger unit farther away has the nearer edge", {0, 0, 0}, {{{6, 0, 0}, 1.f}, {{9, 0, 0}, 10.f}}, 1},
        {"mirrored units: the edge lies beyond the centre", {0, 0, 0}, {{{6, 0, 0}, -1.f}, {{6.4f, 0, 0}, 1.f}}, 1},
        {"standing on the seeker", {2, 0, 2}, {{{8, 0, 8}}, {{2, 0, 2}}}, 1},
        {"the seeker inside a big unit's edge", {0, 0, 0}, {{{1, 0, 0}, 12.f}, {{2, 0, 0}}}, 1},
        {"raised high: the edge is along the slanted line", {0, 0, 0}, {{{4, 0, 0}}, {{3.9f, 30, 0}, 20.f}}, 1},
        {"raised high, small: the ground one wins", {0, 0, 0}, {{{4, 0, 0}}, {{3.9f, 30, 0}, 0.2f}}, 0},
        {"far from the arena centre", {-25, 0, 25}, {{{25, 0, -25}}, {{-24, 0, -25}}, {{24, 0, 25}}}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Place(row.from, row.opponents);
        EXPECT_EQ(Expected(), row.expected);  // the layout means what its name says
        EXPECT_EQ(Picked(), row.expected);
        Clear();
    }
}

TEST_F(HeroBaseNearestTest, PicksWhatMeasuringEveryOpponentPicksInManyCrowdedLayouts) {
    // Opponents on a coarse grid, some of them mirror images of the one before across the seeker (exact
    // ties); sizes and mirrored scales vary the edges, and a few units stand off the floor.
    std::mt19937 random(20240607u);
    std::uniform_int_distribution<int> cell(-12, 12);
    std::uniform_int_distribution<int> size(0, 5);
    std::uniform_int_distribution<int> percent(0, 99);
    const float scales[] = {1.f, 1.f, 2.f, 0.5f, -1.f, 3.f};
    int mismatches = 0;
    int ties = 0;
    for (int layout = 0; layout < 60; ++layout) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        const glm::vec3 from(cell(random) * 0.5f, 0.f, cell(random) * 0.5f);
        std::vector<Opponent> opponents;
        const int count = 5 + layout % 30;
        for (int i = 0; i < count; ++i) {
            if (!opponents.empty() && percent(random) < 30) {
                // The last one mirrored across the seeker: exactly as far (the order decides).
                const Opponent& last = opponents.back();
                opponents.push_back({{2.f * from.x - last.at.x, last.at.y, last.at.z}, last.scale});
                continue;
            }
            const float y = percent(random) < 10 ? 3.f : 0.f;
            opponents.push_back({{cell(random) * 2.f, y, cell(random) * 2.f}, scales[size(random)]});
        }
        Place(from, opponents);
        const int expected = Expected();
        // Count layouts where a later opponent ties with the pick (the order decides).
        const glm::vec3 origin = seeker->GetTransform().Position();
        const float bestDistance = HeroBase::EdgeDistancePow2(origin, made[expected]->GetTransform().Position(),
                                                              made[expected]->EdgeRadius());
        for (std::size_t i = expected + 1; i < made.size(); ++i) {
            if (HeroBase::EdgeDistancePow2(origin, made[i]->GetTransform().Position(), made[i]->EdgeRadius()) ==
                bestDistance) {
                ++ties;
                break;
            }
        }
        const int picked = Picked();
        EXPECT_EQ(picked, expected);
        if (picked != expected) ++mismatches;
        Clear();
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(ties, 5);  // the layouts do put the order to the test
}

// Within one frame a walk takes what an earlier walk over the same list read; every change between the
// walks must show in the next pick as it would when every opponent is measured afresh.
TEST_F(HeroBaseNearestTest, LaterWalksOfTheSameFrameSeeEveryChangeToTheOpponents) {
    Place({0, 0, 0}, {{{10, 0, 0}}, {{0, 0, 12}}, {{-14, 0, 0}}, {{0, 0, -16}}});
    // The plain definition over the side's list as it stands (gone entries skipped).
    auto expected = [this]() -> HeroBase* {
        const glm::vec3 origin = seeker->GetTransform().Position();
        HeroBase* best = nullptr;
        float bestDistance = 0.f;
        for (const auto& ref : field.enemies) {
            HeroBase* unit = ref.Get();
            if (unit == nullptr) continue;
            const float d = HeroBase::EdgeDistancePow2(origin, unit->GetTransform().Position(), unit->EdgeRadius());
            if (best == nullptr || d < bestDistance) {
                best = unit;
                bestDistance = d;
            }
        }
        return best;
    };
    auto pick = [this]() -> HeroBase* {
        seeker->enemy = nullptr;
        seeker->SetState(ERoleState::FindTarget);
        seeker->OnFindTarget();
        return seeker->enemy.Get();
    };
    HeroBase* late = nullptr;  // made during the frame, put in place of another entry
    struct Step {
        const char* name;
        std::function<void()> change;
        std::function<HeroBase*()> nearest;
    };
    const Step steps[] = {
        {"the first walk", [] {}, [this] { return made[0]; }},
        {"the nearest walks away", [this] { made[0]->GetTransform().SetPosition({20, 0, 0}); }, [this] { return made[1]; }},
        {"a farther one grows past it", [this] { made[2]->GetTransform().SetLocalScale(glm::vec3(10.f)); },
         [this] { return made[2]; }},
        {"it turns (its place stays)",
         [this] { made[2]->GetTransform().SetRotation(engine::EulerRotation({0.f, 90.f, 0.f})); },
         [this] { return made[2]; }},
        {"it is destroyed", [this] { engine::SceneObject::Destroy(made[2]->GetSceneObject()); },
         [this] { return made[1]; }},
        {"a new one takes another's entry",
         [this, &late] {
             late = MakeUnit("Late", {0, 0, 5}, {}, BattleHeroCamp::Enemy);
             late->GetTransform().SetPosition({0, 0, 5});
             field.enemies.pop_back();  // MakeUnit listed it at the end
             field.enemies[3] = late;
         },
         [&late] { return late; }},
        {"an entry leaves the list", [this, &late] { std::erase(field.enemies, engine::Ref<HeroBase>(late)); },
         [this] { return made[1]; }},
        {"one moves under a new parent, staying where it is",
         [this] {
             engine::SceneObject* holder = engine::SceneObject::Create("Holder");
             holder->GetTransform().SetPosition({0, 0, -30});
             made[1]->GetTransform().SetParent(&holder->GetTransform());
             made[0]->GetTransform().SetPosition({0, 0, 11});
         },
         [this] { return made[0]; }},
        // The walk starts from the last pick; a tie still goes to the earlier entry of the list.
        {"the first walks off, the second is nearest", [this] { made[0]->GetTransform().SetPosition({0, 0, 20}); },
         [this] { return made[1]; }},
        {"the first comes back exactly as near as the second",
         [this] { made[0]->GetTransform().SetPosition({0, 0, -12}); }, [this] { return made[0]; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(expected(), step.nearest());  // the step means what its name says
        EXPECT_EQ(pick(), step.nearest());
        EXPECT_EQ(pick(), step.nearest());  // and again with nothing changed
    }
    // The next frame: the units stood still, their reads are taken again.
    Frames(1);
    EXPECT_EQ(pick(), expected());
}

}  // namespace
