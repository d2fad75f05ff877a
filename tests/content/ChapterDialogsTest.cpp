// The chapter map and the chapter reward on the real home page, driven by taps through the engine's
// input path: the map's nodes, the passed-mode sequence from chapter 3 to 4 (timings, reward, both
// dialogs closing), a reward owed across a kill before the claim and paid once, a double tap, and a
// coin flight whose icons are destroyed before they land.

#include "meta/chapter/ChapterListDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/ChapterConfig.h"
#include "data/db/SaveWrites.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "meta/chapter/ChapterList.h"
#include "meta/chapter/ChapterRewardDialog.h"
#include "meta/chapter/ChapterRewardRecord.h"
#include "meta/chapter/ConquestLevelNode.h"
#include "meta/home/HomePage.h"
#include "meta/shop/CurrencyCanvas.h"
#include "tests/content/HomeScreen.h"
#include "tests/engine/TempFolder.h"
#include "ui/anim/CoinCollectionAnim.h"
#include "ui/scene/SceneMag.h"

namespace {

// Time in these tests is counted in frames of this length: Frames(60) is one second and Frames(60
// * 5) is five.
constexpr float STEP = 1.f / 60.f;

// Runs the real home page on one temporary save that outlives the single run: Restart boots again
// from the same folder. What a test wants to find after a restart must therefore be written to the
// save first, as AtChapterFour does. Object pointers from before a restart must not be used after
// it, so the tests look the dialogs up again through Map and Reward.
class ChapterDialogsTest : public ::testing::Test {
protected:
    // Start reports success as a bool, so SetUp and Restart can share it and the assertion stays
    // with the caller.
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override {
        homescreen::Shutdown();
    }
    // Boots the game on the test's save and comes home.
    bool Start() {
        return homescreen::BootToHome(folder.Path(), input, 2);
    }
    // A new run over the same save (the one before ends without saving anything more, as a kill).
    bool Restart() {
        // Shutdown comes first, so two runs never hold the same save and input source at once.
        homescreen::Shutdown();
        return Start();
    }
    // The account stands at the first level of chapter 4, with `lastPaid` chapters paid.
    static void AtChapterFour(int lastPaid) {
        AccountRecord& account = AccountRecord::Instance();
        // The sum is the first level after three chapters of 20, 25 and 30 levels: 75 levels are
        // behind and the account stands at 76.
        account.CurrentLevel = 1 + 20 + 25 + 30;
        // The chapter is worked out from the level, so this must follow the new level; the
        // assertion after it confirms that level 76 falls in chapter 4.
        account.CalculateChapter();
        ASSERT_EQ(account.CurrentChapter, 4);
        ASSERT_TRUE(account.Update());
        // This value decides whether a reward is owed: 2 leaves chapter 3 owed, while 3 leaves
        // nothing owed.
        ChapterRewardRecord::Instance().LastPaidChapter = lastPaid;
        ASSERT_TRUE(ChapterRewardRecord::Instance().Update());
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    void Tap(engine::SceneObject& object) { homescreen::TapUncovered(input, object); }
    // Looks the dialog up afresh on each call and gives null when there is none, so it serves both
    // to fetch the dialog and to check that it is gone.
    static ChapterListDialog* Map() { return engine::FindFirstObjectOfType<ChapterListDialog>(); }
    static ChapterRewardDialog* Reward() { return engine::FindFirstObjectOfType<ChapterRewardDialog>(); }
    // Reads the expected payment from the game's own reward table, so the tests hold when the
    // amounts change. Both the item and its store type must match, and a chapter without coins
    // gives 0.
    static int ChapterCoins(int chapter) {
        for (const RewardContext& r : ChapterManager::Instance().GetRewards(chapter)) {
            if (r.rewardItemId == StoreItemKeys::Coins && r.storeType == StoreType::Currency) return r.rewardItemNum;
        }
        return 0;
    }
    // Comes home again: the home page is built afresh and its arrival runs.
    static void ComeHome() {
        SceneMag::Instance()->LoadScene(Scenes::Home);
        Frames(1);
        homescreen::UntilHome();
        Frames(2);
    }

    engine::testing::TempFolder folder{"chapter-dialogs"};
    engine::QueueInputSource input;
};

// With chapter 3 already paid nothing is owed, so the map opens by the button in its plain mode,
// without the mask and the flag's jump.
TEST_F(ChapterDialogsTest, TheMapOpensFromTheChapterButtonAndOnlyTheCurrentChaptersNodeClosesIt) {
    AtChapterFour(3);
    auto buttons = engine::UiQuery::FindByPath("HomePage/chapterBtn");
    ASSERT_EQ(buttons.size(), 1u);
    Tap(*buttons[0]);
    Frames(40);
    ChapterListDialog* map = Map();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->InPassedMode());
    EXPECT_FALSE(map->mask->GetSceneObject()->ActiveSelf());
    ChapterList& list = *map->chapterList;
    // Nodes are stored from index 0, so chapter 4 is levelNodes[3]. Outside the passed mode both
    // flags rest there from the start.
    EXPECT_EQ(list.locationTag->GetTransform().LocalPosition(), list.levelNodes[3]->GetTransform().LocalPosition());
    EXPECT_EQ(list.jumpLocationTag->LocalPosition(), list.levelNodes[3]->GetTransform().LocalPosition()) << "both flags on chapter 4";
    EXPECT_TRUE(map->loopTween.IsActive()) << "the walker starts at once";
    // The neighbours of the current chapter show the two looks: index 2 is chapter 3, unlocked,
    // and index 4 is chapter 5, still locked.
    EXPECT_EQ(list.levelNodes[2]->chapterImg->Sprite(), list.levelNodes[2]->unLockSprite);
    EXPECT_EQ(list.levelNodes[4]->chapterImg->Sprite(), list.levelNodes[4]->lockSprite);
    // The reference turns false once the dialog is destroyed, which lets the test ask about it
    // later without touching a dead pointer.
    const engine::Ref<ChapterListDialog> ref(map);
    for (int chapter : {5, 2}) {
        SCOPED_TRACE(chapter);
        // Chapters 5 and 2 give indexes 4 and 1, one node on each side of the current one.
        Tap(*list.levelNodes[static_cast<std::size_t>(chapter - 1)]->GetSceneObject());
        Frames(30);
        EXPECT_TRUE(ref && !ref->IsClosing()) << "a locked or earlier chapter does nothing";
    }
    Tap(*list.levelNodes[3]->GetSceneObject());
    Frames(60);
    EXPECT_FALSE(ref) << "the current chapter's node closes the map";
}

TEST_F(ChapterDialogsTest, PassingChapterThreeJumpsTheFlagThenPaysChapterThreeOnceAndClosesBoth) {
    // Level and paid chapter are saved before coming home, because it is the arrival that finds
    // the owed reward and opens the map.
    AtChapterFour(2);
    ASSERT_EQ(ChapterRewardRecord::OwedChapter(), 3);
    const int coins = AccountRecord::Instance().Coins;
    ComeHome();
    ChapterListDialog* map = Map();
    ASSERT_NE(map, nullptr) << "arrival with a reward owed opens the map";
    ASSERT_TRUE(map->InPassedMode());
    EXPECT_TRUE(map->mask->GetSceneObject()->ActiveSelf());
    const engine::Ref<ChapterListDialog> mapRef(map);
    // Built from the dialog's own constants and its real jump distance. A jump of 200 units at 400
    // per second takes 0.5 s, which gives 1 + 0.5 + 0.8 = 2.3 s, or 138 frames.
    const float expected = ChapterListDialog::FLAG_DELAY_SECONDS + map->chapterList->JumpSeconds() + ChapterList::AFTER_JUMP_SECONDS;
    EXPECT_GT(map->chapterList->JumpSeconds(), 0.f);
    int frames = 0;
    // Counts the frames until the reward dialog appears and gives up after 600, so a sequence that
    // never ends fails at the assertion below.
    while (Reward() == nullptr && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_NE(Reward(), nullptr);
    // Four frames, about 0.07 s, are allowed because each stage can only end on a whole frame.
    EXPECT_NEAR(frames * STEP, expected, 4 * STEP) << "1 s, the jump (distance / 400), then 0.8 s";
    EXPECT_EQ(map->chapterList->jumpLocationTag->LocalPosition(), map->chapterList->levelNodes[3]->GetTransform().LocalPosition());
    EXPECT_FALSE(map->mask->GetSceneObject()->ActiveSelf());
    Frames(40);
    ChapterRewardDialog* reward = Reward();
    EXPECT_EQ(reward->coinCount, ChapterCoins(3));
    const engine::Ref<ChapterRewardDialog> rewardRef(reward);
    // Two taps in quick succession, both reaching the claim button before anything is redrawn.
    const std::optional<glm::vec2> at = engine::UiQuery::ScreenCentre(*reward->claimBtn->GetSceneObject());
    ASSERT_TRUE(at.has_value());
    // Each pass pushes the release after its frame has run. The second frame therefore takes in
    // the first release together with the second press, and the last release is handled by the
    // single frame after the loop. The two clicks thus lie as close together as the input allows.
    for (int i = 0; i < 2; ++i) {
        input.Push(engine::InputEvent::PointerMove(*at));
        input.Push(engine::InputEvent::PointerDown(*at));
        Frames(1);
        input.Push(engine::InputEvent::PointerUp(*at));
    }
    Frames(1);
    // Checked straight after the double tap and again five seconds later, so neither the second
    // click nor the end of the coin flight may pay a second time.
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + ChapterCoins(3));
    EXPECT_EQ(ChapterRewardRecord::Instance().LastPaidChapter, 3);
    Frames(60 * 5);
    EXPECT_FALSE(rewardRef) << "the reward dialog closed";
    EXPECT_FALSE(mapRef) << "claiming closed the map too";
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + ChapterCoins(3)) << "paid once";

