#include "foundation/devtools/AutoDestroy.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/timer/Timer.h"

void AutoDestroy::OnEnable() {
    const engine::Ref<engine::SceneObject> object(GetSceneObject());
    // Owned by the component: the wait stops when the component or its object goes away or is
    // disabled, and the object is destroyed only while it still exists.
    Timer::Schedule(time, [object] {
        if (engine::SceneObject* live = object.Get()) engine::SceneObject::Destroy(live);
    }, this);
}
