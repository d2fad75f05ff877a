#include "engine/core/TextCase.h"

namespace engine {

namespace {

// Pairs laid out upper, lower, upper, lower... from an even (or odd) first code point.
bool InPairs(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last && ((c - first) % 2 == 1); }

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one code point at text[i]; length 0 when the bytes there are not valid UTF-8.
char32_t Decode(std::string_view text, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    length = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    std::size_t n = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        n = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not valid.
    static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    length = n;
    return c;
}

}  // namespace

char32_t TextCase::ToUpper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    // Latin-1: à..þ except the division sign; ÿ; the micro sign to Greek mu.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    // Latin Extended-A.
    if (c == 0x131) return 'I';  // dotless i (its neighbour 0x130 is the dotted capital)
    if (InPairs(c, 0x100, 0x137) || InPairs(c, 0x14A, 0x177)) return c - 1;
    if (InPairs(c, 0x139, 0x148) || InPairs(c, 0x179, 0x17E)) return c - 1;
    if (c == 0x17F) return 'S';  // long s
    // Latin Extended-B: the horned letters of Vietnamese, and the Romanian comma letters.
    if (c == 0x1A1 || c == 0x1B0 || c == 0x1A3 || c == 0x1A5 || c == 0x1A8 || c == 0x1AD || c == 0x1B4 ||
        c == 0x1B6) {
        return c - 1;
    }
    if (InPairs(c, 0x1CD, 0x1DC)) return c - 1;
    if (InPairs(c, 0x1DE, 0x1EF) || InPairs(c, 0x1F8, 0x21F) || InPairs(c, 0x222, 0x233)) return c - 1;
    // Greek: plain letters, final sigma, the accented ones.
    if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 0x20;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CA || c == 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (InPairs(c, 0x3D8, 0x3EF)) return c - 1;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (InPairs(c, 0x460, 0x481) || InPairs(c, 0x48A, 0x4BF)) return c - 1;
    if (InPairs(c, 0x4C1, 0x4CE)) return c - 1;
    if (c == 0x4CF) return 0x4C0;
    if (InPairs(c, 0x4D0, 0x52F)) return c - 1;
    // Latin Extended Additional (Vietnamese tones and more), except the few odd ones past 0x1E95.
    if (InPairs(c, 0x1E00, 0x1E95) || InPairs(c, 0x1EA0, 0x1EFF)) return c - 1;
    // Full-width Latin.
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
    return c;
}

std::string TextCase::ToUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 0;
        const char32_t c = Decode(utf8, i, length);
        if (length == 0) {
            out += utf8[i];
            ++i;
            continue;
        }
        Append(out, ToUpper(c));
        i += length;
    }
    return out;
}

}  // namespace engine
