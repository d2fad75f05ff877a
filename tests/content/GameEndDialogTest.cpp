// The battle result dialog from its template, in a booted game: the win and the loss panels drawn
// headless and checked by their pixels, the reward and advice rows, and continue (its button, an
// advice row, the back key) leading once to the right scene.

#include "battle/result/GameEndDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/result/ResultSeams.h"
#include "content/GameServices.h"
#include "content/result/GameEndDialogTemplate.h"
#include "data/records/AccountRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/scene/BaseSceneController.h"
#include "ui/scene/SceneMag.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

struct Picture {
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    glm::ivec4 At(int x, int y) const {  // y counts rows from the top
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// Three pieces of advice, or as many as asked for.
class FixedAdvice : public IFailureAdvice {
public:
    std::vector<FailureGuideModel> GetGuideModels(int num) override {
        asked.push_back(num);
        std::vector<FailureGuideModel> out;
        for (int i = 0; i < offered && i < num; ++i) {
            out.push_back(FailureGuideModel{"Advice " + std::to_string(i + 1), static_cast<FailureGuideType>(i), 1, 1});
        }
        return out;
    }
    int offered = 3;
    std::vector<int> asked;
};

class GameEndDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}, &error)) << error;
        engine::Engine::SetFixedStep(true);
        engine::Input::Attach(&input);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // The back key reaches the dialogs through a scene controller, as on every screen.
        engine::SceneObject::Create("Controller")->AddComponent<BaseSceneController<void>>();
        engine::Services::InstallBorrowed<IFailureAdvice>(&advice);
        engine::Screen::SetSize(WIDTH, HEIGHT);
        engine::SpriteManifest::Reload();
    }
    void TearDown() override {
        renderer.reset();
        if (fonts) {
            engine::TextMetrics::Set(std::move(previousMeasurer));
            engine::SdlFonts::Shutdown();
        }
        engine::Input::Detach();
        engine::Screen::Reset();
        GameServices::Shutdown();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(1.f / 60.f);
    }
    GameEndDialog* Open(bool win, std::vector<RewardContext> rewards) {
        GameEndDialog* dialog = GameEndDialog::ShowDialog(win, std::move(rewards));
        Frames(45);  // the fade-in and the content's opening end
        return dialog;
    }
    // The screen point of the middle of an object's rect, through its canvas's camera when it has one
    // (a dialog over a battle scene draws through the battle's UI camera).
    static glm::vec2 Centre(const engine::SceneObject& object) {
        const auto corners = engine::RectTransform::Of(&object)->WorldCorners();
        const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
        const engine::Camera* camera = nullptr;
        for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
            if (const auto* canvas = t->GetSceneObject()->GetComponent<engine::Canvas>()) {
                if (canvas->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = canvas->WorldCamera();
            }
        }
        return engine::RectTransform::WorldToScreenPoint(camera, middle);
    }
    void Tap(const engine::SceneObject& object) {
        const glm::vec2 p = Centre(object);
        input.Push(engine::InputEvent::TouchDown(0, p));
        Frames(1);
        input.Push(engine::InputEvent::TouchUp(0, p));
        Frames(1);
    }
    void BackKey() {
        input.Push(engine::InputEvent::KeyDown(engine::BACK_KEY));
        Frames(1);
        input.Push(engine::InputEvent::KeyUp(engine::BACK_KEY));
        Frames(1);
    }
    static void SetProgress(int chapter, int levelByChapter) {
        AccountRecord& account = AccountRecord::Instance();
        account.CurrentChapter = chapter;
        account.CurrentLevelByChapter = levelByChapter;
    }
    static std::string Asked() {
        const SceneMag* scenes = SceneMag::CachedInstance();
        if (scenes == nullptr) return "";
        if (scenes->loadingScene) return scenes->loadingScene->name;
        return SceneMag::CurrentName();
    }

    void StartRenderer() {
        ASSERT_TRUE(engine::SdlFonts::Init());
        fonts = true;
        previousMeasurer = engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
        std::string error;
        renderer = engine::SdlRenderer::CreateOffscreen(WIDTH, HEIGHT, &error);
        ASSERT_NE(renderer, nullptr) << error;
    }
    Picture Render() {
        engine::DrawList list;
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas::BuildDrawList(list);
        renderer->Clear({0.2f, 0.3f, 0.25f, 1.f});
        renderer->Draw(list);
        Picture p;
        EXPECT_TRUE(renderer->ReadPixels(p.rgba, p.w, p.h));
        return p;
    }
    // The pixel at the middle of an object's rect, rows from the top.
    static glm::ivec4 PixelAt(const Picture& p, const engine::SceneObject& object) {
        const glm::vec2 c = Centre(object);
        return p.At(static_cast<int>(c.x), HEIGHT - 1 - static_cast<int>(c.y));
    }
    // Pixels of the object's rect whose colour is near `rgb` (0..255).
    static int Near(const Picture& p, const engine::SceneObject& object, glm::ivec3 rgb, int tolerance) {
        const auto corners = engine::RectTransform::Of(&object)->WorldCorners();
        const glm::vec2 a = engine::RectTransform::WorldToScreenPoint(nullptr, corners[0]);
        const glm::vec2 b = engine::RectTransform::WorldToScreenPoint(nullptr, corners[2]);
        int n = 0;
        for (int y = HEIGHT - static_cast<int>(b.y); y < HEIGHT - static_cast<int>(a.y); ++y) {
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) continue;
                const glm::ivec4 c = p.At(x, y);
                if (std::abs(c.r - rgb.r) + std::abs(c.g - rgb.g) + std::abs(c.b - rgb.b) <= tolerance) ++n;
            }
        }
        return n;
    }
    static int Area(const engine::SceneObject& object) {
        const glm::vec2 size = engine::RectTransform::Of(&object)->Size() * 0.5f;  // canvases scale by 0.5
        return static_cast<int>(size.x * size.y);
    }

    engine::testing::TempFolder folder{"game-end"};
    engine::QueueInputSource input;
    FixedAdvice advice;
    bool fonts = false;
    std::unique_ptr<engine::ITextMeasurer> previousMeasurer;
    std::unique_ptr<engine::SdlRenderer> renderer;
};

