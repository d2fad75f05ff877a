/*
 * Finds the font files, opens them on demand and turns a line of text into pieces that each carry
 * one font, in left to right screen order. Init must succeed before FontFor or Pieces give
 * anything; both read the file lists and the cache of opened fonts held in one shared state.
 * Pieces works out directions and asks FontFor for fonts, and FontFor walks the list through Open
 * and Covers. The measurer adds up the widths of the same pieces, so measured and drawn lines are
 * cut alike. Shutdown closes each cached font, so a font pointer must not be used after it.
 */
#include "engine/render/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct FontState {
    bool ready = false;
    std::vector<std::string> regular;
    std::vector<std::string> bold;
    // Keyed by file, pixel size and style. A null value records a file that did not open, so it is
    // neither tried nor logged again for that key.
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open;
};

FontState& State() {
    // Allocated once and not deleted, so the state stays valid even for calls made while other
    // statics are being destroyed.
    static auto* state = new FontState();
    return *state;
}

std::vector<std::string> Search(bool bold) {
    const char* overrideDir = std::getenv("IDLEHERO_FONT_DIR");
    // An override that is set but empty counts as not set.
    const std::filesystem::path root = overrideDir != nullptr && *overrideDir != '\0' ? overrideDir : "/usr/share/fonts";
    // Relative to the root; both the Debian layout and a flat folder are looked at.
    const char* const REGULAR[] = {"NotoSans-Regular.ttf", "NotoSansThai-Regular.ttf", "NotoSansArabic-Regular.ttf",
                                   "NotoSansDevanagari-Regular.ttf", "NotoSansHebrew-Regular.ttf", "NotoSansCJK-Regular.ttc",
                                   "DejaVuSans.ttf"};
    const char* const BOLD[] = {"NotoSans-Bold.ttf", "NotoSansThai-Bold.ttf", "NotoSansArabic-Bold.ttf",
                                "NotoSansDevanagari-Regular.ttf", "NotoSansHebrew-Regular.ttf", "NotoSansCJK-Bold.ttc",
                                "DejaVuSans-Bold.ttf"};
    const char* const FOLDERS[] = {"truetype/noto", "opentype/noto", "truetype/dejavu", ""};
    std::vector<std::string> found;
    // The order of the names is the order of preference in FontFor. Each name adds at most one
    // path, from the first folder that has it.
    for (const char* name : bold ? BOLD : REGULAR) {
        for (const char* folder : FOLDERS) {
            std::filesystem::path candidate = root / folder / name;
            std::error_code ec;
            // The error_code overload makes an unreadable or absent folder count as "not a file"
            // instead of throwing.
            if (std::filesystem::is_regular_file(candidate, ec)) {
                found.push_back(candidate.string());
                break;
            }
        }
    }
    return found;
}

TTF_Font* Open(const std::string& file, int size, int style) {
    FontState& state = State();
    auto key = std::make_tuple(file, size, style);
    if (auto it = state.open.find(key); it != state.open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (font == nullptr) {
        LOG_WARN("fonts: cannot open ", file, ": ", TTF_GetError());
    } else {
        // Style, hinting, direction and script are settings of the font handle itself. That is why
        // the style is part of the key: italic and upright text of one file need separate handles.
        TTF_SetFontStyle(font, style);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        // Scripts that join letters or run right to left are shaped by HarfBuzz inside SDL_ttf.
        if (file.find("Arabic") != std::string::npos) {
            TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
            TTF_SetFontScriptName(font, "Arab");
        } else if (file.find("Hebrew") != std::string::npos) {
            TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
            TTF_SetFontScriptName(font, "Hebr");
        } else if (file.find("Thai") != std::string::npos) {
            TTF_SetFontScriptName(font, "Thai");
        } else if (file.find("Devanagari") != std::string::npos) {
            TTF_SetFontScriptName(font, "Deva");
        }
    }
    state.open[key] = font;
    return font;
}

bool Covers(TTF_Font* font, std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, i);
        if (c == ' ' || c == '\t') continue;
        // Spaces and tabs are not checked, so a text of only those is covered by whichever font is
        // asked first.
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return false;
    }
    return true;
}