    // Proves that the payment reached the save: the new run reads the paid chapter from there and
    // must not open the map.
    ASSERT_TRUE(Restart());
    Frames(30);
    EXPECT_EQ(Map(), nullptr) << "a paid chapter opens no map";
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + ChapterCoins(3));
}

TEST_F(ChapterDialogsTest, ARewardLeftUnclaimedByAKillOrTheCloseButtonIsOwedAndPaidOnceLater) {
    AtChapterFour(2);
    const int coins = AccountRecord::Instance().Coins;
    ComeHome();
    // Three seconds cover the flag's delay, its jump and the pause after it, so the reward dialog
    // should be up by then.
    Frames(60 * 3);
    ChapterRewardDialog* reward = Reward();
    ASSERT_NE(reward, nullptr);
    Tap(*reward->closeBtn->GetSceneObject());  // closed without claiming
    Frames(60);
    EXPECT_EQ(Reward(), nullptr);
    EXPECT_EQ(AccountRecord::Instance().Coins, coins);

    // Closing without a claim must leave chapter 3 owed in the save, which is all that the next
    // run has to go on.
    ASSERT_TRUE(Restart());  // as after a kill
    EXPECT_EQ(AccountRecord::Instance().Coins, coins);
    Frames(60 * 3);
    // Fetched again, because the earlier pointer belonged to a dialog of the run that has ended.
    reward = Reward();
    ASSERT_NE(reward, nullptr) << "the owed reward is offered again after a restart";
    Frames(20);
    Tap(*reward->claimBtn->GetSceneObject());
    // Icons destroyed before they land: the dialog closes all the same.
    Frames(5);
    for (engine::SceneObject* root : engine::SceneObject::Roots()) {
        // The flag true takes in inactive icons as well. With all of them gone none can land, so
        // the dialog must not depend on a landing in order to close.
        for (CoinCollectionAnim* icon : root->GetComponentsInChildren<CoinCollectionAnim>(true)) engine::SceneObject::Destroy(icon->GetSceneObject());
    }
    Frames(60 * 5);
    EXPECT_EQ(Reward(), nullptr);
    EXPECT_EQ(Map(), nullptr);
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + ChapterCoins(3));

    // A third run over the same save. The wait is as long as the one that brought the reward up
    // before, so its absence now means that it is no longer owed.
    ASSERT_TRUE(Restart());
    Frames(60 * 3);
    EXPECT_EQ(Reward(), nullptr) << "never offered twice";
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + ChapterCoins(3));
}

