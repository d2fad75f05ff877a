#pragma once
// [SECTION] Skill aim
// The aim of one main-skill release: the ground point, the direction from the caster to it, and the
// units picked while aiming. Units are handles; a picked unit may be gone when the record is read.

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

class HeroBase;

struct ReleaseSkillParameter {
    glm::vec3 operationPoint{0.f};
    glm::vec3 operationDirection{0.f, 0.f, 1.f};  // unit length
    std::optional<std::vector<engine::Ref<HeroBase>>> selectedItems;  // none: nothing was picked
};