RewardContext Coins(int n) { return RewardContext(StoreItemKeys::Coins, n, StoreType::Currency); }

TEST_F(GameEndDialogTest, TheWinPanelShowsOneCoinRowAndNoAdvice) {
    StartRenderer();
    engine::Ref<GameEndDialog> dialog(Open(true, {Coins(120)}));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->winTran->ActiveInHierarchy());
    EXPECT_FALSE(dialog->loseTran->ActiveInHierarchy());
    EXPECT_TRUE(dialog->winContent->ActiveInHierarchy());
    EXPECT_TRUE(dialog->middle->ActiveInHierarchy());
    EXPECT_TRUE(Reg::IsWin);
    EXPECT_EQ(dialog->content->SizeDelta(), glm::vec2(GameEndDialog::CONTENT_WIDTH, GameEndDialog::CONTENT_HEIGHT));
    ASSERT_EQ(dialog->RewardRows().size(), 1u);
    const FinishRewardItem& row = *dialog->RewardRows()[0];
    EXPECT_TRUE(row.GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(row.rewardNumTxt->GetText(), "+120");
    EXPECT_EQ(row.rewardIconImg->Sprite(), "Sprites/SharedSprites/Coins");
    EXPECT_TRUE(advice.asked.empty()) << "a win asks for no advice";

    const Picture p = Render();
    renderer->SavePng(std::string(IDLEHERO_BINARY_DIR) + "/game_end_win.png", nullptr);
    const engine::SceneObject& banner = *dialog->winTran;
    const glm::ivec4 bannerPixel = PixelAt(p, banner);
    EXPECT_GT(bannerPixel.r, 180) << "the win banner is gold";
    EXPECT_GT(bannerPixel.r - bannerPixel.b, 100);
    // The reward row: its blue panel, the coin's gold inside its icon.
    EXPECT_GT(Near(p, *row.GetSceneObject(), glm::ivec3(56, 92, 158), 60), Area(*row.GetSceneObject()) / 4);
    EXPECT_GT(Near(p, *row.rewardIconImg->GetSceneObject(), glm::ivec3(240, 190, 40), 90), 50) << "the coin icon";
}

TEST_F(GameEndDialogTest, TheLossPanelShowsTheAdviceRowsAndNoRowForNothingGained) {
    StartRenderer();
    engine::Ref<GameEndDialog> dialog(Open(false, {Coins(0)}));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->winTran->ActiveInHierarchy());
    EXPECT_TRUE(dialog->loseTran->ActiveInHierarchy());
    EXPECT_FALSE(dialog->winContent->ActiveInHierarchy());
    EXPECT_FALSE(Reg::IsWin);
    EXPECT_TRUE(dialog->RewardRows().empty()) << "a coin entry of 0 shows no row";
    EXPECT_EQ(advice.asked, std::vector<int>{GameEndDialogTemplate::ADVICE_ROWS});

    const auto& cells = dialog->gameEndFail->failGuideCells;
    ASSERT_EQ(cells.size(), 3u);
    const Picture p = Render();
    renderer->SavePng(std::string(IDLEHERO_BINARY_DIR) + "/game_end_loss.png", nullptr);
    const glm::ivec4 bannerPixel = PixelAt(p, *dialog->loseTran->GetTransform().Find("banner")->GetSceneObject());
    EXPECT_LT(std::abs(bannerPixel.r - bannerPixel.b), 60) << "the lose banner is grey, not gold";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->guideContext->GetText(), "Advice " + std::to_string(i + 1));
        const engine::SceneObject& cell = *cells[i]->GetSceneObject();
        EXPECT_GT(Near(p, cell, glm::ivec3(168, 61, 56), 70), Area(cell) / 3) << "the advice row's red panel";
        // Its text drew light glyphs over the panel.
        EXPECT_GT(Near(p, *cells[i]->guideContext->GetSceneObject(), glm::ivec3(255, 250, 235), 60), 20);
    }
}

