#pragma once
// [SECTION] SceneObject
// A node of the scene: name, active-self, layer, tag, one Transform, children in order and components.
// The scene owns every SceneObject (roots in the world, children in their parent) and each object owns
// its components; keep Ref<SceneObject> / Ref<Component> anywhere else.
//
// Destroy marks the object, its subtree and their components dead at once (handles read null, queries
// skip them), runs OnDisable/OnDestroy, and frees the memory at the end of the frame, so destroying
// yourself, a sibling or your parent inside a hook is safe. Changes to a child or component list made
// by a hook during a walk apply at once; walks go over a snapshot and skip what died meanwhile.
//
// Main thread only.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // [SECTION] Creation and destruction
    // Active, layer 0, tag "Untagged". Under a destroyed parent the object is born destroyed too.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Marks a SceneObject (with its subtree) or a Component now and frees it at the end of the frame.
    // With a delay (scaled seconds) the object lives on until the frame in which the delay ran out.
    // Null or already destroyed: nothing happens.
    static void Destroy(Object* objectOrComponent, float delaySeconds = 0.f);
    // A fresh tree from the template registered under this path (TemplateRegistry), placed under parent
    // with the template's local values. nullptr (logged) for an unknown path, a template that throws
    // (what it built is destroyed) or a destroyed parent.
    static SceneObject* Instantiate(std::string_view templatePath, SceneObject* parent = nullptr);
    // A copy of a live object with its subtree and (cloneable) components, under parent. Names, active
    // flags, layers, tags and local placement are kept; the copy is not marked DontDestroyOnLoad.
    // nullptr (logged) for a destroyed original or parent.
    static SceneObject* Clone(const SceneObject& original, SceneObject* parent = nullptr);

    // The scene's root objects, in order (alive ones).
    static std::vector<SceneObject*> Roots();

    // [SECTION] Properties
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31; other values are logged and ignored
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Only root objects survive Engine::LoadScene; the mark on a child is logged and kept, to no effect.
    void SetDontDestroyOnLoad(bool keep = true);
    bool DontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // [SECTION] Hierarchy
    Transform& GetTransform() const { return *transform_; }
    // Swaps in another kind of transform (RectTransform), keeping the local values and the children.
    // The old transform reads as destroyed from now on.
    void UseTransform(std::unique_ptr<Transform> transform);
    SceneObject* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }  // as Transform::ChildCount
    SceneObject* GetChild(int index) const;  // nullptr when out of range
    SceneObject* Root();

    // [SECTION] Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // Takes a component built elsewhere (a clone); it must belong to no object. Returns it.
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (!c->IsAlive()) continue;
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectOwn(out);
        return out;
    }
    // Self first, then depth first; objects inactive in the hierarchy are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (!child->IsAlive()) continue;
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Self first, then up the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
            if (!o->IsAlive() || (!includeInactive && !o->activeInHierarchy_)) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Components in add order (alive ones).
    std::vector<Component*> AllComponents() const;

private:
    friend class Transform;
    friend class Component;
    friend class World;
    friend class Engine;

    struct CloneTag {};
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject& original, CloneTag);

    template <class T>
    void CollectOwn(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (!c->IsAlive()) continue;
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        CollectOwn(out);
        for (const auto& child : children_) {
            if (child->IsAlive()) child->CollectInChildren(out, includeInactive);
        }
    }

    void AttachComponent(std::unique_ptr<Component> component);
    void Reparent(SceneObject* newParent, bool keepWorld);
    std::vector<std::unique_ptr<SceneObject>>& SiblingList() const;  // the parent's children or the roots
    int SiblingIndexInternal() const;
    void SetSiblingIndexInternal(int index);

    std::string name_;
    std::unique_ptr<Transform> transform_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool suspended_ = false;  // held inactive while a template or clone is being built
    bool dontDestroyOnLoad_ = false;
    mutable std::size_t siblingHint_ = 0;  // where SiblingIndexInternal last found this object
};

// The first component of type T in the world (roots in order, depth first); only on objects active in
// their hierarchy unless includeInactive.
template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) {
    for (SceneObject* root : SceneObject::Roots()) {
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

// [SECTION] Component forwarders
template <class T> T* Component::GetComponent() const { return sceneObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return sceneObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return sceneObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
