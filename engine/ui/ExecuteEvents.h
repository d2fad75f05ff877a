#pragma once
// [SECTION] ExecuteEvents
// Delivery of one event kind to an object or up its hierarchy. H is a handler interface from
// EventInterfaces.h; `call` invokes it, e.g. [](IPointerClickHandler& h, PointerEventData& e) { ... }.
// A handler that throws is logged; delivery goes on.

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class ExecuteEvents {
public:
    // The active, enabled components of `object` that handle H, in component order.
    template <class H>
    static std::vector<H*> Handlers(const SceneObject* object) {
        std::vector<H*> out;
        if (object == nullptr || !object->IsAlive() || !object->ActiveInHierarchy()) return out;
        for (Component* c : object->AllComponents()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (H* h = dynamic_cast<H*>(c)) out.push_back(h);
        }
        return out;
    }

    template <class H>
    static bool CanHandle(const SceneObject* object) {
        return !Handlers<H>(object).empty();
    }

    // Calls every H on the object; true when there was one.
    template <class H, class F>
    static bool Execute(SceneObject* object, PointerEventData& data, F&& call) {
        std::vector<H*> handlers = Handlers<H>(object);
        const Ref<SceneObject> keep(object);
        for (H* h : handlers) {
            if (!keep) break;  // a handler destroyed the target
            auto* component = dynamic_cast<Component*>(h);
            if (component != nullptr && !component->IsActiveAndEnabled()) continue;
            try {
                call(*h, data);
            } catch (const std::exception& e) {
                LOG_ERROR("event handler on ", object->Name(), " threw: ", e.what());
            } catch (...) {
                LOG_ERROR("event handler on ", object->Name(), " threw");
            }
        }
        return !handlers.empty();
    }

    // The object itself or its nearest ancestor that handles H; null when none does.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* o = object; o != nullptr; o = o->Parent()) {
            if (CanHandle<H>(o)) return o;
        }
        return nullptr;
    }

    // Execute on GetEventHandler(object); returns the object that handled it, or null.
    template <class H, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventData& data, F&& call) {
        SceneObject* target = GetEventHandler<H>(object);
        if (target != nullptr) Execute<H>(target, data, call);
        return target;
    }
};

}  // namespace engine
