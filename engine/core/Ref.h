#pragma once
// [SECTION] Ref
// Weak handle to an engine::Object (SceneObject, Component, Transform). It keeps only the object's id
// and resolves it at each use, so it reads null from the moment the object is destroyed. Keep Refs,
// not raw pointers, across frames and co_awaits; cache the resolved pointer only briefly.
//
// `->` and `*` on a gone (or empty) Ref are a checked failure, never a null dereference: the error is
// logged with the type and the id, a debug build then aborts (a test may ask for the release
// behaviour with RefChecks::ThrowInsteadOfAbort), and otherwise GoneObjectError is thrown, which the
// frame loop and the routines catch and log. Test with Get() or `if (ref)` where gone is expected.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// `->` or `*` on a Ref whose object is gone.
class GoneObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class RefChecks {
public:
    // While one lives, a debug build throws GoneObjectError as a release build does instead of
    // aborting (tests of the failure path).
    class ThrowInsteadOfAbort {
    public:
        ThrowInsteadOfAbort();
        ~ThrowInsteadOfAbort();
        ThrowInsteadOfAbort(const ThrowInsteadOfAbort&) = delete;
        ThrowInsteadOfAbort& operator=(const ThrowInsteadOfAbort&) = delete;
    };

    // Logs, then aborts (debug) or throws GoneObjectError.
    [[noreturn]] static void Gone(const std::type_info& type, uint64_t id);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : id_(obj != nullptr ? static_cast<const Object*>(obj)->InstanceId() : 0) {}
    // Inside a clone a copied Ref that points into the cloned subtree points at the copy.
    Ref(const Ref& other) : id_(detail::RemapForClone(other.id_)) {}
    Ref& operator=(const Ref& other) = default;

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(detail::RemapForClone(other.Id())) {}  // upcast

    // The object, or nullptr once it is destroyed. Valid until the object is destroyed; do not keep
    // it across a frame.
    T* Get() const {
        Object* obj = Object::Resolve(id_);
        return obj != nullptr ? static_cast<T*>(obj) : nullptr;
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Object::Resolve(id_) != nullptr; }

    // Identity, not liveness: two Refs to the same (even destroyed) object are equal.
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    uint64_t Id() const { return id_; }  // the object's InstanceId; 0 for an empty Ref
    void Reset() { id_ = 0; }

    // Internal: a Ref from an id (used by RefCast).
    static Ref FromId(uint64_t id) {
        Ref r;
        r.id_ = id;
        return r;
    }

private:
    T* Checked() const {
        T* obj = Get();
        if (obj == nullptr) RefChecks::Gone(typeid(T), id_);
        return obj;
    }

    uint64_t id_ = 0;
};

// Downcast or cross-cast: null when the object is gone or is not a To.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    Object* obj = Object::Resolve(from.Id());
    if (obj == nullptr || dynamic_cast<To*>(obj) == nullptr) return Ref<To>();
    return Ref<To>::FromId(from.Id());
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return std::hash<uint64_t>()(ref.Id()); }
};
