#pragma once
// A scene component kept across scene loads: GetBremEntity() answers the cached component while it
// lives, otherwise adds a T to a new scene object (the engine's default name) marked to survive scene
// loads. It never searches the scene first.

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/util/TypeName.h"

namespace Ostrel {

template <class T>
class BremSingleGenerator {
public:
    static constexpr const char* DEFAULT_OBJECT_NAME = "New Game Object";

    static T* GetBremEntity() {
        if (T* cached = instance.Get()) return cached;
        static const bool registered =
            engine::ProcessState::Register("Ostrel.BremSingleGenerator." + FullTypeName<T>(), [] { instance.Reset(); });
        (void)registered;
        engine::SceneObject* object = engine::SceneObject::Create(DEFAULT_OBJECT_NAME);
        T* created = object->AddComponent<T>();
        object->SetDontDestroyOnLoad(true);
        instance = engine::Ref<T>(created);
        return created;
    }

    // Forget the cached component (the process reset does this).
    static void ResetInstance() { instance.Reset(); }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace Ostrel
