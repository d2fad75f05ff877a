// HeroBase: unit lists, distances, movement, attacks, damage intake and control effects.

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "battle/anim/HeroAnimBase.h"
#include "battle/combat/CombatFormula.h"
#include "battle/effects/GameEffectManager.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"
#include "data/records/HeroData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "foundation/timer/Timer.h"
#include "battle/services/BattleHudHooks.h"
#include "battle/services/HandleBuffHelper.h"
#include "battle/services/HeroStatusBar.h"

namespace {

// The list getters return references, so without a battle field they need an object that outlives
// the call. All callers share this one, and each call empties it, even for someone still holding
// it from before.
HeroList& EmptyList() {
    static HeroList empty;
    empty.clear();  // nobody may keep what they put in
    return empty;
}

void AppendGroups(HeroList& out, const SoldierGroups& groups) {
    for (const auto& group : groups) out.insert(out.end(), group.second.begin(), group.second.end());
}

// Tests the reference only, not Hp or state, so a unit at 0 Hp is kept as long as its reference
// still holds.
void AppendAlive(HeroList& out, const HeroList& units) {
    for (const auto& unit : units) {
        if (unit) out.push_back(unit);
    }
}

}  // namespace

// [SECTION] Unit lists

HeroList& HeroBase::GetEnemyHeroes() const {
    IBattleField* field = Field();
    if (field == nullptr) return EmptyList();
    // The field sorts its lists by fixed side, so the side of this unit picks the list: for an
    // enemy unit the opponents are Heroes(). The result is a reference, not a copy, so writes go
    // through it.
    return IsEnemy() ? field->Heroes() : field->Enemies();
}

HeroList& HeroBase::GetOurHeroes() const {
    IBattleField* field = Field();
    if (field == nullptr) return EmptyList();
    return IsEnemy() ? field->Enemies() : field->Heroes();
}

// Flattens the groups into a new list on each call. Entries are copied unchecked, so references to
// gone units can be among them.
HeroList HeroBase::GetEnemySoldiers() const {
    HeroList out;
    if (IBattleField* field = Field()) {
        AppendGroups(out, IsEnemy() ? field->HeroSoldiers() : field->EnemySoldiers());
    }
    return out;
}

HeroList HeroBase::GetOurSoldiers() const {
    HeroList out;
    if (IBattleField* field = Field()) {
        AppendGroups(out, IsEnemy() ? field->EnemySoldiers() : field->HeroSoldiers());
    }
    return out;
}

// Soldiers count as targets only once the hero list is empty. The test is on its size, so a list
// of gone references still hides the soldiers. The result refers either to the field's list or to
// the caller's `soldiers`, which must therefore outlive it; this spares OnFindTarget a copy of the
// hero list.
const HeroList& HeroBase::AllEnemyView(HeroList& soldiers) const {
    const HeroList& heroes = GetEnemyHeroes();
    if (!heroes.empty()) return heroes;
    soldiers = GetEnemySoldiers();
    return soldiers;
}

HeroList HeroBase::GetAllEnemy() {
    HeroList soldiers;
    const HeroList& view = AllEnemyView(soldiers);
    // The address tells which list came back. Returning the local by name lets it be moved out,
    // while the field's list has to be copied.
    if (&view == &soldiers) return soldiers;
    return view;
}

// Unlike GetAllEnemy, this joins both kinds, heroes first, and drops references that no longer
// hold.
HeroList HeroBase::GetAllEnemyHeroesAndSoldiers() {
    HeroList out;
    AppendAlive(out, GetEnemyHeroes());
    AppendAlive(out, GetEnemySoldiers());
    return out;
}

HeroList HeroBase::GetAllOurHeroesAndSoldiers() {
    HeroList out;
    AppendAlive(out, GetOurHeroes());
    AppendAlive(out, GetOurSoldiers());
    return out;
}

// Gives the hero side's list whichever side this unit is on; the units in Enemies() are not in it.
// The same goes for GetAllSoldiers.
HeroList HeroBase::GetAllHeroes() {
    IBattleField* field = Field();
    return field != nullptr ? field->Heroes() : HeroList{};
}

HeroList HeroBase::GetAllSoldiers() {
    HeroList out;
    if (IBattleField* field = Field()) AppendGroups(out, field->HeroSoldiers());
    return out;
}

HeroList HeroBase::GetAllHeroesAndSoldiers() {
    HeroList out = GetAllHeroes();
    const HeroList soldiers = GetAllSoldiers();
    out.insert(out.end(), soldiers.begin(), soldiers.end());
    return out;
}

// [SECTION] Distances

