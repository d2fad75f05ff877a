// The tavern as a player meets it: the game started up to home on a level-6 save, the hub's tavern
// entry pressed through the input queue, draws made with the dialog's own buttons. Checked: what each
// button says and costs, what a draw charges and stores (once, in one write), what a refusal shows
// (and that nothing changes), the reveals' timing, and the pictures of the tavern and of a ten-draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/BagStore.h"
#include "data/records/HeroStore.h"
#include "data/db/SaveWrites.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameDrawing.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "foundation/ostrel/StartupHook.h"
#include "foundation/ostrel/TimeUtil.h"
#include "foundation/util/ServerTimestampSource.h"
#include "meta/home/EnterHomeAction.h"
#include "meta/home/HomePage.h"
#include "meta/home/RanhornEntry.h"
#include "meta/home/TabPosition.h"
#include "meta/tavern/CardDialog.h"
#include "meta/tavern/DrawCardButton.h"
#include "meta/tavern/DrawCardManager.h"
#include "meta/tavern/OpenChestDialog.h"
#include "meta/tavern/ProbabilityDetailContent.h"
#include "meta/tavern/TavernDialog.h"
#include "meta/tavern/TavernMainContent.h"
#include "meta/tavern/TenCardDialog.h"
#include "tests/content/TapUncovered.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/CommonMsgDialog.h"
#include "ui/scene/SceneMag.h"
#include "ui/tabs/TabBar.h"
#include "ui/tabs/TabBarController.h"
#include "ui/tabs/TabButton.h"

namespace {

// Length of one tick. Seconds() multiplies by 60 on its own, so the two have to change together.
constexpr float STEP = 1.f / 60.f;
// The value is 11200 s past a UTC midnight (1798600000 % 86400), that is 03:06:40, well away from
// a change of day while a test runs.
constexpr int DAY = 1798600000;  // a server time on a known UTC day

// The server clock as the test sets it; it does not advance with the ticks. A test that leaves it
// at -1 gets no free draw: the short-of-coins test relies on this to have its single draw refused.
class FixedClock : public IServerTimestampSource {
public:
    int GetServerTimestamp() override { return now; }
    int now = -1;
};

// Counts the durable writes of the game database (a transaction's commit is one).
class DatabaseWrites : public ISaveWriteWatch {
public:
    // A write is counted before the answer is given, so a refused one counts as well. The count
    // looks at files with "main2" in their name, while a refusal applies to whatever file is asked
    // about.
    bool BeforeWrite(const std::string& file) override {
        if (file.find("main2") != std::string::npos) ++count;
        return !refuse;
    }
    int count = 0;
    bool refuse = false;
};

// Runs the whole game on a save in a temporary folder, with input, clock and write watch supplied
// by the test. StartGame and StopGame can also be called inside a test to reload what was stored,
// because the folder lives as long as the fixture.
class TavernDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartGame();
        // The default wallet is empty; a test that needs money sets it itself, and the
        // short-of-coins test uses the zeros as they are.
        SetWallet(0, 0);
        AccountRecord::Instance().CurrentLevel = 6;
        // The level has to be in the account before the scene loads again, because the locks are
        // worked out on arrival.
        ASSERT_TRUE(AccountRecord::Instance().Update());
        // Home again on the level-6 save: the hub's entries work out their locks on arrival.
        SceneMag::Instance()->LoadScene(Scenes::Home);
        // TickUntilHome looks before it ticks, so without this frame it could accept the home page
        // that is about to be left.
        Frames(1);
        ASSERT_TRUE(TickUntilHome());
        Frames(30);
    }
    // Runs after a failed assertion too, so the borrowed services are taken out before the members
    // they point to are destroyed.
    void TearDown() override { StopGame(); }
    // The game from its start-up to home, on the save in the test's folder.
    void StartGame() {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true, STEP);
        engine::Input::Attach(&input);
        // Borrowed: the fixture keeps ownership of the clock, and StopGame must uninstall it while
        // the member is still alive.
        engine::Services::InstallBorrowed<IServerTimestampSource>(&clock);
        // A fixed seed makes the drawn heroes the same from run to run.
        engine::Random::SeedAll(7);
        Ostrel::StartupHook::Run();  // the event system that turns presses into UI events
        LaunchScene::Load();
        ASSERT_TRUE(TickUntilHome()) << "the game came home";
        Frames(30);
        // Installed last, so the writes of the start-up go unwatched. Saves made after this point,
        // SetWallet's among them, do pass through it, which is why a test zeroes the count just
        // before the action it measures.
        engine::Services::InstallBorrowed<ISaveWriteWatch>(&writes);
    }
    // The watch goes before the shutdown, so writes made while closing are neither counted nor
    // refused.
    void StopGame() {
        engine::Services::Uninstall<ISaveWriteWatch>();
        engine::Services::Uninstall<IServerTimestampSource>();
        engine::Input::Reset();
        GameServices::Shutdown();
    }
    // Waits at most 600 frames, 10 s of game time, and returns at the first frame where the page
    // exists and the scene name agrees. A timeout returns false for the caller to assert on.
    static bool TickUntilHome() {
        for (int i = 0; i < 600; ++i) {
            if (HomePage::Current() != nullptr && SceneMag::CurrentName() == Scenes::Home) return true;
            Frames(1);
        }
        return false;
    }

    // Static, so that it can be handed to TapUncovered as a plain function.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    // Rounds to the nearest frame: 1.2 s gives 72. A bare cast would drop a frame whenever the
    // product lands just below a whole number.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    // Saves as well as sets, so the amounts survive a restart of the game. An assertion that fails
    // in here leaves this helper, not the calling test.
    static void SetWallet(int coins, int gems) {
        AccountRecord& account = AccountRecord::Instance();
        account.Coins = coins;
        account.Gems = gems;
        ASSERT_TRUE(account.Update());
    }
    static HeroStore& Store() { return AccountRecord::Instance().GetHeroStore(); }
    // Returns a reference to the live record. A test that wants to compare before and after has to
    // take a copy.
    static const DrawCardAnalytic& Record(CardPoolType type) { return DrawCardManager::Instance().GetAnalytic(type); }

    // A press and release at the object's middle, as the mouse does; nothing may cover it.
    void Tap(const engine::SceneObject& object) {
        // Takes two frames, one between press and release and one after, so a result that needs
        // longer calls for more frames from the caller. If the object is off screen or covered,
        // the failure is recorded and no press is sent, but the calling test goes on.
        taptest::TapUncovered(input, object, Frames);
    }
    // A mouse drag of dx pixels across the object, over a few frames.
    void Swipe(const engine::SceneObject& object, float dx) {
        // The centre is dereferenced unchecked, so the object must be on screen.
        const glm::vec2 p = *engine::UiQuery::ScreenCentre(object);
        input.Push(engine::InputEvent::PointerMove(p));
        input.Push(engine::InputEvent::PointerDown(p));
        Frames(1);
        // Spreads the distance over six frames, so the drag arrives as movement rather than one
        // jump: for dx = -300 the pointer moves 50 pixels to the left per frame.
        for (int i = 1; i <= 6; ++i) {
            input.Push(engine::InputEvent::PointerMove(p + glm::vec2(dx * i / 6.f, 0.f)));
            Frames(1);
        }
        input.Push(engine::InputEvent::PointerUp(p + glm::vec2(dx, 0.f)));
        Frames(1);
    }

    // A press on the tab bar's button of the page, and the page's slide.
    void GoToTab(TabPosition position) {
        TabBar* bar = engine::FindFirstObjectOfType<TabBar>();
        ASSERT_NE(bar, nullptr);
        // The enum's value is the index of the button, and the shop check later compares the same
        // number with the selected page. at() throws if the bar has fewer buttons.
        Tap(*bar->tabButtons.at(static_cast<std::size_t>(position))->GetSceneObject());
        Seconds(1.f);
    }
    // The hub page, then its tavern entry.
    TavernDialog* OpenTavern() {
        GoToTab(TabPosition::Events);
        RanhornPage* page = engine::FindFirstObjectOfType<RanhornPage>();
        // EXPECT with an early return, since the fatal ASSERT macros work only in functions that
        // return void. Callers get null and assert on it themselves.
        EXPECT_NE(page, nullptr) << "the hub page is on screen";
        if (page == nullptr || !page->tavernEntry) return nullptr;
        EXPECT_TRUE(page->tavernEntry->isUnlocked);
        Tap(*page->tavernEntry->GetSceneObject());
        Frames(5);
        return engine::FindFirstObjectOfType<TavernDialog>();
    }
    static std::string Caption(const DrawCardButton& button) { return button.drawCardTxt->GetText(); }
    static std::string Price(const DrawCardButton& button) { return button.iapPriceTxt->GetText(); }
    static bool CostShown(const DrawCardButton& button) { return button.iapGroup->ActiveSelf(); }
    // The action button of the message on top.
    static engine::SceneObject* MessageButton(CommonMsgDialog& message) { return message.btnName->GetSceneObject()->Parent(); }

    // Declared first and so destroyed last, after the input, clock and watch.
    engine::testing::TempFolder folder{"tavern-dialog"};
    engine::QueueInputSource input;
    FixedClock clock;
    DatabaseWrites writes;
};

