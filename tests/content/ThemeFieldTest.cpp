// The battle field in the current chapter's arena theme: grass in chapter 1, snow in chapter 2, drawn
// headless (build/.../gallery/Field_chapter<N>.png) and checked by the colour of the field's middle.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/camera/GameCamera.h"
#include "content/BattleContent.h"
#include "content/BattleSceneTemplate.h"
#include "content/quest/QuestContent.h"
#include "data/records/AccountRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/tween/TweenManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/FrameDrawing.h"

namespace fs = std::filesystem;

namespace {

class ThemeFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process-wide state is reset before and after each test, so the fixed step and other
        // settings made here do not leak into other tests.
        engine::ProcessState::ResetAll();
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        engine::TweenManager::AttachToEngine();
        // The same size as the offscreen renderer made in the test, so that screen points can be
        // used as pixel positions.
        engine::Screen::SetSize(540, 960);
        engine::SpriteManifest::Reload();
        ASSERT_TRUE(BattleContent::Register());
        QuestContent::Register();
    }
    void TearDown() override {
        engine::Navigation::ClearWorld();
        engine::ProcessState::ResetAll();
        engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
    }
};

TEST_F(ThemeFieldTest, ChapterOneFightsOnGrassAndChapterTwoOnSnow) {
    struct Row {
        int chapter;
        bool snow;
    } rows[] = {{1, false}, {2, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chapter);
        engine::LogCapture quiet;  // no game database here: the conductor finds no line-up
        // Set before the scene is instantiated, since the chapter decides which arena theme is
        // drawn.
        AccountRecord::Instance().CurrentChapter = row.chapter;
        engine::SceneObject* scene = engine::SceneObject::Instantiate(BattleSceneTemplate::PATH);
        ASSERT_NE(scene, nullptr);
        engine::Engine::Tick(0.f);
        // The test stops here without a main camera, because it is dereferenced below to find the
        // middle of the field.
        ASSERT_NE(GameCamera::main.Get(), nullptr);
        std::string error;
        auto renderer = engine::SdlRenderer::CreateOffscreen(540, 960, &error);
        ASSERT_NE(renderer, nullptr) << error;
        engine::DrawFrame(*renderer);
        std::vector<unsigned char> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
        const fs::path out = fs::path(IDLEHERO_BINARY_DIR) / "gallery";
        fs::create_directories(out);
        // The picture is written before the colours are checked, so it is there to look at when a
        // colour check fails. A failed save is reported but does not stop the test.
        EXPECT_TRUE(renderer->SavePng((out / ("Field_chapter" + std::to_string(row.chapter) + ".png")).string(), &error));

        // The mean colour of a patch at the middle of the field (between the two boards).
        const glm::vec3 p = GameCamera::main->WorldToScreenPoint(glm::vec3(0.f, 0.f, 0.f));
        // Screen points count y from the bottom, pixel rows from the top, hence the flip: with h =
        // 960, p.y = 480 gives row 479.
        const int cx = static_cast<int>(p.x), cy = h - 1 - static_cast<int>(p.y);
        glm::vec3 sum(0.f);
        int n = 0;
        for (int y = cy - 20; y <= cy + 20; ++y) {
            for (int x = cx - 20; x <= cx + 20; ++x) {
                // The patch is at most 41 by 41 pixels, 1681 in all. Pixels outside the picture
                // are left out, and n counts those really added, so the mean stays right at an
                // edge.
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                // Four bytes a pixel, row after row: with w = 540, x = 2 and y = 1 start at byte
                // (540 + 2) * 4 = 2168. Alpha is not read.
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
                sum += glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]);
                ++n;
            }
        }
        // If the whole patch lay outside the picture, n would be 0 and the mean a division by
        // zero.
        ASSERT_GT(n, 0);
        const glm::vec3 mean = sum / static_cast<float>(n);
        // The two checks exclude each other where it matters: a light grey mean of (180, 180, 180)
        // passes as snow but fails as grass, whose green must lead red and blue by more than 30. A
        // mean of (90, 140, 60) passes as grass and fails as snow.
        if (row.snow) {
            EXPECT_GT(mean.b, 170.f) << "snow is white";
            EXPECT_GT(mean.r, 150.f);
        } else {
            EXPECT_GT(mean.g, mean.r + 30.f) << "grass is green";
            EXPECT_GT(mean.g, mean.b + 30.f);
        }
        // The scene is destroyed, one more frame runs and the navigation world is cleared before
        // the next chapter builds its own scene, so the second picture holds nothing of the first.
        engine::SceneObject::Destroy(scene);
        engine::Engine::Tick(1.f / 60.f);
        engine::Navigation::ClearWorld();
    }
}

}  // namespace
