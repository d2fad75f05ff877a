/*
 * Starts the linked particles on play, or skips them without a particle system.
 */
#include "skills/effects/FireExplode.h"

void FireExplode::Play() {
    BaseEffect::Play();
    if (engine::ParticleSystem* particles = particleSystem.Get()) particles->Play(true);
}
