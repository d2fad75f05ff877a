#pragma once
// [SECTION] EnumNames
// The value names of an enumeration, for readers of data files (CSV cells and JSON may name a value
// instead of giving its number). Declare them once next to the enumeration:
//
//     enum class HeroQuality { Common = 1, Rare = 2, Elite = 3, Legend = 4, Mythic = 5 };
//     template <> struct EnumNames<HeroQuality> {
//         static constexpr std::pair<std::string_view, HeroQuality> VALUES[] = {
//             {"Common", HeroQuality::Common}, {"Rare", HeroQuality::Rare}, ...};
//     };
//
// Declare the names in the enumeration's own header, right after it: every file that reads the
// enumeration must see the same declaration (a reader compiled without it would read numbers only).
// An enumeration without names is read from numbers only.

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

template <class E>
struct EnumNames;  // specialise with a VALUES array as above

template <class E>
concept HasEnumNames = requires { EnumNames<E>::VALUES; };

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// A value's name (letter case ignored) or its number; nullopt when the text is neither.
template <class E>
std::optional<E> EnumFromText(std::string_view text) {
    static_assert(std::is_enum_v<E>);
    using U = std::underlying_type_t<E>;
    if constexpr (HasEnumNames<E>) {
        for (const auto& [name, value] : EnumNames<E>::VALUES) {
            if (EqualsIgnoreCaseAscii(name, text)) return value;
        }
    }
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    long long number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (number < static_cast<long long>(std::numeric_limits<U>::min()) ||
        (number > 0 && static_cast<unsigned long long>(number) > static_cast<unsigned long long>(std::numeric_limits<U>::max()))) {
        return std::nullopt;
    }
    return static_cast<E>(static_cast<U>(number));
}

// The name of a value, or empty when it has none.
template <class E>
std::string_view EnumToText(E value) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [name, v] : EnumNames<E>::VALUES) {
            if (v == value) return name;
        }
    }
    return {};
}
