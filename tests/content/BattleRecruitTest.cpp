// The formation screen's recruit entry as the game builds it, played through synthetic input on a fresh
// save: what it shows (the day's free draw, the common draw's price in white or red, or only its title
// once the chest screen is unlocked), a tap that draws from the common pool (charged once, the hero
// flies onto the board and the list shows it), a refusal when the coins are short (its message, nothing
// changes), and from chapter 2 the chest screen whose close reloads the list.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/entries/RecruitEntry.h"
#include "battle/guide/GuideKeys.h"
#include "battle/manager/BattleManager.h"
#include "battle/selection/BattleHeroCardList.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/selection/BattleHeroSelectionItem.h"
#include "battle/slots/HeroPlaceholder.h"
#include "content/GameServices.h"
#include "skills/hud/GameHUD.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "foundation/ostrel/StartupHook.h"
#include "foundation/util/ServerTimestampSource.h"
#include "meta/startup/Launcher.h"
#include "meta/tavern/CardDialog.h"
#include "meta/tavern/DrawCardManager.h"
#include "meta/tavern/OpenChestDialog.h"
#include "meta/tavern/TavernCardPool.h"
#include "tests/content/TapUncovered.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/CommonMsgDialog.h"
#include "ui/scene/SceneMag.h"

namespace {

constexpr float STEP = 1.f / 60.f;
constexpr int DAY = 1798600000;  // a server time on a known UTC day

class FixedClock : public IServerTimestampSource {
public:
    int GetServerTimestamp() override { return now; }
    int now = -1;  // unknown: no day's free draw
};

class BattleRecruitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Services::InstallBorrowed<IServerTimestampSource>(&clock);
        engine::Engine::SetFixedStep(true, STEP);
        Ostrel::StartupHook::Run();
        LaunchScene::Load();
        for (int i = 0; i < 600 && SceneMag::CurrentName() != Scenes::Home; ++i) engine::Engine::Tick(STEP);
        ASSERT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
        AccountRecord::Instance().CurrentLevel = 2;  // past the level that starts by itself
        CPlayerPrefs::SetBool(GuideKeys::FirstMerge, false);  // the merge guide was seen: draws of an owned hero show no hand
        CPlayerPrefs::SetBool(GameHUD::recruitEnable, true);  // the HUD shows the recruit entry once unlocked
        engine::Input::Attach(&input);
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Services::Uninstall<IServerTimestampSource>();
        GameServices::Shutdown();
    }
    // The battle scene in its formation phase; its recruit entry.
    RecruitEntry* ShowBattle() {
        SceneMag::Instance()->LoadScene(Scenes::Battle);
        for (int i = 0; i < 30 && (SceneMag::CurrentName() != Scenes::Battle || SceneMag::CurrentRoot() == nullptr); ++i) Frames(1);
        Frames(30);
        engine::SceneObject* root = SceneMag::CurrentRoot();
        return root != nullptr ? root->GetComponentInChildren<RecruitEntry>() : nullptr;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    // A press and release at the object's middle, as the mouse does; nothing may cover it.
    void Tap(const engine::SceneObject& object) {
        taptest::TapUncovered(input, object, Frames);
    }
    static void SetCoins(int coins) {
        AccountRecord::Instance().Coins = coins;
        ASSERT_TRUE(AccountRecord::Instance().Update());
    }
    // The day's free draw granted and spent: the next single draw costs coins.
    void SpendTheDaysFreeDraw() {
        clock.now = DAY;
        TavernCardPool& common = TavernCardPool::CommonCardPool();
        common.CanBeDraw();  // grants the day
        const int left = DrawCardManager::Instance().GetAnalytic(CardPoolType::Common).freeChance;
        if (left > 0) {
            ASSERT_TRUE(common.ReduceFreeCount(left));
        }
        ASSERT_FALSE(common.HasFreeChance());
    }
    static HeroStore& Store() { return AccountRecord::Instance().GetHeroStore(); }
    static int BoardPlaceOf(int recordId) {
        for (const auto& info : Store().fightHeroInfos) {
            if (info && info->Id == recordId) return info->boardPosition;
        }
        return -1;
    }
    static bool ListShows(int recordId) {
        BattleHeroSelection* selection = SceneMag::CurrentRoot()->GetComponentInChildren<BattleHeroSelection>();
        if (selection == nullptr || !selection->collectedHeroList) return false;
        for (BattleHeroSelectionItem* cell : selection->collectedHeroList->ShownCells()) {
            if (cell->heroData && cell->heroData->Id == recordId) return true;
        }
        return false;
    }

    engine::testing::TempFolder folder{"battle-recruit"};
    engine::QueueInputSource input;
    FixedClock clock;
};

}  // namespace