float HeroBase::Dis_Pow2(const HeroBase& heroBase) const {
    // Only the other unit's edge radius goes in, so A to B and B to A can differ when the two are
    // of different size.
    return EdgeDistancePow2(GetTransform().Position(), heroBase.GetTransform().Position(), heroBase.EdgeRadius());
}

// Stores the value with the frame, local scale and parent it was worked out for; EdgeRadiusInFrame
// comes back here when one of them differs. A Radius() of 0.5 under a world scale of 2 gives 1.
float HeroBase::RefreshEdgeRadius() const {
    const engine::Transform& transform = GetTransform();
    edgeRadiusCache = EdgeRadiusCache{engine::Time::FrameCount(), transform.LocalScale().x, transform.Parent(),
                                      Radius() * transform.LossyScale().x};
    return edgeRadiusCache.value;
}

float HeroBase::Dis_Pow2(glm::vec3 point, float radius) const {
    return EdgeDistancePow2(GetTransform().Position(), point, radius);
}

bool HeroBase::InRange(const HeroBase& heroBase) const { return InAttackRange(Dis_Pow2(heroBase)); }

// Compares squares to save the root: with a range of 3 a squared distance of 9 still passes.
// OnMoving uses a strict comparison instead, so the exact limit counts only here. Without a sheet
// the range is 0.
bool HeroBase::InAttackRange(float distancePow2) const {
    const float range = battleHero ? battleHero->AtkRange : 0.f;
    return distancePow2 <= range * range;
}

// [SECTION] Movement and facing

bool HeroBase::CanMove(ERoleState state) const {
    if (state == ERoleState::Wining || state == ERoleState::Die || state == ERoleState::End) return false;
    // Comes before the animation and `rigid` checks, so neither holds up a unit walking to its
    // location.
    if (state == ERoleState::LocationIng) return true;
    const HeroAnimBase* wrapper = anim.Get();
    return wrapper != nullptr && wrapper->CanMove() && !rigid;
}

void HeroBase::Move() {
    if (m_state == ERoleState::LocationIng) return;  // the agent walks us there
    engine::NavMeshAgent* navAgent = agent.Get();
    engine::Transform* target = moveTarget.Get();
    if (target != nullptr && CanMove(m_state)) {
        if (navAgent != nullptr) {
            if (navAgent->Enabled()) {
                const glm::vec3 destination = target->Position();
                // Only a changed destination is passed on, so a target that stands still causes no
                // new request on each call.
                if (navAgent->Destination() != destination) navAgent->SetDestination(destination);
                if (navAgent->IsStopped()) navAgent->SetIsStopped(false);
            }
            // Returns for a disabled agent too: a unit that has an agent is never moved by hand
            // below.
            return;
        }
        glm::vec3 direction = target->Position() - GetTransform().Position();
        // Walking without an agent stays level; the unit keeps its own height whatever the
        // target's is.
        direction.y = 0.f;
        const float length = glm::length(direction);
        // At zero length the division would give NaN and spoil the position. Otherwise the step is
        // speed times frame time: 4 at 0.05 s moves 0.2.
        if (length > 0.f && battleHero) {
            GetTransform().SetPosition(GetTransform().Position() +
                                       direction / length * engine::Time::DeltaTime() * battleHero->MoveSpeed);
        }
        return;
    }
    // Reached without a target or when the unit may not move. Velocity is cleared along with the
    // stop so that no leftover speed carries it on, and an agent already stopped is left alone.
    if (navAgent != nullptr && navAgent->Enabled() && !navAgent->IsStopped()) {
        navAgent->SetVelocity(glm::vec3(0.f));
        navAgent->SetIsStopped(true);
    }
}

void HeroBase::Towards() {
    const glm::vec3 position = GetTransform().Position();
    // With neither a move target nor an enemy the unit faces the line x = 0 at its own depth. All
    // three look points use its own height, so it turns without tilting.
    glm::vec3 look(0.f, position.y, position.z);
    if (const engine::Transform* target = moveTarget.Get()) {
        look = glm::vec3(target->Position().x, position.y, target->Position().z);
    } else if (const HeroBase* target = enemy.Get()) {
        look = glm::vec3(target->GetTransform().Position().x, position.y, target->GetTransform().Position().z);
    }
    // A look point equal to the position has no direction, so the unit then keeps its facing.
    if (glm::length(look - position) > 0.f) GetTransform().LookAt(look);
}

// Copies the sheet's battle speeds to the animator and the agent. Approach calls it after enabling
// the agent.
void HeroBase::ApplyHaste() {
    if (!battleHero) return;
    if (HeroAnimBase* wrapper = Anim()) wrapper->SetAnimatorSpeed(battleHero->BattleAnimationSpeed());
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetSpeed(battleHero->BattleMoveSpeed());
}

// [SECTION] Attack

