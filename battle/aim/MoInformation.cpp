/*
 * Finds the entry's caster among its unit handles and runs the release chain: the caster's own
 * release first, then the bound handlers whose owners still exist.
 */
#include "battle/aim/MoInformation.h"

#include <algorithm>
#include <utility>

#include "battle/unit/HeroBase.h"

HeroBase* MoInformation::heroBase() const {
    for (const engine::Ref<HeroBase>& ref : heroBases) {
        if (HeroBase* unit = ref.Get()) return unit;
    }
    return nullptr;
}

HeroBase* MoInformation::LivingHeroBase() const {
    for (const engine::Ref<HeroBase>& ref : heroBases) {
        HeroBase* unit = ref.Get();
        if (unit != nullptr && unit->HP() > 0.f) return unit;
    }
    return nullptr;
}

void MoInformation::AppendHandler(engine::Component* owner, std::function<void()> handler) {
    std::erase_if(handlers, [](const Handler& h) { return !h.owner; });
    handlers.push_back(Handler{engine::Ref<engine::Component>(owner), std::move(handler)});
}

int MoInformation::LiveHandlerCount() const {
    return static_cast<int>(std::count_if(handlers.begin(), handlers.end(), [](const Handler& h) { return static_cast<bool>(h.owner); }));
}

void MoInformation::releaseCallback(ReleaseSkillParameter* parameter) {
    if (casterRelease) casterRelease(parameter);
    // Done after casterRelease, so an owner destroyed by that call is dropped as well.
    std::erase_if(handlers, [](const Handler& h) { return !h.owner; });
    // A handler may bind or drop others: run over a copy of the live ones.
    const std::vector<Handler> live = handlers;
    for (const Handler& h : live) {
        // The owner is tested again because an earlier handler in this pass may have destroyed it.
        if (h.owner && h.fn) h.fn();
    }
}