// Refuses every durable write of the save.
class RefuseWrites : public ISaveWriteWatch {
public:
    // Returning false turns the write down, whatever is about to be written.
    bool BeforeWrite(const std::string&) override { return false; }
};

TEST_F(ChapterDialogsTest, ARefusedClaimGivesTheClaimBackAndFliesNothing) {
    AtChapterFour(2);
    const int coins = AccountRecord::Instance().Coins;
    // Opened directly with chapter 3's rewards, without the map, so the test deals with the claim
    // alone.
    ChapterRewardDialog* dialog = ChapterRewardDialog::ShowDialog(ChapterManager::Instance().GetRewards(3), nullptr, 3);
    ASSERT_NE(dialog, nullptr);
    Frames(40);
    const engine::Ref<ChapterRewardDialog> ref(dialog);
    RefuseWrites refuse;
    // Installed only after AtChapterFour has saved its state, since those writes must succeed. The
    // service is borrowed from this stack frame, so it has to be uninstalled before the function
    // returns.
    engine::Services::InstallBorrowed<ISaveWriteWatch>(&refuse);
    {
        engine::LogCapture quiet;
        Tap(*dialog->claimBtn->GetSceneObject());
        Frames(60 * 4);
    }
    engine::Services::Uninstall<ISaveWriteWatch>();
    // Must hold before the lines below read through the reference: a dialog that closed on the
    // refused claim would be gone by now.
    ASSERT_TRUE(ref) << "still open";
    EXPECT_FALSE(ref->Claimed());
    EXPECT_TRUE(ref->claimBtn->Interactable()) << "the claim is given back";
    EXPECT_EQ(AccountRecord::Instance().Coins, coins);
    // Coins and paid chapter are checked together: a refused claim may change neither, or the
    // reward would be lost or could be paid twice.
    EXPECT_EQ(ChapterRewardRecord::Instance().LastPaidChapter, 2);
    int icons = 0;
    for (engine::SceneObject* root : engine::SceneObject::Roots()) icons += static_cast<int>(root->GetComponentsInChildren<CoinCollectionAnim>(true).size());
    EXPECT_EQ(icons, 0) << "nothing flies";
    Tap(*ref->claimBtn->GetSceneObject());
    // No further frames are run before this check, so the grant has to happen within the tap and
    // not when the coins land.
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + ChapterCoins(3)) << "the claim works once the writes are allowed";
}

