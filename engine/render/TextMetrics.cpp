/*
 * Estimates text size from code points alone and holds the process-wide measurer that layout code
 * asks. The estimate walks a line with NextCodePoint and classifies each result with
 * IsWideCodePoint; Set can swap in another measurer.
 */
#include "engine/render/TextMetrics.h"

namespace engine {

namespace {

class EstimateMeasurer final : public ITextMeasurer {
public:
    float LineWidth(std::string_view utf8, float fontSize, bool bold) const override {
        float width = 0.f;
        std::size_t i = 0;
        while (i < utf8.size()) {
            // At size 20, "A中" is 10 + 20 = 30 wide, or 33 in bold. A bad sequence yields U+FFFD,
            // which counts as narrow.
            char32_t c = NextCodePoint(utf8, i);
            width += IsWideCodePoint(c) ? fontSize : fontSize * 0.5f;
        }
        return bold ? width * 1.1f : width;
    }
    float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
};

std::unique_ptr<ITextMeasurer>& Current() {
    static auto* current = new std::unique_ptr<ITextMeasurer>(std::make_unique<EstimateMeasurer>());
    return *current;
}

}  // namespace

const ITextMeasurer& TextMetrics::Get() { return *Current(); }

std::unique_ptr<ITextMeasurer> TextMetrics::Set(std::unique_ptr<ITextMeasurer> measurer) {
    std::unique_ptr<ITextMeasurer> previous = std::move(Current());
    // The slot is never left null, because Get dereferences it unchecked.
    Current() = measurer ? std::move(measurer) : std::make_unique<EstimateMeasurer>();
    return previous;
}

// Needs i < s.size(). It advances i by at least one, even on bad input, so decoding loops end.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const unsigned char b0 = static_cast<unsigned char>(s[i]);
    // Continuation bytes announced by the lead byte; -1 for a byte that cannot start a sequence.
    const int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b0;
    }
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits. For E4 B8 AD, c goes 0x4, 0x138, 0x4E2D.
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Stops on the offending byte without consuming it, so it is decoded afresh as a
            // possible lead byte.
            i += k;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return c;
}

bool IsWideCodePoint(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace engine
