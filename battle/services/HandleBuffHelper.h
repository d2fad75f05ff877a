#pragma once
// [SECTION] Buff engine entry
// The calls into the buff engine: skills add buffs to units, every unit advances its list once per
// frame, the damage formula passes every hit through HandleBuff. They forward to the installed
// IBuffService (engine::Services); without one, the do-nothing default of IBuffService answers. The
// per-frame update runs the list's own lifetime rule (UpdateBuffList), with no look-up per unit.

#include <memory>

#include "battle/services/IBuffService.h"
#include "engine/core/Services.h"

class HandleBuffHelper {
public:
    // Null buff, or a unit that is null or destroyed: nothing.
    static void AddBuff(HeroBase* unit, std::shared_ptr<BuffBase> buff) { Service().AddBuff(unit, std::move(buff)); }
    static void AddBuff(BuffList& buffs, BuffBaseEntity* origin, std::shared_ptr<BuffBase> buff) {
        Service().AddBuff(buffs, origin, std::move(buff));
    }
    static void UpdateBuffs(BuffList& buffs) {
        if (!buffs.empty()) UpdateBuffList(buffs);
    }
    static DamageResult HandleBuff(const AttackInfo& attackInfo, DamageResult result) {
        return Service().HandleBuff(attackInfo, result);
    }

    static IBuffService& Service() { return engine::Services::Get<IBuffService>(); }
};
