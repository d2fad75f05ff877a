#pragma once
// [SECTION] SdlFonts
// The fonts texts are drawn with, found under /usr/share/fonts: Noto Sans for Latin, Cyrillic, Greek
// and Vietnamese, Noto Sans Thai, Arabic, Devanagari and Hebrew, Noto Sans CJK for Chinese, Japanese
// and Korean, and DejaVu Sans when a Noto file is missing. Each run of text takes the first font that
// has all its characters (the last one tried when none has: missing glyphs show as boxes).
//
// A line with right-to-left letters (Arabic, Hebrew) is cut into pieces first (Pieces): runs of one
// direction, numbers and Latin words running left to right, in the order they stand on screen for
// the line's direction (that of its first letter); each piece then takes its own font. Without such
// letters a line is one piece.
// IDLEHERO_FONT_DIR replaces the search folder.
//
// Opened fonts are kept per file, pixel size and style until Shutdown. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts {
public:
    // Starts SDL_ttf and finds the font files; false (logged) when no font file is found at all.
    static bool Init();
    static void Shutdown();
    static bool Ready();

    // A font for this text at a pixel size; null when there is none.
    static TTF_Font* FontFor(std::string_view utf8, int pixelSize, bool bold, bool italic);

    struct Piece {
        std::string text;
        TTF_Font* font = nullptr;
    };
    // One line as it is drawn: its pieces from left to right, each with its font (see above). Empty
    // when no font is open.
    static std::vector<Piece> Pieces(std::string_view utf8, int pixelSize, bool bold, bool italic);
    // The files found, in the order they are tried (tests, logs).
    static std::vector<std::string> Files(bool bold);

    // A measurer backed by these fonts, for TextMetrics::Set.
    static std::unique_ptr<ITextMeasurer> MakeMeasurer();
};

}  // namespace engine