// Directions of the pieces' characters: right to left letters, left to right letters and digits, and
// the rest (spaces, punctuation), which take the direction around them.
enum class Flow { Right, Left, Neutral };

Flow FlowOf(char32_t c) {
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) return Flow::Right;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Flow::Left;
    // The ASCII letters and digits are already gone here, so what remains below 0xC0 is spaces,
    // signs and punctuation. Characters that match no range, CJK and Thai among them, count as
    // left to right.
    if (c < 0xC0 || (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F)) return Flow::Neutral;
    return Flow::Left;
}

class SdlMeasurer final : public ITextMeasurer {
public:
    float LineWidth(std::string_view utf8, float fontSize, bool bold) const override {
        if (utf8.empty()) return 0.f;
        const int size = std::max(1, static_cast<int>(std::lround(fontSize)));
        const std::vector<SdlFonts::Piece> pieces = SdlFonts::Pieces(utf8, size, bold, false);
        // Without a usable font the width is a rough guess of half the font size per byte, so a
        // layout still gets a figure above zero.
        if (pieces.empty()) return fontSize * 0.5f * float(utf8.size());
        int total = 0;
        for (const SdlFonts::Piece& piece : pieces) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(piece.font, piece.text.c_str(), &w, &h) != 0) return 0.f;
            total += w;
        }
        // Measured at the rounded size; scale back to the size asked for.
        return float(total) * fontSize / float(size);
    }
    // The same 1.2 factor is used by SdlRenderer::DrawText to centre a line; change both together.
    float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
};

}  // namespace

bool SdlFonts::Init() {
    FontState& state = State();
    // Calling it again after success does nothing. After a failure ready stays false, so the next
    // call searches anew.
    if (state.ready) return true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        LOG_ERROR("fonts: SDL_ttf failed to start: ", TTF_GetError());
        return false;
    }
    state.regular = Search(false);
    state.bold = Search(true);
    if (state.regular.empty()) {
        LOG_ERROR("fonts: no Noto or DejaVu font found; texts are not drawn");
        return false;
    }
    // Bold text then draws with the regular files rather than not at all.
    if (state.bold.empty()) state.bold = state.regular;
    state.ready = true;
    return true;
}

void SdlFonts::Shutdown() {
    FontState& state = State();
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : state.open) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    state.open.clear();
    if (state.ready && TTF_WasInit() != 0) TTF_Quit();
    state.ready = false;
}

bool SdlFonts::Ready() { return State().ready; }

std::vector<std::string> SdlFonts::Files(bool bold) { return bold ? State().bold : State().regular; }

TTF_Font* SdlFonts::FontFor(std::string_view utf8, int pixelSize, bool bold, bool italic) {
    FontState& state = State();
    if (!state.ready) return nullptr;
    const int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    const std::vector<std::string>& files = bold ? state.bold : state.regular;
    TTF_Font* last = nullptr;
    // Fonts open lazily: a file further down the list is opened at this size only when those
    // before it lack a character.
    for (const std::string& file : files) {
        TTF_Font* font = Open(file, pixelSize, style);
        if (font == nullptr) continue;
        last = font;
        if (Covers(font, utf8)) return font;
    }
    // No font has all the characters. `last` only tells that some file opened; the font handed
    // back is the first of the list.
    return last != nullptr ? Open(files.front(), pixelSize, style) : nullptr;
}

