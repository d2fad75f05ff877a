/*
 * Turns a buff's numbers into changes of its unit's live stats, sleep, effects or healing, and
 * takes stat changes back when the buff ends. Affect runs first and DisableAffect last; amounts
 * worked out from the base snapshot wait in affectValue in between, while plain point buffs read
 * the parameter again. Each DisableAffect finishes with Release, even when the sheet or unit is
 * already gone. Healing alone goes on between the two, through UpdateAffect.
 */
#include "skills/buffs/BuffEntities.h"

#include "battle/combat/CombatFormula.h"
#include "battle/effects/GameEffectManager.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "skills/buffs/BuffEffect.h"

namespace Buff::Entity {

namespace {

int Round(float v) { return CombatFormula::RoundToInt(v); }
int Ratio(float source, float p) { return CombatFormula::CalculateRatioAddition(source, p); }

// h / m x the new maximum; a maximum of 0 has no share to keep.
void Rescale(BattleHero& sheet, float oldMax) {
    if (oldMax == 0.f) return;
    // MaxHp must already hold the new value here: 500 HP of an old 1000 becomes 600 when MaxHp is
    // 1200.
    sheet.Hp = static_cast<float>(Round(sheet.Hp / oldMax * sheet.MaxHp));
}

}  // namespace

// [SECTION] Stat entities

void AtkBuffEntity::Affect(AtkBuff& buff) {
    if (BattleHero* sheet = battleHero()) sheet->Atk += static_cast<float>(Round(buff.parameter));
}
void AtkBuffEntity::DisableAffect(AtkBuff& buff) {
    // Rounds the parameter again instead of storing the amount, so the parameter has to stay
    // unchanged while the buff runs.
    if (BattleHero* sheet = battleHero()) sheet->Atk -= static_cast<float>(Round(buff.parameter));
    Release();
}

void AtkRatioBuffEntity::Affect(AtkRatioBuff& buff) {
    BattleHero* sheet = battleHero();
    if (sheet == nullptr) return;
    affectValue = static_cast<float>(Ratio(sheet->BeginFightingAttribute().Atk, buff.parameter));
    sheet->Atk += affectValue;
}
void AtkRatioBuffEntity::DisableAffect(AtkRatioBuff& /*buff*/) {
    if (BattleHero* sheet = battleHero()) sheet->Atk -= affectValue;
    Release();
}

void AtkSpeedBuffEntity::Affect(AtkSpeedBuff& buff) {
    if (BattleHero* sheet = battleHero()) sheet->AtkSpeed += buff.parameter;
}
void AtkSpeedBuffEntity::DisableAffect(AtkSpeedBuff& buff) {
    if (BattleHero* sheet = battleHero()) sheet->AtkSpeed -= buff.parameter;
    Release();
}

void DefRatioBuffEntity::Affect(DefRatioBuff& buff) {
    BattleHero* sheet = battleHero();
    if (sheet == nullptr) return;
    affectValue = static_cast<float>(Ratio(sheet->BeginFightingAttribute().Def, buff.parameter));
    sheet->Def += affectValue;
}
void DefRatioBuffEntity::DisableAffect(DefRatioBuff& /*buff*/) {
    if (BattleHero* sheet = battleHero()) sheet->Def -= affectValue;
    Release();
}

void HpBuffEntity::Affect(HpBuff& buff) {
    BattleHero* sheet = battleHero();
    if (sheet == nullptr) return;
    affectValue = static_cast<float>(Ratio(sheet->BeginFightingAttribute().Hp, buff.parameter));
    const float oldMax = sheet->MaxHp;
    sheet->MaxHp = oldMax + affectValue;
    Rescale(*sheet, oldMax);
}
void HpBuffEntity::DisableAffect(HpBuff& /*buff*/) {
    if (BattleHero* sheet = battleHero()) {
        // Other HP buffs may have come or gone since Affect, so the share is taken from the
        // maximum of this moment. Taking 200 off 600 of 1200 gives 500 of 1000.
        const float oldMax = sheet->MaxHp;
        sheet->MaxHp = oldMax - affectValue;
        Rescale(*sheet, oldMax);
    }
    Release();
}

void DamageUpEntity::Affect(DamageUpBuff& buff) {
    BattleHero* sheet = battleHero();
    if (sheet == nullptr) return;
    // With a base multiplier of 1, a parameter of 20 adds 0.2; a second such buff adds 0.2 again,
    // giving 1.4 and not 1.44.
    affectValue = sheet->BeginFightingAttribute().DamageMultiplier * buff.parameter / 100.f;
    sheet->DamageMultiplier += affectValue;
}
void DamageUpEntity::DisableAffect(DamageUpBuff& /*buff*/) {
    if (BattleHero* sheet = battleHero()) sheet->DamageMultiplier -= affectValue;
    Release();
}

void CritBuffEntity::Affect(CritBuff& buff) {
    if (BattleHero* sheet = battleHero()) sheet->CritRating += buff.parameter;
}
void CritBuffEntity::DisableAffect(CritBuff& buff) {
    if (BattleHero* sheet = battleHero()) sheet->CritRating -= buff.parameter;
    Release();
}

void DamageReduceEntity::Affect(DamageReduceBuff& buff) {
    BattleHero* sheet = battleHero();
    if (sheet == nullptr) return;
    float p = buff.parameter;
    // A p of 100 would divide by zero below, and a larger one would make the added amount
    // negative.
    if (p > MAX_PERCENT) {
        LOG_WARN("DamageReduceBuff of ", p, " % taken as ", MAX_PERCENT, " % (a unit always takes some damage)");
        p = MAX_PERCENT;
    }
    // The inverse of the damage share left, less the 1 already there: p = 50 adds the base once
    // more, p = 95 adds it 19 times, and p = -50 takes a third of it away.
    affectValue = (1.f / (1.f - p / 100.f) - 1.f) * sheet->BeginFightingAttribute().DefMultiplier;
    sheet->DefMultiplier += affectValue;
}
void DamageReduceEntity::DisableAffect(DamageReduceBuff& /*buff*/) {
    if (BattleHero* sheet = battleHero()) sheet->DefMultiplier -= affectValue;
    Release();
}

// Nothing changes on the sheet; the percent is applied in DeBuffReduce::GetResistBuffResult.
void DeBuffReduceEntity::Affect(DeBuffReduce& /*buff*/) {}
void DeBuffReduceEntity::DisableAffect(DeBuffReduce& /*buff*/) { Release(); }

void DodgeBuffEntity::Affect(DodgeBuff& buff) {
    if (BattleHero* sheet = battleHero()) sheet->Dodge += static_cast<float>(Round(buff.parameter));
}
void DodgeBuffEntity::DisableAffect(DodgeBuff& buff) {
    if (BattleHero* sheet = battleHero()) sheet->Dodge -= static_cast<float>(Round(buff.parameter));
    Release();
}

void HasteBuffEntity::Affect(HasteBuff& buff) {
    HeroBase* unit = heroBase.Get();
    if (unit == nullptr || !unit->battleHero) return;
    unit->battleHero->Haste += buff.parameter;
    // ApplyHaste takes no amount, so the sheet is changed before the call, here and at the
    // removal.
    unit->ApplyHaste();
}
void HasteBuffEntity::DisableAffect(HasteBuff& buff) {
    if (HeroBase* unit = heroBase.Get(); unit != nullptr && unit->battleHero) {
        unit->battleHero->Haste -= buff.parameter;
        unit->ApplyHaste();
    }
    Release();
}

// [SECTION] Control entities

void StunDeBuffEntity::Affect(StunDeBuff& buff) {
    HeroBase* unit = heroBase.Get();
    if (unit == nullptr) return;
    unit->Sleep(buff.durationTime);
    if (BaseEffect* shown =
            GameEffectManager::Instance().ShowEffect("Dizziness", unit->HeadPos(), &unit->GetTransform(), 1.f)) {
        shown->ChangeDuration(buff.durationTime);
    }
}
void StunDeBuffEntity::DisableAffect(StunDeBuff& /*buff*/) { Release(); }

void SleepDeBuffEntity::Affect(SleepDeBuff& buff) {
    HeroBase* unit = heroBase.Get();
    if (unit == nullptr) return;
    unit->Sleep(buff.durationTime);
    if (BaseEffect* shown = GameEffectManager::Instance().ShowEffect("sleep", unit->Center(), nullptr, 1.f)) {
        shown->ChangeDuration(buff.durationTime);
    }
}
void SleepDeBuffEntity::DisableAffect(SleepDeBuff& /*buff*/) { Release(); }

void ShieldBuffEntity::Affect(ShieldBuff& /*buff*/) {
    HeroBase* unit = heroBase.Get();
    if (unit == nullptr) return;
    BaseEffect* shown = GameEffectManager::Instance().ShowEffect("frost_shield", unit->GetTransform().Position(),
                                                                  &unit->GetTransform(), 1.f);
    effect = shown;
    if (shown == nullptr) return;
    shown->GetTransform().SetLocalScale(glm::vec3(1.f));
    // Notes which issue of the pooled effect this is, for OwnsEffect to compare later. Any other
    // effect class leaves effectIssue at -1 and is judged by its parent instead.
    if (const auto* pooled = dynamic_cast<const BuffEffect*>(shown)) effectIssue = pooled->Issue();
}

bool ShieldBuffEntity::OwnsEffect() const {
    const BaseEffect* shown = effect.Get();
    if (shown == nullptr || !shown->GetSceneObject()->ActiveSelf()) return false;  // gone or parked
    if (const auto* pooled = dynamic_cast<const BuffEffect*>(shown)) return pooled->Issue() == effectIssue;
    // An effect that cannot tell its issues apart is ours while it still sits on our unit.
    const HeroBase* unit = heroBase.Get();
    return unit != nullptr && shown->GetTransform().Parent() == &unit->GetTransform();
}

void ShieldBuffEntity::DisableAffect(ShieldBuff& /*buff*/) {
    if (OwnsEffect()) effect->RecycleEffect();
    effect = nullptr;
    Release();
}

// The critical hits come from BoundCritBuff::HandleDamageResult during a hit, so the sheet stays
// as it is.
void BoundCritBuffEntity::Affect(BoundCritBuff& /*buff*/) {}
void BoundCritBuffEntity::DisableAffect(BoundCritBuff& /*buff*/) { Release(); }

// [SECTION] Heal over time

void RecoveryHpEntity::Affect(RecoveryHpBuff& recovery) {
    buff = &recovery;
    const float p = recovery.parameter;
    switch (recovery.durationType) {
        case DurationType::LimitTime:
            // Twice the time is the number of half-second ticks: 999 over 20 s is 999 / 40 =
            // 24.975, healed as 25 a tick. The factor 2 has to change along with intervalTime.
            singleRecoveryValue = recovery.durationTime > 0.f ? Round(p / (recovery.durationTime * 2.f)) : 0;
            break;
        case DurationType::LimitNumber:
            // Worked out before the first tick spends a use: 300 over 3 uses heals 100 each time.
            singleRecoveryValue = recovery.limitNumber > 0 ? Round(p / static_cast<float>(recovery.limitNumber)) : 0;
            break;
        case DurationType::Permanent:
            singleRecoveryValue = 0;
            break;
    }
    sinceTick = 0.f;
    Tick();  // the first tick at once
}

void RecoveryHpEntity::UpdateAffect(RecoveryHpBuff& /*recovery*/) {
    sinceTick += engine::Time::DeltaTime();
    // A long frame catches up: 1.2 s from zero gives two ticks and carries 0.2 s over. The null
    // check is repeated because a tick can release the buff, and DisableAffect then clears the
    // pointer.
    while (buff != nullptr && sinceTick >= intervalTime) {
        sinceTick -= intervalTime;
        Tick();
    }
}

void RecoveryHpEntity::DisableAffect(RecoveryHpBuff& /*buff*/) {
    buff = nullptr;
    Release();
}

void RecoveryHpEntity::Tick() {
    ++ticks;
    // The last use still heals, because the amount is kept in singleRecoveryValue and not read
    // from the buff. The entity must stay usable until Tick returns, even after its Release.
    if (buff != nullptr) buff->TryExpendLimitNumber(1);  // the last use releases the buff, which stops the heals
    HeroBase* unit = heroBase.Get();
    if (unit == nullptr) return;
    unit->AddHP(singleRecoveryValue);
    GameEffectManager::Instance().ShowEffect("addHp", unit->GetTransform().Position(), &unit->GetTransform(), 1.f);
}

}  // namespace Buff::Entity
