#pragma once
// A skill's own particle effect shown and started from its beginning; nothing when the template has none.

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace HeroSkill {

inline void ShowAndPlay(engine::ParticleSystem* particles) {
    if (particles == nullptr) return;
    particles->GetSceneObject()->SetActive(true);
    particles->Play(true);
}

}  // namespace HeroSkill
