#pragma once
// [SECTION] Scene-component singleton
// Instance(): the cached component while it lives; otherwise the first active T in the loaded scene;
// otherwise a new scene object named after T's short name ("BattleManager") with a T added. The new
// object is not kept across scene loads. A T built from a template becomes the instance only when
// Instance() is asked while none is cached (or when the subclass stores itself in m_ins), so two T may
// coexist; Instance() keeps answering the cached one while it lives.
//
// The creation hook is the engine's Awake: subclasses that set themselves up there call the base first.

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/singleton/BremForDebug.h"
#include "foundation/util/TypeName.h"

template <class T>
class BremSingleton : public BremForDebug {
public:
    // Never null. Valid until the component is destroyed; ask again rather than keeping it.
    static T* Instance() {
        if (T* cached = m_ins.Get()) return cached;
        static const bool registered =
            engine::ProcessState::Register("singleton." + FullTypeName<T>(), [] { m_ins.Reset(); });
        (void)registered;
        if (T* found = engine::FindFirstObjectOfType<T>()) {
            m_ins = engine::Ref<T>(found);
            return found;
        }
        engine::SceneObject* object = engine::SceneObject::Create(ShortTypeName<T>());
        T* created = object->AddComponent<T>();
        m_ins = engine::Ref<T>(created);
        return created;
    }

    // The cached instance without finding or creating one; null when none lives.
    static T* CachedInstance() { return m_ins.Get(); }

    // Forgets the cached instance. ProcessState::ResetAll does this.
    static void ResetInstance() { m_ins.Reset(); }

protected:
    static inline engine::Ref<T> m_ins;
};
