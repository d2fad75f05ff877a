#pragma once
// A small battle scene for unit tests: units with a model child carrying an Animator (one idle state)
// and the animator wrapper, and a live sheet made from a test row (no database).

#include <memory>
#include <string>

#include "battle/anim/AnimHeroAnim.h"
#include "battle/unit/BattleHero.h"
#include "data/records/HeroData.h"
#include "data/tables/Hero.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace unitscene {

inline std::shared_ptr<const engine::AnimatorController> IdleController() {
    engine::AnimatorControllerDef def;
    def.name = "idle";
    using engine::AnimatorParameterType;
    def.parameters = {{"State", AnimatorParameterType::Int},         {"SkillIndex", AnimatorParameterType::Int},
                      {"SkillStepLoop", AnimatorParameterType::Int}, {"RigidEnum", AnimatorParameterType::Int},
                      {"AttackSpeed", AnimatorParameterType::Float, 1.f},
                      {"Win", AnimatorParameterType::Trigger},       {"Loser", AnimatorParameterType::Trigger},
                      {"Die", AnimatorParameterType::Trigger}};
    engine::AnimatorStateMachineDef root;
    root.states = {{"Idle", "Idle", 1.f, true}};
    engine::AnimatorStateDef back{"EntryState", "", 0.3f, false};
    back.transitions = {{"Base Layer.Idle", {}, true, 1.f}};
    root.subMachines = {{"Skill", {back}}, {"Rigid", {back}}};
    root.subMachines[1].states[0].tag = "Rigid";
    def.layers = {{"Base Layer", root}};
    return engine::AnimatorController::Build(def);
}

inline void StartScene() {
    engine::Engine::Reset();
    engine::Engine::SetFixedStep(true, 1.f / 60.f);
    engine::TweenManager::AttachToEngine();
}

inline void EndScene() {
    engine::TweenManager::Main().Clear();
    engine::Engine::Reset();
}

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(0.f);
}

// A unit of class T at `position` with the given sheet values. withWrapper false leaves the model
// without animation wrapper.
template <class T>
T* MakeUnit(const std::string& name, glm::vec3 position, float hp = 100.f, float atk = 10.f, float haste = 0.f,
            bool withWrapper = true) {
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    obj->SetActive(false);  // set up whole, then woken parent first
    obj->GetTransform().SetPosition(position);
    engine::SceneObject* model = engine::SceneObject::Create("model", obj);
    model->AddComponent<engine::Animator>(IdleController());
    if (withWrapper) model->AddComponent<AnimHeroAnim>();
    T* unit = obj->AddComponent<T>();
    obj->SetActive(true);

    auto record = std::make_shared<HeroData>();
    record->HeroId = 1;
    record->Lv = 1;
    record->Hero = std::make_shared<Hero>();
    record->Hero->HeroType = HeroType::Hero;
    unit->heroData = record;
    unit->battleHero = std::make_unique<BattleHero>(record, std::vector<EquipmentData>{}, std::vector<Skill>{});
    BattleHero& sheet = *unit->battleHero;
    sheet.Hp = sheet.MaxHp = hp;
    sheet.Atk = atk;
    sheet.Def = 0.f;
    sheet.CritRating = 0.f;
    sheet.Haste = haste;
    return unit;
}

}  // namespace unitscene
