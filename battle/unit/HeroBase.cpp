/*
 * Sets a unit up, runs its state machine and answers questions about its stats, position and
 * battle. InitData stores the record and sheet, scales the stats for side and kind, then hands the
 * sheet to skills and status bar. From then on Update drives the current action, and SetState
 * swaps that action through HeroActionManager. Most accessors read the live sheet, so replacing it
 * changes what they report at once.
 */
#include "battle/unit/HeroBase.h"

#include <cmath>

#include "battle/anim/HeroAnimBase.h"
#include "battle/guide/GuideManager.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroActionBase.h"
#include "battle/unit/HeroActionManager.h"
#include "battle/unit/IBattleField.h"
#include "data/records/HeroData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "battle/services/HandleBuffHelper.h"
#include "battle/services/HeroStatusBar.h"
#include "battle/services/SkillBase.h"
#include "battle/services/SkillPerformer.h"
#include "battle/services/StateResRef.h"

HeroBase::HeroBase() = default;

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs their full definitions.
HeroBase::~HeroBase() = default;

// [SECTION] Set-up and life

void HeroBase::Awake() {
    engine::NavMeshAgent* navAgent = GetComponent<engine::NavMeshAgent>();
    agent = navAgent;
    if (navAgent != nullptr) navAgent->SetEnabled(false);  // units stand still on the board until the start
    anim = GetComponentInChildren<HeroAnimBase>();
}

void HeroBase::OnEnable() {
    Reg::EventDispatcher.AddEventListener(AppEventType::HERO_RELEASE_SKILL,
                                          EventListener::Bind(this, &HeroBase::OnOtherHeroReleaseSkill), 0);
}

void HeroBase::OnDisable() {
    // Removal is given a newly built binding, so it must name the same object and method as the
    // one in OnEnable.
    Reg::EventDispatcher.RemoveEventListener(AppEventType::HERO_RELEASE_SKILL,
                                             EventListener::Bind(this, &HeroBase::OnOtherHeroReleaseSkill));
}

void HeroBase::InitData(int posIndex, std::shared_ptr<HeroData> heroData, BattleHeroCamp battleHeroCamp,
                        BattleHeroType battleHeroType) {
    SetPosIndex(posIndex);
    InitData(std::move(heroData), battleHeroCamp, battleHeroType);
}

void HeroBase::InitData(std::shared_ptr<HeroData> heroData, BattleHeroCamp battleHeroCamp,
                        BattleHeroType battleHeroType) {
    // The sheet takes its copy of the pointer first; the next line moves heroData away.
    auto sheet = std::make_unique<BattleHero>(heroData);
    InitData(std::move(heroData), std::move(sheet), battleHeroCamp, battleHeroType);
}

void HeroBase::InitData(std::shared_ptr<HeroData> heroData, std::unique_ptr<BattleHero> battleHero,
                        BattleHeroCamp battleHeroCamp, BattleHeroType battleHeroType) {
    this->heroData = std::move(heroData);
    this->battleHero = std::move(battleHero);
    // Kind and side must be stored before HandleBattleHero, the status bar and the scale, which
    // all ask IsSoldier or IsEnemy.
    SetBattleHeroType(battleHeroType);
    SetBattleHeroCamp(battleHeroCamp);
    if (!this->battleHero) {
        LOG_ERROR("HeroBase::InitData without a sheet on ", GetSceneObject()->Name());
        return;
    }
    // Stats are scaled before the skills and the bar receive the sheet, so both start from the
    // final values.
    HandleBattleHero();
    SetupSkills();
    RefreshBloodStrand();
    SetMatSkin(IsEnemy());
    // Clones and idle fighters also take the 1.8 scale. Center and HeadPos multiply by the
    // resulting world scale, so changing it moves those points too.
    const float scale = IsSoldier() ? 1.2f : 1.8f;
    GetTransform().SetLocalScale(glm::vec3(scale));
    if (engine::SpriteRenderer* light = heroLightBg.Get()) {
        // The light starts hidden on both sides. Own units also lose the shadow sprite on its
        // parent; only that component is disabled, so the parent object and its other children
        // stay as they are.
        light->GetSceneObject()->SetActive(false);
        if (battleHeroCamp == BattleHeroCamp::Self) {
            engine::SceneObject* shadow = light->GetSceneObject()->Parent();
            if (auto* shadowSprite = shadow != nullptr ? shadow->GetComponent<engine::SpriteRenderer>() : nullptr) {
                shadowSprite->SetEnabled(false);
            }
        }
    }
}

