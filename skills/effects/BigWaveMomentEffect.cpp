/*
 * Removes the wave's UpdaterEntity components at each recycling, before the base class does its
 * own part.
 */
#include "skills/effects/BigWaveMomentEffect.h"

#include "engine/core/SceneObject.h"
#include "foundation/timer/UpdaterEntity.h"

void BigWaveMomentEffect::Recycle() {
    for (UpdaterEntity* updater : GetComponents<UpdaterEntity>()) engine::SceneObject::Destroy(updater);
    BaseEffect::Recycle();
}
