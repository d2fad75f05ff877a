#pragma once
// [SECTION] Named object pools
// Pools of scene components keyed by name, each with its own template; state is kept once per T.
// Parking deactivates the object; taking activates it again and, with a parent, re-parents it keeping
// its local placement. Nothing else is touched: the caller prepares what it takes. Pools never destroy
// on take or park; parked objects die with their scene and are dropped by the next take.
//
// An object already parked (in any pool of T) is not parked again, so one object is never handed out
// twice.

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/ostrel/PoolSupport.h"
#include "foundation/util/TypeName.h"

namespace Ostrel {

template <class T>
class ObjectPool {
public:
    // Registers the template of pool `objectName`; the first registration of a name wins while its
    // template lives. A template that is gone (destroyed with its scene) is replaced by the new one.
    static void AddObjectPrefab(const std::string& objectName, T* prefab) {
        if (prefab == nullptr) return;
        const auto it = prefabStack().find(objectName);
        if (it == prefabStack().end()) {
            prefabStack().emplace(objectName, engine::Ref<T>(prefab));
        } else if (it->second.Get() == nullptr) {
            it->second = engine::Ref<T>(prefab);
        }
    }
    // A live template is registered: a template destroyed with its scene counts as none, as for
    // GetObjectPrefab, so the two always agree.
    static bool HasObjectPrefab(const std::string& objectName) { return GetObjectPrefab(objectName) != nullptr; }
    // The live template, or nullptr.
    static T* GetObjectPrefab(const std::string& objectName) {
        const auto it = prefabStack().find(objectName);
        return it == prefabStack().end() ? nullptr : it->second.Get();
    }

    // The last parked live object of the pool, else a new copy of its template, else nullptr.
    static T* PopObject(const std::string& objectName, engine::Transform* parent = nullptr) {
        T* item = nullptr;
        const auto stack = objectStacks().find(objectName);
        if (stack != objectStacks().end()) {
            auto& objects = stack->second;
            while (!objects.empty() && item == nullptr) {
                const engine::Ref<T> ref = objects.back();
                objects.pop_back();
                parked().erase(ref.Id());
                item = ref.Get();  // destroyed while parked: dropped
            }
        }
        if (item == nullptr) item = pool_detail::CopyOfPrefab(GetObjectPrefab(objectName));
        return item == nullptr ? nullptr : pool_detail::Wake(item, parent);
    }

    static bool TryPopObject(const std::string& objectName, T*& item, engine::Transform* parent = nullptr) {
        item = PopObject(objectName, parent);
        return item != nullptr;
    }

    // Parks `item` in pool `type`; null, destroyed or already parked items are ignored. The parent stays.
    static void PushObject(const std::string& type, T* item) {
        if (item == nullptr || !item->IsAlive() || !item->GetSceneObject()->IsAlive()) return;
        if (!parked().insert(item->InstanceId()).second) return;
        item->GetSceneObject()->SetActive(false);
        objectStacks()[type].push_back(engine::Ref<T>(item));
    }

    // Forgets every parked object (not destroyed); thorough also forgets every template.
    static void Clear(bool isThorough) {
        objectStacks().clear();
        parked().clear();
        if (isThorough) prefabStack().clear();
    }

    // Forgets the parked objects of one pool (not destroyed); thorough also forgets its template.
    static void ClearByName(const std::string& poolName, bool isThorough) {
        const auto stack = objectStacks().find(poolName);
        if (stack != objectStacks().end()) {
            for (const auto& ref : stack->second) parked().erase(ref.Id());
            objectStacks().erase(stack);
        }
        if (isThorough) prefabStack().erase(poolName);
    }

    // Parked entries of a pool, dead ones included (tests).
    static std::size_t ParkedCount(const std::string& poolName) {
        const auto stack = objectStacks().find(poolName);
        return stack == objectStacks().end() ? 0 : stack->second.size();
    }

private:
    static std::map<std::string, std::vector<engine::Ref<T>>>& objectStacks() {
        static std::map<std::string, std::vector<engine::Ref<T>>> stacks;
        static const bool registered =
            engine::ProcessState::Register("Ostrel.ObjectPool.stacks." + FullTypeName<T>(), [] { stacks.clear(); });
        (void)registered;
        return stacks;
    }
    static std::map<std::string, engine::Ref<T>>& prefabStack() {
        static std::map<std::string, engine::Ref<T>> prefabs;
        static const bool registered =
            engine::ProcessState::Register("Ostrel.ObjectPool.prefabs." + FullTypeName<T>(), [] { prefabs.clear(); });
        (void)registered;
        return prefabs;
    }
    static std::unordered_set<uint64_t>& parked() {
        static std::unordered_set<uint64_t> ids;
        static const bool registered =
            engine::ProcessState::Register("Ostrel.ObjectPool.parked." + FullTypeName<T>(), [] { ids.clear(); });
        (void)registered;
        return ids;
    }
};

}  // namespace Ostrel
