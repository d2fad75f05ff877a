#include "meta/tavern/TavernCardPool.h"

#include <clocale>
#include <set>

#include "data/records/BagStore.h"
#include "tests/meta/tavern/TavernFixture.h"

namespace {

class TavernCardPoolTest : public TavernFixture {
protected:
    void SetUp() override {
        TavernFixture::SetUp();
        AddStandardHeroes();
        CPlayerPrefs::SetBool(SuperCardPool::kFirstRecruitPref, true);  // the ordinary super roll unless a test says
    }
    void Reopen() {
        engine::ProcessState::ResetAll();
        Restart();
        engine::Services::InstallBorrowed<IServerTimestampSource>(&clock);
        ReloadChapters();
    }
    int Scrolls(int itemId) {
        auto item = AccountRecord::Instance().GetBagStore().GetBagItem(itemId);
        return item ? item->Count : 0;
    }
    std::size_t Owned() { return AccountRecord::Instance().GetHeroStore().collectedHeroes.size(); }
};

TEST_F(TavernCardPoolTest, PaymentOrderAndPrices) {
    enum class Kind { Single, Ten };
    struct Row {
        const char* what;
        bool super;
        Kind kind;
        int freeChance, scrolls, balance;
        DrawRefusal refusal;
        DrawPayment payment;
        bool confirm;
        int freeAfter, scrollsAfter, balanceAfter;
    };
    const Row rows[] = {
        {"free chance first", false, Kind::Single, 1, 5, 30000, DrawRefusal::None, DrawPayment::FreeChance, false, 0, 5, 30000},
        {"one scroll before coins", false, Kind::Single, 0, 1, 30000, DrawRefusal::None, DrawPayment::Scrolls, false, 0, 0, 30000},
        {"coins for a single", false, Kind::Single, 0, 0, 30000, DrawRefusal::None, DrawPayment::Currency, false, 0, 0, 28500},
        {"no coins", false, Kind::Single, 0, 0, 0, DrawRefusal::NotEnoughCurrency, DrawPayment::None, false, 0, 0, 0},
        {"ten scrolls, no coins", false, Kind::Ten, 0, 10, 0, DrawRefusal::None, DrawPayment::Scrolls, false, 0, 0, 0},
        {"twelve scrolls", false, Kind::Ten, 0, 12, 0, DrawRefusal::None, DrawPayment::Scrolls, false, 0, 2, 0},
        {"nine scrolls and coins", false, Kind::Ten, 0, 9, 30000, DrawRefusal::None, DrawPayment::Currency, true, 0, 9, 3000},
        {"free chance never pays a ten", false, Kind::Ten, 1, 0, 0, DrawRefusal::NotEnoughCurrency, DrawPayment::None, false, 1, 0, 0},
        {"299 gems", true, Kind::Single, 0, 0, 299, DrawRefusal::NotEnoughCurrency, DrawPayment::None, false, 0, 0, 299},
        {"300 gems", true, Kind::Single, 0, 0, 300, DrawRefusal::None, DrawPayment::Currency, false, 0, 0, 0},
        {"gem ten", true, Kind::Ten, 0, 0, 2750, DrawRefusal::None, DrawPayment::Currency, true, 0, 0, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TavernCardPool& pool = row.super ? TavernCardPool::SuperCardPool() : TavernCardPool::CommonCardPool();
        DrawCardAnalytic& record = DrawCardManager::Instance().GetAnalytic(pool.cardPoolType());
        record.freeChance = row.freeChance;
        ASSERT_TRUE(DatabaseHelper::Instance().UpdateItem(record));
        SetScrolls(pool.scrollId(), row.scrolls);
        AccountRecord& account = AccountRecord::Instance();
        (row.super ? account.Gems : account.Coins) = row.balance;
        ASSERT_TRUE(account.Update());
        const std::size_t ownedBefore = Owned();

        DrawCheck check = row.kind == Kind::Single ? pool.CheckCommonDraw() : pool.CheckConnectDraw(false);
        EXPECT_EQ(check.refusal, row.refusal);
        EXPECT_EQ(check.needsConfirm, row.confirm);
        DrawOutcome outcome = row.kind == Kind::Single ? pool.CommonDrawCard() : pool.ConnectDrawCard();
        EXPECT_EQ(outcome.refusal, row.refusal);
        EXPECT_EQ(outcome.payment, row.payment);
        const std::size_t drawn = row.refusal != DrawRefusal::None ? 0u : (row.kind == Kind::Single ? 1u : 10u);
        EXPECT_EQ(outcome.heroes.size(), drawn);
        EXPECT_EQ(Owned(), ownedBefore + drawn);
        EXPECT_EQ(pool.HasFreeChance(), row.freeAfter > 0);
        EXPECT_EQ(Scrolls(pool.scrollId()), row.scrollsAfter);
        EXPECT_EQ(pool.CurrencyBalance(), row.balanceAfter);
        // What is stored is what the memory holds.
        const CurrencyType currency = pool.currencyType();
        const CardPoolType type = pool.cardPoolType();
        Reopen();  // the pools are made again: `pool` is not used from here
        EXPECT_EQ(AccountRecord::Instance().GetCurrencyBalance(currency), row.balanceAfter);
        EXPECT_EQ(DrawCardManager::Instance().GetAnalytic(type).freeChance, row.freeAfter);
        EXPECT_EQ(Owned(), ownedBefore + drawn);
    }
}

TEST_F(TavernCardPoolTest, AConfirmAnsweredAfterTheBalanceDroppedBuysNothing) {
    TavernCardPool& pool = TavernCardPool::CommonCardPool();
    AccountRecord::Instance().Coins = 30000;
    DrawCheck check = pool.CheckConnectDraw(false);
    ASSERT_TRUE(check.needsConfirm);
    AccountRecord::Instance().Coins = 26999;  // spent while the confirmation was open
    DrawOutcome outcome = pool.ConnectDrawCard();
    EXPECT_EQ(outcome.refusal, DrawRefusal::NotEnoughCurrency);
    EXPECT_EQ(AccountRecord::Instance().Coins, 26999);
    EXPECT_EQ(Owned(), 0u);
    EXPECT_EQ(DrawCardManager::Instance().GetAnalytic(CardPoolType::Common).connectDrawCardCount, 0);
}

TEST_F(TavernCardPoolTest, ARefusedHeroWriteLeavesEverythingAsItWas) {
    auto pool = [] () -> TavernCardPool& { return TavernCardPool::SuperCardPool(); };  // made again by a reopen
    const int scrollId = pool().scrollId();
    AccountRecord::Instance().Gems = 5000;
    ASSERT_TRUE(AccountRecord::Instance().Update());
    CPlayerPrefs::SetBool(SuperCardPool::kFirstRecruitPref, false);
    SetScrolls(scrollId, 3);
    const DrawCardAnalytic before = DrawCardManager::Instance().GetAnalytic(CardPoolType::Super);
    ASSERT_TRUE(db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON \"HeroData\" WHEN "
                           "(SELECT COUNT(*) FROM \"HeroData\") >= 4 BEGIN SELECT RAISE(ABORT, 'full'); END"));
    TavernEventCounter currency(AppEventType::UPDATE_CURRENCY), cards(AppEventType::GET_NEW_CARD),
        recruits(AppEventType::RecruitHero);
    for (bool single : {false, true}) {
        SCOPED_TRACE(single ? "single" : "ten");
        if (single) {
            ASSERT_TRUE(db.Execute("DROP TRIGGER refuse") &&
                        db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON \"HeroData\" BEGIN SELECT RAISE(ABORT, 'no'); END"));
        }
        DrawOutcome outcome = single ? pool().CommonDrawCard() : pool().ConnectDrawCard();
        EXPECT_EQ(outcome.refusal, DrawRefusal::WriteRefused);
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass ? "after a reopen" : "at once");
            EXPECT_EQ(AccountRecord::Instance().Gems, 5000);
            EXPECT_EQ(Scrolls(scrollId), 3);
            EXPECT_EQ(Owned(), 0u);
            EXPECT_EQ(Count("HeroData"), 0);
            const DrawCardAnalytic& row = DrawCardManager::Instance().GetAnalytic(CardPoolType::Super);
            EXPECT_EQ(row.connectDrawCardCount, before.connectDrawCardCount);
            EXPECT_EQ(row.totalDrawCardCount, before.totalDrawCardCount);
            EXPECT_FALSE(CPlayerPrefs::GetBool(SuperCardPool::kFirstRecruitPref, false));
            if (pass == 0) Reopen();
        }
    }
    EXPECT_EQ(currency.count, 0);
    EXPECT_EQ(cards.count, 0);
    EXPECT_EQ(recruits.count, 0);
}