TEST_F(TavernDialogTest, TheDaysFreeDrawFromTheHubRecruitsOneHeroOntoTheLineUpAndClosesTheTavern) {
    clock.now = DAY;
    SetWallet(5000, 0);
    // Held in a Ref, not a raw pointer: it turns false once the dialog is destroyed, which the end
    // of the test checks.
    engine::Ref<TavernDialog> tavern(OpenTavern());
    ASSERT_TRUE(tavern) << "the hub's tavern entry opens the tavern";
    EXPECT_EQ(tavern->cardPool, CardPoolType::Common);
    EXPECT_EQ(Caption(*tavern->singleDrawButton), "Free");
    EXPECT_FALSE(CostShown(*tavern->singleDrawButton)) << "a free draw shows no cost";
    EXPECT_EQ(Caption(*tavern->connectDrawButton), "Recruit x10");
    EXPECT_TRUE(CostShown(*tavern->connectDrawButton));
    EXPECT_EQ(Price(*tavern->connectDrawButton), "27000");

    const std::size_t owned = Store().collectedHeroes.size();
    const std::size_t fighting = Store().fightHeroInfos.size();
    // Read before the draw, because collecting the hero fills this place and a later call would
    // name another one.
    const int freePlace = CardDialog::FirstFreeBoardPosition();
    ASSERT_GE(freePlace, 0);
    Tap(*tavern->singleDrawButton->GetSceneObject());
    engine::Ref<CardDialog> card(engine::FindFirstObjectOfType<CardDialog>());
    ASSERT_TRUE(card) << "the reveal shows";
    // The hero is stored by the time the reveal appears, before the card has turned or anything is
    // collected; the reveal shows a draw that is already made.
    ASSERT_EQ(Store().collectedHeroes.size(), owned + 1);
    const std::shared_ptr<HeroData> drawn = card->dialogContext->heroData;
    ASSERT_TRUE(drawn && drawn->Hero);
    // Compares the shared pointers, so it must be the same object and not merely a hero of the
    // same kind.
    EXPECT_EQ(Store().collectedHeroes.back(), drawn) << "the stored hero is the one shown";
    EXPECT_EQ(AccountRecord::Instance().Coins, 5000) << "the free draw costs nothing";
    EXPECT_EQ(Record(CardPoolType::Common).freeChance, 0);
    EXPECT_EQ(Record(CardPoolType::Common).totalDrawCardCount, 1);

    Seconds(1.2f);  // the card has turned and settled
    ASSERT_TRUE(card->cardInfo);
    // The label's own text first, then a search among the visible texts: a label can hold the
    // right name and still be hidden.
    EXPECT_NE(card->cardInfo->name->GetText().find(drawn->Hero->Name), std::string::npos);
    EXPECT_FALSE(engine::UiQuery::VisibleTexts(drawn->Hero->Name).empty()) << "the hero's name is on screen";
    ASSERT_TRUE(card->collectCanvasGroup->GetSceneObject()->ActiveInHierarchy());
    // The call reports the key as handled although nothing closes.
    EXPECT_TRUE(Dialog<>::TryCloseDialog()) << "the back key is taken";
    EXPECT_TRUE(card) << "and does not close the reveal";

    Tap(*card->collectBtn->GetSceneObject());
    // Calls the handler directly, so its own lock is tested whether or not the button can still be
    // hit. The count below must rise by one, not two.
    card->OnCollectBtnClick();  // a second press acts no more
    EXPECT_EQ(Store().fightHeroInfos.size(), fighting + 1);
    ASSERT_NE(Store().GetFightHeroInfoByPosition(freePlace), nullptr);
    EXPECT_EQ(Store().GetFightHeroInfoByPosition(freePlace)->Id, drawn->Id) << "the hero is on the first free place";
    Seconds(1.f);
    EXPECT_FALSE(card) << "the reveal closed";
    EXPECT_FALSE(tavern) << "and with it the tavern";

    // The same day: no second grant, the single draw costs coins again.
    engine::Ref<TavernDialog> again(OpenTavern());
    // The clock has not moved since the first visit, so this is still the same server day.
    ASSERT_TRUE(again);
    EXPECT_EQ(Record(CardPoolType::Common).freeChance, 0);
    EXPECT_EQ(Caption(*again->singleDrawButton), "Recruit");
    EXPECT_TRUE(CostShown(*again->singleDrawButton));
    EXPECT_EQ(Price(*again->singleDrawButton), "1500");
}

