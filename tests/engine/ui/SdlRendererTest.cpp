// Draws a small scene headless through the SDL backend and compares it with a committed picture.
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawing.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Fixture for tests that need real fonts and the sprite manifest. The render settings, the
// manifest and the text measurer are reached through static calls, so SetUp resets or swaps them
// and TearDown puts the settings and the measurer back for whichever test runs next.
class SdlRendererTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        RenderSettings::Reset();
        SpriteManifest::Reload();
        ASSERT_TRUE(SdlFonts::Init());
        // Set hands back the measurer that was in place. It is kept so that TearDown can reinstall
        // it, and from here on text is laid out with SDL font widths.
        previousMeasurer = TextMetrics::Set(SdlFonts::MakeMeasurer());
    }
    void TearDown() override {
        // The SDL measurer is taken out before SdlFonts shuts down, so no text can be measured
        // through it once the fonts are gone.
        TextMetrics::Set(std::move(previousMeasurer));
        SdlFonts::Shutdown();
        RenderSettings::Reset();
        UiTestScene::TearDown();
    }

    // The test scene: a camera over a dim blue ground showing a hero head sprite and a missing sprite, the
    // ambient light at 80 %, and an overlay canvas with a sliced panel, a half-filled bar and a label.
    void BuildScene() {
        // The same size as the offscreen target the tests create, so a canvas unit is one pixel
        // and the pixel positions checked later can be worked out from the rects below.
        Screen::SetSize(160, 120);
        SceneObject* eye = SceneObject::Create("Camera");
        Camera* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(3.f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.15f, 0.2f, 0.35f, 1.f});
        eye->GetTransform().SetPosition({0, 0, -10});
        RenderSettings::SetAmbientSkyColor({0.8f, 0.8f, 0.8f, 1.f});

        SceneObject* hero = SceneObject::Create("Hero");
        auto* sprite = hero->AddComponent<SpriteRenderer>();
        sprite->SetSprite("Sprites/Heads/001");
        sprite->SetSize({2.f, 2.f});
        hero->GetTransform().SetPosition({-2.5f, 1.f, 0});
        SceneObject* ghost = SceneObject::Create("Ghost");
        auto* missing = ghost->AddComponent<SpriteRenderer>();
        // Deliberately a sprite that does not exist. The golden test looks for this very path in
        // the log, so the two strings must change together.
        missing->SetSprite("Sprites/Heads/nobody");
        missing->SetSize({1.5f, 1.5f});
        ghost->GetTransform().SetPosition({2.5f, 1.5f, 0});

        Canvas* canvas = MakeCanvas("Canvas");
        // Centred 30 below the middle of the 160 x 120 screen: the panel covers x 10..150 and
        // 5..55 up from the bottom edge.
        Image* panel = MakeImage("Panel", canvas->GetSceneObject(), {0, -30}, {140, 50});
        panel->SetSprite("Sprites/UI/panel");
        panel->SetType(Image::Type::Sliced);
        // A child of the panel, so its offset counts from the panel's centre: x 20..140, with its
        // middle 18 above the bottom edge. Filled by half from the left, the green ends at x 80.
        // The spot checks of the golden test rely on these numbers.
        Image* bar = MakeImage("Bar", panel->GetSceneObject(), {0, -12}, {120, 12});
        bar->SetSprite("Sprites/UI/bar_fill_green");
        bar->SetType(Image::Type::Filled);
        bar->SetFillMethod(Image::FillMethod::Horizontal);
        bar->SetFillAmount(0.5f);
        RectTransform* labelRect = MakeRect("Label", panel->GetSceneObject(), {0, 8}, {130, 20});
        Text* label = labelRect->GetSceneObject()->AddComponent<Text>();
        // The tag gives the digit its own colour, so the picture also covers a label drawn in
        // several runs.
        label->SetText("Lv.<color=#C03020>7</color> Hero");
        label->SetFontSize(14);
        label->SetAlignment(TextAnchor::MiddleCenter);
        label->SetColor({0.1f, 0.1f, 0.1f, 1.f});
    }

    // Draws one frame. The world goes into the list before the canvases, which puts the overlay on
    // top, and the canvases are updated first so that the list is built from current layout. The
    // target is cleared to black here; the ground colour seen in the picture comes from the camera
    // through the list.
    static void Render(SdlRenderer& renderer) {
        DrawList list;
        WorldDrawing::Collect(list);
        Canvas::ForceUpdateCanvases();
        Canvas::BuildDrawList(list);
        renderer.Clear({0, 0, 0, 1});
        renderer.Draw(list);
    }

    // Holds the earlier measurer between SetUp and TearDown.
    std::unique_ptr<ITextMeasurer> previousMeasurer;
};