// Adapts a fresh sheet to side and kind, cutting fractions at each step. An enemy soldier with Atk
// 1001 goes to 700 and then to 210. When the guide reports that it changed the sheet, the enemy
// cut is skipped, but the soldier cut still follows.
void HeroBase::HandleBattleHero() {
    BattleHero& sheet = *battleHero;
    if (!GuideManager::ChangeBattleHeroAttr(sheet, battleHeroCamp) && IsEnemy()) {
        sheet.Atk = std::trunc(sheet.Atk * 0.7f);
        // The ceiling is derived from Hp, not MaxHp, so this relies on the sheet being at full hit
        // points. Hp 1000 gives 700 for both; a soldier then drops to Hp 210 with MaxHp 700.
        sheet.MaxHp = std::trunc(sheet.Hp * 0.7f);
        sheet.Def = std::trunc(sheet.Def * 0.7f);
        sheet.Hp = sheet.MaxHp;
    }
    if (IsSoldier()) {
        // MaxHp stays: such a unit starts below its ceiling.
        sheet.Atk = std::trunc(sheet.Atk * 0.3f);
        sheet.Hp = std::trunc(sheet.Hp * 0.3f);
        sheet.Def = std::trunc(sheet.Def * 0.3f);
    }
}

void HeroBase::SetupSkills() {
    // Skill objects and sheet rows are paired by index: object 0 gets the main skill. An empty
    // slot is skipped without shifting the later pairs.
    for (std::size_t i = 0; i < battleSkills.size(); ++i) {
        Role::HeroSkills::SkillBase* skill = battleSkills[i].Get();
        if (skill == nullptr) continue;
        if (i >= battleHero->skills.size()) {
            LOG_ERROR("HeroBase: template skill object ", i, " of ", GetSceneObject()->Name(),
                      " has no unlocked skill row (", battleHero->skills.size(), " rows)");
            continue;
        }
        // This is an address inside the sheet's vector; it dies with the sheet or when the vector
        // reallocates, so SetupSkills must run again for a new sheet.
        skill->Setup(this, &battleHero->skills[i]);
    }
}

// Hides the bar for soldiers, idle fighters, rows of type Solider and units without a sheet.
// Otherwise the bar gets raw pointers to record and sheet, which is why InitData calls this after
// replacing either.
void HeroBase::RefreshBloodStrand() {
    HeroStatusBar* bar = heroStatusBar.Get();
    if (bar == nullptr) return;
    const bool soldierRow = heroData && heroData->Hero && heroData->Hero->HeroType == HeroType::Solider;
    if (IsSoldier() || IsIdleHero() || soldierRow || !battleHero) {
        bar->GetSceneObject()->SetActive(false);
        return;
    }
    bar->GetSceneObject()->SetActive(true);
    bar->Init(heroData.get(), battleHero.get(), IsEnemy(), heroData ? static_cast<float>(heroData->Lv) : 0.f);
}