// A request to open the tavern (from a battle or a dialog) opens it on the next arrival at home, once.
TEST_F(TavernDialogTest, APendingOpenTavernOpensItOnTheNextArrivalAtHomeOnce) {
    engine::LogCapture quiet;
    // The game is already at home here, so the request has to wait for the scene load that
    // follows.
    EnterHomeAction::OpenTavern();
    SceneMag::Instance()->LoadScene(Scenes::Home);
    Frames(1);
    ASSERT_TRUE(TickUntilHome());
    Frames(30);
    engine::Ref<TavernDialog> tavern(engine::FindFirstObjectOfType<TavernDialog>());
    ASSERT_TRUE(tavern);
    EXPECT_FALSE(EnterHomeAction::IsOpenTavern()) << "consumed";
    // Closed before the second arrival; a tavern left over from the first would look like one
    // opened again.
    Dialog<>::CloseAllDialogs(false);
    Frames(2);
    SceneMag::Instance()->LoadScene(Scenes::Home);
    Frames(1);
    ASSERT_TRUE(TickUntilHome());
    Frames(30);
    EXPECT_EQ(engine::FindFirstObjectOfType<TavernDialog>(), nullptr) << "not again";
}

TEST_F(TavernDialogTest, ATenDrawAsksFirstThenTakesItsPriceOnceForTenHeroesInOneWrite) {
    engine::LogCapture quiet;
    // 30000 covers one ten-draw at 27000 and leaves 3000, which shows both that the price was
    // taken once and that a second draw is out of reach.
    SetWallet(30000, 0);
    engine::Ref<TavernDialog> tavern(OpenTavern());
    ASSERT_TRUE(tavern);
    const std::size_t owned = Store().collectedHeroes.size();

    Tap(*tavern->connectDrawButton->GetSceneObject());
    // Half a second for the question to come up before its button is tapped.
    Frames(30);
    CommonMsgDialog* confirm = engine::FindFirstObjectOfType<CommonMsgDialog>();
    ASSERT_NE(confirm, nullptr) << "a ten-draw in coins asks first";
    EXPECT_EQ(confirm->msg->GetText(), "Do you wish to purchase Cards Pack (x10 cards) with 27000 coins?");
    EXPECT_EQ(engine::FindFirstObjectOfType<TenCardDialog>(), nullptr);
    EXPECT_EQ(Store().collectedHeroes.size(), owned) << "nothing is drawn before the answer";
    EXPECT_EQ(AccountRecord::Instance().Coins, 30000);

    Tap(*MessageButton(*confirm));
    Frames(1);  // the confirmed draw runs once the question has left
    engine::Ref<TenCardDialog> ten(engine::FindFirstObjectOfType<TenCardDialog>());
    ASSERT_TRUE(ten);
    EXPECT_EQ(AccountRecord::Instance().Coins, 3000);
    ASSERT_EQ(Store().collectedHeroes.size(), owned + 10);
    // The two counters differ in unit: a ten-draw adds 1 to the connected draws and 10 to the
    // total of cards.
    EXPECT_EQ(Record(CardPoolType::Common).connectDrawCardCount, 1);
    EXPECT_EQ(Record(CardPoolType::Common).totalDrawCardCount, 10);

    ASSERT_EQ(ten->shownResults.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // New heroes are appended, so the ten of this draw start at index owned: card 3 must match
        // the entry at owned + 3.
        EXPECT_EQ(ten->shownResults[i].Id, Store().collectedHeroes[owned + i]->HeroId) << "the cards show the stored heroes in order";
    }
    EXPECT_FALSE(ten->buttonContainer->BlocksRaycasts()) << "the buttons wait for the reveal";
    // The two waits bracket the moment the buttons come alive: still blocked after about 4.5 s,
    // open by about 5.5 s.
    Seconds(4.5f);
    EXPECT_FALSE(ten->buttonContainer->BlocksRaycasts()) << "the last card has just turned";
    Seconds(1.f);
    EXPECT_TRUE(ten->buttonContainer->BlocksRaycasts());
    EXPECT_FALSE(ten->openAgainBtn->ActiveSelf()) << "3000 coins do not cover another ten-draw";
    EXPECT_EQ(ten->costText->GetText(), "27000");
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        DrawCardItem& item = *ten->drawCardItems[i];
        EXPECT_TRUE(item.turned);
        EXPECT_NE(item.resultNameTxt->GetText().find(ten->shownResults[i].Name), std::string::npos);
    }

    // Found by the child's name, so renaming collectBtn in the template breaks this line.
    engine::SceneObject* collect = ten->buttonContainer->GetSceneObject()->GetTransform().Find("collectBtn")->GetSceneObject();
    Tap(*collect);
    ten->OnCollectBtnClick();  // locked after the first press
    Seconds(1.5f);
    EXPECT_FALSE(ten) << "collected and closed";
    // In contrast to the single draw, whose reveal takes the tavern with it.
    EXPECT_TRUE(tavern) << "the tavern stays after a ten-draw";
    EXPECT_EQ(Store().collectedHeroes.size(), owned + 10);
    EXPECT_EQ(AccountRecord::Instance().Coins, 3000);
}