TEST_F(SdlRendererTest, SmallSceneMatchesTheGoldenPicture) {
    BuildScene();
    std::string error;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(160, 120, &error);
    ASSERT_NE(renderer, nullptr) << error;
    // Capturing starts before the first Render, because the line about the missing sprite is
    // expected while drawing.
    LogCapture log;
    // Two frames on purpose: the ghost is drawn in both, yet the count below must be 1. A renderer
    // that logged on every draw would give 2.
    Render(*renderer);
    Render(*renderer);
    int missingLines = 0;
    for (const LogLine& line : log.Lines()) {
        if (line.text.find("Sprites/Heads/nobody is missing") != std::string::npos) ++missingLines;
    }
    EXPECT_EQ(missingLines, 1) << "a missing sprite is said once";

    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
    ASSERT_EQ(w, 160);
    ASSERT_EQ(h, 120);

    const fs::path golden = fs::path(IDLEHERO_SOURCE_DIR) / "tests/engine/ui/golden/small_scene.png";
    const char* update = std::getenv("IDLEHERO_UPDATE_GOLDEN");
    // Only the value 1 switches to writing. The run then ends as skipped rather than passed, since
    // a picture compared with itself would prove nothing; the spot checks below do not run either.
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(renderer->SavePng(golden.string(), &error)) << error;
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    SDL_Surface* loaded = IMG_Load(golden.string().c_str());
    ASSERT_NE(loaded, nullptr) << "missing " << golden << " (IDLEHERO_UPDATE_GOLDEN=1 writes it)";
    // The PNG may load in another pixel layout. RGBA32 means the bytes R, G, B, A in memory on any
    // machine, the order in which the renderer's pixels are compared. The conversion makes a new
    // surface, so the loaded one can be freed at once.
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(expected->w, w);
    ASSERT_EQ(expected->h, h);
    // Text rasterising may differ by a shade between font builds: allow small differences, and a few
    // pixels that differ more.
    long total = 0;
    // Counts channels, not pixels: one pixel that is quite wrong can add up to four.
    int farOff = 0;
    for (int y = 0; y < h; ++y) {
        // Rows of an SDL surface are pitch bytes apart, which can be more than w * 4, while the
        // pixels read back are indexed as tightly packed.
        const auto* row = static_cast<const unsigned char*>(expected->pixels) + y * expected->pitch;
        for (int x = 0; x < w * 4; ++x) {
            const int d = std::abs(int(row[x]) - int(pixels[std::size_t(y) * w * 4 + x]));
            total += d;
            if (d > 40) ++farOff;
        }
    }
    SDL_FreeSurface(expected);
    // 160 x 120 x 4 gives 76800 channels. The mean catches a slight shift over the whole picture,
    // and the limit of 768 far-off channels catches a small area that is plainly wrong: a 20 x 20
    // patch off in three channels makes 1200 and fails.
    const double mean = double(total) / double(w * h * 4);
    EXPECT_LT(mean, 1.5) << "mean channel difference";
    EXPECT_LT(farOff, w * h * 4 / 100) << "channels more than 40 off";

    // Spot checks that hold whatever the golden says: the camera's ground colour (not lit by the ambient)
    // in the top-left corner and the left half of the bar filled green, the panel behind its right half.
    const auto at = [&](int x, int y) {
        // Four bytes a pixel, rows from the top; alpha is left out of the comparison.
        const std::size_t i = (std::size_t(y) * w + x) * 4;
        return glm::ivec3(pixels[i], pixels[i + 1], pixels[i + 2]);
    };
    // 0.15, 0.2 and 0.35 times 255 give 38, 51 and 89. Dimmed by the ambient light the red would
    // be about 31.
    EXPECT_EQ(at(2, 2), glm::ivec3(38, 51, 89));
    // Gives row 102. The bar is 12 high and so spans rows 96..108, below the label; x 40 lies in
    // the filled half and x 120 in the empty one.
    const int barY = 120 - (60 - 30 - 12);  // screen y of the bar's centre, rows from the top
    EXPECT_GT(at(40, barY).g, 150);
    EXPECT_LT(at(40, barY).r, 120) << "green fill";
    EXPECT_GT(at(120, barY).r, 200) << "the panel shows past the fill";
}