// What the entry shows, by chapter, the day's free draw and the coins.
TEST_F(BattleRecruitTest, TheEntryShowsFreeThePriceInWhiteOrRedOrOnlyItsTitle) {
    struct Row {
        const char* name;
        int chapter;
        bool freeDraw;
        int coins;
        bool costShown;
        const char* price;  // null: not checked (hidden)
        glm::vec4 colour;
    };
    const Row rows[] = {
        {"the day's free draw", 1, true, 0, true, "Free", RecruitEntry::AFFORDABLE},
        {"coins enough", 1, false, 1500, true, "1500", RecruitEntry::AFFORDABLE},
        {"one coin short", 1, false, 1499, true, "1500", RecruitEntry::SHORT},
        {"chapter 2: the title only", 2, false, 100000, false, nullptr, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clock.now = -1;
        if (row.freeDraw) {
            clock.now = DAY + 86400 * (&row - rows);  // a day not granted yet
        } else {
            SpendTheDaysFreeDraw();
        }
        AccountRecord::Instance().CurrentChapter = row.chapter;
        SetCoins(row.coins);
        RecruitEntry* entry = ShowBattle();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->GetSceneObject()->ActiveInHierarchy()) << "the entry is on the formation screen";
        EXPECT_EQ(entry->costObject->ActiveSelf(), row.costShown);
        EXPECT_EQ(entry->titleText->GetSceneObject()->ActiveSelf(), !row.costShown);
        if (!row.costShown) {
            EXPECT_EQ(entry->titleText->GetText(), "Recruit");
            continue;
        }
        EXPECT_EQ(entry->costNumText->GetText(), row.price);
        EXPECT_EQ(entry->costNumText->Color(), row.colour);
    }
}

// Chapter 1: a tap is one common draw. The free draw costs nothing, the next 1500 coins, each charged
// once; collecting flies the hero onto a free board place, where its units stand, and the list shows it.
TEST_F(BattleRecruitTest, ATapDrawsFromTheCommonPoolAndTheHeroFliesOntoTheBoard) {
    clock.now = DAY;
    SetCoins(5000);
    RecruitEntry* entry = ShowBattle();
    ASSERT_NE(entry, nullptr);
    BattleManager* manager = BattleManager::CachedInstance();
    ASSERT_NE(manager, nullptr);
    struct Row {
        const char* name;
        int coinsAfter;
        const char* priceAfter;
    };
    const Row rows[] = {{"the day's free draw", 5000, "1500"}, {"paid in coins", 3500, "1500"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t owned = Store().collectedHeroes.size();
        const std::size_t fighting = Store().fightHeroInfos.size();
        Tap(*entry->GetSceneObject());
        engine::Ref<CardDialog> card(engine::FindFirstObjectOfType<CardDialog>());
        ASSERT_TRUE(card) << "the reveal shows";
        ASSERT_EQ(Store().collectedHeroes.size(), owned + 1);
        EXPECT_EQ(AccountRecord::Instance().Coins, row.coinsAfter);
        EXPECT_EQ(entry->costNumText->GetText(), row.priceAfter) << "the entry refreshed after the draw";
        const std::shared_ptr<HeroData> drawn = card->dialogContext->heroData;
        ASSERT_TRUE(drawn);

        Seconds(1.2f);  // the card has turned
        Tap(*card->collectBtn->GetSceneObject());
        const int place = BoardPlaceOf(drawn->Id);
        ASSERT_GE(place, 0) << "the line-up takes the hero at once";
        HeroPlaceholder* slot = manager->Slot(BattleHeroCamp::Self, place);
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->IsEmpty()) << "the units land with the light, not before";
        Seconds(1.5f);
        EXPECT_FALSE(card) << "the reveal closed";
        ASSERT_NE(slot->heroData(), nullptr) << "the hero landed on its place";
        EXPECT_EQ(slot->heroData()->Id, drawn->Id);
        EXPECT_EQ(Store().fightHeroInfos.size(), fighting + 1);
        EXPECT_EQ(AccountRecord::Instance().Coins, row.coinsAfter) << "charged once";
        EXPECT_TRUE(ListShows(drawn->Id)) << "the hero list shows the new hero";
    }
}

