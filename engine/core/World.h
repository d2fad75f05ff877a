#pragma once
// Internal to engine/core: the scene's state and the lifecycle walks. Game code uses SceneObject,
// Component and Engine instead.

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Object;
class SceneObject;
class Transform;

class World {
public:
    static World& Get();

    // [SECTION] Lifecycle
    // Recomputes the object's active-in-hierarchy flag (and its subtree's) and runs Awake/OnEnable or
    // OnDisable for whatever changed state.
    void UpdateActive(SceneObject& object);
    // Awake/OnEnable of one component whose object is active in its hierarchy.
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);  // OnDisable when OnEnable ran, then stop routines

    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    void DestroyLater(uint64_t id, double dueScaledTime);

    // [SECTION] Frame steps (Engine::Tick)
    void RunStarts();
    void RunUpdates(bool late);
    void RunDueDestroys(double scaledTime);
    void FreeDoomed();
    void NotifyAll(int what, bool flag);  // 0 pause, 1 focus, 2 quit
    void DestroyAllNow();                 // Engine::Reset

    // [SECTION] Registry
    void Register(Component& component);
    void Unregister(Component& component);
    void KeepTransform(std::unique_ptr<Transform> transform);  // freed with the doomed objects

    std::vector<std::unique_ptr<SceneObject>> roots;

private:
    struct Delayed {
        uint64_t id;
        double due;
    };

    void CompactRegistry(bool always);  // always: every hole, else only when holes are many
    // Sets or clears the component's bits in runBits_ from its enabled flag and its empty hooks.
    void SetRunBits(const Component& component);

    std::vector<Component*> registry_;  // every attached component, in add order; null once freed
    // Beside each entry: which of Update and LateUpdate the component turned out not to have (bits).
    std::vector<uint8_t> registryEmptyHooks_;
    std::size_t registryHoles_ = 0;
    // One bit per registry entry for Update ([0]) and LateUpdate ([1]): set while the entry is enabled
    // (OnEnable ran) and has not shown an empty hook of that kind. The update walks only set bits.
    std::vector<uint64_t> runBits_[2];
    std::vector<uint64_t> startQueue_;  // ids of components whose OnEnable ran before their Start
    std::vector<Object*> doomed_;       // destroyed objects and components awaiting the end of the frame
    std::vector<std::unique_ptr<Transform>> oldTransforms_;
    std::vector<Delayed> delayed_;
};

// Runs one hook of a component; an exception is logged with the hook, type and object and swallowed.
template <class F>
void CallHook(Component& component, const char* hook, F&& body);
void LogHookFailure(const Component& component, const char* hook, const char* what);

template <class F>
void CallHook(Component& component, const char* hook, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        LogHookFailure(component, hook, e.what());
    } catch (...) {
        LogHookFailure(component, hook, "unknown exception");
    }
}

}  // namespace engine
