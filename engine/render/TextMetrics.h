#pragma once
// [SECTION] TextMetrics
// How wide a line of text is at a font size, for layout and best fit. The default measurer is a fixed
// estimate (half the size per Latin letter, the full size per CJK character, line height 1.2 x size)
// so layouts are the same in every headless run; the window installs one backed by the real fonts.

#include <memory>
#include <string_view>

namespace engine {

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual float LineWidth(std::string_view utf8, float fontSize, bool bold) const = 0;  // pixels at that size
    virtual float LineHeight(float fontSize) const = 0;
};

class TextMetrics {
public:
    static const ITextMeasurer& Get();
    // Replaces the measurer (null goes back to the estimate). Returns the previous one.
    static std::unique_ptr<ITextMeasurer> Set(std::unique_ptr<ITextMeasurer> measurer);
    static float LineWidth(std::string_view utf8, float fontSize, bool bold = false) {
        return Get().LineWidth(utf8, fontSize, bold);
    }
    static float LineHeight(float fontSize) { return Get().LineHeight(fontSize); }
};

// Decodes the next code point of a UTF-8 string at `i` and advances `i`; U+FFFD for a bad sequence.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i);
bool IsWideCodePoint(char32_t c);  // CJK and full-width forms

}  // namespace engine