TEST_F(TavernDialogTest, OpenAgainRepeatsTheTenDrawWithoutAskingAndScrollsPayFirst) {
    engine::LogCapture quiet;
    SetWallet(60000, 0);
    // Exactly enough scrolls for one ten-draw, so the first draw uses them up and the repeat has
    // to be paid in coins.
    ASSERT_TRUE(AccountRecord::Instance().GetBagStore().AddStoreItem(StoreItemKeys::LowHeroScroll, 10));
    engine::Ref<TavernDialog> tavern(OpenTavern());
    ASSERT_TRUE(tavern);
    EXPECT_EQ(Price(*tavern->connectDrawButton), "10") << "ten scrolls pay the ten-draw";
    const std::size_t owned = Store().collectedHeroes.size();

    Tap(*tavern->connectDrawButton->GetSceneObject());
    EXPECT_EQ(engine::FindFirstObjectOfType<CommonMsgDialog>(), nullptr) << "scrolls ask nothing";
    engine::Ref<TenCardDialog> first(engine::FindFirstObjectOfType<TenCardDialog>());
    ASSERT_TRUE(first);
    EXPECT_EQ(AccountRecord::Instance().Coins, 60000);
    // All ten scrolls went while the coins stayed at 60000, so the two means of payment are not
    // mixed.
    EXPECT_EQ(tavern->CurrentPool()->scrollCount(), 0);
    Seconds(5.5f);
    ASSERT_TRUE(first->openAgainBtn->ActiveSelf()) << "60000 coins cover another";
    EXPECT_EQ(first->costText->GetText(), "27000");
    Seconds(0.5f);

    Tap(*first->openAgainBtn);
    // Covers the first dialog's leaving and the start of the next draw.
    Seconds(2.f);
    EXPECT_FALSE(first);
    EXPECT_EQ(engine::FindFirstObjectOfType<CommonMsgDialog>(), nullptr) << "open again asks nothing";
    engine::Ref<TenCardDialog> second(engine::FindFirstObjectOfType<TenCardDialog>());
    // The first Ref is already false, so this is a new dialog and not the old one dealt again.
    ASSERT_TRUE(second) << "the second ten-draw shows";
    // 60000 - 27000: the first draw cost scrolls and only the repeat cost coins.
    EXPECT_EQ(AccountRecord::Instance().Coins, 33000);
    EXPECT_EQ(Store().collectedHeroes.size(), owned + 20);
    EXPECT_EQ(Record(CardPoolType::Common).connectDrawCardCount, 2);
}

