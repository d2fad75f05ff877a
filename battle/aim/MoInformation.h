#pragma once
// [SECTION] One skill-bar entry
// The casters of one main skill (one hero, or every soldier of one soldier kind), its row, ranges and
// cool-down, and what a release runs: the casters' own release, then the handler of every live skill
// cell bound to the entry. Shared by the skill bar and the aiming mode.
//
// Units and cells are held by handle. A release never calls a caster that is gone or dead, and a
// handler whose cell is gone is dropped (a group's shared entry outlives the bar of each battle).

#include <functional>
#include <optional>
#include <vector>

#include "battle/services/ReleaseSkillParameter.h"
#include "data/tables/HeroEnums.h"
#include "data/tables/Skill.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HeroBase;

class MoInformation {
public:
    // The casters' release; the parameter is null for an automatic cast.
    using CasterRelease = std::function<void(ReleaseSkillParameter*)>;

    float range = 0.f;         // pick radius around the marker
    float releaseRange = 0.f;  // how far from the caster the aim point may lie
    float radius = 0.f;        // carried for the skill objects
    float cd = 0.f;            // cool-down length, seconds
    float cdTimer = 0.f;       // seconds counted since the last release
    std::optional<Skill> skill;
    ManualOperationType operationType = ManualOperationType::AOE;
    std::vector<engine::Ref<HeroBase>> heroBases;
    CasterRelease casterRelease;

    // The first caster that still exists, or null.
    HeroBase* heroBase() const;
    // The first caster that exists and has HP above 0, or null.
    HeroBase* LivingHeroBase() const;
    bool AnyLivingCaster() const { return LivingHeroBase() != nullptr; }
    float readyProgress() const { return cd > 0.f ? cdTimer / cd : 1.f; }

    // Appends a cell's handler, run after the casters' release for as long as `owner` lives.
    void AppendHandler(engine::Component* owner, std::function<void()> handler);
    // How many handlers of live owners are bound (tests).
    int LiveHandlerCount() const;
    // The release chain: the casters' release, then every live cell handler in order; handlers of
    // gone cells are dropped.
    void releaseCallback(ReleaseSkillParameter* parameter);

private:
    struct Handler {
        engine::Ref<engine::Component> owner;
        std::function<void()> fn;
    };
    std::vector<Handler> handlers;
};
