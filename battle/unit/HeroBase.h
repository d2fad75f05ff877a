#pragma once
// [SECTION] Battle unit
// One fighting unit: a hero on the board, one soldier of a group, a clone summoned by a skill or a
// decorative fighter of the home screen. It holds its hero record and live combat sheet, its side and
// kind, its state and state action, its target, its buffs and secondary-skill performers, and handles to
// its animation wrapper, navigation agent and status bar.
//
// Every virtual operation is an extension point of the per-hero unit classes; the bodies here are what a
// unit does when no subclass changes them.
//
// Lifetime. The unit object belongs to its scene and is destroyed with it, or one second after death.
// Other units, projectiles and delayed actions hold it by Ref<HeroBase> and resolve it at use. The sheet,
// the buff and performer lists and the state actions belong to the unit (the actions are created on
// first entry into a state and die with the unit, so no action can outlive its unit or be handed to
// another). `heroData` is shared with the hero store (own heroes) or the level's formation (enemies).
//
// [SECTION] Index: Set-up and life / Per frame / Accessors / States (HeroBase.cpp, HeroBaseStates.cpp) /
//   Targeting, movement, attack, damage (HeroBaseCombat.cpp) / Energy and skills (HeroBaseEnergy.cpp)

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "battle/combat/AttackInfo.h"
#include "battle/combat/DamageResult.h"
#include "battle/unit/BattleTypes.h"
#include "battle/unit/ERoleState.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/singleton/BremForDebug.h"
#include "battle/services/BuffBase.h"
#include "battle/services/ReleaseSkillParameter.h"

class AppEvent;
class BattleHero;
class IBattleField;
class BuffBaseEntity;
class HeroActionBase;
class HeroAnimBase;
class HeroStatusBar;
class SkillPerformer;
struct HeroData;
struct Skill;

namespace Role::HeroSkills {
class SkillBase;
}

namespace engine {
class NavMeshAgent;
class RandomGenerator;
class SpriteRenderer;
class Transform;
}  // namespace engine

class HeroBase : public BremForDebug {
public:
    HeroBase();
    ~HeroBase() override;

    // [SECTION] Template references (set when the template is built, or by the template reset hook)
    engine::Ref<HeroStatusBar> heroStatusBar;       // floating bars; may be missing
    engine::Ref<engine::SpriteRenderer> heroLightBg;  // "HeroShadow/shadowLight"; its parent holds the shadow
    std::vector<engine::Ref<Role::HeroSkills::SkillBase>> battleSkills;  // older-model skill objects

    // [SECTION] Unit data
    engine::Ref<HeroAnimBase> anim;          // first wrapper among the children (cached at creation)
    engine::Ref<engine::NavMeshAgent> agent;  // on the same object (cached and disabled at creation)
    engine::Ref<engine::Transform> moveTarget;  // where the unit walks to; null when standing
    engine::Ref<HeroBase> enemy;               // current target

    // Shared with the hero store or the level formation; null until InitData.
    std::shared_ptr<HeroData> heroData;
    std::unique_ptr<BattleHero> battleHero;  // live sheet; null until InitData

    BuffList buffs;                                            // advanced every frame
    std::vector<std::unique_ptr<SkillPerformer>> skillPerformerQueue;  // secondary-skill cool-downs
    std::optional<ReleaseSkillParameter> releaseSkillParameter;        // aim of the last main-skill release
    glm::vec3 locationPosition{0.f};   // destination of a forced walk (LocationIng)
    ERoleState m_state = ERoleState::None;
    bool inSkill = false;  // a skill animation plays (set and cleared by the animation wrapper)
    bool rigid = false;    // a stagger or sleep holds the unit (set and cleared by the animation wrapper)
    HeroActionBase* heroAction = nullptr;  // action of the current state; owned by the unit

    // [SECTION] Set-up and life
    // Creation hook: caches and disables the agent, caches the animation wrapper.
    void Awake() override;
    void OnEnable() override;   // listens to HERO_RELEASE_SKILL
    void OnDisable() override;  // stops listening

