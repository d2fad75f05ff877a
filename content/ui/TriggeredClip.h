#pragma once
// [SECTION] TriggeredClip
// The animator of a UI or world object that idles and plays one clip when a trigger of the clip's
// name is set, then idles again: the home chest's collect, a box button's pop-in.

#include <string>

#include "engine/anim/AnimatorController.h"

namespace content {

// A state machine "idle" (looping, the default) and `clip` (`length` seconds, back to idle when it
// ends), with the trigger `clip` leading from idle into it. Callers may add parameters before building.
engine::AnimatorControllerDef IdleWithTriggeredClip(const std::string& name, const std::string& clip, float length);

}  // namespace content
