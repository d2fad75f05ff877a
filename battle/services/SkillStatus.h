#pragma once
// [SECTION] Skill cool-down status
// Of a secondary-skill performer and of a skill-bar cell.

#include <cstdint>

enum class SkillStatus : int32_t {
    Cooling = 0,
    ReadyOn = 1,
    Freeze = 2,  // halted until another status is set
};
