#pragma once
// [SECTION] Secondary-skill cool-down seam
// A unit keeps one performer per secondary skill: Update every frame, Do at every attack loop point.
// This base holds the skill row and the action and does nothing with them; the skill model derives the
// cool-down holder from it.

#include <functional>
#include <utility>

#include "data/tables/Skill.h"

class SkillPerformer {
public:
    // Keeps its own copy of the row: the unit's sheet may be rebuilt while the performer lives.
    SkillPerformer(Skill skill, std::function<void()> action) : skill_(std::move(skill)), action_(std::move(action)) {}
    virtual ~SkillPerformer() = default;

    virtual void Update() {}
    virtual void Do() {}

    const Skill& GetSkill() const { return skill_; }

protected:
    const std::function<void()>& Action() const { return action_; }

private:
    Skill skill_;
    std::function<void()> action_;
};
