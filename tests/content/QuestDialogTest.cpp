// The quest entry and dialog on the real home page, driven by taps through the engine's input path:
// the red dot follows finished quests, a claim pays once (a double tap too), an unfinished quest
// shows the tip, claim animations leave no copy behind, and the dialog's picture shows the finished
// quest's gold button first.

#include "meta/quest/QuestDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "meta/home/HomePage.h"
#include "meta/quest/QuestCell.h"
#include "meta/quest/QuestEntry.h"
#include "meta/quest/QuestManager.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/scene/SceneMag.h"

namespace fs = std::filesystem;

namespace {

constexpr float STEP = 1.f / 60.f;
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

class QuestDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true, STEP);
        engine::Screen::SetSize(WIDTH, HEIGHT);
        LaunchScene::Load();
        for (int i = 0; i < 600 && !(HomePage::Current() && SceneMag::CurrentName() == Scenes::Home); ++i) engine::Engine::Tick(STEP);
        ASSERT_NE(HomePage::Current(), nullptr);
        Frames(30);
        engine::Input::Attach(&input);
        if (engine::FindFirstObjectOfType<engine::EventSystem>(true) == nullptr) {
            engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        }
        entry = engine::FindFirstObjectOfType<QuestEntry>();
        ASSERT_NE(entry, nullptr);
    }
    void TearDown() override {
        engine::Input::Reset();
        GameServices::Shutdown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    void Tap(engine::SceneObject& object, bool settle = true) {
        const std::optional<glm::vec2> centre = engine::UiQuery::ScreenCentre(object);
        ASSERT_TRUE(centre.has_value()) << object.Name() << " is not on screen";
        const glm::vec2 p = *centre;
        engine::SceneObject* cover = engine::UiQuery::CoverAt(object, p);
        EXPECT_EQ(cover, nullptr) << object.Name() << " is covered by " << (cover ? engine::UiQuery::PathOf(*cover) : "");
        input.Push(engine::InputEvent::PointerMove(p));
        input.Push(engine::InputEvent::PointerDown(p));
        Frames(1);
        input.Push(engine::InputEvent::PointerUp(p));
        Frames(settle ? 40 : 1);
    }
    static engine::SceneObject& Button(QuestCell& cell) { return *cell.buttonImg->GetSceneObject(); }
    QuestDialog* OpenDialog() {
        Tap(*entry->GetSceneObject());
        return engine::FindFirstObjectOfType<QuestDialog>();
    }
    // The shown cells, top to bottom.
    static std::vector<QuestCell*> Shown(QuestDialog& dialog) {
        std::vector<QuestCell*> cells;
        for (const auto& cell : dialog.questItems) {
            if (cell && cell->GetSceneObject()->ActiveInHierarchy()) cells.push_back(cell.Get());
        }
        return cells;
    }
    static int Copies() {
        int n = 0;
        for (engine::SceneObject* root : engine::SceneObject::Roots()) {
            for (QuestCell* cell : root->GetComponentsInChildren<QuestCell>(true)) n += cell->isCopy ? 1 : 0;
        }
        return n;
    }

    engine::testing::TempFolder folder{"quest-dialog"};
    engine::QueueInputSource input;
    QuestEntry* entry = nullptr;
};

TEST_F(QuestDialogTest, TheRedDotFollowsFinishedQuestsAndAClaimPaysOnceEvenWhenTappedTwice) {
    AccountRecord& account = AccountRecord::Instance();
    account.CurrentLevel = 1;
    entry->Refresh();
    EXPECT_FALSE(entry->redDot->ActiveSelf()) << "nothing finished on a new save";

    account.CurrentLevel = 4;  // three stages cleared: the first stage step (target 3) is met
    entry->Refresh();
    EXPECT_TRUE(entry->redDot->ActiveSelf());
    QuestDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    std::vector<QuestCell*> cells = Shown(*dialog);
    ASSERT_EQ(cells.size(), 5u) << "one cell per chain";
    QuestCell* first = cells.front();
    ASSERT_EQ(first->quest->QuestType, QuestType::CompleteStage) << "the finished quest sorts first";
    EXPECT_EQ(first->claimBtnText->GetText(), "Collect");
    EXPECT_EQ(first->progressTxt->GetText(), "Completed");
    EXPECT_EQ(cells[1]->claimBtnText->GetText(), "Incomplete");

    const int coins = account.Coins, gems = account.Gems;
    const QuestPtr stage = first->quest;
    Tap(Button(*first), false);
    Tap(Button(*first), false);  // a second tap while the claim animation runs
    Frames(60);
    EXPECT_EQ(account.Coins, coins + 2900) << "paid once";
    EXPECT_EQ(account.Gems, gems + 20);
    EXPECT_EQ(stage->QuestId, 2);
    EXPECT_FALSE(entry->redDot->ActiveSelf()) << "the dialog refreshed the entry";
    EXPECT_EQ(Copies(), 0) << "the claim animation left no copy";
    EXPECT_EQ(Shown(*dialog).size(), 5u);
}

