/*
 * Freezes the candidates, then hits and frees them after a delay. The held list tracks who is
 * still frozen: Tick adds each unit it freezes and erases it on release, so that ReleaseHeld can
 * free the rest when the effect is recycled early.
 */
#include "skills/effects/ClockManTimeExplode.h"

#include "battle/unit/HeroBase.h"

void ClockManTimeExplode::Play() {
    AttackEffect::Play();
    held.clear();
    StartRoutine(Tick(), "time_bomb");
}

engine::Routine ClockManTimeExplode::Tick() {
    co_await engine::WaitNextFrame{};
    for (const engine::Ref<HeroBase>& ref : enemies) {
        if (HeroBase* unit = ref.Get()) {
            unit->StaticSelf(true);
            held.push_back(ref);
        }
    }
    co_await engine::WaitSeconds{time};
    if (engine::ParticleSystem* particles = bomb.Get()) particles->Play(true);
    for (const engine::Ref<HeroBase>& ref : enemies) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        if (HeroBase* caster = source.Get()) caster->AttackForTarget(unit, attackInfo);
        // Resolved anew, because the attack may have removed the unit.
        if (HeroBase* still = ref.Get()) still->StaticSelf(false);
        std::erase(held, ref);
    }
    held.clear();
}

void ClockManTimeExplode::ReleaseHeld() {
    // The list is moved out first, so held is already empty while units are being released.
    const HeroList units = std::move(held);
    held.clear();
    for (const engine::Ref<HeroBase>& ref : units) {
        if (HeroBase* unit = ref.Get()) unit->StaticSelf(false);
    }
}

void ClockManTimeExplode::Recycle() {
    ReleaseHeld();
    AttackEffect::Recycle();
}
