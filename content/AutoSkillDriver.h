#pragma once
// [SECTION] Automatic main-skill release (headless)
// Stands in for the skill bar while the battle runs with auto-skill on: one entry per own hero unit
// whose row is a hero (not a soldier group), each ready after a cool-down drawn uniformly from 6 to
// 10 s of scaled time (battle stream), then released as the unit's own automatic cast
// (ReleaseSkillById(1, true)) and cooling again. A unit that may not cast then (stunned, asleep or
// frozen) stays ready and casts on the first frame it may. Entries whose unit is gone or dead are
// dropped.

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

class HeroBase;

class AutoSkillDriver : public BremForDebug {
public:
    static constexpr float MIN_COOL_DOWN = 6.f;
    static constexpr float MAX_COOL_DOWN = 10.f;

    void Update() override;
    int Releases() const { return releases; }

private:
    struct Entry {
        engine::Ref<HeroBase> unit;
        float cd = 0.f;
        float timer = 0.f;
    };
    void Collect();

    std::vector<Entry> entries;
    bool collected = false;
    int releases = 0;
};
