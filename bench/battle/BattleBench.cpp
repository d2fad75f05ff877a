// Battle frames at the fixed 1/60 s step, through the whole game: the battle scene template, the unit
// templates of the roster, the conductor, units with their animators, navigation agents and state
// machines, on a game database imported from the shipped data.
//
//   BM_FullBoardFrame            9 + 9 slots of soldier-type heroes at level 4: 162 units
//   BM_FullBoardFrame_DefaultAvoidance   the same with every agent on Detour's default sampling
//   BM_FullBoardFrameWithBuffs   the full board with buffs at work on every unit: three permanent buffs
//                                (attack, defence ratio, damage reduction), a shield, a timed haste renewed
//                                whenever it ends, and a heal over time
//   BM_FullBoardFrameWithSkills  the full board with buffs, and each side's first unit casting an area skill
//                                every 3 s in turn: a sun rain, a wave and a poison field
//   BM_EarlyBattleFrame          a typical early battle: 2 own heroes against 3 enemies
//   BM_HeroBoardFrameWithBars    9 + 9 slots of hero-type heroes: every unit with its status bar and level
//                                label, the units hit all the time so their bars show
//   BM_HeroBoardFrameWithoutBars the same board with every status bar and slot label taken off after the
//                                load: the cost of the bars is the difference
//   BM_NearestOpponentBaseline   the yardstick: 162 units each find the nearest of 162 opponents
//
// The program links the whole game (content) and boots it through the composition root.
//
// One iteration is one frame. A run plays fixed stretches of FRAMES_PER_BATTLE frames from a freshly
// loaded battle scene (the reload is not timed), so repetitions time the same frames.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "battle/level/LevelData.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/HeroBase.h"
#include "battle/services/HeroStatusBar.h"
#include "battle/services/PlaceholderStatusBar.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/services/HandleBuffHelper.h"
#include "content/BattleContent.h"
#include "content/GameServices.h"
#include "data/DatabaseHelper.h"
#include "data/db/Database.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/AlchemyPoison.h"
#include "skills/skill/BigWaveMoment.h"
#include "skills/skill/SunRain.h"

namespace {

constexpr float STEP = 1.f / 60.f;
constexpr int FRAMES_PER_BATTLE = 600;
constexpr int SOLDIER_HERO = 12;  // a melee soldier-type hero: 9 units at level 4
constexpr int SOLDIER_LEVEL = 4;

// The game database in a temporary data folder, opened once for the whole program.
class Game {
public:
    static Game& Get() {
        static Game game;
        return game;
    }
    // The engine and the stores are left to the end of the process; only the folder is removed.
    ~Game() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // The line-up and the formation of the next battles: hero id and level per slot 0..8.
    void Arrange(const std::vector<std::pair<int, int>>& own, const std::vector<std::pair<int, int>>& enemy) {
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        while (!store.fightHeroInfos.empty()) store.RemoveFightHero(store.fightHeroInfos.front()->boardPosition);
        for (std::size_t i = 0; i < own.size(); ++i) {
            std::shared_ptr<HeroData> record = store.AddDefaultQualityHero(own[i].first, own[i].second);
            if (record) store.UpdateFightHero(static_cast<int>(i), record->Id);
        }
        formation = std::make_shared<LevelData>();
        for (std::size_t i = 0; i < enemy.size(); ++i) {
            auto record = std::make_shared<HeroData>();
            record->HeroId = enemy[i].first;
            record->Lv = enemy[i].second;
            formation->Set(static_cast<int>(i), record);
        }
    }

