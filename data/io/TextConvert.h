#pragma once
// [SECTION] TextConvert
// Converts one cell text to a member's type, without the locale (the decimal point is always '.') and
// with range checks: integers are decimal (an optional sign), reals use '.', bools are true/false in
// any letter case, chars are exactly one character, enumerations a value name (any letter case) or a
// number. An empty text is the type's default. A text that does not fit fails with an error text.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/io/EnumNames.h"

template <class M>
constexpr const char* TypeNameOf() {
    if constexpr (std::is_same_v<M, std::string>) return "string";
    else if constexpr (std::is_same_v<M, bool>) return "bool";
    else if constexpr (std::is_same_v<M, char>) return "char";
    else if constexpr (std::is_enum_v<M>) return "enum";
    else if constexpr (std::is_same_v<M, float>) return "float";
    else if constexpr (std::is_same_v<M, double>) return "double";
    else if constexpr (std::is_same_v<M, int8_t>) return "sbyte";
    else if constexpr (std::is_same_v<M, uint8_t>) return "byte";
    else if constexpr (std::is_same_v<M, int16_t>) return "short";
    else if constexpr (std::is_same_v<M, uint16_t>) return "ushort";
    else if constexpr (std::is_same_v<M, int32_t>) return "int";
    else if constexpr (std::is_same_v<M, uint32_t>) return "uint";
    else if constexpr (std::is_same_v<M, int64_t> || std::is_same_v<M, long long>) return "long";
    else if constexpr (std::is_same_v<M, uint64_t> || std::is_same_v<M, unsigned long long>) return "ulong";
    else return "value";
}

template <class M>
constexpr bool IsTextConvertible = std::is_same_v<M, std::string> || std::is_arithmetic_v<M> || std::is_enum_v<M>;

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// text is taken as it is (callers trim). Returns false with error set when it does not fit M.
template <class M>
bool ParseText(std::string_view text, M& out, std::string& error) {
    static_assert(IsTextConvertible<M>, "no text form for this member type");
    if constexpr (std::is_same_v<M, std::string>) {
        out.assign(text);
        return true;
    } else {
        if (text.empty()) {
            out = M{};
            return true;
        }
        if constexpr (std::is_same_v<M, bool>) {
            if (EqualsIgnoreCaseAscii(text, "true")) out = true;
            else if (EqualsIgnoreCaseAscii(text, "false")) out = false;
            else {
                error = "not true or false";
                return false;
            }
            return true;
        } else if constexpr (std::is_same_v<M, char>) {
            if (text.size() != 1) {
                error = "not exactly one character";
                return false;
            }
            out = text.front();
            return true;
        } else if constexpr (std::is_enum_v<M>) {
            auto value = EnumFromText<M>(text);
            if (!value) {
                error = "not a value name or number of the enumeration";
                return false;
            }
            out = *value;
            return true;
        } else {
            std::string_view digits = text;
            if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
            M value{};
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (ec == std::errc::result_out_of_range) {
                error = "out of range";
                return false;
            }
            if (ec != std::errc() || end != digits.data() + digits.size()) {
                error = std::is_floating_point_v<M> ? "not a decimal number" : "not a decimal integer";
                return false;
            }
            if constexpr (std::is_floating_point_v<M>) {
                if (!std::isfinite(value)) {
                    error = "not a finite number";
                    return false;
                }
            }
            out = value;
            return true;
        }
    }
}
