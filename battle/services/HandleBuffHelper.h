#pragma once
// [SECTION] Buff hooks of the battle core
// The three calls the battle core makes into the buff engine. They forward to the installed buff
// service; the default service is the behaviour with no buff at work: AddBuff appends, UpdateBuffs does
// nothing, and HandleBuff only marks a skill hit as critical (the flag alone; the value is unchanged).
// The buff engine installs its own service at start-up with SetService and restores the default with
// SetService(nullptr).

#include <memory>

#include "battle/services/IBuffService.h"

class HandleBuffHelper {
public:
    static void AddBuff(BuffList& buffs, BuffBaseEntity* origin, std::shared_ptr<BuffBase> buff) {
        Service().AddBuff(buffs, origin, std::move(buff));
    }
    static void UpdateBuffs(BuffList& buffs) { Service().UpdateBuffs(buffs); }
    static DamageResult HandleBuff(const AttackInfo& attackInfo, DamageResult result) {
        return Service().HandleBuff(attackInfo, result);
    }

    // Takes the service; nullptr goes back to the default.
    static void SetService(std::unique_ptr<IBuffService> service) { Slot() = std::move(service); }
    static IBuffService& Service() {
        static IBuffService fallback;
        IBuffService* installed = Slot().get();
        return installed != nullptr ? *installed : fallback;
    }

private:
    static std::unique_ptr<IBuffService>& Slot() {
        static std::unique_ptr<IBuffService> slot;
        return slot;
    }
};
