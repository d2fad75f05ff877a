#pragma once
// [SECTION] Text
// A label in its rect. Rich text (on by default) understands <color=red>, <color=#RRGGBB[AA]>, <b>,
// <i> and <size=N> with their closing tags; anything else shows as written. Lines break at "\n" and,
// with horizontal wrapping, between words (and between CJK characters) to fit the width. With vertical
// truncation the lines that do not fit the height are left out. Best fit picks the largest size from
// maxSize down to minSize at which the text fits.
//
// Widths come from TextMetrics (an estimate headless, the real fonts in the window).

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextSpan {
    std::string text;  // no line breaks
    glm::vec4 color{1.f};
    float size = 14.f;
    bool bold = false;
    bool italic = false;
    bool lineBreakAfter = false;
};

class Text : public Cloneable<Text, Graphic>, public ILayoutElement {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        SetLayoutDirty(*this);
    }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) {
        fontSize_ = size < 1 ? 1 : size;
        SetLayoutDirty(*this);
    }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) {
        fontStyle_ = style;
        SetLayoutDirty(*this);
    }
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value) {
        bestFit_ = value;
        SetLayoutDirty(*this);
    }
    int ResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int size) {
        minSize_ = size < 1 ? 1 : size;
        SetLayoutDirty(*this);
    }
    int ResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int size) {
        maxSize_ = size < 1 ? 1 : size;
        SetLayoutDirty(*this);
    }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool value) {
        richText_ = value;
        SetLayoutDirty(*this);
    }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) {
        horizontalOverflow_ = mode;
        SetLayoutDirty(*this);
    }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) {
        verticalOverflow_ = mode;
        SetLayoutDirty(*this);
    }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) {
        lineSpacing_ = spacing;
        SetLayoutDirty(*this);
    }

    // The size the text is drawn at after best fit.
    int ResolvedFontSize() const;
    // The text without rich-text tags.
    std::string PlainText() const;

    float PreferredWidth() const override;   // widest line, unwrapped
    float PreferredHeight() const override;  // all lines, wrapped at the current width

    // Parses rich text into spans (exposed for tests and the world text).
    static std::vector<TextSpan> Parse(const std::string& text, bool richText, glm::vec4 color, float size,
                                       bool bold, bool italic);
    static bool ParseColor(const std::string& value, glm::vec4& color);

protected:
    void PopulateMesh(UiMesh& mesh) const override;

private:
    struct Line {
        std::vector<TextSpan> spans;
        float width = 0.f;
        float height = 0.f;
    };
    std::vector<Line> LayOut(float fontSize, float width, bool wrap) const;
    bool Fits(const std::vector<Line>& lines, float width, float height) const;

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.f;
};

}  // namespace engine
