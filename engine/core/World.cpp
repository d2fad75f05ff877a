#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <cxxabi.h>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Bits of World::registryEmptyHooks_.
constexpr uint8_t EMPTY_UPDATE = 1;
constexpr uint8_t EMPTY_LATE_UPDATE = 2;

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return name;
}

bool ExpectedActive(const SceneObject& object) {
    if (!object.IsAlive() || !object.ActiveSelf()) return false;
    const SceneObject* parent = object.Parent();
    return parent != nullptr ? parent->ActiveInHierarchy() : true;
}

}  // namespace

void LogHookFailure(const Component& component, const char* hook, const char* what) {
    const SceneObject* owner = component.GetSceneObject();
    LOG_ERROR(hook, " of ", TypeName(component), " on \"", owner != nullptr ? owner->Name() : std::string("?"),
              "\" threw: ", what);
}

World& World::Get() {
    static World* world = new World();  // never destroyed: component destructors may run at exit
    return *world;
}

// [SECTION] Lifecycle

void World::UpdateActive(SceneObject& top) {
    const bool want = ExpectedActive(top) && !top.suspended_;
    if (want == top.activeInHierarchy_) return;  // the subtree agrees with this flag already

    // Set the flags of the whole subtree first, so hooks see the final state; then run the hooks.
    std::vector<SceneObject*> changed;
    auto setFlags = [&changed, want](auto&& self, SceneObject& object) -> void {
        const bool objectWant = want && ExpectedActive(object) && !object.suspended_;
        if (objectWant == object.activeInHierarchy_) return;
        object.activeInHierarchy_ = objectWant;
        changed.push_back(&object);
        for (const auto& child : object.children_) self(self, *child);
    };
    setFlags(setFlags, top);

    if (want) {
        // Parent before child, components in add order.
        for (SceneObject* object : changed) {
            if (!object->activeInHierarchy_) continue;  // a hook turned it off again
            std::vector<Component*> components;
            components.reserve(object->components_.size());
            for (const auto& c : object->components_) components.push_back(c.get());
            for (Component* c : components) {
                if (!object->activeInHierarchy_) break;
                EnableComponent(*c);
            }
        }
    } else {
        // Children first (last child first), components in reverse order.
        for (auto it = changed.rbegin(); it != changed.rend(); ++it) {
            SceneObject* object = *it;
            if (object->activeInHierarchy_) continue;
            std::vector<Component*> components;
            components.reserve(object->components_.size());
            for (const auto& c : object->components_) components.push_back(c.get());
            for (auto c = components.rbegin(); c != components.rend(); ++c) {
                if (object->activeInHierarchy_) break;
                DisableComponent(**c);
            }
        }
    }
}

void World::EnableComponent(Component& c) {
    SceneObject* object = c.sceneObject_;
    if (!c.IsAlive() || object == nullptr || !object->activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        CallHook(c, "Awake", [&c] { c.Awake(); });
    }
    if (c.enabled_ && !c.enabledCalled_ && c.IsAlive() && object->activeInHierarchy_) {
        c.enabledCalled_ = true;
        SetRunBits(c);
        if (!c.started_) startQueue_.push_back(c.InstanceId());
        CallHook(c, "OnEnable", [&c] { c.OnEnable(); });
    }
}

void World::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    SetRunBits(c);
    CallHook(c, "OnDisable", [&c] { c.OnDisable(); });
    RoutineScheduler::Main().StopAllOf(c.InstanceId());
}

void World::DestroyObject(SceneObject& top) {
    if (!top.IsAlive()) return;
    // Mark the subtree dead at once: handles read null from here on.
    std::vector<Component*> components;  // pre-order of objects, add order within one
    auto mark = [&components](auto&& self, SceneObject& object) -> void {
        if (!object.IsAlive()) return;  // destroyed before, with its own hooks
        object.MarkDead();
        object.transform_->MarkDead();
        object.activeInHierarchy_ = false;
        for (const auto& c : object.components_) {
            if (!c->IsAlive()) continue;
            c->MarkDead();
            components.push_back(c.get());
        }
        for (const auto& child : object.children_) self(self, *child);
    };
    mark(mark, top);
    doomed_.push_back(&top);

    // Children first, reverse order: every OnDisable, then every OnDestroy.
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        Component& c = **it;
        DisableComponent(c);
        RoutineScheduler::Main().StopAllOf(c.InstanceId());
    }
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        Component& c = **it;
        if (c.awoken_) CallHook(c, "OnDestroy", [&c] { c.OnDestroy(); });
    }
}