void HeroBase::SetMatSkin(bool isEnemy) {
    for (StateResRef* ref : GetComponentsInChildren<StateResRef>(true)) {
        // Only references tagged MatSkin are touched, and one without a material for the side
        // keeps its renderer as it was.
        if (ref->StateTag() != "MatSkin") continue;
        std::shared_ptr<engine::Material> material = ref->Get<engine::Material>(isEnemy ? "enemy" : "hero");
        if (!material) continue;
        if (auto* renderer = ref->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(std::move(material));
    }
}

void HeroBase::SetSkin_Hero_EB() { SetMatSkin(false); }
void HeroBase::SetSkin_Enemy_EB() { SetMatSkin(true); }

// The arguments are copies of the members, so the record stays alive while InitData reassigns it.
// The side and kind cuts apply to a newly built sheet and therefore do not add up over repeated
// calls.
void HeroBase::UpdateHeroData() { InitData(heroData, battleHeroCamp, battleHeroType); }

void HeroBase::SetDieCallback(std::function<void()> callback) {
    // Callbacks accumulate in call order. Empty ones are dropped because invoking an empty
    // std::function throws.
    if (callback) onDieCallback.push_back(std::move(callback));
}

// A callback registered during this loop joins the member list and runs only if RaiseDie is called
// again.
void HeroBase::RaiseDie() {
    const auto callbacks = onDieCallback;  // a callback may add another
    for (const auto& callback : callbacks) callback();
}

void HeroBase::Reset() {
    heroStatusBar = GetComponentInChildren<HeroStatusBar>(true);
    engine::Transform* light = GetTransform().Find("HeroShadow/shadowLight");
    heroLightBg = light != nullptr ? light->GetSceneObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// [SECTION] Per frame

void HeroBase::Update() {
    // The action runs first, so a target or state it sets is already in place for Move in the same
    // frame. It may call SetState on itself: the old action stays in the unit's map and is not
    // destroyed while running.
    if (heroAction != nullptr) heroAction->Update();
    Move();
    HandleBuffHelper::UpdateBuffs(buffs);
    UpdateSkills();
}

// [SECTION] States

void HeroBase::SetState(ERoleState value) {
    // Asking for the current state does not restart it; a second SetDieState while in Die does not
    // run OnDie again.
    if (value == m_state) return;
    m_state = value;
    if (heroAction != nullptr) heroAction->Exit();  // exit hooks already see the new state
    // Reads m_state rather than value, since the exit hook above may have set another state.
    heroAction = HeroActionManager::GetHeroAction(this, m_state);
    if (heroAction != nullptr) heroAction->Enter();
}

HeroActionBase* HeroBase::CachedAction(ERoleState state) const {
    // find leaves the map unchanged on a miss, whereas operator[] would insert a null action.
    const auto it = actions.find(state);
    return it == actions.end() ? nullptr : it->second.get();
}

void HeroBase::StoreAction(ERoleState state, std::unique_ptr<HeroActionBase> action) {
    actions[state] = std::move(action);
}

void HeroBase::GameOver(bool b) { SetState(b ? ERoleState::Wining : ERoleState::Loser); }

void HeroBase::SetDieState() { SetState(ERoleState::Die); }

void HeroBase::ForceLocation(glm::vec3 position) {
    // Stored before the state change because entering LocationIng calls OnLocation at once. If the
    // unit is already in that state, only the destination changes.
    locationPosition = position;
    SetState(ERoleState::LocationIng);
}

bool HeroBase::CanAttack() const {
    return m_state != ERoleState::Die && m_state != ERoleState::Wining && m_state != ERoleState::End;
}

// [SECTION] Accessors

float HeroBase::HP() const { return battleHero ? battleHero->Hp : 0.f; }
float HeroBase::MaxHP() const { return battleHero ? battleHero->MaxHp : 0.f; }
float HeroBase::Atk() const { return battleHero ? battleHero->Atk : 0.f; }
float HeroBase::Defense() const { return battleHero ? battleHero->Def : 0.f; }
float HeroBase::AtkSpeed() const { return battleHero ? battleHero->AtkSpeed : 0.f; }
// The pointer refers into the current sheet and must not be kept across InitData, which replaces
// it.
const std::vector<Skill>* HeroBase::Skills() const { return battleHero ? &battleHero->skills : nullptr; }
HeroStatusBar* HeroBase::GetHeroStatusBar() const { return heroStatusBar.Get(); }

bool HeroBase::IsHero() const {
    return heroData && heroData->Hero && heroData->Hero->HeroType == HeroType::Hero;
}

glm::vec3 HeroBase::Center() const {
    const engine::NavMeshAgent* navAgent = agent.Get();
    const float height = navAgent != nullptr ? navAgent->Height() : 0.f;
    // With agent height 2 and world scale 1.8 the point lies 1.8 above the position, and HeadPos
    // lies 3.6 above. Without an agent both return the position itself.
    return GetTransform().Position() + glm::vec3(0.f, 1.f, 0.f) * (0.5f * height * GetTransform().LossyScale().x);
}

glm::vec3 HeroBase::HeadPos() const {
    const engine::NavMeshAgent* navAgent = agent.Get();
    const float height = navAgent != nullptr ? navAgent->Height() : 0.f;
    return GetTransform().Position() + glm::vec3(0.f, 1.f, 0.f) * (height * GetTransform().LossyScale().x);
}

float HeroBase::Radius() const {
    const engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent != nullptr ? navAgent->Radius() : 0.f;
}

IBattleField* HeroBase::Field() const {
    if (!joined) return IBattleField::Current();
    // An expired token gives null rather than the running battle, so a unit left from an ended
    // fight does not act on the next one.
    return joinedLife.expired() ? nullptr : joinedField;
}

void HeroBase::JoinField(IBattleField* field) {
    // Joining null clears the membership, and Field then falls back to the running battle.
    joined = field != nullptr;
    joinedField = field;
    joinedLife = field != nullptr ? field->LifeToken() : std::weak_ptr<const void>();
}

engine::RandomGenerator& HeroBase::Dice() const {
    return IsIdleHero() ? engine::Random::Presentation() : engine::Random::Battle();
}

HeroAnimBase* HeroBase::Anim() const {
    HeroAnimBase* wrapper = anim.Get();
    if (wrapper == nullptr && !warnedNoAnim) {
        // The flag is mutable so that this const accessor can limit the log; callers still have to
        // handle a null result.
        warnedNoAnim = true;
        LOG_ERROR("HeroBase: ", GetSceneObject()->Name(), " has no animation wrapper");
    }
    return wrapper;
}
