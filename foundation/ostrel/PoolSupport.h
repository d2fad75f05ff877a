#pragma once
// [SECTION] What the object pools share
// A fresh copy of a pool's template, and the waking of an object taken from a pool.

#include "engine/core/SceneObject.h"

namespace Ostrel::pool_detail {

// A new copy of prefab's scene object and its T, or nullptr (no template, the clone failed, or the copy
// has no T: then the copy is destroyed again).
template <class T>
T* CopyOfPrefab(T* prefab) {
    if (prefab == nullptr) return nullptr;
    engine::SceneObject* copy = engine::SceneObject::Clone(*prefab->GetSceneObject());
    if (copy == nullptr) return nullptr;
    T* item = copy->GetComponent<T>();
    if (item == nullptr) engine::SceneObject::Destroy(copy);
    return item;
}

// Activates a taken object and, with a live parent, re-parents it keeping its local placement.
template <class T>
T* Wake(T* item, engine::Transform* parent) {
    item->GetSceneObject()->SetActive(true);
    if (parent != nullptr && parent->IsAlive()) item->GetTransform().SetParent(parent, false);
    return item;
}

}  // namespace Ostrel::pool_detail
