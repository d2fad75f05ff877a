#pragma once
// [SECTION] State actions
// One action object per state of a unit; Enter, Update and Exit forward to the unit's state hooks (one
// class per state, beside this file). The unit owns its actions (HeroBase::StoreAction), so an action
// never outlives its unit.

class HeroBase;

class HeroActionBase {
public:
    explicit HeroActionBase(HeroBase* origin) : origin(origin) {}
    virtual ~HeroActionBase() = default;
    HeroActionBase(const HeroActionBase&) = delete;
    HeroActionBase& operator=(const HeroActionBase&) = delete;

    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}

protected:
    HeroBase* origin;  // the unit that owns this action; lives as long as it
};
