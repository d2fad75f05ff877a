#pragma once
// [SECTION] Ostrel::Utils::ObjectCopier
// Deep copies of value types (a unit's combat sheet at the start of a fight, a soldier row as a hero
// row). A type takes part when it copies everything it reaches by value: it is copy-constructible and
// marks itself with `static constexpr bool SERIALIZABLE = true;` (a type holding shared or raw pointers
// must not, since its copies would share what they point at). The mark is checked at compile time.

#include <optional>
#include <type_traits>

namespace Ostrel::Utils {

template <class T>
concept Serializable = std::is_copy_constructible_v<T> && requires { requires T::SERIALIZABLE; };

class ObjectCopier {
public:
    template <class T>
    static T Clone(const T& source) {
        static_assert(Serializable<T>, "The type must be serializable.");
        return T(source);
    }
    // nullptr gives nothing.
    template <class T>
    static std::optional<T> Clone(const T* source) {
        static_assert(Serializable<T>, "The type must be serializable.");
        if (!source) return std::nullopt;
        return T(*source);
    }
};

}  // namespace Ostrel::Utils
