#pragma once
// [SECTION] ElementMessengerHero
// Element Messenger: the elemental storm on its main skill, the elemental shield (no aim) on its
// secondary one (cooling on a performer).

#include "engine/core/Ref.h"
#include "skills/units/ShooterAnimHero.h"

class ElementMessengerHero : public ShooterAnimHero {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
