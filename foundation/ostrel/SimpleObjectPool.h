#pragma once
// [SECTION] One pool per component type
// One template and one stack of parked T; parking deactivates, taking activates (and re-parents when a
// parent is given, keeping the local placement). Clear destroys the parked objects.

#include <algorithm>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/ostrel/PoolSupport.h"
#include "foundation/util/TypeName.h"

namespace Ostrel {

template <class T>
class SimpleObjectPool {
public:
    // A non-null template replaces the stored one; null keeps it.
    static void AddObjectPrefab(T* prefab) {
        if (prefab != nullptr) simplePrefab() = engine::Ref<T>(prefab);
    }
    static bool HasObjectPrefab() { return static_cast<bool>(simplePrefab()); }
    static bool ObjectPrefab() { return HasObjectPrefab(); }  // presence, not the template

    static T* PopObject(engine::Transform* parent = nullptr) {
        T* item = nullptr;
        auto& stack = objectStack();
        while (!stack.empty() && item == nullptr) {
            item = stack.back().Get();  // destroyed while parked: dropped
            stack.pop_back();
        }
        if (item == nullptr) item = pool_detail::CopyOfPrefab(simplePrefab().Get());
        return item == nullptr ? nullptr : pool_detail::Wake(item, parent);
    }

    // Null, destroyed or already parked items are ignored (an already parked one is not touched).
    static void PushObject(T* item) {
        if (item == nullptr || !item->IsAlive() || !item->GetSceneObject()->IsAlive()) return;
        auto& stack = objectStack();
        const engine::Ref<T> ref(item);
        if (std::find(stack.begin(), stack.end(), ref) != stack.end()) return;
        item->GetSceneObject()->SetActive(false);
        stack.push_back(ref);
    }

    // Destroys every parked object still alive and empties the stack; thorough also forgets the template.
    static void Clear(bool isThorough) {
        auto& stack = objectStack();
        for (const auto& ref : stack) {
            if (T* item = ref.Get()) engine::SceneObject::Destroy(item->GetSceneObject());
        }
        stack.clear();
        if (isThorough) simplePrefab().Reset();
    }

    static std::size_t ParkedCount() { return objectStack().size(); }  // dead entries included (tests)

private:
    static engine::Ref<T>& simplePrefab() {
        static engine::Ref<T> prefab;
        static const bool registered =
            engine::ProcessState::Register("Ostrel.SimpleObjectPool.prefab." + FullTypeName<T>(), [] { prefab.Reset(); });
        (void)registered;
        return prefab;
    }
    static std::vector<engine::Ref<T>>& objectStack() {
        static std::vector<engine::Ref<T>> stack;
        static const bool registered =
            engine::ProcessState::Register("Ostrel.SimpleObjectPool.stack." + FullTypeName<T>(), [] { stack.clear(); });
        (void)registered;
        return stack;
    }
};

}  // namespace Ostrel