AttackInfo HeroBase::GetCommonAttackInfo() const {
    AttackInfo info;
    // The record needs a non-const attacker because Injured gives that unit energy for a kill.
    info.attacker = const_cast<HeroBase*>(this);
    info.attackType = AttackType::Common;
    info.isAddEnergy = true;
    info.atk = Atk();
    info.attackerType = battleHeroType;
    info.attackerCamp = battleHeroCamp;
    if (battleHero) {
        info.attackerCritRating = battleHero->CritRating;
        info.attackerDamageMultiplier = battleHero->DamageMultiplier;
    }
    return info;
}

AttackInfo HeroBase::GetSkillAttackInfo(const Skill& skill, bool isAddEnergy) const {
    // Critical rating, damage multiplier, camp and type stay those of a common attack; only the
    // type of attack, the energy flag and the attack value are replaced.
    AttackInfo info = GetCommonAttackInfo();
    info.attackType = AttackType::Skill;
    info.isAddEnergy = isAddEnergy;
    info.atk = battleHero ? CombatFormula::CalculateSkillAtk(skill, *battleHero) : 0.f;
    return info;
}

void HeroBase::Attack(AttackInfo attackInfo) { AttackForTarget(enemy.Get(), std::move(attackInfo)); }

// Judges the unit passed in, not this one. End is refused as well as Die because OnDie moves a
// dead unit on to End while its object still exists.
bool HeroBase::CanGetHit(const HeroBase* e) const {
    if (e == nullptr || !e->IsAlive()) return false;
    const ERoleState state = e->State();
    return state != ERoleState::Wining && state != ERoleState::Die && state != ERoleState::End;
}

void HeroBase::AttackForTarget(HeroBase* target, AttackInfo attackInfo) {
    if (!CanGetHit(target)) return;
    const glm::vec3 p = target->InjuredPos(this);
    if (IsHero()) {
        GameEffectManager::Instance().ShowEffect("Injured_KnifeLight_Effect", p,
                                                 target->GetTransform().LocalScale().x);
    }
    // The formula is given nothing but this record, so the defender has to be in it before the
    // call.
    attackInfo.defender = target;
    const DamageResult result = CombatFormula::GetFinalDamageResult(attackInfo);
    target->Injured(attackInfo, result);
    // The flag governs this gain only; the kill reward in Injured comes regardless. With 10 as
    // both units' EnergyIncrease, a common attack that kills a hero brings 20 there and 10 here, a
    // skill hit without the flag just the 20.
    if (attackInfo.isAddEnergy && battleHero) AddEnergy(battleHero->EnergyIncrease());
}

void HeroBase::AttackForTarget(HeroBase* target, const Skill& skill) {
    AttackForTarget(target, GetSkillAttackInfo(skill, false));
}

glm::vec3 HeroBase::InjuredPos(const HeroBase* hero) const {
    const glm::vec3 c = Center();
    if (hero == nullptr) return c;
    // Raises the point above the centre by 0.6 of the centre's height over the feet: feet at 0 and
    // centre at 1 give 1.6.
    const float h = c.y + (c.y - GetTransform().Position().y) * 0.6f;
    const glm::vec3 anchor(c.x, h, c.z);
    glm::vec3 d = hero->GetTransform().Position() - anchor;
    d.y = 0.f;
    const float length = glm::length(d);
    if (length > 0.f) d /= length;
    // Shifts the point level towards the attacker by 0.6 of the radius, 0.3 for a radius of 0.5.
    // With the attacker straight above or below, `d` is zero and the anchor itself is returned.
    return anchor + d * (Radius() * 0.6f);
}

// [SECTION] Damage, healing and buffs

void HeroBase::Injured(const AttackInfo& attackInfo, const DamageResult& result) {
    if (result.damageValue <= 0.f || invincible || !battleHero) return;
    if (deathReports > 0) return;  // already dead: a late hit changes nothing
    BattleHero& sheet = *battleHero;
    // Hp stops at 0, but the bar and the damage number get the full damage: 50 on 30 Hp leaves 0
    // and reports 50.
    sheet.Hp = std::max(0.f, sheet.Hp - result.damageValue);
    InjuredEffect(result);
    if (HeroStatusBar* bar = heroStatusBar.Get()) bar->ReduceHp(result.damageValue);
    if (sheet.Hp <= 0.f) {
        // The reward is measured by the victim's sheet, not the killer's.
        const int killEnergy = 2 * sheet.EnergyIncrease();
        SetState(ERoleState::Die);
        HeroBase* attacker = attackInfo.attacker.Get();
        if (attacker != nullptr && !IsSoldier()) attacker->AddEnergy(killEnergy);
        RaiseDie();
    } else if (attackInfo.attackerType != BattleHeroType::Soldier) {
        // A survivor gains half, rounded down (5 gives 2). The type comes from the record, so this
        // works even when the attacker is gone.
        AddEnergy(sheet.EnergyIncrease() / 2);
    }
    OnInjuredHandleOther(result);
}

