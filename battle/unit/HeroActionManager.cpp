/*
 * Turns a state into the action object that serves it. A request first looks in the unit's own
 * cache; on a miss the factory table builds the action, and the unit takes ownership before the
 * raw pointer is returned.
 */
#include "battle/unit/HeroActionManager.h"

#include "battle/unit/ApproachAction.h"
#include "battle/unit/AttackAction.h"
#include "battle/unit/DieAction.h"
#include "battle/unit/EndAction.h"
#include "battle/unit/FindTargetAction.h"
#include "battle/unit/LocationAction.h"
#include "battle/unit/LoseAction.h"
#include "battle/unit/MoveAction.h"
#include "battle/unit/NoneAction.h"
#include "battle/unit/WiningAction.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Log.h"

namespace {

template <class T>
HeroActionManager::Factory Make() {
    // The lambda captures nothing, so one table entry can serve every unit; the unit arrives as
    // the argument and becomes the action's origin.
    return [](HeroBase* unit) -> std::unique_ptr<HeroActionBase> { return std::make_unique<T>(unit); };
}

}  // namespace

const std::map<ERoleState, HeroActionManager::Factory>& HeroActionManager::ActionConfig() {
    // Built on the first call and shared by all units afterwards.
    static const std::map<ERoleState, Factory> config = {
        {ERoleState::None, Make<NoneAction>()},
        {ERoleState::Approach, Make<ApproachAction>()},
        {ERoleState::FindTarget, Make<FindTargetAction>()},
        {ERoleState::Moving, Make<MoveAction>()},
        {ERoleState::Attacking, Make<AttackAction>()},
        {ERoleState::Wining, Make<WiningAction>()},
        {ERoleState::Loser, Make<LoseAction>()},
        {ERoleState::Die, Make<DieAction>()},
        {ERoleState::End, Make<EndAction>()},
        {ERoleState::LocationIng, Make<LocationAction>()},
    };
    return config;
}

HeroActionBase* HeroActionManager::GetHeroAction(HeroBase* heroBase, ERoleState type) {
    if (heroBase == nullptr) {
        LOG_ERROR("GetHeroAction without a unit");
        return nullptr;
    }
    if (HeroActionBase* cached = heroBase->CachedAction(type)) return cached;
    std::unique_ptr<HeroActionBase> action = GenerationHeroAction(heroBase, type);
    // Read the pointer before the move below, which leaves action empty; the object itself stays
    // at the same address inside the unit's map.
    HeroActionBase* raw = action.get();
    heroBase->StoreAction(type, std::move(action));
    return raw;
}

std::unique_ptr<HeroActionBase> HeroActionManager::GenerationHeroAction(HeroBase* heroBase, ERoleState state) {
    const auto& config = ActionConfig();
    const auto it = config.find(state);
    if (it == config.end()) {
        LOG_ERROR("generation none action !!! ", ERoleStateName(state));
        return std::make_unique<NoneAction>(heroBase);
    }
    return it->second(heroBase);
}
