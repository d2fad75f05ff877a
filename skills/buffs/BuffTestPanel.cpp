/*
 * Lets a developer hand out buffs by key and read the resulting stats on a label. Update passes
 * pressed keys to HandleKey, which adds the buffs; RefreshTestPanel goes the other way, from a
 * buff's entity to its unit's sheet and on to RefreshContext. Both meet in the one registered
 * panel, set in Awake and cleared in OnDestroy. Without the option only an empty RefreshTestPanel
 * is built.
 */
#include "skills/buffs/BuffTestPanel.h"

#include "skills/buffs/BuffBaseT.h"

#ifdef IDLEHERO_DEV_PANELS

#include <memory>

#include "battle/services/HandleBuffHelper.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "skills/buffs/BuffEntities.h"
#include "skills/buffs/Buffs.h"

namespace {

engine::ProcessLocal<engine::Ref<BuffTestPanel>>& Current() {
    static engine::ProcessLocal<engine::Ref<BuffTestPanel>> panel("BuffTestPanel.Instance");
    return panel;
}

HeroBase* FirstOwnUnit() {
    IBattleField* field = IBattleField::Current();
    if (field == nullptr) return nullptr;
    // References whose unit is gone give null and are passed over, so this is the first unit still
    // present, not simply the first entry.
    for (const auto& ref : field->Heroes()) {
        if (HeroBase* unit = ref.Get()) return unit;
    }
    return nullptr;
}

}  // namespace

BuffTestPanel* BuffTestPanel::Instance() { return Current()->Get(); }

void BuffTestPanel::Awake() { *Current() = engine::Ref<BuffTestPanel>(this); }

void BuffTestPanel::OnDestroy() {
    // Another panel may have registered itself since, and its entry must survive the end of this
    // one.
    if (Current()->Get() == this) *Current() = nullptr;
}

void BuffTestPanel::RefreshContext(const BattleHero& battleHero) {
    // Trimming before the push keeps at most two entries: with A and B held, C drops A and leaves
    // B and C.
    if (consoleContext.size() > 1) consoleContext.erase(consoleContext.begin());
    consoleContext.push_back(battleHero.ToString());
    std::string text;
    for (const std::string& entry : consoleContext) text += entry + "\n\n";
    if (engine::Text* label = buffContext.Get()) label->SetText(std::move(text));
}

void BuffTestPanel::Update() {
    static constexpr engine::KeyCode KEYS[] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                               engine::KeyCode::Alpha3, engine::KeyCode::Alpha4,
                                               engine::KeyCode::Alpha5, engine::KeyCode::C};
    for (engine::KeyCode key : KEYS) {
        if (engine::Input::GetKeyDown(key)) HandleKey(static_cast<int>(key));
    }
}

void BuffTestPanel::HandleKey(int key) {
    using namespace Buff::Basic;
    using namespace Buff::Derived;
    using namespace Buff::Entity;
    switch (static_cast<engine::KeyCode>(key)) {
        case engine::KeyCode::Alpha1:
            if (IBattleField* field = IBattleField::Current()) {
                // The loop runs over its own copy of the list, so adding buffs cannot disturb the
                // iteration.
                const HeroList units = field->Heroes();
                for (const auto& ref : units) {
                    HandleBuffHelper::AddBuff(ref.Get(), std::make_shared<HasteBuff>(100.f, DurationType::LimitTime, 4.5f));
                }
            }
            break;
        case engine::KeyCode::Alpha2:
            // The second argument is the number of hits; the buff's hit hook does not read the
            // 3.f.
            HandleBuffHelper::AddBuff(FirstOwnUnit(), std::make_shared<BoundCritBuff>(3.f, 3));
            break;
        case engine::KeyCode::Alpha3:
            HandleBuffHelper::AddBuff(FirstOwnUnit(), std::make_shared<RecoveryHpBuff>(999.f, DurationType::LimitTime, 20.f));
            break;
        case engine::KeyCode::Alpha4:
            if (HeroBase* unit = FirstOwnUnit()) {
                // The entity is attached by hand and passed to the unit directly, without
                // HandleBuffHelper, so the unit must be checked for null first.
                auto* entity = unit->GetSceneObject()->AddComponent<DamageUpEntity>();
                unit->AddBuff(entity, std::make_shared<DamageUpBuff>(20.f, DurationType::LimitTime, 20.f));
            }
            break;
        case engine::KeyCode::Alpha5:
            if (HeroBase* unit = FirstOwnUnit()) {
                auto* entity = unit->GetSceneObject()->AddComponent<DamageReduceEntity>();
                // A negative reduction raises the damage: the share taken is 1 + 50 / 100, or 1.5
                // times the usual.
                unit->AddBuff(entity, std::make_shared<DamageReduceBuff>(-50.f, DurationType::LimitTime, 7.5f));
            }
            break;
        case engine::KeyCode::C:
            consoleContext.clear();
            if (engine::Text* label = buffContext.Get()) label->SetText("");
            break;
        default:
            break;
    }
}

void Buff::RefreshTestPanel(const ::IBuffAffectObject* origin) {
    BuffTestPanel* panel = BuffTestPanel::Instance();
    // The cast gives null for a null origin or one that is no BuffBaseEntity, and the panel then
    // keeps its text.
    const auto* entity = dynamic_cast<const BuffBaseEntity*>(origin);
    if (panel == nullptr || entity == nullptr) return;
    if (const BattleHero* sheet = entity->battleHero()) panel->RefreshContext(*sheet);
}

#else

// Keeps the function defined, so callers need no condition of their own.
void Buff::RefreshTestPanel(const ::IBuffAffectObject* /*origin*/) {}

#endif  // IDLEHERO_DEV_PANELS