    virtual void Approach(engine::Transform* point);  // battle start; point may be null
    // Stores the slot index, then the three-argument form.
    virtual void InitData(int posIndex, std::shared_ptr<HeroData> heroData, BattleHeroCamp battleHeroCamp,
                          BattleHeroType battleHeroType);
    // Builds a fresh sheet from the record, then the four-argument form.
    virtual void InitData(std::shared_ptr<HeroData> heroData, BattleHeroCamp battleHeroCamp,
                          BattleHeroType battleHeroType);
    // The set-up sequence with a sheet made by the caller (the unit takes it).
    virtual void InitData(std::shared_ptr<HeroData> heroData, std::unique_ptr<BattleHero> battleHero,
                          BattleHeroCamp battleHeroCamp,
                          BattleHeroType battleHeroType);
    // Where a unit class sets up its secondary skill (performers, passive buffs). Empty here; the
    // battle calls it through HandleOtherSkillOnce.
    virtual void HandleOtherSkill() {}
    // HandleOtherSkill the first time; every later call does nothing. The battle calls it for every unit
    // at its start (both sides' lists final) and for a unit placed while the battle runs.
    void HandleOtherSkillOnce();
    bool OtherSkillHandled() const { return otherSkillHandled; }

    void Update() override;  // per-frame hook: action, movement, buffs, performers

    virtual void CustomFrameCallback(const std::string& /*s*/) {}  // animation event "cus..." (prefix cut)
    virtual void Move();
    virtual void Attack(AttackInfo attackInfo);  // AttackForTarget(enemy, attackInfo)
    // The target is valid for this call only (resolve a Ref first).
    virtual void AttackForTarget(HeroBase* target, AttackInfo attackInfo);
    virtual void AttackForTarget(HeroBase* target, const Skill& skill);
    virtual void SkillAttack(int /*index*/) {}  // hit of skill number index + 1
    virtual void AddEnergy(int powAug);
    virtual void UpdateEnergyUI(float energy);
    virtual void InjuredEffect(const DamageResult& result);
    virtual void OnInjuredHandleOther(const DamageResult& /*result*/) {}
    virtual void OnHeroReleaseSkill(bool self);
    virtual void ReleaseSkillEnd(bool self);

    // [SECTION] Unit lists (see IBattleField; empty without a battle)
    virtual HeroList GetAllEnemy();
    virtual HeroList GetAllHeroesAndSoldiers();
    virtual HeroList GetAllEnemyHeroesAndSoldiers();
    virtual HeroList GetAllOurHeroesAndSoldiers();
    virtual HeroList GetAllHeroes();
    virtual HeroList GetAllSoldiers();

    virtual void StaticSelf(bool /*s*/) {}
    virtual void Sleep(float time);
    virtual void Reset(HeroBase* /*other*/) {}
    // Template reset hook: finds the status bar (inactive children included) and the light sprite.
    virtual void Reset();
    virtual void AnimationCallbackEffect(const std::string& /*effect*/) {}

    // [SECTION] State hooks (HeroBaseStates.cpp)
    virtual void OnLocation();
    virtual void OnLocationIng();
    virtual void OnApproachStart(engine::Transform* point);
    virtual void OnApproaching();
    virtual void OnApproachEnd() {}
    virtual void OnStartFindTarget();
    virtual void OnFindTarget();
    virtual void OnFindTargetEnd() {}
    virtual void OnStartMove();
    virtual void OnMoving();
    virtual void OnMovedEnd() {}
    virtual void OnAttackEnter();
    virtual void OnAttacking();
    virtual void OnAttackLoopPoint();
    virtual void OnAttackEnd() {}
    virtual void OnWining();
    virtual void OnLoser();
    virtual void OnDie();

    // Runs the three-argument InitData again (a fresh, full sheet after the hero changed).
    void UpdateHeroData();
    void SetDieCallback(std::function<void()> onDieCallback);
    void SetSkin_Hero_EB();
    void SetSkin_Enemy_EB();
    void RefreshBloodStrand();  // shows and initialises the status bar, or hides it