TEST_F(QuestDialogTest, AClaimWhoseNextStepIsMetSlidesACopyAwayThatTakesNoTapsAndIsGoneAfterwards) {
    AccountRecord& account = AccountRecord::Instance();
    account.CurrentLevel = 7;  // six stages cleared: the first two stage steps (3 and 5) are met
    QuestDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    QuestCell* first = Shown(*dialog).front();
    const QuestPtr stage = first->quest;
    ASSERT_EQ(stage->QuestType, QuestType::CompleteStage);
    const int coins = account.Coins;
    Tap(Button(*first), false);
    EXPECT_EQ(stage->QuestId, 2);
    EXPECT_EQ(Copies(), 1) << "the copy slides out while the cell shows the next step, already met";
    // A tap on the copy's button does nothing: it is a picture only.
    for (QuestCell* cell : first->GetSceneObject()->GetComponentsInChildren<QuestCell>(true)) {
        if (!cell->isCopy) continue;
        EXPECT_FALSE(cell->buttonImg->GetSceneObject()->GetComponent<engine::Button>()->Interactable());
        cell->OnClickEvent();
    }
    EXPECT_EQ(account.Coins, coins + 2900);
    Frames(60);
    EXPECT_EQ(Copies(), 0) << "the copy is destroyed when its sequence ends";
    EXPECT_EQ(first->GetSceneObject()->GetTransform().LocalScale(), glm::vec3(1.f)) << "the cell is whole again";
    // The next step pays once more, as its own claim.
    Tap(Button(*Shown(*dialog).front()), true);
    EXPECT_EQ(account.Coins, coins + 2900 + 3500);
    EXPECT_EQ(stage->QuestId, 3);
}

TEST_F(QuestDialogTest, AnUnfinishedQuestShowsTheTipAndPaysNothing) {
    AccountRecord::Instance().CurrentLevel = 1;
    QuestDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const int coins = AccountRecord::Instance().Coins;
    std::vector<QuestCell*> cells = Shown(*dialog);
    ASSERT_FALSE(cells.empty());
    Tap(Button(*cells.back()), false);
    TipsDialog* tip = engine::FindFirstObjectOfType<TipsDialog>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipsTxt->GetText(), "Quest is Incomplete");
    EXPECT_EQ(AccountRecord::Instance().Coins, coins);
}

TEST_F(QuestDialogTest, ThePictureShowsTheFinishedQuestsGoldButtonAndGreyButtonsBelow) {
    AccountRecord::Instance().CurrentLevel = 4;
    QuestDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    engine::SpriteManifest::Reload();
    ASSERT_TRUE(engine::SdlFonts::Init());
    auto previous = engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen(WIDTH, HEIGHT, &error);
    ASSERT_NE(renderer, nullptr) << error;
    engine::DrawList list;
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas::BuildDrawList(list);
    renderer->Clear({0.f, 0.f, 0.f, 1.f});
    renderer->Draw(list);
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
    const fs::path out = fs::path(IDLEHERO_BINARY_DIR) / "gallery";
    fs::create_directories(out);
    EXPECT_TRUE(renderer->SavePng((out / "QuestDialog_claims.png").string(), &error)) << error;

    // A point on each claim button away from its caption (near its left edge, mid height).
    auto colourAt = [&](QuestCell& cell) {
        const glm::vec2 centre = engine::UiQuery::ScreenCentre(Button(cell)).value_or(glm::vec2(0.f));
        const int x = static_cast<int>(centre.x) - 50;  // left of the caption
        const int y = HEIGHT - static_cast<int>(centre.y);
        const std::size_t i = (static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)) * 4;
        return glm::ivec3(rgba[i], rgba[i + 1], rgba[i + 2]);
    };
    std::vector<QuestCell*> cells = Shown(*dialog);
    ASSERT_EQ(cells.size(), 5u);
    const glm::ivec3 gold = colourAt(*cells[0]);
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 140);
    EXPECT_LT(gold.b, 100) << "the finished quest's button is gold";
    for (std::size_t k = 1; k < cells.size(); ++k) {
        SCOPED_TRACE(k);
        const glm::ivec3 grey = colourAt(*cells[k]);
        EXPECT_LT(std::abs(grey.r - grey.b), 30) << "an unfinished quest's button is grey";
    }
    renderer.reset();
    engine::TextMetrics::Set(std::move(previous));
    engine::SdlFonts::Shutdown();
}

}  // namespace
