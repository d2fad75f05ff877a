#pragma once
// State End: final; does nothing.

#include "battle/unit/HeroActionBase.h"

class EndAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
};