// A paid claim flies its coins, and its gems only when there are some, to the counters, which count
// up to the new balances; a claim the database refuses flies nothing and the counters, told of the
// raised balances by the grant, come back to the balances the account still holds.
TEST_F(ChapterDialogsTest, AClaimFliesCoinsAndGemsAboveZeroOnlyAndTheCountersFollowTheBalances) {
    // Counts the flying icons of one currency over all roots, telling coins from gems by the
    // sprite. An icon without a sprite renderer counts for neither.
    const auto flights = [](bool coins) {
        int n = 0;
        for (engine::SceneObject* root : engine::SceneObject::Roots()) {
            for (CoinCollectionAnim* anim : root->GetComponentsInChildren<CoinCollectionAnim>(true)) {
                const engine::SpriteRenderer* icon = anim->_coinSprite.Get();
                n += icon != nullptr && icon->Sprite() == (coins ? "Sprites/SharedSprites/Coins" : "Sprites/SharedSprites/Gems");
            }
        }
        return n;
    };
    // Only a counter active in the scene is returned, as hidden ones may exist too. The return
    // type is written out because the lambda returns both a pointer and nullptr, from which none
    // could be deduced.
    const auto counter = [](CurrencyType type) -> CurrencyCanvas* {
        for (engine::SceneObject* root : engine::SceneObject::Roots()) {
            for (CurrencyCanvas* c : root->GetComponentsInChildren<CurrencyCanvas>(true)) {
                if (c->currencyType == type && c->GetSceneObject()->ActiveInHierarchy()) return c;
            }
        }
        return nullptr;
    };
    struct Row {
        const char* what;
        int gems;
        bool refuse;
    } rows[] = {{"coins and gems", 40, false}, {"no gems", 0, false}, {"refused", 40, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Sets the paid chapter back to 2 in each row, so that chapter 3 can be claimed again
        // after a row that paid it.
        AtChapterFour(2);
        AccountRecord& account = AccountRecord::Instance();
        // Taken anew per row because the balances carry over: the second row starts with the 700
        // coins paid in the first.
        const int coins = account.Coins, gems = account.Gems;
        ChapterRewardDialog* dialog = ChapterRewardDialog::ShowDialog(
            {{StoreItemKeys::Coins, 700, StoreType::Currency}, {StoreItemKeys::Gems, row.gems, StoreType::Currency}}, nullptr, 3);
        ASSERT_NE(dialog, nullptr);
        Frames(40);
        RefuseWrites refuse;
        if (row.refuse) engine::Services::InstallBorrowed<ISaveWriteWatch>(&refuse);
        {
            engine::LogCapture quiet;
            Tap(*dialog->claimBtn->GetSceneObject());
        }
        // Runs in each row, also where nothing was installed, so the frames and checks below see
        // normal writes again.
        engine::Services::Uninstall<ISaveWriteWatch>();
        // Two frames only, so the icons are counted while they are still on their way; the
        // counters are read four seconds later, after the flight.
        Frames(2);
        EXPECT_EQ(account.Coins, row.refuse ? coins : coins + 700);
        EXPECT_EQ(account.Gems, row.refuse ? gems : gems + row.gems);
        // Compares two truth values: some icons when paid, none when refused. How many icons fly
        // is left open.
        EXPECT_EQ(flights(true) > 0, !row.refuse) << "the coins fly when paid";
        EXPECT_EQ(flights(false) > 0, !row.refuse && row.gems > 0) << "gems fly only when some were paid";
        Frames(60 * 4);
        for (CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems}) {
            CurrencyCanvas* c = counter(type);
            ASSERT_NE(c, nullptr);
            const int balance = type == CurrencyType::Coins ? account.Coins : account.Gems;
            // The target is the account's own balance, so one check serves both cases: the counter
            // rises after a payment and returns to the old amount after a refusal.
            EXPECT_EQ(c->curAmount, balance) << "counter " << static_cast<int>(type);
            EXPECT_EQ(c->uiText->GetText(), CurrencyCanvas::GetFormatString(balance));
        }
        // In the refused row the dialog is still open, so it is closed here together with anything
        // else on screen.
        Dialog<>::CloseAllDialogs(false);
        Frames(2);
    }
}