void HeroBase::InjuredEffect(const DamageResult& result) {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Injured();
    // Idle heroes play the hit animation only, with no HUD call or number.
    if (IsIdleHero()) return;
    BattleHudHooks::ReduceHp(*this, result);
    // The damage number over the unit (at its status bar, else at its feet), rounded to whole points.
    engine::Transform* at = &GetTransform();
    if (HeroStatusBar* bar = heroStatusBar.Get()) at = &bar->GetTransform();
    const double rounded = std::round(static_cast<double>(result.damageValue));
    // Converting a value beyond the int range is undefined, so it is held at the maximum. A damage
    // of 12.5 shows as 13.
    const int reduce = rounded >= static_cast<double>(std::numeric_limits<int>::max())
                           ? std::numeric_limits<int>::max()
                           : static_cast<int>(rounded);
    GameEffectManager::Instance().ShowInjureTextEffect(at, reduce, result.isCritical, 1.f);
}

void HeroBase::AddHP(int addVal) {
    if (!battleHero) return;
    // The upper bound is MaxHp + 1, so 95 of 100 plus 20 gives 101, while the bar gets the whole
    // 20. A negative value can bring Hp to 0 but sets no Die state; only Injured does that here.
    battleHero->Hp = std::clamp(battleHero->Hp + static_cast<float>(addVal), 0.f, battleHero->MaxHp + 1.f);
    if (HeroStatusBar* bar = heroStatusBar.Get()) bar->AddHp(static_cast<float>(addVal));
}

void HeroBase::AddMaxHP(int addVal) {
    if (!battleHero) return;
    battleHero->MaxHp += static_cast<float>(addVal);
    // Raising the maximum does not heal; lowering it cuts Hp down. std::clamp needs its upper
    // bound not below the lower, hence the inner max: a MaxHp of 10 changed by -50 gives a bound
    // of 0, not -39.
    battleHero->Hp = std::clamp(battleHero->Hp, 0.f, std::max(0.f, battleHero->MaxHp + 1.f));
}

void HeroBase::AddBuff(BuffBaseEntity* origin, std::shared_ptr<BuffBase> buff) {
    if (origin == nullptr || !buff) {
        LOG_ERROR("HeroBase::AddBuff without entity or buff");
        return;
    }
    if (deathReports > 0) {
        // Its death was told to the battle: a buff (a stun, say) must not cut the dying short.
        if (auto* entity = dynamic_cast<engine::Component*>(origin); entity != nullptr && entity->IsAlive()) {
            // The entity is not handed to the buff helper in this case, so it is removed here.
            engine::SceneObject::Destroy(entity);
        }
        return;
    }
    // Binds the entity to this unit before the helper receives it.
    origin->Init(this);
    HandleBuffHelper::AddBuff(buffs, origin, std::move(buff));
}

// [SECTION] Control effects

void HeroBase::Sleep(float time) {
    Sleep();
    IBattleField* field = Field();
    engine::Component* owner = field != nullptr ? field->TimerOwner() : nullptr;
    if (owner == nullptr) {
        LOG_WARN("HeroBase::Sleep: no battle owns the wake-up of ", GetSceneObject()->Name(), "; it sleeps on");
        return;
    }
    // The unit may be destroyed before the timer fires, so the callback holds a checked reference
    // instead of `this`.
    const engine::Ref<HeroBase> self(this);
    // Counts overlapping sleeps so that only the last wake-up acts. Sleep(2) at 0 s and Sleep(3)
    // at 1 s: at 2 s the count falls to 1 and the unit sleeps on, at 4 s it reaches 0 and UnSleep
    // runs.
    ++pendingWakeUps;
    const engine::RoutineHandle wake = Timer::Schedule(
        time,
        [self] {
            HeroBase* unit = self.Get();
            if (unit == nullptr) return;
            if (--unit->pendingWakeUps == 0) unit->UnSleep();
        },
        owner);
    // Without taking the count back, later wake-ups would never bring it to 0.
    if (wake.Id() == 0) --pendingWakeUps;  // refused (logged by the timer): no wake-up runs
}

// Sleeps without an end of its own and is not counted, so a timed wake-up still pending ends this
// sleep too.
void HeroBase::Sleep() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Sleep();
}

void HeroBase::UnSleep() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->AwakeFromSleep();
}

// No count is kept here, unlike for timed sleeps: each call goes straight to the animation
// wrapper.
void HeroBase::Freeze() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Freeze();
}

void HeroBase::UnFreeze() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->UnFreeze();
}
