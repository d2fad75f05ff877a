/*
 * Reads whole numbers from host text, checks UTF-8 and shortens text for the log. The two typed
 * parsers give their type's limits to ParseWholeNumber, which refuses bad input with nullopt and
 * never clamps it.
 */
#include "platform/host/HostText.h"

#include <limits>

std::optional<int64_t> HostText::ParseWholeNumber(std::string_view text, int64_t min, int64_t max) {
    bool negative = false;
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        i = 1;
    }
    // Refuses both an empty text and a lone "-".
    if (i >= text.size()) return std::nullopt;
    // Accumulate towards the sign so that INT64_MIN reads too.
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        if (negative) {
            // Tests before multiplying, as signed overflow is undefined. At value
            // -922337203685477580 the digit 8 passes and gives INT64_MIN, while 9 makes the bound
            // -922337203685477579 and is refused.
            if (value < (std::numeric_limits<int64_t>::min() + digit) / 10) return std::nullopt;
            value = value * 10 - digit;
        } else {
            if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
            value = value * 10 + digit;
        }
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<int32_t> HostText::ParseInt32(std::string_view text) {
    const auto value =
        ParseWholeNumber(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!value) return std::nullopt;
    // The cast loses nothing, because the range was already checked.
    return static_cast<int32_t>(*value);
}

std::optional<int64_t> HostText::ParseInt64(std::string_view text) {
    return ParseWholeNumber(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

bool HostText::IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        uint32_t cp = 0;
        // Leads 0xC0 and 0xC1 are left out: they could only encode values below 0x80, which need a
        // single byte.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;  // continuation byte first, overlong two-byte lead, or past U+10FFFF
        }
        // The last byte needed sits at i + extra. For E2 82 alone that is index 2 with n = 2, so
        // the text is refused before reading past its end.
        if (i + static_cast<std::size_t>(extra) >= n) return false;  // cut short
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Some bad forms show only in the decoded value: E0 80 80 gives 0, an overlong form, and
        // ED A0 80 gives the surrogate 0xD800.
        if (extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
        if (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string HostText::ForLog(std::string_view text) {
    constexpr std::size_t LIMIT = 64;
    std::string out;
    // The limit counts bytes, so a multi-byte character may be cut. The dots come on top: 65 bytes
    // of input give 67.
    for (std::size_t i = 0; i < text.size() && i < LIMIT; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
    }
    if (text.size() > LIMIT) out += "...";
    return out;
}
