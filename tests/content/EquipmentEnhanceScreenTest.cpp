// The enhance dialog drawn headless through the SDL renderer over the booted home scene, checked by
// its pixels: after a tap on a material row worth half of the next grade, the progress fill covers
// the left half of its bar and not the right; at the top grade it covers the whole bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DatabaseHelper.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EnhanceMaterialItem.h"
#include "meta/equipment/EquipmentEnhanceDialog.h"
#include "tests/content/HeroDialogsTestBase.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int COMMON_AXE = 13;  // Common: costs 20/40/80, yields 10

class EquipmentEnhanceScreenTest : public herotest::HeroDialogsTest {
protected:
    void SetUp() override {
        HeroDialogsTest::SetUp();
        engine::Screen::SetSize(WIDTH, HEIGHT);
        engine::SpriteManifest::Reload();
        ASSERT_TRUE(engine::SdlFonts::Init());
        previousMeasurer_ = engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
        std::string error;
        renderer_ = engine::SdlRenderer::CreateOffscreen(WIDTH, HEIGHT, &error);
        ASSERT_NE(renderer_, nullptr) << error;
    }
    void TearDown() override {
        renderer_.reset();
        engine::TextMetrics::Set(std::move(previousMeasurer_));
        engine::SdlFonts::Shutdown();
        engine::Screen::Reset();
        HeroDialogsTest::TearDown();
    }
    // Renders the screen and returns the colour at a screen point (y from the bottom, as the UI counts).
    std::vector<unsigned char> Render(const std::string& png) {
        engine::DrawList list;
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas::BuildDrawList(list);
        renderer_->Clear({0.2f, 0.3f, 0.25f, 1.f});
        renderer_->Draw(list);
        std::vector<unsigned char> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer_->ReadPixels(rgba, w, h));
        std::string error;
        const std::filesystem::path out = std::filesystem::path(IDLEHERO_BINARY_DIR) / "gallery";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(renderer_->SavePng((out / png).string(), &error)) << error;
        return rgba;
    }
    static glm::ivec3 At(const std::vector<unsigned char>& rgba, glm::vec2 screen) {
        const int x = std::clamp(static_cast<int>(screen.x), 0, WIDTH - 1);
        const int y = std::clamp(HEIGHT - 1 - static_cast<int>(screen.y), 0, HEIGHT - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * WIDTH + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // A point of the bar at fraction f of its width, on its middle line, in screen pixels.
    static glm::vec2 BarPoint(const engine::Image& bar, float f) {
        const auto corners = bar.GetRectTransform()->WorldCorners();
        const glm::vec2 a = engine::RectTransform::WorldToScreenPoint(nullptr, corners[0]);
        const glm::vec2 b = engine::RectTransform::WorldToScreenPoint(nullptr, corners[2]);
        return {a.x + (b.x - a.x) * f, (a.y + b.y) / 2.f + (b.y - a.y) * 0.25f};  // above the points text
    }
    static bool Amber(glm::ivec3 c) { return c.r > 200 && c.g > 130 && c.g < 235 && c.b < 150; }

    std::unique_ptr<engine::ITextMeasurer> previousMeasurer_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
};

TEST_F(EquipmentEnhanceScreenTest, TheFillCoversTheShareOfTheNextGradeThatTheSelectionPays) {
    std::shared_ptr<HeroData> hero = AddHero(herotest::STARTING_HERO, 1);
    EquipmentData item;
    item.EquipmentId = COMMON_AXE;
    item.HeroDataId = hero->Id;
    ASSERT_TRUE(DatabaseHelper::Instance().InsertItem(item));
    EquipmentData material;
    material.EquipmentId = COMMON_AXE;
    ASSERT_TRUE(DatabaseHelper::Instance().InsertItem(material));
    item.Equipment = DatabaseHelper::Instance().GetEquipmentById(COMMON_AXE);
    engine::Ref<EquipmentEnhanceDialog> dialog(EquipmentEnhanceDialog::ShowDialog(hero, item));
    Frames(40);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->materialItems.size(), 1u);

    std::vector<unsigned char> empty = Render("EquipmentEnhance_empty.png");
    EXPECT_FALSE(Amber(At(empty, BarPoint(*dialog->progressBar, 0.25f)))) << "nothing selected: no fill";

    Tap(*dialog->materialItems[0]->GetSceneObject());
    Frames(2);
    ASSERT_EQ(dialog->pointsTxt->GetText(), "10/20");
    std::vector<unsigned char> half = Render("EquipmentEnhance_half.png");
    for (float f : {0.05f, 0.25f, 0.45f}) EXPECT_TRUE(Amber(At(half, BarPoint(*dialog->progressBar, f)))) << f;
    for (float f : {0.55f, 0.75f, 0.95f}) EXPECT_FALSE(Amber(At(half, BarPoint(*dialog->progressBar, f)))) << f;

    // At the top grade: "Max", the last cost both ways and a full bar; taps choose nothing more.
    item.Lv = 3;
    item.RemainPoints = 80;
    ASSERT_TRUE(DatabaseHelper::Instance().UpdateItem(item));
    Dialog<>::CloseAllDialogs(false);
    Frames(2);
    dialog = engine::Ref<EquipmentEnhanceDialog>(EquipmentEnhanceDialog::ShowDialog(hero, item));
    Frames(40);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->gradeToTxt->GetText(), "Max");
    EXPECT_EQ(dialog->pointsTxt->GetText(), "80/80");
    Tap(*dialog->materialItems[0]->GetSceneObject());
    Tap(*Find(*dialog->GetSceneObject(), "autoSelectBtn"));
    EXPECT_EQ(dialog->materialItems[0]->selectedCount, 0);
    std::vector<unsigned char> full = Render("EquipmentEnhance_max.png");
    for (float f : {0.05f, 0.5f, 0.95f}) EXPECT_TRUE(Amber(At(full, BarPoint(*dialog->progressBar, f)))) << f;
}

}  // namespace
