#pragma once
// [SECTION] SqlValue
// One value of a result row or of a bound parameter: NULL, a 64-bit integer, a real or a text.

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

// Converts a C++ value to what is bound for it: integers, enums and bools as integers, floats as
// reals, texts as texts.
template <class V>
SqlValue ToSqlValue(const V& value) {
    if constexpr (std::is_same_v<V, SqlValue>) {
        return value;
    } else if constexpr (std::is_same_v<V, bool>) {
        return static_cast<int64_t>(value ? 1 : 0);
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<int64_t>(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return std::monostate{};
    } else {
        static_assert(std::is_convertible_v<V, std::string>, "value has no SQL form");
        return std::string(value);
    }
}

// Reads a value as a C++ type; NULL and unconvertible values give the type's default.
template <class M>
M FromSqlValue(const SqlValue& value);

namespace sqlvalue_detail {
double AsDouble(const SqlValue& value);
int64_t AsInt64(const SqlValue& value);
std::string AsText(const SqlValue& value);
}  // namespace sqlvalue_detail

template <class M>
M FromSqlValue(const SqlValue& value) {
    if constexpr (std::is_same_v<M, std::string>) {
        return sqlvalue_detail::AsText(value);
    } else if constexpr (std::is_same_v<M, bool>) {
        return sqlvalue_detail::AsInt64(value) != 0;
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<M>(static_cast<std::underlying_type_t<M>>(sqlvalue_detail::AsInt64(value)));
    } else if constexpr (std::is_integral_v<M>) {
        return static_cast<M>(sqlvalue_detail::AsInt64(value));
    } else if constexpr (std::is_floating_point_v<M>) {
        return static_cast<M>(sqlvalue_detail::AsDouble(value));
    } else {
        static_assert(sizeof(M) == 0, "type has no SQL form");
    }
}
