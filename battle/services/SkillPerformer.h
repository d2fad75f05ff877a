#pragma once
// [SECTION] Secondary-skill cool-down seam
// A unit keeps one performer per secondary skill: Update every frame, Do at every attack loop point.
// This base holds the skill row and the action and does nothing with them; the skill model derives the
// cooling performer from it, and ISkillPerformerFactory makes the one the game uses.

#include <functional>
#include <memory>
#include <utility>

#include "battle/services/SkillStatus.h"
#include "data/tables/Skill.h"

class SkillPerformer {
public:
    // Keeps its own copy of the row: the unit's sheet may be rebuilt while the performer lives.
    SkillPerformer(Skill skill, std::function<void()> action) : skill_(std::move(skill)), action_(std::move(action)) {}
    virtual ~SkillPerformer() = default;

    virtual void Update() {}
    virtual void Do() {}
    virtual void ChangeStatus(SkillStatus /*status*/) {}
    virtual SkillStatus Status() const { return SkillStatus::Cooling; }

    const Skill& GetSkill() const { return skill_; }

protected:
    const std::function<void()>& Action() const { return action_; }

private:
    Skill skill_;
    std::function<void()> action_;
};

// Makes the performers of HeroBase::CreateSkillPerformerBySkillId. The default makes the base above.
class ISkillPerformerFactory {
public:
    static constexpr const char* kSeamName = "battle.SkillPerformerFactory";
    virtual ~ISkillPerformerFactory() = default;
    virtual std::unique_ptr<SkillPerformer> Create(Skill skill, std::function<void()> action) {
        return std::make_unique<SkillPerformer>(std::move(skill), std::move(action));
    }
};
