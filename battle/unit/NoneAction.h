#pragma once
// State None (and any state without an action of its own): does nothing.

#include "battle/unit/HeroActionBase.h"

class NoneAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
};