// The rows cover both ways of having nothing: an item listed with amount 0, as item 2 in the
// second row, and an item not listed at all. Both must hide the container, while missing coins
// still show as "+0".
TEST_F(ChapterDialogsTest, TheRewardDialogShowsCoinsAlwaysAndHidesGemsAndHeroExperienceAtZero) {
    struct Row {
        std::vector<RewardContext> rewards;
        bool gems, exp;
        const char* coinText;
    } rows[] = {
        {{{1, 2000, StoreType::Currency}, {3, 200, StoreType::Currency}}, false, false, "+2000"},
        {{{1, 500, StoreType::Currency}, {2, 0, StoreType::Currency}, {4, 30, StoreType::Currency}}, false, true, "+500"},
        {{{2, 40, StoreType::Currency}}, true, false, "+0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coinText);
        ChapterRewardDialog* dialog = ChapterRewardDialog::ShowDialog(row.rewards, nullptr, 1);
        ASSERT_NE(dialog, nullptr);
        Frames(30);
        EXPECT_TRUE(dialog->coinContainer->ActiveSelf());
        EXPECT_EQ(dialog->coinText->GetText(), row.coinText);
        EXPECT_EQ(dialog->diamondContainer->ActiveSelf(), row.gems);
        EXPECT_EQ(dialog->expContainer->ActiveSelf(), row.exp);
        Dialog<>::CloseAllDialogs(false);
        Frames(2);
    }
}

}  // namespace
