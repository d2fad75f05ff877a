#pragma once
// [SECTION] ListCellContainer
// The light slot of one model in a list leader's grid: an empty rect the grid layout places, holding
// the model's cell while its row is near the view. Setting Element hands a cell to the slot: the
// previous one is parked (moved under the top of the slot's hierarchy and hidden), the new one becomes
// the slot's child, shown, at local position zero and scale one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Ostrel::List {

template <class T = void>
class ListCellContainer;

template <>
class ListCellContainer<void> : public engine::Component {};

template <class T>
class ListCellContainer : public ListCellContainer<void> {
public:
    T* Element() const { return element_.Get(); }
    void SetElement(T* cell) {
        T* previous = element_.Get();
        if (previous == cell) return;
        if (previous != nullptr) {
            engine::SceneObject* root = GetSceneObject()->Root();
            previous->GetTransform().SetParent(&root->GetTransform(), false);
            previous->GetSceneObject()->SetActive(false);
        }
        element_ = cell;
        if (cell == nullptr) return;
        engine::Transform& t = cell->GetTransform();
        t.SetParent(&GetTransform(), false);
        cell->GetSceneObject()->SetActive(true);
        t.SetLocalPosition({0.f, 0.f, 0.f});
        t.SetLocalScale({1.f, 1.f, 1.f});
    }

private:
    engine::Ref<T> element_;
};

}  // namespace Ostrel::List
