#pragma once
// [SECTION] OneDirectionScrollRect
// A scroll rect that scrolls along its own axis only and hands a drag that starts along the other axis
// to the drag handlers of its ancestors, so a vertical list inside a page does not block the
// horizontal pager around it. A drag with |dx| = |dy| stays with the list.
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"

class OneDirectionScrollRect : public engine::ScrollRect {
public:
    OneDirectionScrollRect() = default;
    OneDirectionScrollRect(const OneDirectionScrollRect& other) = default;
    std::unique_ptr<engine::Component> CloneComponent() const override {
        return std::make_unique<OneDirectionScrollRect>(*this);
    }

    bool RouteToParent() const { return routeToParent_; }

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    // Every component of kind T on the ancestors, parent first, in each one's component order.
    template <class T>
    void DoForParents(const std::function<void(T&)>& action) {
        for (engine::SceneObject* o = GetSceneObject()->Parent(); o != nullptr; o = o->Parent()) {
            for (engine::Component* c : o->AllComponents()) {
                if (!c->IsActiveAndEnabled()) continue;
                if (T* handler = dynamic_cast<T*>(c)) action(*handler);
            }
        }
    }

    bool routeToParent_ = false;
};