std::vector<SdlFonts::Piece> SdlFonts::Pieces(std::string_view utf8, int pixelSize, bool bold, bool italic) {
    std::vector<Piece> pieces;
    // Each character with its direction; a line without right-to-left letters is one piece.
    std::vector<std::pair<std::size_t, Flow>> chars;  // byte offset, direction
    bool anyRight = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        const Flow flow = FlowOf(NextCodePoint(utf8, i));
        anyRight = anyRight || flow == Flow::Right;
        chars.emplace_back(at, flow);
    }
    if (!anyRight) {
        // One font for the entire line: it is not cut by font here, even when no single font has
        // all of its characters.
        if (TTF_Font* font = FontFor(utf8, pixelSize, bold, italic)) pieces.push_back({std::string(utf8), font});
        return pieces;
    }
    // The line runs the way of its first letter; a neutral between two characters of one direction
    // takes it, any other the line's.
    Flow line = Flow::Left;
    for (const auto& [at, flow] : chars) {
        if (flow != Flow::Neutral) {
            line = flow;
            break;
        }
    }
    // Start from the line's direction, so only strong characters and enclosed neutrals need
    // changing below.
    std::vector<Flow> resolved(chars.size(), line);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].second != Flow::Neutral) {
            resolved[i] = chars[i].second;
            continue;
        }
        // Look outwards for the nearest strong character on each side. At the start of the line
        // `before` can stop on a neutral, and at the end `after` runs past the last character;
        // both cases keep the line's direction.
        std::size_t before = i, after = i;
        while (before > 0 && chars[before].second == Flow::Neutral) --before;
        while (after < chars.size() && chars[after].second == Flow::Neutral) ++after;
        const Flow left = chars[before].second, right = after < chars.size() ? chars[after].second : Flow::Neutral;
        if (left != Flow::Neutral && left == right) resolved[i] = left;
    }
    // Runs of one direction in reading order, each cut again where its font changes.
    struct Run {
        Flow flow;
        std::vector<Piece> pieces;
    };
    // Example: two Hebrew letters, a space, "12", a space, two Hebrew letters. The line is Right
    // and both spaces sit between unlike directions, so they become Right too. The runs are
    // letters with space, "12", space with letters; reversed at the end, the last letters stand
    // leftmost and "12" still reads left to right.
    std::vector<Run> runs;
    for (std::size_t i = 0; i < chars.size();) {
        std::size_t end = i;
        while (end < chars.size() && resolved[end] == resolved[i]) ++end;
        const std::size_t from = chars[i].first, to = end < chars.size() ? chars[end].first : utf8.size();
        const std::string_view text = utf8.substr(from, to - from);
        Run run{resolved[i], {}};
        // The first font that has each character, kept while it has the next ones.
        std::size_t k = 0, start = 0;
        TTF_Font* current = nullptr;
        while (k < text.size()) {
            const std::size_t here = k;
            const char32_t c = NextCodePoint(text, k);
            const bool space = c == ' ' || c == '\t';
            // Since `start` moves only at a character that changes the font, spaces before such a
            // character stay with the piece on their left in reading order.
            if (space) continue;  // drawn with whatever font is around it
            if (current != nullptr && TTF_GlyphIsProvided32(current, static_cast<Uint32>(c))) continue;
            TTF_Font* font = FontFor(text.substr(here, k - here), pixelSize, bold, italic);
            // One character without a font drops the whole line, so callers never get a partly
            // filled list.
            if (font == nullptr) return {};
            if (current != nullptr && font != current) {
                run.pieces.push_back({std::string(text.substr(start, here - start)), current});
                start = here;
            }
            current = font;
        }
        if (current == nullptr) current = FontFor(text, pixelSize, bold, italic);  // spaces only
        if (current == nullptr) return {};
        run.pieces.push_back({std::string(text.substr(start)), current});
        // In a right to left run the piece read first stands rightmost. Only the order of the
        // pieces changes here; the text inside each stays in reading order for SDL_ttf to shape.
        if (run.flow == Flow::Right) std::reverse(run.pieces.begin(), run.pieces.end());
        runs.push_back(std::move(run));
        i = end;
    }
    if (line == Flow::Right) std::reverse(runs.begin(), runs.end());
    for (Run& run : runs) {
        for (Piece& piece : run.pieces) pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::unique_ptr<ITextMeasurer> SdlFonts::MakeMeasurer() { return std::make_unique<SdlMeasurer>(); }

}  // namespace engine