    // A fresh battle scene, started.
    BattleManager* Load(bool defaultAvoidance) {
        LevelManager::currentLevelData = formation;
        engine::Random::SeedAll(7);
        engine::Engine::LoadScene("Battle");
        engine::Engine::Tick(STEP);
        BattleManager* manager = BattleManager::CachedInstance();
        if (manager == nullptr) return nullptr;
        if (defaultAvoidance) {
            for (engine::NavMeshAgent* agent : engine::FindFirstObjectOfType<BattleManager>()
                                                   ->GetSceneObject()
                                                   ->Root()
                                                   ->GetComponentsInChildren<engine::NavMeshAgent>(true)) {
                agent->SetObstacleAvoidance(engine::ObstacleAvoidanceType::High);
            }
        }
        manager->autoSkill = true;
        manager->DoBattleStart();
        return manager;
    }

private:
    Game() {
        char pattern[] = "/tmp/idlehero-bench-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        folder = made != nullptr ? made : "/tmp/idlehero-bench";
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        GameServices::Boot(BootOptions{folder});
        engine::Engine::SetFixedStep(true, STEP);
        engine::SceneObject* launcher = engine::SceneObject::Create("Launcher");
        launcher->SetDontDestroyOnLoad();
        Database* database = launcher->AddComponent<Database>();
        for (int i = 0; i < 3600 && !database->IsLoaded() && !database->HasFailed(); ++i) engine::Engine::Tick(STEP);
        AccountRecord::Instance().Init();
        LevelManager::Instance().LoadConfig();
    }

    std::string folder;
    std::shared_ptr<LevelData> formation;
};

Game& Get() { return Game::Get(); }

// Where the stretch left the battle: live units of each side, their summed hit points and a sum of
// their ground positions (the counters keep the last stretch's). A change to the frame's cost that changes these changed the battle.
void Fingerprint(benchmark::State& state, BattleManager& manager) {
    double hp = 0.;
    double place = 0.;
    for (const HeroList* side : {&manager.heroes, &manager.enemies}) {
        for (const auto& ref : *side) {
            if (const HeroBase* unit = ref.Get()) {
                hp += unit->HP();
                const glm::vec3 p = unit->GetTransform().Position();
                place += static_cast<double>(p.x) * 3. + static_cast<double>(p.z) * 7.;
            }
        }
    }
    state.counters["place"] = place;
    state.counters["own"] = static_cast<double>(manager.heroes.size());
    state.counters["foes"] = static_cast<double>(manager.enemies.size());
    state.counters["hp"] = hp;
}

// Buffs at work on every unit of a battle: given at the start of each stretch, the haste renewed on the
// first frame after it ended. Their sizes leave the fight about as long as without them (more attack and
// haste against a little more to get through), so the stretch times the buffs, not a longer battle.
class BuffLoad {
public:
    static constexpr float HASTE_SECONDS = 2.f;

    void Give(BattleManager& manager) {
        using namespace Buff::Basic;
        using namespace Buff::Derived;
        hastes.clear();
        for (const HeroList* side : {&manager.heroes, &manager.enemies}) {
            for (const auto& ref : *side) {
                HeroBase* unit = ref.Get();
                if (unit == nullptr) continue;
                HandleBuffHelper::AddBuff(unit, std::make_shared<AtkBuff>(5.f, DurationType::Permanent, 0.f));
                HandleBuffHelper::AddBuff(unit, std::make_shared<DefRatioBuff>(10.f, DurationType::Permanent, 0.f));
                HandleBuffHelper::AddBuff(unit, std::make_shared<DamageReduceBuff>(10.f, DurationType::Permanent, 0.f));
                HandleBuffHelper::AddBuff(unit, std::make_shared<ShieldBuff>(20.f, DurationType::LimitTime, 30.f));
                HandleBuffHelper::AddBuff(unit, std::make_shared<RecoveryHpBuff>(40.f, DurationType::LimitTime, 10.f));
                hastes.push_back({ref, Haste(unit)});
            }
        }
    }
    void Renew() {
        for (auto& [ref, haste] : hastes) {
            if (!haste->IsReleased()) continue;
            if (HeroBase* unit = ref.Get(); unit != nullptr && unit->DeathReports() == 0) haste = Haste(unit);
        }
    }

private:
    static std::shared_ptr<BuffBase> Haste(HeroBase* unit) {
        auto haste = std::make_shared<Buff::Derived::HasteBuff>(30.f, DurationType::LimitTime, HASTE_SECONDS);
        HandleBuffHelper::AddBuff(unit, haste);
        return haste;
    }
    std::vector<std::pair<engine::Ref<HeroBase>, std::shared_ptr<BuffBase>>> hastes;
};

// Each side's first living unit casts an area skill every CAST_FRAMES frames, in turn a sun rain on its
// enemy, a wave along its facing and a poison field on its enemy, with the shipped rows' values.
class SkillLoad {
public:
    static constexpr int CAST_FRAMES = 180;

