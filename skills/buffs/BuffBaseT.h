#pragma once
// [SECTION] Typed buff bases
// Buff::Basic::BuffBase<T>: a buff class T (AtkBuff : BuffBase<AtkBuff>) drives its own entity, an
// IBuffAffectObject<T>: Start has it Affect, Release has it DisableAffect, every frame's update has it
// UpdateAffect. LimitNumberBuffBase<T> lasts a number of uses; LimitTimeBuffBase is the timed base no
// buff class uses.
//
// A buff whose entity is not an IBuffAffectObject<T>, or which is not a T, cannot start: Start logs
// it and marks the buff released, and the list drops it without touching the entity.

#include <type_traits>
#include <typeinfo>

#include "battle/services/BuffBase.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "skills/buffs/BuffInterfaces.h"

class BattleHero;

namespace Buff {
// The developer buff panel's refresh after a buff starts or ends; nothing unless that panel is built.
void RefreshTestPanel(const ::IBuffAffectObject* origin);
}  // namespace Buff

namespace Buff::Basic {

template <class T>
class BuffBase : public ::BuffBase {
public:
    using ::BuffBase::BuffBase;

    // The entity's side for T, or null when the entity is none or not one for T (or is gone).
    Interface::IBuffAffectObject<T>* Origin() const { return originComponent ? origin : nullptr; }

    void SetupOrigin(::IBuffAffectObject* entity) override {
        origin = dynamic_cast<Interface::IBuffAffectObject<T>*>(entity);
        originMarker = entity;
        originComponent = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(entity));
        if (origin != nullptr && !originComponent) origin = nullptr;  // an entity must be a live component
        updatesEntity = origin != nullptr && origin->WantsUpdate();
        idleWhilePermanent = false;  // worked out again by Start
    }

    void Start() override {
        ::BuffBase::Start();
        buffBase = dynamic_cast<T*>(this);
        Interface::IBuffAffectObject<T>* entity = Origin();
        if (buffBase == nullptr || entity == nullptr) {
            LOG_ERROR("Buff of kind ", static_cast<int>(type()), " (", typeid(*this).name(),
                      buffBase == nullptr ? ") is not of its own buff class" : ") has no entity for its class",
                      "; dropped");
            buffBase = nullptr;
            buffState = BuffState::Released;
            return;
        }
        // The base lifetime (no class between here and ::BuffBase changes IsOnGoing or Update) and an
        // entity without a per-frame step: Update would only find the buff ongoing and do nothing.
        constexpr bool baseLifetime = std::is_same_v<decltype(&T::IsOnGoing), bool (::BuffBase::*)() const> &&
                                      std::is_same_v<decltype(&T::Update), void (::BuffBase::*)()>;
        idleWhilePermanent = baseLifetime && !updatesEntity;
        entity->Affect(*buffBase);
        RefreshTestPanel(originMarker);
    }

    void Release() override {
        ::BuffBase::Release();
        if (buffBase == nullptr) return;  // never started
        if (Interface::IBuffAffectObject<T>* entity = Origin()) entity->DisableAffect(*buffBase);
        RefreshTestPanel(originMarker);
    }

protected:
    // Final: the list update relies on this being every typed buff's per-frame step.
    void OnUpdate() final {
        if (buffBase == nullptr || !updatesEntity) return;
        if (Interface::IBuffAffectObject<T>* entity = Origin()) entity->UpdateAffect(*buffBase);
    }

    Interface::IBuffAffectObject<T>* origin = nullptr;
    T* buffBase = nullptr;  // this buff as its own class; set by Start

private:
    const ::IBuffAffectObject* originMarker = nullptr;
    bool updatesEntity = false;
    engine::Ref<engine::Component> originComponent;
};

template <class T>
class LimitNumberBuffBase : public BuffBase<T> {
public:
    LimitNumberBuffBase(float parameter, int number) : BuffBase<T>(parameter, DurationType::LimitNumber, number) {}
    bool IsOnGoing() const override { return this->limitNumber > 0; }
};

class LimitTimeBuffBase : public BuffBase<LimitTimeBuffBase> {
public:
    using BuffBase<LimitTimeBuffBase>::BuffBase;
    bool IsOnGoing() const override { return durationTime > 0.f; }
};

}  // namespace Buff::Basic
