#pragma once
// [SECTION] Buff engine
// The skills layer's buff service behind HandleBuffHelper (installed by the composition root). It
// owns the table from buff kind to entity class, adds a buff to a unit (attaching the entity of its
// kind) and lets both sides' buffs act on every hit. (A unit's list advances by UpdateBuffList.)
//
// A hit, in order: the attacker's debuff appliers (none in play), the attacker's attack hooks, the
// defender's defence hooks, one use of every attacker buff spent by attacking, one use of every
// defender buff spent by defending, and a skill hit marked critical (the flag only). A side whose unit
// is gone has no buffs. Released buffs still waiting in a list take no part in a hit.

#include <functional>
#include <map>
#include <memory>

#include "battle/services/IBuffService.h"

namespace engine {
class SceneObject;
}

class BuffEngine : public IBuffService {
public:
    using EntityMaker = std::function<BuffBaseEntity*(engine::SceneObject&)>;

    BuffEngine();

    void AddBuff(HeroBase* unit, std::shared_ptr<BuffBase> buff) override;
    void AddBuff(BuffList& buffs, BuffBaseEntity* origin, std::shared_ptr<BuffBase> buff) override;
    DamageResult HandleBuff(const AttackInfo& attackInfo, DamageResult result) override;

    // The steps of a hit (any list may be null: that side has no buffs).
    static void HandleApplyDeBuffLogic(BuffList* buffs, HeroBase* target);
    static DamageResult& HandleDamageResultAtAttack(BuffList* buffs, DamageResult& result);
    static DamageResult& HandleDamageResultAtDefend(BuffList* buffs, DamageResult& result);
    static void CalculateBuffAttackExpend(BuffList* buffs);
    static void CalculateBuffDefendExpend(BuffList* buffs);

    // The entity maker of a kind, or null (None and Firing have none).
    const EntityMaker* FindEntity(BuffType type) const;

private:
    std::map<BuffType, EntityMaker> buffEntityDict;
};