// The save refuses the draw's transaction: a toast says so and the gems, the collection, the pool's
// record and its guarantee are as they were, also after the game starts again.
TEST_F(TavernDialogTest, ARefusedSaveLeavesTheGemTenDrawUnpaidAndUnrecorded) {
    engine::LogCapture quiet;
    SetWallet(0, 3000);
    engine::Ref<TavernDialog> tavern(OpenTavern());
    ASSERT_TRUE(tavern);
    // With no coins and 3000 gems the tavern opens on the super pool, the one that can be paid.
    // The records checked below are this pool's, hence the assertion.
    ASSERT_EQ(tavern->cardPool, CardPoolType::Super);
    const std::size_t owned = Store().collectedHeroes.size();
    Tap(*tavern->connectDrawButton->GetSceneObject());
    Frames(30);
    CommonMsgDialog* confirm = engine::FindFirstObjectOfType<CommonMsgDialog>();
    ASSERT_NE(confirm, nullptr);
    // Raised only around the confirming tap. Earlier it would block the wallet's save, and it is
    // lowered again before the restart, which needs to write normally.
    writes.refuse = true;
    Tap(*MessageButton(*confirm));
    Frames(2);
    writes.refuse = false;
    EXPECT_EQ(engine::FindFirstObjectOfType<TenCardDialog>(), nullptr) << "no reveal";
    EXPECT_FALSE(engine::UiQuery::VisibleTexts("The recruit could not be saved").empty()) << "the toast says so";
    EXPECT_EQ(AccountRecord::Instance().Gems, 3000);
    EXPECT_EQ(Store().collectedHeroes.size(), owned);
    EXPECT_EQ(Record(CardPoolType::Super).connectDrawCardCount, 0);

    // What is stored is what the screen showed.
    StopGame();
    // The values above come from memory. Starting again on the same folder reads them from the
    // save, so a draw that was stored but not shown, or the other way round, would appear here.
    StartGame();
    EXPECT_EQ(AccountRecord::Instance().Gems, 3000);
    EXPECT_EQ(Store().collectedHeroes.size(), owned);
    EXPECT_EQ(Record(CardPoolType::Super).connectDrawCardCount, 0);
    EXPECT_EQ(Record(CardPoolType::Super).totalDrawCardCount, 0);
}

TEST_F(TavernDialogTest, AConfirmAnsweredAfterTheCoinsWereSpentBuysNothing) {
    engine::LogCapture quiet;
    SetWallet(30000, 0);
    engine::Ref<TavernDialog> tavern(OpenTavern());
    ASSERT_TRUE(tavern);
    const std::size_t owned = Store().collectedHeroes.size();
    Tap(*tavern->connectDrawButton->GetSceneObject());
    Frames(30);
    engine::Ref<CommonMsgDialog> confirm(engine::FindFirstObjectOfType<CommonMsgDialog>());
    ASSERT_TRUE(confirm);
    // The wallet covered the price when the question was asked, but 100 coins do not cover 27000
    // now. The draw has to look at the wallet again when it is confirmed.
    SetWallet(100, 0);  // spent while the question was open
    Tap(*MessageButton(*confirm));
    Frames(30);
    EXPECT_EQ(engine::FindFirstObjectOfType<TenCardDialog>(), nullptr);
    EXPECT_EQ(Store().collectedHeroes.size(), owned);
    EXPECT_EQ(AccountRecord::Instance().Coins, 100);
    EXPECT_EQ(Record(CardPoolType::Common).connectDrawCardCount, 0);
    // The refusal is the same dialog class as the question, so the title is what tells them apart.
    CommonMsgDialog* refusal = engine::FindFirstObjectOfType<CommonMsgDialog>();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->title->GetText(), "Not enough coins");
}

