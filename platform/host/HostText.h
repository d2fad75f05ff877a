#pragma once
// [SECTION] Texts from the host
// The host application hands every callback one text argument. Numbers in it (placement numbers, Unix
// seconds) must be plain whole decimal numbers: an optional '-', then digits only, within the range the
// receiver stores. Anything else (empty, spaces, '+', fractions, overflow) is refused, so that no action
// runs on a number the host did not mean.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class HostText {
public:
    // The number, or nullopt when the text is not a whole decimal number within [min, max].
    static std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t min, int64_t max);
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);

    // True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool IsValidUtf8(std::string_view text);

    // The text for a log line: at most 64 bytes, control bytes shown as '?'.
    static std::string ForLog(std::string_view text);
};