    // [SECTION] States
    ERoleState State() const { return m_state; }
    // Same value: nothing. Else stores it, exits the old action, fetches the action of the state now
    // stored (the exit hook may have changed it) and enters it.
    void SetState(ERoleState value);
    void GameOver(bool b);  // Wining when b, else Loser
    void SetDieState();
    void ForceLocation(glm::vec3 position);
    bool CanAttack() const;  // false in Die, Wining and End

    // The unit's action for a state, created on first request (HeroActionManager).
    HeroActionBase* CachedAction(ERoleState state) const;
    void StoreAction(ERoleState state, std::unique_ptr<HeroActionBase> action);

    // [SECTION] Distances (squared ground distance to a target's edge)
    float Dis_Pow2(const HeroBase& heroBase) const;
    float Dis_Pow2(glm::vec3 point, float radius) const;
    // The same measure from `from` (a caller comparing many targets takes its own position once).
    static float EdgeDistancePow2(glm::vec3 from, glm::vec3 point, float radius) {
        glm::vec3 v = point - from;
        const float length = glm::length(v);
        if (length > 0.f) v -= v / length * radius;  // a point on top of us has no direction to an edge
        return v.x * v.x + v.z * v.z;
    }
    float CalculateEnemyDistance(const HeroBase& target) const { return Dis_Pow2(target); }
    bool InAttackRange(float distancePow2) const;  // distance (already squared) <= AtkRange^2

    // [SECTION] Movement and attack
    void Towards();
    void ApplyHaste();
    AttackInfo GetCommonAttackInfo() const;
    AttackInfo GetSkillAttackInfo(const Skill& skill, bool isAddEnergy) const;
    glm::vec3 InjuredPos(const HeroBase* hero) const;

    // [SECTION] Damage, healing and buffs
    void Injured(const AttackInfo& attackInfo, const DamageResult& result);
    void AddHP(int addVal);
    void AddMaxHP(int addVal);
    void AddBuff(BuffBaseEntity* origin, std::shared_ptr<BuffBase> buff);

    // [SECTION] Control effects
    // Sleep(time) puts the wrapper to sleep and wakes it when the last wake-up still running ends (two
    // overlapping stuns wake the unit at the later end).
    int PendingWakeUps() const { return pendingWakeUps; }
    void Sleep();
    void UnSleep();
    void Freeze();
    void UnFreeze();

    // [SECTION] Energy and skills (HeroBaseEnergy.cpp)
    void AddEnergy(float addValue);  // the bar only; the sheet is not changed
    void ReduceEnergy(float reduceValue);
    void InitEnergy();  // starting energy of an own unit from the account's progress
    // The starting energy for a chapter and level within it: 70 % of `energyMax` in chapter 1 up to level
    // 3, 60 % later in chapter 1, 30 % in chapter 2, 0 afterwards (truncated).
    static int StartingEnergy(int chapter, int levelByChapter, int energyMax);
    bool CanReleaseSkill(bool isAuto) const;
    // null: automatic cast. Units of result's selection that no longer exist are removed from it.
    void ReleaseMainSkill(ReleaseSkillParameter* result);
    bool ReleaseSkillById(int skillId, bool isAuto, std::function<void()> onRelease);
    const Skill* GetHeroSkillByIndex(int index) const;  // null when the sheet has no such row
    void HandleAmbient(bool b);
    void ReleaseSkill_EB();
    void TestRelease(int skillId);