TEST_F(TavernDialogTest, ShortOfCoinsOrGemsADrawIsRefusedWithItsMessageAndNothingChanges) {
    engine::LogCapture quiet;
    // Opened with the empty wallet from SetUp and the clock unset, so neither pool offers a draw.
    engine::Ref<TavernDialog> tavern(OpenTavern());
    ASSERT_TRUE(tavern);
    EXPECT_EQ(tavern->cardPool, CardPoolType::Common) << "nothing can be drawn: the first pool";
    TavernMainContent& strip = *tavern->mainContent;
    ASSERT_EQ(strip.cardPoolItems.size(), 2u);
    EXPECT_TRUE(strip.cardPoolItems[0]->selectedTag->ActiveSelf());
    EXPECT_FALSE(strip.cardPoolItems[1]->selectedTag->ActiveSelf());

    // A short swipe does nothing; a long one switches; a tap on the lit tile keeps it.
    Swipe(*strip.GetSceneObject(), -60.f);
    EXPECT_EQ(tavern->cardPool, CardPoolType::Common);
    // The threshold lies between 60 and 300 pixels, and a drag to the left moves on to the next
    // pool.
    Swipe(*strip.GetSceneObject(), -300.f);
    EXPECT_EQ(tavern->cardPool, CardPoolType::Super);
    EXPECT_TRUE(strip.cardPoolItems[1]->selectedTag->ActiveSelf());
    // Guards against toggle behaviour, where a second tap would put out the tile that is already
    // lit.
    Tap(*strip.cardPoolItems[1]->bgImg->GetSceneObject());
    EXPECT_EQ(tavern->cardPool, CardPoolType::Super);
    EXPECT_TRUE(strip.cardPoolItems[1]->selectedTag->ActiveSelf()) << "the lit tile stays lit";
    EXPECT_FALSE(strip.cardPoolItems[0]->selectedTag->ActiveSelf());
    Tap(*strip.cardPoolItems[0]->bgImg->GetSceneObject());
    EXPECT_EQ(tavern->cardPool, CardPoolType::Common);
    EXPECT_TRUE(strip.cardPoolItems[0]->selectedTag->ActiveSelf());

    // One pool's expected texts; both pools go through the same checks below.
    struct Row {
        CardPoolType pool;
        const char* produces;
        std::vector<std::string> odds;  // shown cells, Common first
        const char* title;
        const char* button;
    };
    const Row rows[] = {
        {CardPoolType::Common, "Produces low heroes", {"70.00%", "30.00%"}, "Not enough coins", "Purchase coins"},
        {CardPoolType::Super, "Produces all heroes", {"50.00%", "45.00%", "5.00%"}, "Not enough gems", "Purchase gems"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        // The first round ends in the shop with the tavern closed, so the second has to open it
        // again.
        if (!tavern) tavern = engine::Ref<TavernDialog>(OpenTavern());
        ASSERT_TRUE(tavern);
        Tap(*tavern->mainContent->cardPoolItems[row.pool == CardPoolType::Super ? 1 : 0]->bgImg->GetSceneObject());
        ASSERT_EQ(tavern->cardPool, row.pool);
        ProbabilityDetailContent& odds = *tavern->probabilityDetailContent;
        EXPECT_EQ(odds.cardPoolTitle->GetText(), row.produces);
        std::vector<std::string> shown;
        // Hidden cells are left out, so the comparison also checks how many cells are shown: two
        // for the common pool and three for the super pool.
        for (auto& cell : odds.probabilityCells)
            if (cell->GetSceneObject()->ActiveSelf()) shown.push_back(cell->probabilityText->GetText());
        EXPECT_EQ(shown, row.odds);

        const std::size_t owned = Store().collectedHeroes.size();
        // A copy on purpose: a reference to the live record would be compared with itself
        // afterwards and could never differ.
        const DrawCardAnalytic before = Record(row.pool);
        // Zeroed here because the saves made in SetUp have passed through the watch too.
        writes.count = 0;
        Tap(*tavern->singleDrawButton->GetSceneObject());
        Frames(30);
        EXPECT_EQ(engine::FindFirstObjectOfType<CardDialog>(), nullptr) << "no reveal";
        engine::Ref<CommonMsgDialog> message(engine::FindFirstObjectOfType<CommonMsgDialog>());
        ASSERT_TRUE(message);
        EXPECT_EQ(message->title->GetText(), row.title);
        EXPECT_EQ(message->btnName->GetText(), row.button);
        EXPECT_EQ(Store().collectedHeroes.size(), owned);
        EXPECT_EQ(Record(row.pool).totalDrawCardCount, before.totalDrawCardCount);
        EXPECT_EQ(writes.count, 0) << "nothing is written";
        EXPECT_EQ(AccountRecord::Instance().Coins, 0);
        EXPECT_EQ(AccountRecord::Instance().Gems, 0);

        // Its button leads to the shop tab; the dialogs over it close so the shop shows.
        Tap(*MessageButton(*message));
        // Time for the dialogs to close and for the tab bar to move to the shop.
        Frames(40);
        ASSERT_NE(TabBarController::Instance(), nullptr);
        EXPECT_EQ(TabBarController::Instance()->GetSelectPage(), static_cast<int>(TabPosition::Shop));
        EXPECT_FALSE(tavern);
        EXPECT_TRUE(Dialog<>::OpenDialogs().empty());
    }
}

// The chest dialog's blocks: the common block's free draw, then its price and the countdown to the
// next UTC midnight of the server clock; the super block's tip shows its odds; a single draw's reveal
// closes the chest when its hero has landed.
TEST_F(TavernDialogTest, TheChestsFreeDrawThenItsPriceAndTheCountdownToMidnight) {
    engine::LogCapture quiet;
    clock.now = DAY;
    SetWallet(5000, 0);
    int closed = 0;
    // The callback writes to a local by reference, so the chest must not outlive this test body.
    // The last check expects exactly one call.
    engine::Ref<OpenChestDialog> chest(OpenChestDialog::ShowDialog([&closed] { ++closed; }));
    ASSERT_TRUE(chest);
    Frames(40);
    ASSERT_EQ(chest->openChestContents.size(), 2u);
    // The countdown belongs to CommonChestContent, so this block needs the derived type, while the
    // super block is used through the base class.
    auto* common = dynamic_cast<CommonChestContent*>(chest->openChestContents[0].Get());
    OpenChestContent& super = *chest->openChestContents[1];
    ASSERT_NE(common, nullptr) << "the first block is the common pool's";
    EXPECT_EQ(common->keyText->GetText(), "Free");
    EXPECT_FALSE(common->countDownObject->ActiveSelf()) << "no countdown while a free draw waits";
    EXPECT_EQ(super.keyText->GetText(), "300");

    Tap(*super.tipButton->GetSceneObject());
    ASSERT_TRUE(chest->probabilityDetailContent->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(chest->probabilityDetailContent->cardPoolTitle->GetText(), "Produces all heroes");
    // A little over the panel's 3 s, so rounding to frames cannot make the check come too early.
    Seconds(3.2f);
    EXPECT_FALSE(chest->probabilityDetailContent->GetSceneObject()->ActiveSelf()) << "the panel hides itself after 3 s";

    const std::size_t owned = Store().collectedHeroes.size();
    Tap(*common->openChestButton->GetSceneObject());
    engine::Ref<CardDialog> card(engine::FindFirstObjectOfType<CardDialog>());
    ASSERT_TRUE(card);
    EXPECT_EQ(Store().collectedHeroes.size(), owned + 1);
    // The coins are untouched, while the key text just below has already changed to the price of
    // the next draw.
    EXPECT_EQ(AccountRecord::Instance().Coins, 5000);
    EXPECT_EQ(common->keyText->GetText(), "1500");
    ASSERT_TRUE(common->countDownObject->ActiveSelf());
    // DAY % 86400 is 11200, which leaves 75200 s, or 20 h 53 min 20 s.
    const int toMidnight = 86400 - DAY % 86400;
    const std::string text = common->countDownText->GetText();
    EXPECT_EQ(text.substr(0, 5), "Free ");
    // Takes the first five characters, which leaves the seconds out of the comparison.
    const std::string hoursAndMinutes = Ostrel::TimeUtil::TimeFormatInHrsMinSec(toMidnight).substr(0, 5);
    EXPECT_EQ(text.substr(5, 5), hoursAndMinutes) << text;

    Seconds(1.2f);
    Tap(*card->collectBtn->GetSceneObject());
    Seconds(1.f);
    EXPECT_FALSE(card);
    EXPECT_FALSE(chest) << "the reveal closes the chest it came from";
    EXPECT_EQ(closed, 1);
}

// The reveal's timing: card i starts to turn 1 + i(i+1)/60 s after the deal began (the run's first
// reveal waits 0.05 s more).
TEST_F(TavernDialogTest, TheTenCardsTurnOneAfterAnotherOnTheirSchedule) {
    engine::LogCapture quiet;
    // 3000 gems pay the 2700 of the ten-draw and leave 300.
    SetWallet(0, 3000);
    engine::Ref<TavernDialog> tavern(OpenTavern());
    ASSERT_TRUE(tavern);
    EXPECT_EQ(tavern->cardPool, CardPoolType::Super) << "300 gems: the super pool opens";
    Tap(*tavern->connectDrawButton->GetSceneObject());
    Frames(30);
    CommonMsgDialog* confirm = engine::FindFirstObjectOfType<CommonMsgDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->msg->GetText(), "Do you wish to purchase Super Cards Pack (x10 cards) with 2700 gems?");
    Tap(*MessageButton(*confirm));
    Frames(1);  // the confirmed draw runs once the question has left
    engine::Ref<TenCardDialog> ten(engine::FindFirstObjectOfType<TenCardDialog>());
    ASSERT_TRUE(ten);
    EXPECT_EQ(AccountRecord::Instance().Gems, 300);
    // Compares the enum values as numbers, so it relies on HeroQuality rising with the rank.
    const bool anyElite = std::any_of(ten->shownResults.begin(), ten->shownResults.end(), [](const Hero& h) {
        return static_cast<int>(h.Quality) >= static_cast<int>(HeroQuality::Elite);
    });
    EXPECT_TRUE(anyElite) << "the super pool's first ten-draw holds an Elite or better";

    // Holds the first frame at which each card is seen open. A card that never opens keeps -1 and
    // fails the comparison below.
    std::vector<int> turnedAt(10, -1);
    // 240 frames are 4 s, comfortably past the last card, which is due at frame 153.
    for (int frame = 1; frame <= 240; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < 10; ++i)
            if (turnedAt[i] < 0 && ten->drawCardItems[i]->cardEffectState == CardEffectState::Open) turnedAt[i] = frame;
    }
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // In frames the formula is 63 + i(i+1): card 0 at 63, card 1 at 65, card 2 at 69 and card
        // 9 at 153, with the gaps growing by two frames each time.
        const float expected = (0.05f + 1.f + static_cast<float>(i * (i + 1)) / 60.f) * 60.f;
        // The tolerance also absorbs the frames between the confirming tap and the start of the
        // count.
        EXPECT_NEAR(static_cast<float>(turnedAt[static_cast<std::size_t>(i)]), expected, 2.5f);
    }
}

