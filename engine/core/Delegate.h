#pragma once
// [SECTION] Delegate
// A callback bound to an owner and a method. Two delegates are equal when they have the same owner and
// the same method, so a listener can be removed with a freshly bound copy of what it added. When the
// owner is an engine::Object the delegate keeps only its id: once the owner is destroyed the delegate
// refuses to call (logs, returns a default R). Owners that are not engine::Objects compare by address
// and count as always alive. Lambdas and free functions come in through FromFunction with a key.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace detail {
uint64_t NextDelegateSerial();
}

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    template <class T>
    static Delegate Bind(T* owner, R (std::type_identity_t<T>::*method)(A...)) {
        return BindMethod(owner, method);
    }
    template <class T>
    static Delegate Bind(T* owner, R (std::type_identity_t<T>::*method)(A...) const) {
        return BindMethod(owner, method);
    }

    // key identifies the function for equality (delegates with the same non-null key are equal); with
    // no key a delegate equals only its own copies.
    static Delegate FromFunction(std::function<R(A...)> fn, const void* key = nullptr) {
        Delegate d;
        if (!fn) return d;
        d.fn_ = std::move(fn);
        d.ownerKey_ = key;
        if (key == nullptr) d.serial_ = detail::NextDelegateSerial();
        return d;
    }

    bool IsEmpty() const { return !fn_; }
    bool IsAlive() const { return fn_ && (ownerId_ == 0 || Object::Resolve(ownerId_) != nullptr); }

    R Invoke(A... args) const {
        if (!fn_) {
            LOG_WARN("Delegate: called while empty");
            return Default();
        }
        if (ownerId_ != 0 && Object::Resolve(ownerId_) == nullptr) {
            LOG_WARN("Delegate: owner ", ownerId_, " is destroyed; call refused");
            return Default();
        }
        return fn_(std::forward<A>(args)...);
    }
    R operator()(A... args) const { return Invoke(std::forward<A>(args)...); }

    bool operator==(const Delegate& other) const {
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() && other.IsEmpty();
        return ownerKey_ == other.ownerKey_ && ownerId_ == other.ownerId_ && SameMethodType(other) &&
               method_ == other.method_ && serial_ == other.serial_;
    }

    const void* OwnerKey() const { return ownerKey_; }  // the owner's address (or the function key)
    uint64_t OwnerId() const { return ownerId_; }        // the owner's InstanceId; 0 when not an Object

private:
    static R Default() {
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            return R{};
        }
    }

    bool SameMethodType(const Delegate& other) const {
        if (methodType_ == other.methodType_) return true;
        return methodType_ != nullptr && other.methodType_ != nullptr && *methodType_ == *other.methodType_;
    }

    // The two Bind overloads: M is a pointer to a const or non-const member function of T.
    template <class T, class M>
    static Delegate BindMethod(T* owner, M method) {
        Delegate d;
        if (owner == nullptr || method == nullptr) return d;
        d.SetOwner(owner);
        d.SetMethod(method);
        d.fn_ = [owner, method](A... args) -> R { return (owner->*method)(std::forward<A>(args)...); };
        return d;
    }

    template <class T>
    void SetOwner(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            const Object* obj = static_cast<const Object*>(owner);
            ownerKey_ = obj;
            ownerId_ = obj->InstanceId();
        } else if constexpr (std::is_polymorphic_v<T>) {
            ownerKey_ = dynamic_cast<const void*>(owner);
        } else {
            ownerKey_ = owner;
        }
    }

    template <class M>
    void SetMethod(M method) {
        static_assert(sizeof(M) <= sizeof(method_), "member function pointer too large");
        std::memcpy(method_.data(), &method, sizeof(M));
        methodType_ = &typeid(M);
    }

    std::function<R(A...)> fn_;
    const void* ownerKey_ = nullptr;
    uint64_t ownerId_ = 0;  // kept as an id, never as a Ref, so a clone does not redirect it
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    const std::type_info* methodType_ = nullptr;
    uint64_t serial_ = 0;  // FromFunction without a key
};

}  // namespace engine
