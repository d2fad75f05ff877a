#pragma once
// [SECTION] Buff effect
// The pooled visual of a buff ("frost_shield", "sleep", "Dizziness", "addHp"). It counts how often it
// has left its pool, so a holder can tell whether the effect it was given is still its own: once the
// pool hands the same object to someone else, the count has moved on.

#include <functional>
#include <utility>

#include "battle/effects/BaseEffect.h"

class BuffEffect : public engine::Cloneable<BuffEffect, BaseEffect> {
public:
    void SetupRecycle(std::function<void()> action) override {
        ++issue;
        BaseEffect::SetupRecycle(std::move(action));
    }
    int Issue() const { return issue; }

private:
    int issue = 0;
};