// The pictures: the tavern on the common pool with the day's free draw, and a ten-draw during and
// after its reveal, drawn headless through the SDL renderer.
class TavernPictureTest : public TavernDialogTest {
protected:
    void SetUp() override {
        // The game has to be up before the renderer is made, and the fonts initialised before the
        // measurer is taken from them.
        TavernDialogTest::SetUp();
        ASSERT_TRUE(engine::SdlFonts::Init());
        // Text is measured with the SDL fonts for the pictures. The measurer in use before is
        // kept, to be put back in TearDown.
        previous = engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
        std::string error;
        renderer = engine::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height(), &error);
        ASSERT_NE(renderer, nullptr) << error;
    }
    void TearDown() override {
        // The renderer and the SDL measurer go before the font library is shut down, and the game
        // itself is stopped last.
        renderer.reset();
        engine::TextMetrics::Set(std::move(previous));
        engine::SdlFonts::Shutdown();
        TavernDialogTest::TearDown();
    }
    // Draws the current state without a tick, so game time stands still and changes need frames
    // beforehand. It fills rgba, w and h, which At reads; calling At before the first Render would
    // find no pixels.
    void Render(const std::string& name) {
        engine::DrawFrame(*renderer);
        ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
        std::string error;
        EXPECT_TRUE(renderer->SavePng(std::string(IDLEHERO_BINARY_DIR) + "/" + name + ".png", &error)) << error;
    }
    // The colour at a point of the object's rect: fx, fy from its lower-left (0) to upper-right (1).
    glm::ivec3 At(const engine::SceneObject& object, float fx, float fy) const {
        const auto corners = engine::RectTransform::Of(&object)->WorldCorners();
        // Interpolates between two opposite corners, each axis by itself, so the point is right
        // for a rect that is not rotated.
        const glm::vec3 world = corners[0] + (corners[2] - corners[0]) * glm::vec3(fx, fy, 0.f);
        const glm::vec2 p = ScreenOf(object, world);
        const int x = std::clamp(static_cast<int>(p.x), 0, w - 1);
        // Screen y grows upwards while the image rows run from the top: with h = 100, y = 10 reads
        // row 89. Clamping keeps a point outside the picture on its border.
        const int y = std::clamp(h - 1 - static_cast<int>(p.y), 0, h - 1);
        // Four bytes per pixel, row after row; the fourth is not used.
        const unsigned char* px = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        return {px[0], px[1], px[2]};
    }
    // A world point of the object's canvas in screen pixels (as the event system sees it).
    static glm::vec2 ScreenOf(const engine::SceneObject& object, glm::vec3 world) {
        const engine::Camera* camera = nullptr;
        if (engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true)) {
            // A nested canvas defers to its root, whose render mode and camera decide the
            // projection.
            if (engine::Canvas* root = canvas->RootCanvas()) canvas = root;
            if (canvas->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = canvas->EventCamera();
        }
        // An overlay canvas has no camera and its world coordinates are taken as pixels as they
        // are.
        if (camera == nullptr) return {world.x, world.y};
        return engine::RectTransform::WorldToScreenPoint(camera, world);
    }
    static bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance = 24) {
        // The tolerance is on the sum over the three channels: a difference of 8 in each makes 24
        // and still matches, 9 in each does not.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= tolerance;
    }

    std::unique_ptr<engine::ITextMeasurer> previous;
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
};

