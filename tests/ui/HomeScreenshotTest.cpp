// The home screen drawn headless to PNG: five tabs over the home page with a 1,000-row recyclable
// list. Checked by its pixels: the selected tab is wider than the others, the rows carry their labels,
// and after a scroll to row 500 the rows show other labels while the live items stay few.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HomeTestScene.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"

namespace {

struct Picture {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    // Screen pixel (origin bottom-left).
    glm::vec3 At(int x, int y) const {
        const std::size_t i = (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 4;
        return {rgba[i] / 255.f, rgba[i + 1] / 255.f, rgba[i + 2] / 255.f};
    }
};

bool Near(glm::vec3 a, glm::vec4 b) {
    return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
}

class HomeScreenshotTest : public uitest::HomeTestScene {
protected:
    void SetUp() override {
        HomeTestScene::SetUp();
        engine::SpriteManifest::Reload();
        ASSERT_TRUE(engine::SdlFonts::Init());
        previousMeasurer = engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
        std::string error;
        renderer = engine::SdlRenderer::CreateOffscreen(540, 960, &error);
        ASSERT_NE(renderer, nullptr) << error;
    }
    void TearDown() override {
        renderer.reset();
        engine::TextMetrics::Set(std::move(previousMeasurer));
        engine::SdlFonts::Shutdown();
        HomeTestScene::TearDown();
    }
    Picture Draw(const std::string& png) {
        engine::DrawList list;
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas::BuildDrawList(list);
        renderer->Clear({0, 0, 0, 1});
        renderer->Draw(list);
        std::string error;
        EXPECT_TRUE(renderer->SavePng(std::string(IDLEHERO_BINARY_DIR) + "/" + png, &error)) << error;
        Picture picture;
        EXPECT_TRUE(renderer->ReadPixels(picture.rgba, picture.width, picture.height));
        return picture;
    }
    // Runs of one colour along a pixel row: their lengths, left to right.
    static std::vector<int> Runs(const Picture& p, int y, glm::vec4 colour) {
        std::vector<int> runs;
        int length = 0;
        for (int x = 0; x < p.width; ++x) {
            if (Near(p.At(x, y), colour)) {
                ++length;
            } else if (length > 0) {
                runs.push_back(length);
                length = 0;
            }
        }
        if (length > 0) runs.push_back(length);
        return runs;
    }
    // Bright (label) pixels inside a placeholder's rect on screen.
    static int LabelPixels(const Picture& p, engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        int count = 0;
        for (int y = int(corners[0].y) + 2; y < int(corners[2].y) - 2; ++y) {
            for (int x = int(corners[0].x) + 2; x < int(corners[2].x) - 2; ++x) {
                if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
                const glm::vec3 c = p.At(x, y);
                if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++count;
            }
        }
        return count;
    }
    // A fingerprint of the label pixels of the first rows that show.
    static std::vector<uint32_t> LabelShapes(const Picture& p, RecyclableListHandler<int>& list) {
        std::vector<uint32_t> shapes;
        for (int i = list.TopItemIndex(); i <= list.BottomItemIndex() && shapes.size() < 4; ++i) {
            engine::RectTransform* rect = list.Placeholder(i);
            const auto corners = rect->WorldCorners();
            if (corners[0].y < 100 || corners[2].y > 940) continue;  // rows cut by the view's edge
            uint32_t signature = 0;
            for (int x = int(corners[0].x); x < int(corners[2].x); ++x) {
                int column = 0;
                for (int y = int(corners[0].y) + 2; y < int(corners[2].y) - 2; ++y) {
                    const glm::vec3 c = p.At(x, y);
                    if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++column;
                }
                signature = signature * 31u + uint32_t(column);
            }
            shapes.push_back(signature);
        }
        return shapes;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::ITextMeasurer> previousMeasurer;
};

TEST_F(HomeScreenshotTest, FiveTabsOverAThousandRowListDrawnHeadless) {
    TabBarController* home = OpenHome(1000);
    ASSERT_NE(home, nullptr);
    Seconds(0.5f);
    auto* page = dynamic_cast<uitest::TestPage*>(home->Page(TabBarController::HomePageIndex));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->list, nullptr);
    RecyclableListHandler<int>& list = *page->list;
    EXPECT_EQ(list.PlaceholderCount(), 1000);

    const Picture top = Draw("home_tabs.png");
    // The tab bar, just above the screen's bottom edge: one gold (selected) tab among four teal ones.
    const std::vector<int> gold = Runs(top, 8, uitest::kSelectedTabColour);
    const std::vector<int> teal = Runs(top, 8, uitest::kTabColour);
    ASSERT_EQ(gold.size(), 1u);
    ASSERT_EQ(teal.size(), 4u);
    for (int run : teal) {
        EXPECT_NEAR(run, 95, 3) << "190.5 units at half scale";
        EXPECT_GT(gold[0], run + 40) << "the selected tab is wider";
    }
    EXPECT_NEAR(gold[0], 151, 3);

    // The rows that show carry their labels; only they have items.
    const int shown = list.BottomItemIndex() - list.TopItemIndex() + 1;
    EXPECT_EQ(list.TopItemIndex(), 0);
    EXPECT_GE(shown, 5);
    EXPECT_LE(list.LiveItemCount(), shown);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(LabelPixels(top, *list.Placeholder(i)), 30) << "a label drawn in the row";
    }
    const std::vector<uint32_t> before = LabelShapes(top, list);

    // Scrolled to row 500.
    page->listContent->SetAnchoredPosition({0, 500.f * 128.f});
    Frames(2);
    const Picture scrolled = Draw("home_tabs_row500.png");
    EXPECT_EQ(list.TopItemIndex(), 500);
    EXPECT_EQ(dynamic_cast<uitest::TestRow*>(list.ItemIn(500))->shown, 500);
    EXPECT_LE(list.LiveItemCount(), shown + 1) << "live items stay few";
    EXPECT_LE(list.ItemsMade(), shown + 2);
    EXPECT_GT(LabelPixels(scrolled, *list.Placeholder(501)), 30);
    const std::vector<uint32_t> after = LabelShapes(scrolled, list);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_NE(before, after) << "other rows, other labels";
}

}  // namespace
