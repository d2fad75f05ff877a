#pragma once
// [SECTION] Tween value types
// Small enums and the target binding shared by tweens, sequences and the shortcuts.

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

// How a tween with more than one loop plays its next loop.
enum class LoopType {
    Restart = 0,      // jump back to the start values
    Yoyo = 1,         // play backwards, then forwards again
    Incremental = 2,  // continue from the end: each loop adds the change once more (sequences: Restart)
};

// How a rotation tween reaches its Euler target.
enum class RotateMode {
    Fast = 0,           // the shortest way to the target rotation (never more than 180 degrees)
    FastBeyond360 = 1,  // per-axis Euler angles as given, so 0 -> 360 is one full turn
    WorldAxisAdd = 2,   // adds the angles about the world axes to the current rotation
    LocalAxisAdd = 3,   // adds the angles about the object's own axes
};

// What a tween animates. `key` identifies it for Kill/Complete by target (any address: a transform, a
// component, a plain struct); `objectId` is an engine::Object whose destruction kills the tween
// without touching it (0: never dies).
struct TweenTarget {
    const void* key = nullptr;
    uint64_t objectId = 0;

    // The key is the object's full address, so Kill(component) finds it whichever base was used.
    static TweenTarget Of(const Object* object) {
        return object == nullptr ? TweenTarget{} : TweenTarget{KeyOf(object), object->InstanceId()};
    }
    static const void* KeyOf(const Object* object) {
        return object == nullptr ? nullptr : dynamic_cast<const void*>(object);
    }
    bool IsAlive() const { return objectId == 0 || Object::Resolve(objectId) != nullptr; }
};

}  // namespace engine