TEST_F(GameEndDialogTest, RowsForEachKindOfRewardAndFewerAdviceThanRowsHidesTheRest) {
    advice.offered = 1;
    engine::Ref<GameEndDialog> dialog(Open(false, {RewardContext(StoreItemKeys::Gems, 5, StoreType::Currency), Coins(40),
                                                   Coins(99), RewardContext(7, 1, StoreType::Heroes),
                                                   RewardContext(7, -2, StoreType::Heroes)}));
    ASSERT_TRUE(dialog);
    // Coins first (the first coin entry only), then gems, then heroes; the negative hero reward is left out.
    ASSERT_EQ(dialog->RewardRows().size(), 3u);
    EXPECT_EQ(dialog->RewardRows()[0]->rewardNumTxt->GetText(), "+40");
    EXPECT_EQ(dialog->RewardRows()[1]->rewardNumTxt->GetText(), "+5");
    EXPECT_EQ(dialog->RewardRows()[1]->rewardIconImg->Sprite(), "Sprites/SharedSprites/Gems");
    EXPECT_FALSE(dialog->RewardRows()[2]->rewardNumTxt->GetSceneObject()->ActiveSelf()) << "one hero: the icon alone";
    const auto& cells = dialog->gameEndFail->failGuideCells;
    EXPECT_TRUE(cells[0]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(cells[1]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(cells[2]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(cells[1]->onClickEvent) << "a hidden row is never set up";
}

TEST_F(GameEndDialogTest, ContinueLeadsHomeAtANewChapterAndIntoTheNextBattleOtherwise) {
    struct Case {
        int chapter, level;
        const char* scene;
    };
    const std::vector<Case> cases = {
        {1, 1, Scenes::Battle}, {1, 7, Scenes::Battle}, {2, 1, Scenes::Home},
        {2, 2, Scenes::Battle}, {5, 1, Scenes::Home},   {3, 12, Scenes::Battle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
        EXPECT_STREQ(GameEndDialog::ContinueScene(c.chapter, c.level), c.scene);
    }
    // Through the button as the player taps it: the dialog leaves and closes.
    SetProgress(2, 1);
    engine::Ref<GameEndDialog> dialog(Open(true, {Coins(10)}));
    ASSERT_TRUE(dialog);
    Tap(*dialog->continueBtn->GetSceneObject());
    EXPECT_EQ(Asked(), Scenes::Home);
    EXPECT_FALSE(dialog) << "the dialog closed";
    EXPECT_TRUE(Dialog<>::OpenDialogs().empty());

    // Pressed twice in one frame (the button and the back key, say): only the first leaves.
    Frames(120);
    SetProgress(1, 3);
    GameEndDialog* twice = Open(false, {Coins(2)});
    ASSERT_NE(twice, nullptr);
    twice->OnContinueClick();
    EXPECT_TRUE(twice->Continued());
    SetProgress(2, 1);
    twice->OnContinueClick();
    EXPECT_EQ(Asked(), Scenes::Battle) << "continue acts once";
    Frames(1);
}

TEST_F(GameEndDialogTest, TheBackKeyAndAnAdviceRowContinueToo) {
    SetProgress(1, 4);
    engine::Ref<GameEndDialog> dialog(Open(false, {Coins(3)}));
    ASSERT_TRUE(dialog);
    BackKey();
    EXPECT_EQ(Asked(), Scenes::Battle) << "the back key leaves as continue does";
    EXPECT_FALSE(dialog) << "and closes the dialog";
    EXPECT_TRUE(Dialog<>::OpenDialogs().empty());

    Frames(120);  // the battle scene is built
    SetProgress(2, 1);
    engine::Ref<GameEndDialog> again(Open(false, {Coins(3)}));
    ASSERT_TRUE(again);
    Tap(*again->gameEndFail->failGuideCells[1]->GetSceneObject());
    EXPECT_EQ(Asked(), Scenes::Home) << "an advice row leads where continue does";
    EXPECT_FALSE(again);
}

TEST_F(GameEndDialogTest, ASecondShowWhileOpenDoesNothingAndOtherDialogsClose) {
    ASSERT_NE(DialogUtil::ShowDialog("ConfirmDialog"), nullptr);
    Frames(5);
    engine::Ref<GameEndDialog> dialog(Open(true, {Coins(1)}));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(GameEndDialog::ShowDialog(false, {}), nullptr);
    Frames(60);
    std::string open;
    for (Dialog<>* d : Dialog<>::OpenDialogs()) open += d->GetSceneObject()->Name() + " ";
    ASSERT_EQ(Dialog<>::OpenDialogs().size(), 1u) << "only the result dialog stays: " << open;
    EXPECT_EQ(Dialog<>::OpenDialogs()[0], dialog.Get());
    EXPECT_TRUE(dialog->dialogContext->IsWin);
}

}  // namespace