void World::DestroyComponent(Component& c) {
    if (!c.IsAlive()) return;
    c.MarkDead();
    doomed_.push_back(&c);
    DisableComponent(c);
    RoutineScheduler::Main().StopAllOf(c.InstanceId());
    if (c.awoken_) CallHook(c, "OnDestroy", [&c] { c.OnDestroy(); });
}

void World::DestroyLater(uint64_t id, double dueScaledTime) { delayed_.push_back({id, dueScaledTime}); }

// [SECTION] Frame steps

void World::RunStarts() {
    // Components enabled by a Start are started in the same step.
    while (!startQueue_.empty()) {
        std::vector<uint64_t> batch;
        batch.swap(startQueue_);
        for (uint64_t id : batch) {
            Component* c = dynamic_cast<Component*>(Object::Resolve(id));
            if (c == nullptr || c->started_ || !c->enabledCalled_) continue;
            c->started_ = true;
            CallHook(*c, "Start", [c] { c->Start(); });
        }
    }
}

void World::RunUpdates(bool late) {
    // Components added during the pass are not updated by it (they have not started yet anyway).
    // One that showed it has no such hook (Component's own empty one ran) is passed over from then on.
    // The walk visits, in registry order, only the entries whose bit says they may run; a bit changed
    // during the pass is seen when the walk gets there, as the component's own flags would be.
    const uint8_t empty = late ? EMPTY_LATE_UPDATE : EMPTY_UPDATE;
    const std::vector<uint64_t>& bits = runBits_[late ? 1 : 0];
    const std::size_t count = registry_.size();
    const std::size_t words = (count + 63) / 64;
    for (std::size_t w = 0; w < words; ++w) {
        uint64_t from = ~uint64_t{0};  // bits of this word not visited yet
        for (;;) {
            const uint64_t word = w < bits.size() ? bits[w] & from : 0;
            if (word == 0) break;
            const int b = std::countr_zero(word);
            from = b == 63 ? 0 : ~uint64_t{0} << (b + 1);
            const std::size_t i = w * 64 + static_cast<std::size_t>(b);
            if (i >= count) break;
            Component* c = registry_[i];
            if (c == nullptr || !c->enabledCalled_ || !c->started_ || !c->IsAlive()) continue;
            detail::emptyHookRan = false;
            if (late) {
                CallHook(*c, "LateUpdate", [c] { c->LateUpdate(); });
            } else {
                CallHook(*c, "Update", [c] { c->Update(); });
            }
            if (detail::emptyHookRan && i < registry_.size() && registry_[i] == c) {
                registryEmptyHooks_[i] |= empty;
                SetRunBits(*c);
            }
        }
    }
}

void World::RunDueDestroys(double scaledTime) {
    if (delayed_.empty()) return;
    std::vector<Delayed> due;
    auto keep = std::partition(delayed_.begin(), delayed_.end(),
                               [scaledTime](const Delayed& d) { return d.due > scaledTime + 1e-9; });
    due.assign(keep, delayed_.end());
    delayed_.erase(keep, delayed_.end());
    for (const Delayed& d : due) {
        Object* obj = Object::Resolve(d.id);
        if (auto* so = dynamic_cast<SceneObject*>(obj)) {
            DestroyObject(*so);
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
            DestroyComponent(*c);
        }
    }
}

void World::FreeDoomed() {
    oldTransforms_.clear();
    if (doomed_.empty()) return;
    std::vector<Object*> list;
    list.swap(doomed_);

    // Nothing is freed before everything is sorted: an entry may lie inside another one's subtree.
    std::vector<Component*> components;
    std::vector<SceneObject*> objects;
    for (Object* obj : list) {
        if (auto* c = dynamic_cast<Component*>(obj)) {
            if (c->sceneObject_ == nullptr || c->sceneObject_->IsAlive()) components.push_back(c);
            // else: freed with its object
        } else if (auto* so = dynamic_cast<SceneObject*>(obj)) {
            bool underDoomed = false;
            for (SceneObject* p = so->parent_; p != nullptr; p = p->parent_) {
                if (!p->IsAlive()) {
                    underDoomed = true;
                    break;
                }
            }
            if (!underDoomed) objects.push_back(so);
        }
    }
    for (Component* c : components) {
        if (c->sceneObject_ == nullptr) continue;
        auto& owned = c->sceneObject_->components_;
        auto it = std::find_if(owned.begin(), owned.end(), [c](const auto& p) { return p.get() == c; });
        if (it != owned.end()) owned.erase(it);  // frees it
    }
    for (SceneObject* so : objects) {
        auto& siblings = so->SiblingList();
        auto it = std::find_if(siblings.begin(), siblings.end(), [so](const auto& p) { return p.get() == so; });
        if (it == siblings.end()) continue;
        so->transform_->LeaveParentCleanList();
        std::unique_ptr<SceneObject> owned = std::move(*it);
        siblings.erase(it);
        owned.reset();
    }
    CompactRegistry(false);
}

