#pragma once
// [SECTION] Component
// Behaviour attached to a SceneObject (SceneObject::AddComponent). The object owns it; keep a
// Ref<Component> anywhere else.
//
// Lifecycle (all hooks on the main thread, never throwing out: an exception is logged and the walk
// goes on):
//   Awake, then OnEnable     when the object is first active in its hierarchy (at once in AddComponent
//                            when it already is; never while an ancestor is inactive). Parent before
//                            child, components in add order.
//   OnEnable / OnDisable     on each later activation / deactivation (object or component). OnDisable
//                            runs children first, components in reverse order, and stops the
//                            component's routines.
//   Start                    once, in the frame's Start step before the component's first Update.
//   Update, LateUpdate       every frame while active and enabled (after Start).
//   OnDestroy                at Destroy, for components that had their Awake; children first, reverse
//                            order, after all the OnDisables of the destroyed subtree.
//   OnApplicationPause/Focus/Quit   to every awake component of an active object.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;

namespace detail {
// Set by Component's own (empty) Update and LateUpdate: the world then knows the component has none
// and stops calling it (a class's hooks never change).
inline bool emptyHookRan = false;
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // [SECTION] Hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // An override must not call these two (the world would take the component for one without).
    virtual void Update() { detail::emptyHookRan = true; }
    virtual void LateUpdate() { detail::emptyHookRan = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // A copy for SceneObject::Clone. Default: logs "not cloneable" and returns nullptr (the copy goes
    // without this component). Derive from Cloneable<Derived> to copy-construct.
    virtual std::unique_ptr<Component> CloneComponent() const;

    // [SECTION] Owner
    SceneObject* GetSceneObject() const { return sceneObject_; }  // never null once added
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;  // enabled, alive and the object active in its hierarchy

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // [SECTION] Routines
    // Runs the first segment now. Refused (logged, empty handle) while the object is inactive in its
    // hierarchy or the component is destroyed. The routine stops on OnDisable and on destroy.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle& handle);  // kills it and empties the handle
    void StopAllRoutines();

protected:
    // A copy keeps the settings (enabled) but none of the lifecycle state; it belongs to no object.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

private:
    friend class SceneObject;
    friend class Engine;
    friend class World;

    SceneObject* sceneObject_ = nullptr;
    std::size_t registryIndex_ = SIZE_MAX;  // position in the world's update list
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
};

// Copy-constructs Derived for SceneObject::Clone: `class Spin : public Cloneable<Spin> { ... };`.
// Refs in the copy that point into the cloned subtree are redirected to the copies.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

#include "engine/core/SceneObject.h"