    // [SECTION] Accessors
    float HP() const;
    float MaxHP() const;
    float Atk() const;
    float Defense() const;
    float AtkSpeed() const;
    const std::vector<Skill>* Skills() const;  // null without a sheet
    HeroStatusBar* GetHeroStatusBar() const;
    int PosIndex() const { return posIndex; }
    BattleHeroType GetBattleHeroType() const { return battleHeroType; }
    BattleHeroCamp GetBattleHeroCamp() const { return battleHeroCamp; }
    bool Invincible() const { return invincible; }
    void SetInvincible(bool value) { invincible = value; }
    bool IsSoldier() const { return battleHeroType == BattleHeroType::Soldier; }
    bool IsEnemy() const { return battleHeroCamp == BattleHeroCamp::Enemy; }
    bool IsIdleHero() const { return battleHeroType == BattleHeroType::IdleHero; }
    glm::vec3 Center() const;   // position raised by half the agent height x lossy scale x
    glm::vec3 HeadPos() const;  // raised by the full height
    float Radius() const;       // agent radius, unscaled; 0 without agent
    // Radius() x lossy scale x: how far the unit's edge is from its position, as the distances take it.
    // Every pair of units asks for it every frame, so it is kept for the frame: a change of the local
    // scale or of the parent shows at once, one of the agent radius or a parent's scale next frame.
    float EdgeRadius() const {
        const EdgeRadiusCache& cache = edgeRadiusCache;
        return cache.frame == engine::Time::FrameCount() && cache.localScaleX == GetTransform().LocalScale().x &&
                       cache.parent == GetTransform().Parent()
                   ? cache.value
                   : RefreshEdgeRadius();
    }
    // The same, for a caller that read the frame count already (the nearest-opponent walk asks it of
    // every opponent).
    float EdgeRadiusInFrame(int frame) const;
    // The hero row's type is Hero (not Solider), whatever the unit's kind.
    bool IsHero() const;

    // How many times the death was reported to the battle (0 or 1; tests and logs).
    int DeathReports() const { return deathReports; }

    // [SECTION] The battle this unit fights in
    // The conductor the unit joined (JoinField), null once that conductor is gone; a unit that joined
    // none asks the battle now running (IBattleField::Current). Deaths are reported to it and enemies
    // taken from it.
    IBattleField* Field() const;
    void JoinField(IBattleField* field);
    // The random stream of this unit's draws: the battle stream, but the presentation stream for the
    // idle scene's fighters, which are decoration and must not move a battle's draws.
    engine::RandomGenerator& Dice() const;

protected:
    void SetPosIndex(int value) { posIndex = value; }
    void SetBattleHeroType(BattleHeroType value) { battleHeroType = value; }
    void SetBattleHeroCamp(BattleHeroCamp value) { battleHeroCamp = value; }

    bool CanMove(ERoleState state) const;
    bool CanGetHit(const HeroBase* e) const;
    void CreateSkillPerformerBySkillId(int skillId);

    // Unit lists relative to this unit's side.
    HeroList& GetEnemyHeroes() const;
    HeroList& GetOurHeroes() const;
    HeroList GetEnemySoldiers() const;
    HeroList GetOurSoldiers() const;
    // The list GetAllEnemy returns, without copying the enemy side's hero list: that list itself, or
    // `soldiers` filled with the enemy soldiers when it is empty. Valid until the lists change.
    const HeroList& AllEnemyView(HeroList& soldiers) const;

    // The current wrapper, or null (logged once per unit) when the template carries none.
    HeroAnimBase* Anim() const;

    int posIndex = -1;
    BattleHeroType battleHeroType = BattleHeroType::Hero;
    BattleHeroCamp battleHeroCamp = BattleHeroCamp::Self;
    bool invincible = false;

private:
    void HandleBattleHero();
    void SetupSkills();
    void SetMatSkin(bool isEnemy);
    bool InRange(const HeroBase& heroBase) const;
    void UpdateSkills();
    void HandleSkills();
    void OnOtherHeroReleaseSkill(AppEvent& evt);
    void RaiseDie();

    std::map<ERoleState, std::unique_ptr<HeroActionBase>> actions;  // this unit's action per state
    std::vector<std::function<void()>> onDieCallback;
    IBattleField* joinedField = nullptr;   // valid while joinedLife has not expired
    std::weak_ptr<const void> joinedLife;
    bool joined = false;
    int deathReports = 0;
    int pendingWakeUps = 0;
    bool otherSkillHandled = false;
    mutable bool warnedNoAnim = false;

    float RefreshEdgeRadius() const;

    // EdgeRadius() and what it was worked out from.
    struct EdgeRadiusCache {
        int frame = -1;
        float localScaleX = 0.f;
        const engine::Transform* parent = nullptr;
        float value = 0.f;
    };
    mutable EdgeRadiusCache edgeRadiusCache;
    std::size_t nearestHint = SIZE_MAX;  // where the last look for the nearest enemy found it in its list
};