TEST_F(SdlRendererTest, ScreenshotIsAReadablePngOfTheTargetSize) {
    BuildScene();
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(160, 120);
    ASSERT_NE(renderer, nullptr);
    Render(*renderer);
    // mkdtemp replaces the X's in place, so this has to be a writable array. Afterwards it holds
    // the folder's path, used for both files and the clean-up.
    char pattern[] = "/tmp/idlehero-shot-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path file = fs::path(pattern) / "shot.png";
    std::string error;
    ASSERT_TRUE(renderer->SavePng(file.string(), &error)) << error;
    SDL_Surface* back = IMG_Load(file.string().c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 160);
    EXPECT_EQ(back->h, 120);
    SDL_FreeSurface(back);
    // Saving does not create folders: a path into a missing one must return false and fill in the
    // error text.
    EXPECT_FALSE(renderer->SavePng((fs::path(pattern) / "no/such/folder/shot.png").string(), &error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(pattern);
}

TEST_F(SdlRendererTest, EveryLanguageOfTheGameFindsAFontWithAllItsLetters) {
    // A line in each of the fourteen languages, and the font file family expected to draw it.
    struct Row {
        const char* language;
        const char* text;
        // Start of the font's family name without spaces. The closing dash is cut off before
        // comparing.
        const char* family;
    };
    const Row rows[] = {
        {"en", "Not enough scroll", "NotoSans-"},
        {"de", "Nicht genug Schriftrollen \xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", "NotoSans-"},
        {"fr", "Pas assez de parchemins \xc3\xa9\xc3\xa8\xc3\xa7", "NotoSans-"},
        {"es", "No hay suficientes pergaminos \xc3\xb1\xc2\xbf", "NotoSans-"},
        {"pt", "Pergaminhos insuficientes \xc3\xa3\xc3\xb5", "NotoSans-"},
        {"tr", "Yeterli par\xc5\x9f\xc3\xb6men yok \xc4\x9f\xc4\xb1", "NotoSans-"},
        {"vn", "Kh\xc3\xb4ng \xc4\x91\xe1\xbb\xa7 cu\xe1\xbb\x99n gi\xe1\xba\xa5y", "NotoSans-"},
        {"ru", "\xd0\x9d\xd0\xb5\xd0\xb4\xd0\xbe\xd1\x81\xd1\x82\xd0\xb0\xd1\x82\xd0\xbe\xd1\x87\xd0\xbd\xd0\xbe", "NotoSans-"},
        {"th", "\xe0\xb8\xa1\xe0\xb9\x89\xe0\xb8\xa7\xe0\xb8\x99\xe0\xb9\x84\xe0\xb8\xa1\xe0\xb9\x88\xe0\xb8\x9e\xe0\xb8\xad", "NotoSansThai-"},
        {"ar", "\xd9\x84\xd8\xa7 \xd8\xaa\xd9\x88\xd8\xac\xd8\xaf", "NotoSansArabic-"},
        {"zh", "\xe5\x8d\xb7\xe8\xbd\xb4\xe4\xb8\x8d\xe8\xb6\xb3", "NotoSansCJK-"},
        {"tw", "\xe5\x8d\xb7\xe8\xbb\xb8\xe4\xb8\x8d\xe8\xb6\xb3", "NotoSansCJK-"},
        {"jp", "\xe5\xb7\xbb\xe7\x89\xa9\xe3\x81\x8c\xe8\xb6\xb3\xe3\x82\x8a\xe3\x81\xbe\xe3\x81\x9b\xe3\x82\x93", "NotoSansCJK-"},
        {"kr", "\xec\x8a\xa4\xed\x81\xac\xeb\xa1\xa4\xec\x9d\xb4 \xeb\xb6\x80\xec\xa1\xb1\xed\x95\xa9\xeb\x8b\x88\xeb\x8b\xa4", "NotoSansCJK-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        // One font is chosen for the whole line, so it must have every letter in it, spaces
        // included.
        TTF_Font* font = SdlFonts::FontFor(row.text, 20, false, false);
        ASSERT_NE(font, nullptr);
        std::string_view text = row.text;
        std::size_t i = 0;
        while (i < text.size()) {
            // NextCodePoint also moves i past the character it read, which is what ends the loop.
            const char32_t c = NextCodePoint(text, i);
            EXPECT_NE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)), 0) << "U+" << std::hex << uint32_t(c);
        }
        const char* family = TTF_FontFaceFamilyName(font);
        ASSERT_NE(family, nullptr);
        const std::string expected = std::string(row.family).substr(0, std::string(row.family).size() - 1);
        const std::string familyName = family;
        std::string compact;
        for (char ch : familyName) {
            if (ch != ' ') compact += ch;
        }
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "Noto Sans CJK JP" becomes "NotoSansCJKJP" and passes for "NotoSansCJK-".
        EXPECT_EQ(compact.rfind(expected, 0), 0u) << "drawn with " << familyName;
        EXPECT_GT(TextMetrics::LineWidth(row.text, 20.f), 0.f);
    }
}