    void Start() { frame = 0; }
    void Step(BattleManager& manager) {
        if (frame++ % CAST_FRAMES != 0) return;
        const int kind = (frame / CAST_FRAMES) % 3;
        for (HeroList* side : {&manager.heroes, &manager.enemies}) {
            for (const auto& ref : *side) {
                HeroBase* caster = ref.Get();
                if (caster == nullptr || caster->DeathReports() > 0) continue;
                Cast(caster, kind);
                break;
            }
        }
    }

private:
    static void Cast(HeroBase* caster, int kind) {
        Skill row;
        row.SkillNum = 1;
        row.Lv = 1;
        if (kind == 0) {
            row.Range = 8.f;
            row.Damage = 50.f;
            HeroSkill::Apollo::SunRain(caster, &row).Do(nullptr);
        } else if (kind == 1) {
            row.Range = 6.f;
            row.Radius = 6.f;
            row.Damage = 8.f;
            HeroSkill::Poseidon::BigWaveMoment(caster, &row).Do(nullptr);
        } else {
            row.Range = 6.f;
            row.Duration = 5.f;
            row.Damage = 45.f;
            HeroSkill::AlchemyPoison(caster, &row).Do(nullptr);
        }
    }
    int frame = 0;
};

// Takes every unit's status bar and every slot's level label off the loaded battle.
void StripBars(BattleManager& manager) {
    for (HeroList* side : {&manager.heroes, &manager.enemies}) {
        for (const auto& ref : *side) {
            HeroBase* unit = ref.Get();
            if (unit == nullptr) continue;
            if (HeroStatusBar* bar = unit->GetHeroStatusBar()) engine::SceneObject::Destroy(bar->GetSceneObject());
            unit->heroStatusBar = engine::Ref<HeroStatusBar>();
        }
    }
    for (BattleHeroCamp camp : {BattleHeroCamp::Self, BattleHeroCamp::Enemy}) {
        for (int i = 0; i < BattleManager::fightingBoardCapacity; ++i) {
            HeroPlaceholder* slot = manager.Slot(camp, i);
            if (slot == nullptr) continue;
            if (PlaceholderStatusBar* label = slot->placeholderStatusBar.Get()) engine::SceneObject::Destroy(label->GetSceneObject());
            slot->placeholderStatusBar = engine::Ref<PlaceholderStatusBar>();
        }
    }
}

void PlayFrames(benchmark::State& state, bool defaultAvoidance, BuffLoad* buffs = nullptr, SkillLoad* skills = nullptr,
                bool withBars = true) {
    Game& game = Get();
    BattleManager* manager = game.Load(defaultAvoidance);
    if (manager != nullptr && !withBars) StripBars(*manager);
    if (manager == nullptr) {
        state.SkipWithError("no battle scene");
        return;
    }
    if (buffs != nullptr) buffs->Give(*manager);
    if (skills != nullptr) skills->Start();
    std::size_t units = manager->heroes.size() + manager->enemies.size();
    int frame = 0;
    for (auto _ : state) {
        if (frame == FRAMES_PER_BATTLE) {
            state.PauseTiming();
            Fingerprint(state, *BattleManager::CachedInstance());
            BattleManager* next = game.Load(defaultAvoidance);
            if (next != nullptr && !withBars) StripBars(*next);
            if (buffs != nullptr && next != nullptr) buffs->Give(*next);
            if (skills != nullptr) skills->Start();
            frame = 0;
            state.ResumeTiming();
        }
        if (buffs != nullptr) buffs->Renew();
        if (skills != nullptr) {
            if (BattleManager* now = BattleManager::CachedInstance()) skills->Step(*now);
        }
        engine::Engine::Tick(STEP);
        ++frame;
    }
    if (BattleManager* last = BattleManager::CachedInstance()) Fingerprint(state, *last);
    state.counters["units"] = static_cast<double>(units);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void FullBoard() {
    std::vector<std::pair<int, int>> side(9, {SOLDIER_HERO, SOLDIER_LEVEL});
    Get().Arrange(side, side);
}

void BM_FullBoardFrame(benchmark::State& state) {
    FullBoard();
    PlayFrames(state, false);
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

void BM_FullBoardFrame_DefaultAvoidance(benchmark::State& state) {
    FullBoard();
    PlayFrames(state, true);
}
BENCHMARK(BM_FullBoardFrame_DefaultAvoidance)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

void BM_FullBoardFrameWithBuffs(benchmark::State& state) {
    FullBoard();
    BuffLoad buffs;
    PlayFrames(state, false, &buffs);
}
BENCHMARK(BM_FullBoardFrameWithBuffs)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

void BM_FullBoardFrameWithSkills(benchmark::State& state) {
    FullBoard();
    BuffLoad buffs;
    SkillLoad skills;
    PlayFrames(state, false, &buffs, &skills);
}
BENCHMARK(BM_FullBoardFrameWithSkills)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

void BM_EarlyBattleFrame(benchmark::State& state) {
    Get().Arrange({{34, 3}, {9, 1}}, {{25, 2}, {23, 2}, {25, 3}});
    PlayFrames(state, false);
}
BENCHMARK(BM_EarlyBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

void HeroBoard() {
    std::vector<std::pair<int, int>> own(9, {34, 3});
    std::vector<std::pair<int, int>> enemy(9, {25, 3});
    Get().Arrange(own, enemy);
}

void BM_HeroBoardFrameWithBars(benchmark::State& state) {
    HeroBoard();
    PlayFrames(state, false);
}
BENCHMARK(BM_HeroBoardFrameWithBars)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

void BM_HeroBoardFrameWithoutBars(benchmark::State& state) {
    HeroBoard();
    PlayFrames(state, false, nullptr, nullptr, false);
}
BENCHMARK(BM_HeroBoardFrameWithoutBars)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

// 162 units, each finding the nearest of 162 opponents by squared ground distance.
void BM_NearestOpponentBaseline(benchmark::State& state) {
    std::vector<glm::vec3> units, opponents;
    for (int i = 0; i < 162; ++i) {
        const float x = 4.2f * static_cast<float>(i % 9), z = 4.2f * static_cast<float>(i / 9);
        units.emplace_back(-10.f - x, 0.f, z);
        opponents.emplace_back(10.f + x, 0.f, z + 0.3f * static_cast<float>(i % 5));
    }
    std::vector<int> nearest(units.size());
    for (auto _ : state) {
        for (std::size_t u = 0; u < units.size(); ++u) {
            float best = std::numeric_limits<float>::max();
            int bestIndex = -1;
            for (std::size_t o = 0; o < opponents.size(); ++o) {
                const float dx = opponents[o].x - units[u].x, dz = opponents[o].z - units[u].z;
                const float d = dx * dx + dz * dz;
                if (d < best) {
                    best = d;
                    bestIndex = static_cast<int>(o);
                }
            }
            nearest[u] = bestIndex;
        }
        benchmark::DoNotOptimize(nearest.data());
        benchmark::ClobberMemory();
        // The opponents move a little every frame, as in a battle.
        for (glm::vec3& p : opponents) p.x -= 0.01f;
    }
}
BENCHMARK(BM_NearestOpponentBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