// Short of coins with no free draw: the pool's message, no reveal, and nothing changes.
TEST_F(BattleRecruitTest, ShortOfCoinsTheDrawIsRefusedWithItsMessageAndNothingChanges) {
    engine::LogCapture quiet;
    SpendTheDaysFreeDraw();
    SetCoins(1499);
    RecruitEntry* entry = ShowBattle();
    ASSERT_NE(entry, nullptr);
    const std::size_t owned = Store().collectedHeroes.size();
    const std::size_t fighting = Store().fightHeroInfos.size();
    const int draws = DrawCardManager::Instance().GetAnalytic(CardPoolType::Common).totalDrawCardCount;

    Tap(*entry->GetSceneObject());
    Frames(30);
    EXPECT_EQ(engine::FindFirstObjectOfType<CardDialog>(), nullptr) << "no reveal";
    auto* message = engine::FindFirstObjectOfType<CommonMsgDialog>();
    ASSERT_NE(message, nullptr) << "the refusal's message shows";
    EXPECT_EQ(message->title->GetText(), "Not enough coins");
    EXPECT_EQ(AccountRecord::Instance().Coins, 1499);
    EXPECT_EQ(Store().collectedHeroes.size(), owned);
    EXPECT_EQ(Store().fightHeroInfos.size(), fighting);
    EXPECT_EQ(DrawCardManager::Instance().GetAnalytic(CardPoolType::Common).totalDrawCardCount, draws);
    EXPECT_EQ(entry->costNumText->GetText(), "1500");
    EXPECT_EQ(entry->costNumText->Color(), RecruitEntry::SHORT);
}

// From chapter 2 the tap opens the chest screen; a hero gained meanwhile shows in the list once it
// closes (the close reloads the list).
TEST_F(BattleRecruitTest, FromChapterTwoTheChestScreenOpensAndItsCloseReloadsTheList) {
    AccountRecord::Instance().CurrentChapter = 2;
    SetCoins(0);
    RecruitEntry* entry = ShowBattle();
    ASSERT_NE(entry, nullptr);
    const std::size_t owned = Store().collectedHeroes.size();
    Tap(*entry->GetSceneObject());
    Frames(40);
    engine::Ref<OpenChestDialog> chest(engine::FindFirstObjectOfType<OpenChestDialog>());
    ASSERT_TRUE(chest) << "the chest screen opened";
    EXPECT_EQ(engine::FindFirstObjectOfType<CardDialog>(), nullptr) << "nothing was drawn";
    EXPECT_EQ(Store().collectedHeroes.size(), owned);

    std::shared_ptr<HeroData> gained = Store().AddDefaultQualityHero(23, 1);
    ASSERT_TRUE(gained);
    EXPECT_FALSE(ListShows(gained->Id));
    Dialog<>::CloseDialog(OpenChestDialog::NAME);
    Frames(40);
    EXPECT_FALSE(chest);
    EXPECT_TRUE(ListShows(gained->Id)) << "the list reloaded on the close";
}