// Right-to-left lines are cut into pieces of one direction and one font, in the order they stand on
// screen: numbers and Latin words inside an Arabic line run left to right and keep their order, and
// the whole line measures what its pieces measure.
TEST_F(SdlRendererTest, RightToLeftLinesAreDrawnInPiecesOfOneDirectionAndFont) {
    struct Row {
        const char* name;
        const char* text;
        // Only the order of the pieces is that of the screen; the text within an Arabic piece
        // stays in reading order, as it was written.
        std::vector<std::string> pieces;  // left to right on screen
    };
    // The spaces at the edges matter: in an Arabic line they belong to the Arabic piece, while in
    // the English line of the last row they stay with "Level " and " 10".
    const std::string level = "\xd8\xa7\xd9\x84\xd9\x85\xd8\xb3\xd8\xaa\xd9\x88\xd9\x89 ";  // "the level "
    const std::string coins = " \xd8\xb9\xd9\x85\xd9\x84\xd8\xa9";                       // " coins"
    const std::string stage = "\xd8\xa7\xd9\x84\xd9\x85\xd8\xb1\xd8\xad\xd9\x84\xd8\xa9: ";  // "the stage: "
    const Row rows[] = {
        {"no right-to-left letter: one piece", "Level 10", {"Level 10"}},
        {"a number at the end of an Arabic line goes to its left", "", {"10", level}},
        {"a Latin suffix keeps its number, between two Arabic runs", "", {coins, "10K", level}},
        {"a stage name keeps its order", "", {"1-3", stage}},
        {"an Arabic word inside an English line stays in place", "", {"Level ", "\xd8\xb9\xd9\x85\xd9\x84\xd8\xa9", " 10"}},
    };
    // Matched to the rows by index, so both lists need the same order and length.
    const std::string texts[] = {"Level 10", level + "10", level + "10K" + coins, stage + "1-3",
                                 "Level \xd8\xb9\xd9\x85\xd9\x84\xd8\xa9 10"};
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const Row& row = rows[r];
        SCOPED_TRACE(row.name);
        const std::vector<SdlFonts::Piece> pieces = SdlFonts::Pieces(texts[r], 20, false, false);
        std::vector<std::string> got;
        int width = 0;
        for (const SdlFonts::Piece& piece : pieces) {
            ASSERT_NE(piece.font, nullptr);
            got.push_back(piece.text);
            int w = 0, h = 0;
            // Measured at the size LineWidth is asked for below. The widths are whole pixels, so
            // their sum must equal the line's width, with no gap or overlap between pieces.
            ASSERT_EQ(TTF_SizeUTF8(piece.font, piece.text.c_str(), &w, &h), 0);
            width += w;
            // Every piece's font has all its letters.
            std::size_t i = 0;
            while (i < piece.text.size()) {
                const char32_t c = NextCodePoint(piece.text, i);
                // Spaces are left out of the glyph check, since they draw nothing.
                if (c == ' ') continue;
                EXPECT_NE(TTF_GlyphIsProvided32(piece.font, static_cast<Uint32>(c)), 0) << piece.text;
            }
        }
        EXPECT_EQ(got, row.pieces);
        EXPECT_FLOAT_EQ(TextMetrics::LineWidth(texts[r], 20.f), float(width));
    }
}

}  // namespace
}  // namespace engine
