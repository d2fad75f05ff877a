#pragma once
// [SECTION] State actions
// One action object per state of a unit; Enter, Update and Exit forward to the unit's state hooks. The
// unit owns its actions (HeroBase::StoreAction), so an action never outlives its unit.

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

class NoneAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
};

class ApproachAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Update() override;
    void Exit() override;
};

class FindTargetAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
    void Update() override;
    void Exit() override;
};

class MoveAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
    void Update() override;
    void Exit() override;
};

class AttackAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
    void Update() override;
    void Exit() override;
};

class WiningAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
};

class LoseAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
};

class DieAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
};

class EndAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
};

class LocationAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
    void Update() override;
};
