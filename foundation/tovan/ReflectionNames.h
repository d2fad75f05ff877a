/*
 * Turns an enumeration value into a binding name, so an InjectAttribute can be built from it
 * without a string.
 */
#pragma once
// Enumeration value names for the binding container (see Reflection.h).

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

template <class E>
struct EnumNames;

namespace Tovan {

namespace reflection_detail {
template <class E>
concept NamedEnum = requires { EnumNames<E>::VALUES; };
}

template <class E>
std::string EnumValueName(E value) {
    if constexpr (reflection_detail::NamedEnum<E>) {
        // The first pair with an equal value wins; a value missing from VALUES falls through to
        // its number, such as "7".
        for (const auto& [name, v] : EnumNames<E>::VALUES) {
            if (v == value) return std::string(name);
        }
    }
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <class E, class>
InjectAttribute::InjectAttribute(E value) : name_(EnumValueName(value)) {}

}  // namespace Tovan
