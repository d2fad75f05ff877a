#pragma once
// [SECTION] State action factory
// Which action class serves which state, and the on-demand creation of a unit's actions. The actions
// themselves are kept by the unit (not in a table here), so they go with it when it is destroyed.

#include <functional>
#include <map>
#include <memory>

#include "battle/unit/ERoleState.h"

class HeroActionBase;
class HeroBase;

class HeroActionManager {
public:
    using Factory = std::function<std::unique_ptr<HeroActionBase>(HeroBase*)>;

    // The unit's action for the state, created and kept by the unit on first request. Null unit: null.
    static HeroActionBase* GetHeroAction(HeroBase* heroBase, ERoleState type);
    // A new action of the configured class; a state without one logs "generation none action !!! " and
    // gives a NoneAction.
    static std::unique_ptr<HeroActionBase> GenerationHeroAction(HeroBase* heroBase, ERoleState state);

    // The ten configured states (every state but InSkill).
    static const std::map<ERoleState, Factory>& ActionConfig();
};