TEST_F(TavernCardPoolTest, EventsFollowACommittedDraw) {
    TavernEventCounter currency(AppEventType::UPDATE_CURRENCY), cards(AppEventType::GET_NEW_CARD),
        recruits(AppEventType::RecruitHero);
    AccountRecord::Instance().Coins = 30000;
    ASSERT_TRUE(TavernCardPool::CommonCardPool().ConnectDrawCard().Ok());
    EXPECT_EQ(currency.count, 1);
    EXPECT_EQ(cards.count, 1);
    EXPECT_EQ(recruits.count, 1);
    EXPECT_EQ(GameCounter::Instance().AcquireHeroesNum, 10);
}

// The quests' hero counters are part of the draw: refused with it, and on disk with its heroes.
TEST_F(TavernCardPoolTest, TheHeroCountersCommitWithTheDraw) {
    AccountRecord::Instance().Coins = 30000;
    ASSERT_TRUE(AccountRecord::Instance().Update());
    const int countedBefore = GameCounter::Instance().AcquireHeroesNum;
    ASSERT_TRUE(db.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON \"GameCounter\" BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_EQ(TavernCardPool::CommonCardPool().ConnectDrawCard().refusal, DrawRefusal::WriteRefused);
    EXPECT_EQ(AccountRecord::Instance().Coins, 30000);
    EXPECT_EQ(Owned(), 0u);
    EXPECT_EQ(Count("HeroData"), 0);
    EXPECT_EQ(GameCounter::Instance().AcquireHeroesNum, countedBefore);

    ASSERT_TRUE(db.Execute("DROP TRIGGER refuse"));
    ASSERT_TRUE(TavernCardPool::CommonCardPool().ConnectDrawCard().Ok());
    EXPECT_EQ(GameCounter::Instance().AcquireHeroesNum, countedBefore + 10);
    Reopen();
    EXPECT_EQ(GameCounter::Instance().AcquireHeroesNum, countedBefore + 10);
    EXPECT_EQ(Count("HeroData"), 10);
}

TEST_F(TavernCardPoolTest, ADrawWithNoHeroIsRefusedBeforePaying) {
    ASSERT_TRUE(db.Execute("DELETE FROM \"Hero\" WHERE Quality IN (1, 2)"));
    DatabaseHelper::Instance().ClearStaticCaches();
    AccountRecord::Instance().Coins = 30000;
    DrawOutcome outcome = TavernCardPool::CommonCardPool().ConnectDrawCard();
    EXPECT_EQ(outcome.refusal, DrawRefusal::NoHero);
    EXPECT_EQ(AccountRecord::Instance().Coins, 30000);
    EXPECT_EQ(Owned(), 0u);
}

TEST_F(TavernCardPoolTest, TheSameSeedAndSaveGiveTheSameHeroes) {
    AccountRecord::Instance().Coins = 999999;
    ASSERT_TRUE(AccountRecord::Instance().Update());
    auto draw = [&](bool presentation) {
        engine::Random::SeedAll(31337);
        if (presentation) engine::Random::Presentation().Value();
        std::vector<int> ids;
        for (const Hero& hero : TavernCardPool::CommonCardPool().ConnectDrawCard().summonResults) ids.push_back(hero.Id);
        for (const Hero& hero : TavernCardPool::CommonCardPool().CommonDrawCard().summonResults) ids.push_back(hero.Id);
        return ids;
    };
    const std::vector<int> first = draw(false);
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(first, draw(true));
}

TEST_F(TavernCardPoolTest, TheFirstSuperTenDrawHoldsAnEliteAndLaterOnesNeedNot) {
    AccountRecord::Instance().Gems = 1000000;
    int laterWithoutElite = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::SeedAll(seed);
        DrawCardManager::Instance().GetAnalytic(CardPoolType::Super).connectDrawCardCount = 0;
        for (int n = 0; n < 2; ++n) {
            DrawOutcome outcome = TavernCardPool::SuperCardPool().ConnectDrawCard();
            ASSERT_TRUE(outcome.Ok());
            ASSERT_EQ(outcome.summonResults.size(), 10u);
            int elites = 0;
            for (const Hero& hero : outcome.summonResults) elites += static_cast<int>(hero.Quality) >= 3;
            if (n == 0) EXPECT_GE(elites, 1);
            else laterWithoutElite += elites == 0;
        }
    }
    EXPECT_GT(laterWithoutElite, 0);
}