// The three colours lie far enough apart for the default tolerance: the lit tile and the coin, the
// closest pair, differ by 15 + 30 + 40 = 85, so no sample can be near both.
constexpr glm::ivec3 LIT_TILE{255, 220, 80};
constexpr glm::ivec3 COIN{240, 190, 40};
constexpr glm::ivec3 CARD_BACK{150, 60, 40};

TEST_F(TavernPictureTest, TheTavernLightsItsPoolAndHidesTheCostOfTheFreeDraw) {
    engine::LogCapture quiet;
    clock.now = DAY;
    SetWallet(30000, 0);
    engine::Ref<TavernDialog> tavern(OpenTavern());
    ASSERT_TRUE(tavern);
    Frames(10);
    Render("tavern_common_free");
    const TavernMainContent& strip = *tavern->mainContent;
    // The lit frame shows 5 units outside the chosen tile only.
    EXPECT_TRUE(Near(At(*strip.cardPoolItems[0]->selectedTag, 0.004f, 0.5f), LIT_TILE)) << "the common tile is lit";
    // An inactive tag still has its rect, so the same spot can be sampled and shows whatever is
    // drawn there instead.
    EXPECT_FALSE(Near(At(*strip.cardPoolItems[1]->selectedTag, 0.004f, 0.5f), LIT_TILE)) << "the super tile is not";
    const DrawCardButton& single = *tavern->singleDrawButton;
    const DrawCardButton& ten = *tavern->connectDrawButton;
    // The icon's place is sampled even though its group is hidden; the coin's colour must be
    // missing there.
    EXPECT_FALSE(Near(At(*single.iapIcon->GetSceneObject(), 0.5f, 0.5f), COIN)) << "no coin on the free button";
    EXPECT_TRUE(Near(At(*ten.iapIcon->GetSceneObject(), 0.5f, 0.5f), COIN)) << "a coin beside the ten-draw's price";

    // On the super pool the other tile lights.
    Tap(*strip.cardPoolItems[1]->bgImg->GetSceneObject());
    // Render does not tick, so the switch gets its frames before the picture is taken.
    Frames(2);
    Render("tavern_super");
    EXPECT_FALSE(Near(At(*strip.cardPoolItems[0]->selectedTag, 0.004f, 0.5f), LIT_TILE));
    EXPECT_TRUE(Near(At(*strip.cardPoolItems[1]->selectedTag, 0.004f, 0.5f), LIT_TILE));
}

TEST_F(TavernPictureTest, TheTenDrawShowsBacksUntilEachCardTurnsThenTenFaces) {
    engine::LogCapture quiet;
    SetWallet(30000, 0);
    engine::Ref<TavernDialog> tavern(OpenTavern());
    ASSERT_TRUE(tavern);
    Tap(*tavern->connectDrawButton->GetSceneObject());
    Frames(30);
    CommonMsgDialog* confirm = engine::FindFirstObjectOfType<CommonMsgDialog>();
    ASSERT_NE(confirm, nullptr);
    Tap(*MessageButton(*confirm));
    Frames(1);  // the confirmed draw runs once the question has left
    engine::Ref<TenCardDialog> ten(engine::FindFirstObjectOfType<TenCardDialog>());
    ASSERT_TRUE(ten);

    Seconds(1.6f);  // card 0 has turned, card 9 turns at 2.55 s
    Render("ten_draw_turning");
    const glm::vec2 backPoint{0.2f, 0.8f};  // off the card back's middle mark
    EXPECT_FALSE(Near(At(*ten->drawCardItems[0]->GetSceneObject(), backPoint.x, backPoint.y), CARD_BACK)) << "card 0 shows its face";
    EXPECT_TRUE(Near(At(*ten->drawCardItems[9]->GetSceneObject(), backPoint.x, backPoint.y), CARD_BACK)) << "card 9 still its back";

    // Together with the wait above about 5.1 s, well past the 2.55 s at which the last card starts
    // to turn.
    Seconds(3.5f);
    Render("ten_draw_done");
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Faces differ from hero to hero, so the check is that the back's colour is gone, not that
        // a certain face is there.
        EXPECT_FALSE(Near(At(*ten->drawCardItems[i]->GetSceneObject(), backPoint.x, backPoint.y), CARD_BACK)) << "a face";
    }
}

}  // namespace
