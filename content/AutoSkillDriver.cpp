/*
 * Casts the main skill of the battle's heroes on a timer, driven wholly from Update. The first
 * frame with the battle playing and auto-skill on has Collect snapshot the manager's heroes, so a
 * hero added later gets no entry. Timers stand still while the battle is not playing or auto-skill
 * is off.
 */
#include "content/AutoSkillDriver.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void AutoSkillDriver::Collect() {
    // Set before the manager check, so Collect runs only once.
    collected = true;
    BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) return;
    for (const engine::Ref<HeroBase>& ref : manager->heroes) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr || !unit->IsHero() || unit->GetHeroSkillByIndex(0) == nullptr) continue;
        entries.push_back(Entry{ref, engine::Random::Battle().RangeF(MIN_COOL_DOWN, MAX_COOL_DOWN), 0.f});
    }
}

void AutoSkillDriver::Update() {
    BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr || manager->Status() != GameStatus::Playing || !manager->autoSkill) return;
    if (!collected) Collect();
    const float dt = engine::Time::DeltaTime();
    for (Entry& entry : entries) {
        HeroBase* unit = entry.unit.Get();
        if (unit == nullptr || unit->HP() <= 0.f) continue;
        entry.timer += dt;
        if (entry.timer < entry.cd) continue;
        // A stunned, sleeping or frozen hero refuses; it casts on the first frame it may.
        if (!unit->ReleaseSkillById(1, true, nullptr)) continue;
        entry.timer = 0.f;
        ++releases;
    }
    // Erased after the loop, because erasing inside it would invalidate its iterators.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return e.unit.Get() == nullptr || e.unit.Get()->HP() <= 0.f; }),
                  entries.end());
}
