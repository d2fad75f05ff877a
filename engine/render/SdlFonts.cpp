#include "engine/render/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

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
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open;
};

FontState& State() {
    static auto* state = new FontState();
    return *state;
}

std::vector<std::string> Search(bool bold) {
    const char* overrideDir = std::getenv("IDLEHERO_FONT_DIR");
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
    for (const char* name : bold ? BOLD : REGULAR) {
        for (const char* folder : FOLDERS) {
            std::filesystem::path candidate = root / folder / name;
            std::error_code ec;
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
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return false;
    }
    return true;
}

class SdlMeasurer final : public ITextMeasurer {
public:
    float LineWidth(std::string_view utf8, float fontSize, bool bold) const override {
        if (utf8.empty()) return 0.f;
        const int size = std::max(1, static_cast<int>(std::lround(fontSize)));
        TTF_Font* font = SdlFonts::FontFor(utf8, size, bold, false);
        if (font == nullptr) return fontSize * 0.5f * float(utf8.size());
        int w = 0, h = 0;
        const std::string text(utf8);
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.f;
        // Measured at the rounded size; scale back to the size asked for.
        return float(w) * fontSize / float(size);
    }
    float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
};

}  // namespace

bool SdlFonts::Init() {
    FontState& state = State();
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
    if (state.bold.empty()) state.bold = state.regular;
    state.ready = true;
    return true;
}

void SdlFonts::Shutdown() {
    FontState& state = State();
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
    for (const std::string& file : files) {
        TTF_Font* font = Open(file, pixelSize, style);
        if (font == nullptr) continue;
        last = font;
        if (Covers(font, utf8)) return font;
    }
    return last != nullptr ? Open(files.front(), pixelSize, style) : nullptr;
}

std::unique_ptr<ITextMeasurer> SdlFonts::MakeMeasurer() { return std::make_unique<SdlMeasurer>(); }

}  // namespace engine
