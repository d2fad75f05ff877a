/*
 * Turns a string with optional style tags into placed text runs. Parse cuts it into styled spans
 * at tags and line breaks, LayOut splits the spans into pieces and packs them into measured lines,
 * and PopulateMesh truncates, aligns and emits those lines. The best-fit search and the preferred
 * sizes measure through the same LayOut. No result is stored here, so each call parses and lays
 * out the text again, and best fit does so for each size it tries.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/core/SceneObject.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// An entry of Parse's tag stack. It holds the whole style and not just what its tag changed, so
// dropping the top entry restores the style before it.
struct Style {
    glm::vec4 color;
    float size;
    bool bold;
    bool italic;
};

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, which a plain char can hold for bytes above
    // 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Splits a span's text into pieces that may start a new line: words with their trailing spaces, and
// single wide characters.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t begin = i;
        // NextCodePoint moves i past the character, so the substring below takes all of its bytes
        // and no piece ends inside one.
        const char32_t c = NextCodePoint(text, i);
        const std::string ch = text.substr(begin, i - begin);
        if (IsWideCodePoint(c)) {
            if (!current.empty()) out.push_back(std::move(current));
            current.clear();
            out.push_back(ch);
            continue;
        }
        // A new word starts at the first non-space after a space, so "ab  cd" gives "ab  " and
        // "cd".
        if (c != ' ' && !current.empty() && current.back() == ' ') {
            out.push_back(std::move(current));
            current.clear();
        }
        current += ch;
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

}  // namespace

bool Text::ParseColor(const std::string& raw, glm::vec4& color) {
    std::string value = Lower(raw);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    static const std::map<std::string, glm::vec4> NAMES = {
        {"aqua", {0.f, 1.f, 1.f, 1.f}},        {"black", {0.f, 0.f, 0.f, 1.f}},
        {"blue", {0.f, 0.f, 1.f, 1.f}},        {"brown", {0.647f, 0.165f, 0.165f, 1.f}},
        {"cyan", {0.f, 1.f, 1.f, 1.f}},        {"darkblue", {0.f, 0.f, 0.627f, 1.f}},
        {"fuchsia", {1.f, 0.f, 1.f, 1.f}},     {"green", {0.f, 0.502f, 0.f, 1.f}},
        {"grey", {0.502f, 0.502f, 0.502f, 1.f}}, {"gray", {0.502f, 0.502f, 0.502f, 1.f}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1.f}}, {"lime", {0.f, 1.f, 0.f, 1.f}},
        {"magenta", {1.f, 0.f, 1.f, 1.f}},     {"maroon", {0.502f, 0.f, 0.f, 1.f}},
        {"navy", {0.f, 0.f, 0.502f, 1.f}},     {"olive", {0.502f, 0.502f, 0.f, 1.f}},
        {"orange", {1.f, 0.647f, 0.f, 1.f}},   {"purple", {0.502f, 0.f, 0.502f, 1.f}},
        {"red", {1.f, 0.f, 0.f, 1.f}},         {"silver", {0.753f, 0.753f, 0.753f, 1.f}},
        {"teal", {0.f, 0.502f, 0.502f, 1.f}},  {"white", {1.f, 1.f, 1.f, 1.f}},
        {"yellow", {1.f, 1.f, 0.f, 1.f}},
    };
    if (auto it = NAMES.find(value); it != NAMES.end()) {
        color = it->second;
        return true;
    }
    // On failure color is left as it was, apart from nothing being written the caller learns of it
    // by the false result.
    if (value.empty() || value[0] != '#') return false;
    const std::string hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Checked first because strtol would accept a sign or stop quietly at a bad digit.
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    // The pair "80" is 128, giving 128 / 255 = 0.502. With six digits the alpha is 1.
    const auto channel = [&](std::size_t at) { return std::strtol(hex.substr(at, 2).c_str(), nullptr, 16) / 255.f; };
    color = {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.f};
    return true;
}

std::vector<TextSpan> Text::Parse(const std::string& text, bool richText, glm::vec4 color, float size, bool bold,
                                  bool italic) {
    std::vector<TextSpan> spans;
    // The bottom entry is the base style. A pop needs more than one entry, so stack.back() stays
    // valid.
    std::vector<Style> stack{{color, size, bold, italic}};
    std::string current;
    const auto flush = [&](bool lineBreak) {
        // An empty span is kept only when it carries a line break, which is how blank lines
        // survive.
        if (current.empty() && !lineBreak) return;
        const Style& s = stack.back();
        spans.push_back({current, s.color, s.size, s.bold, s.italic, lineBreak});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            flush(true);
            ++i;
            continue;
        }
        // Dropped so that a carriage return followed by a newline makes one break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (richText && c == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                const std::string lower = Lower(tag);
                Style next = stack.back();
                bool push = false, pop = false;
                if (lower == "b") {
                    next.bold = true;
                    push = true;
                } else if (lower == "i") {
                    next.italic = true;
                    push = true;
                } else if (lower.rfind("color=", 0) == 0) {
                    push = ParseColor(tag.substr(6), next.color);
                } else if (lower.rfind("size=", 0) == 0) {
                    // strtof gives 0 when there is no number, so a value such as "abc" is refused
                    // and the tag stays in the text as typed.
                    const float n = std::strtof(tag.substr(5).c_str(), nullptr);
                    if (n > 0.f) {
                        next.size = n;
                        push = true;
                    }
                } else if (lower == "/b" || lower == "/i" || lower == "/color" || lower == "/size") {
                    // Any of the closing tags drops the latest entry, whichever tag opened it.
                    // With only the base style left, the closing tag is kept as plain text.
                    pop = stack.size() > 1;
                }
                if (push || pop) {
                    // The text so far belongs to the old style, so it must go out before the stack
                    // changes.
                    flush(false);
                    if (push) stack.push_back(next);
                    if (pop) stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        current += c;
        ++i;
    }
    flush(false);
    return spans;
}

std::string Text::PlainText() const {
    std::string out;
    for (const TextSpan& span : Parse(text_, richText_, {1, 1, 1, 1}, float(fontSize_), false, false)) {
        out += span.text;
        if (span.lineBreakAfter) out += '\n';
    }
    return out;
}

std::vector<Text::Line> Text::LayOut(float fontSize, float width, bool wrap) const {
    const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    // Rich-text sizes scale with best fit: a <size> tag keeps its ratio to the base size.
    std::vector<TextSpan> spans = Parse(text_, richText_, DrawColor(), float(fontSize_), bold, italic);
    // With a base size of 20 laid out at 30 the scale is 1.5, and a tagged size of 40 becomes 60.
    const float scale = fontSize / float(fontSize_);
    // Starting with one line keeps lines.back() valid, and empty text still has one line's height.
    std::vector<Line> lines(1);
    const auto lineHeightOf = [&](float size) { return TextMetrics::LineHeight(size) * lineSpacing_; };
    for (TextSpan& span : spans) {
        span.size *= scale;
        for (const std::string& piece : Pieces(span.text)) {
            const float w = TextMetrics::LineWidth(piece, span.size, span.bold);
            // Trailing spaces may hang past the edge.
            std::string trimmed = piece;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            const float fitWidth = TextMetrics::LineWidth(trimmed, span.size, span.bold);
            // An empty line takes a piece of any width, so a word too long for the rect does not
            // leave a blank line before it. In a width of 100, a line at 60 accepts a word of 40
            // even if its trailing space adds 5.
            if (wrap && lines.back().width > 0.f && lines.back().width + fitWidth > width + 0.01f) lines.emplace_back();
            Line& target = lines.back();
            // Neighbouring pieces of equal style are joined, so a line in a single style becomes
            // one run.
            if (!target.spans.empty() && target.spans.back().color == span.color &&
                target.spans.back().size == span.size && target.spans.back().bold == span.bold &&
                target.spans.back().italic == span.italic) {
                target.spans.back().text += piece;
            } else {
                TextSpan part = span;
                part.text = piece;
                part.lineBreakAfter = false;
                target.spans.push_back(std::move(part));
            }
            target.width += w;
            target.height = std::max(target.height, lineHeightOf(span.size));
        }
        if (span.lineBreakAfter) {
            // A blank line has no pieces to give it a height, so it takes the height of the span
            // that carries the break.
            lines.back().height = std::max(lines.back().height, lineHeightOf(span.size));
            lines.emplace_back();
        }
    }
    for (Line& line : lines) {
        // Reached by a line with nothing on it, such as the one after a final line break.
        if (line.height <= 0.f) line.height = lineHeightOf(fontSize);
    }
    return lines;
}

bool Text::Fits(const std::vector<Line>& lines, float width, float height) const {
    float total = 0.f, widest = 0.f;
    for (const Line& line : lines) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    // A line wider than the rect (a word longer than the width, or no wrapping) does not fit either.
    return total <= height + 0.01f && widest <= width + 0.01f;
}

int Text::ResolvedFontSize() const {
    if (!bestFit_) return fontSize_;
    const UiRect rect = RectTransform::Ensure(GetSceneObject())->Rect();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // Sizes are tried from the largest down and the first that fits wins. With limits 10 and 40 it
    // tests 40 to 11, then falls back to 10 untested.
    for (int size = maxSize_; size > minSize_; --size) {
        if (Fits(LayOut(float(size), rect.width, wrap), rect.width, rect.height)) return size;
    }
    return std::min(minSize_, maxSize_);
}

float Text::PreferredWidth() const {
    float widest = 0.f;
    // The width of 0 has no effect, since wrapping is off.
    for (const Line& line : LayOut(float(fontSize_), 0.f, false)) widest = std::max(widest, line.width);
    return widest;
}

float Text::PreferredHeight() const {
    const UiRect rect = RectTransform::Ensure(GetSceneObject())->Rect();
    float total = 0.f;
    // The height depends on the rect's current width when wrapping, so that width must be settled
    // first.
    for (const Line& line : LayOut(float(fontSize_), rect.width, horizontalOverflow_ == HorizontalWrapMode::Wrap)) {
        total += line.height;
    }
    return total;
}

void Text::PopulateMesh(UiMesh& mesh) const {
    if (text_.empty()) return;
    const UiRect rect = RectTransform::Ensure(GetSceneObject())->Rect();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    std::vector<Line> lines = LayOut(float(ResolvedFontSize()), rect.width, wrap);
    // Whole lines are dropped from the first one that would cross the bottom. This comes before
    // the total below, so only the kept lines are aligned.
    if (verticalOverflow_ == VerticalWrapMode::Truncate) {
        float total = 0.f;
        std::size_t keep = 0;
        for (; keep < lines.size(); ++keep) {
            if (total + lines[keep].height > rect.height + 0.01f) break;
            total += lines[keep].height;
        }
        lines.resize(keep);
    }
    float total = 0.f;
    for (const Line& line : lines) total += line.height;
    // The alignment is read as a three-by-three grid, with the remainder as column and the
    // quotient as row. A value of 5 gives column 2 and row 1, so alignX is 1 and alignY is 0.5.
    const int a = static_cast<int>(alignment_);
    const float alignX = (a % 3) * 0.5f;
    const float alignY = (a / 3) * 0.5f;
    // y grows upwards and top is the upper edge of the next line. For a rect 100 high and 40 of
    // text at alignY 0.5, it starts 70 above the rect's bottom.
    float top = rect.y + rect.height - (rect.height - total) * alignY;
    for (const Line& line : lines) {
        float x = rect.x + (rect.width - line.width) * alignX;
        for (const TextSpan& span : line.spans) {
            if (!span.text.empty()) {
                // Runs are placed by their line box; a smaller run sits on the line's baseline.
                const float offset = line.height - TextMetrics::LineHeight(span.size) * lineSpacing_;
                mesh.runs.push_back({span.text, {x, top - offset}, span.size, span.color, span.bold, span.italic});
            }
            x += TextMetrics::LineWidth(span.text, span.size, span.bold);
        }
        top -= line.height;
    }
}

}  // namespace engine
