// The quest entry and dialog on the real home page, driven by taps through the engine's input path:
// the red dot follows finished quests, a claim pays once (a double tap too), an unfinished quest
// shows the tip, claim animations leave no copy behind, a paid claim flies its currencies to the
// counters, and the dialog's picture shows the finished quest's gold button first.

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
#include "data/db/SaveWrites.h"
#include "engine/core/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/home/HomePage.h"
#include "meta/quest/QuestCell.h"
#include "meta/quest/QuestEntry.h"
#include "meta/quest/QuestManager.h"
#include "meta/quest/QuestRewardItem.h"
#include "meta/shop/CurrencyCanvas.h"
#include "ui/anim/CoinCollectionAnim.h"
#include "tests/content/CoinFlights.h"
#include "tests/content/TapUncovered.h"
#include "tests/content/HomeScreen.h"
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
        ASSERT_TRUE(homescreen::BootToHome(folder.Path(), input, 30, WIDTH, HEIGHT));
        entry = engine::FindFirstObjectOfType<QuestEntry>();
        ASSERT_NE(entry, nullptr);
    }
    void TearDown() override {
        homescreen::Shutdown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    void Tap(engine::SceneObject& object, bool settle = true) {
        taptest::TapUncovered(input, object, Frames, settle ? 40 : 1);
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

    // Flocks of coin or gem icons on their way to a counter.
    static CurrencyCanvas* Counter(CurrencyType type) {
        for (engine::SceneObject* root : engine::SceneObject::Roots()) {
            for (CurrencyCanvas* c : root->GetComponentsInChildren<CurrencyCanvas>(true)) {
                if (c->currencyType == type && c->GetSceneObject()->ActiveInHierarchy()) return c;
            }
        }
        return nullptr;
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

// A claim flies what it paid to the top bar's counters, which count up to the new balances; a claim
// that pays nothing (not finished, or refused by the database after the grant) flies nothing and the
// counters stay at the balances the account still holds.
TEST_F(QuestDialogTest, APaidClaimFliesItsCoinsAndGemsAndTheCountersReachTheNewBalances) {
    struct RefuseAll : ISaveWriteWatch {
        bool BeforeWrite(const std::string&) override { return false; }
    } refuse;
    enum class Claim { Unfinished, Refused, Paid };
    struct Row {
        const char* what;
        Claim claim;
    } rows[] = {{"not finished", Claim::Unfinished}, {"refused by the database", Claim::Refused}, {"paid", Claim::Paid}};
    AccountRecord& account = AccountRecord::Instance();
    QuestDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    CurrencyCanvas* coinCounter = Counter(CurrencyType::Coins);
    CurrencyCanvas* gemCounter = Counter(CurrencyType::Gems);
    ASSERT_NE(coinCounter, nullptr);
    ASSERT_NE(gemCounter, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        account.CurrentLevel = row.claim == Claim::Unfinished ? 1 : 4;  // 3 cleared stages meet step 1
        dialog->RefreshQuests();
        QuestCell* stage = nullptr;
        for (QuestCell* cell : Shown(*dialog)) {
            if (cell->quest->QuestType == QuestType::CompleteStage) stage = cell;
        }
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->quest->QuestId, 1);
        const int coins = account.Coins, gems = account.Gems;
        ASSERT_EQ(CoinFlights(true), 0);
        ASSERT_EQ(CoinFlights(false), 0);

        if (row.claim == Claim::Refused) engine::Services::InstallBorrowed<ISaveWriteWatch>(&refuse);
        Tap(Button(*stage), false);
        engine::Services::Install<ISaveWriteWatch>(std::make_unique<ISaveWriteWatch>());  // as the game has it
        Frames(3);
        const bool paid = row.claim == Claim::Paid;
        EXPECT_EQ(account.Coins, paid ? coins + 2900 : coins);
        EXPECT_EQ(account.Gems, paid ? gems + 20 : gems);
        EXPECT_EQ(CoinFlights(true) > 0, paid) << "the paid coins fly to the coin counter";
        EXPECT_EQ(CoinFlights(false) > 0, paid) << "the paid gems fly to the gem counter";
        Frames(200);  // the flights land and the counters finish counting
        EXPECT_EQ(CoinFlights(true) + CoinFlights(false), 0) << "the flights leave nothing behind";
        EXPECT_EQ(coinCounter->curAmount, account.Coins);
        EXPECT_EQ(coinCounter->uiText->GetText(), CurrencyCanvas::GetFormatString(account.Coins));
        EXPECT_EQ(gemCounter->curAmount, account.Gems);
        EXPECT_EQ(gemCounter->uiText->GetText(), CurrencyCanvas::GetFormatString(account.Gems));
    }
}

// Every chapter step is met: the chapter chain is claimed step by step to its end. Its reward rows
// show only the amounts above 0, shortened; after the last step the dialog has one cell fewer (the
// left-over cell hidden) and the entry's red dot goes out with nothing left to collect.
TEST_F(QuestDialogTest, CollectingTheLastStepOfAChainLeavesOneCellFewerAndTheRedDotRecomputed) {
    AccountRecord& account = AccountRecord::Instance();
    account.CurrentLevel = 1;
    account.CurrentChapter = 9;  // eight chapters cleared: the chapter chain's eight steps are all met
    entry->Refresh();
    EXPECT_TRUE(entry->redDot->ActiveSelf());
    QuestDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(Shown(*dialog).size(), 5u);
    const auto chapterCell = [&]() -> QuestCell* {
        for (QuestCell* cell : Shown(*dialog)) {
            if (cell->quest->QuestType == QuestType::CompleteChapter) return cell;
        }
        return nullptr;
    };
    QuestCell* cell = chapterCell();
    ASSERT_NE(cell, nullptr);
    std::vector<std::string> rows;
    for (const auto& item : cell->rewardItems) {
        ASSERT_TRUE(item);
        if (item->GetSceneObject()->ActiveSelf()) rows.push_back(item->rewardNumTxt->GetText());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"+1", "+30K", "+100"}))
        << "an item, 30000 coins and 100 gems; no row for the account and hero experience of 0";
    // One row as any amount leaves it: shown above 0 only, the amount shortened.
    QuestRewardItem& row = *cell->rewardItems.front();
    struct Amount {
        int amount;
        bool shown;
        const char* text;
    } amounts[] = {{12000, true, "+12K"}, {0, false, nullptr}, {9999, true, "+9999"}, {-5, false, nullptr}, {1, true, "+1"}};
    for (const Amount& a : amounts) {
        SCOPED_TRACE(a.amount);
        row.Setup(RewardContext(StoreItemKeys::Coins, a.amount, StoreType::Currency));
        EXPECT_EQ(row.GetSceneObject()->ActiveSelf(), a.shown);
        if (a.shown) {
            EXPECT_EQ(row.rewardNumTxt->GetText(), a.text);
        }
    }
    dialog->RefreshQuests();

    const int coins = account.Coins;
    int claims = 0;
    for (; claims < 10 && (cell = chapterCell()) != nullptr; ++claims) {
        SCOPED_TRACE(claims);
        EXPECT_EQ(cell->claimBtnText->GetText(), "Collect");
        Tap(Button(*cell), true);
    }
    EXPECT_EQ(claims, 8) << "one claim per step";
    EXPECT_EQ(account.Coins, coins + 30000 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8)) << "each step paid once";
    EXPECT_EQ(Shown(*dialog).size(), 4u) << "one cell fewer";
    ASSERT_EQ(dialog->questItems.size(), 5u);
    EXPECT_FALSE(dialog->questItems.back()->GetSceneObject()->ActiveSelf()) << "the left-over cell is hidden";
    EXPECT_EQ(Copies(), 0);
    bool anyFinished = false;
    for (const QuestPtr& q : QuestManager::Instance().CurrentCampaignQuests()) anyFinished = anyFinished || q->IsFinish();
    EXPECT_FALSE(anyFinished) << "the other chains have nothing met";
    EXPECT_FALSE(entry->redDot->ActiveSelf()) << "the dialog recomputed the red dot";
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
