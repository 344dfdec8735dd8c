#pragma once

// Arithmetic on numbers that a server chose. A result beyond the type's range stops at its limit.

#include <limits>
#include <type_traits>

template <class T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    if (b > 0)
        return a > Limits::max() - b ? Limits::max() : a + b;
    return a < Limits::min() - b ? Limits::min() : a + b;
}

template <class T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    if (b < 0)
        return a > Limits::max() + b ? Limits::max() : a - b;
    return a < Limits::min() + b ? Limits::min() : a - b;
}

template <class T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? Limits::max() : Limits::min();
}