TEST_F(TavernCardPoolTest, TheFirstSuperSingleIsAnUnownedEliteIntelligenceHero) {
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "new");
        CPlayerPrefs::SetBool(SuperCardPool::kFirstRecruitPref, false);
        if (owned && !AccountRecord::Instance().GetHeroStore().IsHaveHero(7)) {
            ASSERT_TRUE(AccountRecord::Instance().GetHeroStore().AddHero(7, HeroQuality::Elite, 1));
        }
        AccountRecord::Instance().Gems = 300;
        DrawOutcome outcome = TavernCardPool::SuperCardPool().CommonDrawCard();
        ASSERT_TRUE(outcome.Ok());
        if (!owned) {
            EXPECT_EQ(outcome.summonResults[0].Id, 7);
        }
        EXPECT_TRUE(CPlayerPrefs::GetBool(SuperCardPool::kFirstRecruitPref, false));
    }
}

TEST_F(TavernCardPoolTest, GuideHeroesComeFirstAndTheGuideMovesOnOnlyAfterTheCommit) {
    FakeRecruitGuide guide({5, 9, 4});
    UseGuide(guide);
    // Loading the empty collection takes the first guide hero (5) already.
    ASSERT_EQ(Owned(), 1u);
    ASSERT_EQ(CPlayerPrefs::GetInt("common_recruit_guide", 0), 1);
    AccountRecord::Instance().Coins = 3000;
    ASSERT_TRUE(db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON \"HeroData\" BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_EQ(TavernCardPool::CommonCardPool().CommonDrawCard().refusal, DrawRefusal::WriteRefused);
    EXPECT_EQ(CPlayerPrefs::GetInt("common_recruit_guide", 0), 1);
    ASSERT_TRUE(db.Execute("DROP TRIGGER refuse"));
    for (int expected : {9, 4}) {
        DrawOutcome outcome = TavernCardPool::CommonCardPool().CommonDrawCard();
        ASSERT_TRUE(outcome.Ok());
        EXPECT_EQ(outcome.summonResults[0].Id, expected);
    }
    EXPECT_EQ(CPlayerPrefs::GetInt("common_recruit_guide", 0), 3);
}

TEST_F(TavernCardPoolTest, OpeningAsksEveryPoolAndTakesTheLastThatCanDraw) {
    clock.now = 1767571200;
    AccountRecord::Instance().Coins = 0;
    AccountRecord::Instance().Gems = 300;
    EXPECT_EQ(TavernOpeningPool(), 1);
    // The common pool was asked too: the day's free chance is there.
    EXPECT_TRUE(TavernCardPool::CommonCardPool().HasFreeChance());
    AccountRecord::Instance().Gems = 0;
    EXPECT_EQ(TavernOpeningPool(), 0);
}

TEST_F(TavernCardPoolTest, TheTenCardFillRepeatsOnceDistinctHeroesRunOut) {
    std::vector<Hero> three(3);
    for (int i = 0; i < 3; ++i) three[static_cast<std::size_t>(i)].Id = 100 + i;
    const std::pair<std::size_t, std::size_t> rows[] = {{0, 10}, {3, 10}, {3, 5}, {10, 10}, {1, 10}};
    for (const auto& [have, cards] : rows) {
        SCOPED_TRACE(std::to_string(have) + " of " + std::to_string(cards));
        std::vector<Hero> results;
        for (std::size_t i = 0; i < have; ++i) results.push_back(three[i % 3]);
        std::vector<Hero> filled = FillTenCardResults(results, cards);
        EXPECT_EQ(filled.size(), have == 0 ? 0u : std::max(have, cards));
        for (std::size_t i = 0; i < std::min(have, filled.size()); ++i) EXPECT_EQ(filled[i].Id, results[i].Id);
        // The first added cards are distinct draws of the results.
        std::set<std::size_t> seen;
        for (std::size_t i = have; i < std::min(filled.size(), 2 * have); ++i) {
            bool found = false;
            for (std::size_t j = 0; j < have; ++j)
                if (filled[i].Id == results[j].Id && !seen.count(j)) { seen.insert(j); found = true; break; }
            EXPECT_TRUE(found) << i;
        }
    }
}

TEST_F(TavernCardPoolTest, TextsNameTheRightCurrencyAndPercentsIgnoreTheLocale) {
    const DrawMessage coins = TavernCardPool::CommonCardPool().RefusalMessage(DrawRefusal::NotEnoughCurrency);
    EXPECT_EQ(coins.title, "Not enough coins");
    EXPECT_EQ(coins.message, "Not enough coins, get more?");
    EXPECT_EQ(coins.button, "Purchase coins");
    EXPECT_EQ(TavernCardPool::SuperCardPool().RefusalMessage(DrawRefusal::NotEnoughCurrency).title, "Not enough gems");
    EXPECT_EQ(TavernCardPool::SuperCardPool().ConfirmMessage(2700).message,
              "Do you wish to purchase Super Cards Pack (x10 cards) with 2700 gems?");
    EXPECT_NE(TavernCardPool::CommonCardPool().ConfirmMessage(27000).message.find("27000 coins"), std::string::npos);
    EXPECT_EQ(TavernCardPool::CommonCardPool().RefusalMessage(DrawRefusal::NotEnoughScroll).message, "Not enough scroll, please get more!");
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(locale);
        std::setlocale(LC_ALL, locale);
        const std::pair<float, const char*> rows[] = {{70.f, "70.00%"}, {5.f, "5.00%"}, {0.f, "0.00%"}, {2.5f, "2.50%"}};
        for (const auto& [weight, text] : rows) EXPECT_EQ(TavernCardPool::ProbabilityText(weight), text);
    }
    std::setlocale(LC_ALL, previous.c_str());
    const DrawCardInitContext init = TavernCardPool::SuperCardPool().GetDrawCardInitContext(301, 1);
    EXPECT_EQ(init.salePrice, 151);
}

}  // namespace
