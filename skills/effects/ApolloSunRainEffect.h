#pragma once
// [SECTION] ApolloSunRainEffect
// The rain of "sun_rain" and "arrow_rain": after `time`, `damageCount` waves. Each wave walks a snapshot
// of the candidates and hits those within the caster's main skill `Range` one by one, waiting
// damageCount x 0.2 / (snapshot size) seconds before each hit. The range is read once, after the first
// wait (a caster without a main skill row then ends the rain unhit); a caster that dies later leaves
// the remaining hits to be dealt directly through the combat formula.

#include "engine/core/Routine.h"
#include "skills/effects/AttackEffect.h"

class ApolloSunRainEffect : public engine::Cloneable<ApolloSunRainEffect, AttackEffect> {
public:
    float time = 0.2f;
    int damageCount = 4;
    int curCount = 0;

    void Play() override;

    private:
    engine::Routine Rain();
};
