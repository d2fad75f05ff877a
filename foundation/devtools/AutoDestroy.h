#pragma once
// [SECTION] Delayed self-destruction
// Each time the component is enabled it schedules the destruction of its own object after `time`
// seconds of scaled game time (a paused game waits; the wait belongs to the component and ends with
// it). Enabling it again schedules one more; the first
// to come due destroys the object and the rest die with it.

#include "engine/core/Component.h"

class AutoDestroy : public engine::Cloneable<AutoDestroy, engine::Component> {
public:
    float time = 1.f;  // seconds; set on the template

    void OnEnable() override;
};
