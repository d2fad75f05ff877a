#pragma once
// [SECTION] Event payload tuples
// Immutable tuples of one to five values carried by an AppEvent. The one-value tuple calls its value `v`,
// the others `v1` ... `v5`. operator[] reads a position as std::any (0-based); a position outside the
// tuple logs an error and gives an empty std::any. MultiValue<>::Create(...) builds the tuple of matching
// arity.

#include <any>
#include <utility>

#include "engine/core/Log.h"

template <class... Ts>
class MultiValue;

namespace multivalue_detail {
inline std::any OutOfRange(int index, int arity) {
    LOG_ERROR("MultiValue index ", index, " out of range for a tuple of ", arity);
    return {};
}

// The value at a 0-based position among values, or the out-of-range error.
template <class... Vs>
std::any At(int index, const Vs&... values) {
    std::any found;
    int position = 0;
    const bool inRange = ((position++ == index ? (found = values, true) : false) || ...);
    return inRange ? found : OutOfRange(index, static_cast<int>(sizeof...(Vs)));
}
}  // namespace multivalue_detail

// The factory: MultiValue<>::Create(a, b) is a MultiValue<A, B>.
template <>
class MultiValue<> {
public:
    template <class... Ts>
    static MultiValue<std::decay_t<Ts>...> Create(Ts&&... values) {
        static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "a MultiValue holds one to five values");
        return MultiValue<std::decay_t<Ts>...>(std::forward<Ts>(values)...);
    }
};

template <class T1>
class MultiValue<T1> {
public:
    MultiValue() : v{} {}
    explicit MultiValue(T1 a) : v(std::move(a)) {}
    static constexpr int Count = 1;
    std::any operator[](int index) const { return multivalue_detail::At(index, v); }
    const T1 v;
};

template <class T1, class T2>
class MultiValue<T1, T2> {
public:
    MultiValue() : v1{}, v2{} {}
    MultiValue(T1 a, T2 b) : v1(std::move(a)), v2(std::move(b)) {}
    static constexpr int Count = 2;
    std::any operator[](int index) const { return multivalue_detail::At(index, v1, v2); }
    const T1 v1;
    const T2 v2;
};

template <class T1, class T2, class T3>
class MultiValue<T1, T2, T3> {
public:
    MultiValue() : v1{}, v2{}, v3{} {}
    MultiValue(T1 a, T2 b, T3 c) : v1(std::move(a)), v2(std::move(b)), v3(std::move(c)) {}
    static constexpr int Count = 3;
    std::any operator[](int index) const { return multivalue_detail::At(index, v1, v2, v3); }
    const T1 v1;
    const T2 v2;
    const T3 v3;
};

template <class T1, class T2, class T3, class T4>
class MultiValue<T1, T2, T3, T4> {
public:
    MultiValue() : v1{}, v2{}, v3{}, v4{} {}
    MultiValue(T1 a, T2 b, T3 c, T4 d) : v1(std::move(a)), v2(std::move(b)), v3(std::move(c)), v4(std::move(d)) {}
    static constexpr int Count = 4;
    std::any operator[](int index) const { return multivalue_detail::At(index, v1, v2, v3, v4); }
    const T1 v1;
    const T2 v2;
    const T3 v3;
    const T4 v4;
};

template <class T1, class T2, class T3, class T4, class T5>
class MultiValue<T1, T2, T3, T4, T5> {
public:
    MultiValue() : v1{}, v2{}, v3{}, v4{}, v5{} {}
    MultiValue(T1 a, T2 b, T3 c, T4 d, T5 e)
        : v1(std::move(a)), v2(std::move(b)), v3(std::move(c)), v4(std::move(d)), v5(std::move(e)) {}
    static constexpr int Count = 5;
    std::any operator[](int index) const { return multivalue_detail::At(index, v1, v2, v3, v4, v5); }
    const T1 v1;
    const T2 v2;
    const T3 v3;
    const T4 v4;
    const T5 v5;
};