void World::NotifyAll(int what, bool flag) {
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        if (c == nullptr || !c->IsAlive() || !c->awoken_ || c->sceneObject_ == nullptr ||
            !c->sceneObject_->activeInHierarchy_) {
            continue;
        }
        switch (what) {
            case 0: CallHook(*c, "OnApplicationPause", [c, flag] { c->OnApplicationPause(flag); }); break;
            case 1: CallHook(*c, "OnApplicationFocus", [c, flag] { c->OnApplicationFocus(flag); }); break;
            default: CallHook(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); break;
        }
    }
}

void World::DestroyAllNow() {
    // Hooks may create objects; a few rounds settle it.
    for (int round = 0; round < 8 && !roots.empty(); ++round) {
        std::vector<SceneObject*> current;
        for (const auto& root : roots) current.push_back(root.get());
        for (SceneObject* root : current) DestroyObject(*root);
        FreeDoomed();
    }
    if (!roots.empty()) {
        LOG_ERROR("Engine::Reset: objects keep being created while destroying; freeing without hooks");
        while (!roots.empty()) roots.pop_back();
    }
    doomed_.clear();
    delayed_.clear();
    startQueue_.clear();
    oldTransforms_.clear();
    CompactRegistry(true);
}

// [SECTION] Registry

void World::Register(Component& c) {
    c.registryIndex_ = registry_.size();
    registry_.push_back(&c);
    registryEmptyHooks_.push_back(0);
    for (std::vector<uint64_t>& bits : runBits_) bits.resize((registry_.size() + 63) / 64, 0);
    SetRunBits(c);
}

void World::SetRunBits(const Component& c) {
    const std::size_t i = c.registryIndex_;
    if (i >= registry_.size() || registry_[i] != &c) return;
    const uint64_t bit = uint64_t{1} << (i % 64);
    const uint8_t flags = registryEmptyHooks_[i];
    const bool update = c.enabledCalled_ && (flags & EMPTY_UPDATE) == 0;
    const bool late = c.enabledCalled_ && (flags & EMPTY_LATE_UPDATE) == 0;
    uint64_t& u = runBits_[0][i / 64];
    uint64_t& l = runBits_[1][i / 64];
    u = update ? u | bit : u & ~bit;
    l = late ? l | bit : l & ~bit;
}

void World::Unregister(Component& c) {
    if (c.registryIndex_ < registry_.size() && registry_[c.registryIndex_] == &c) {
        const uint64_t bit = uint64_t{1} << (c.registryIndex_ % 64);
        for (std::vector<uint64_t>& bits : runBits_) bits[c.registryIndex_ / 64] &= ~bit;
        registry_[c.registryIndex_] = nullptr;
        ++registryHoles_;
    }
    c.registryIndex_ = SIZE_MAX;
}

void World::KeepTransform(std::unique_ptr<Transform> transform) { oldTransforms_.push_back(std::move(transform)); }

void World::CompactRegistry(bool always) {
    // Holes cost the update walk nothing (their bits are clear), so after a frame the list is closed
    // up only once a quarter of it is holes: the copying stays a few steps per freed component.
    if (registryHoles_ == 0 || (!always && registryHoles_ * 4 < registry_.size())) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c == nullptr) continue;
        c->registryIndex_ = out;
        registryEmptyHooks_[out] = registryEmptyHooks_[i];
        registry_[out++] = c;
    }
    registry_.resize(out);
    registryEmptyHooks_.resize(out);
    registryHoles_ = 0;
    for (std::vector<uint64_t>& bits : runBits_) bits.assign((out + 63) / 64, 0);
    for (const Component* c : registry_) SetRunBits(*c);
}

}  // namespace engine
