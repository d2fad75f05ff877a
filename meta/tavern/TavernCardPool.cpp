/*
 * Holds the two tavern pools and carries out their draws from payment to announcement. A draw
 * first goes through CheckPayment, which picks free chance, scrolls or currency, or a refusal.
 * Draw then asks the pool for its heroes, writes payment, heroes and counters in one transaction,
 * and only after the commit touches the hero store, the guide, the preferences, events and
 * analytics. The pool classes differ in how they plan a summon. The planning step must not write
 * anything, because the draw can still be refused after it.
 */
#include "meta/tavern/TavernCardPool.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>

#include "data/DatabaseHelper.h"
#include "data/db/Transaction.h"
#include "data/io/EnumNames.h"
#include "data/records/AccountRecord.h"
#include "data/records/BagStore.h"
#include "data/records/HeroStore.h"
#include "data/records/SaturatingInt.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "foundation/util/ServerTimestampSource.h"
#include "meta/tavern/DrawCardManager.h"
#include "platform/analytics/AnalyticHelper.h"

namespace {

std::vector<std::unique_ptr<TavernCardPool>> MakePools() {
    std::vector<std::unique_ptr<TavernCardPool>> pools;
    pools.push_back(std::make_unique<CommonCardPool>());
    pools.push_back(std::make_unique<SuperCardPool>());
    return pools;
}

std::vector<std::unique_ptr<TavernCardPool>>& PoolsSlot() {
    static std::vector<std::unique_ptr<TavernCardPool>> pools;
    // Registered once per process. The callback destroys the pools and the next access builds new
    // ones, so a pool reference must not be kept across such a reset.
    static const bool registered = engine::ProcessState::Register("TavernCardPool", [] { pools.clear(); });
    (void)registered;
    if (pools.empty()) pools = MakePools();
    return pools;
}

std::string PoolName(CardPoolType type) { return std::string(EnumToText(type)); }

std::string LowerCurrencyName(CurrencyType type) {
    std::string name(EnumToText(type));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Gives a pointer to the live field of the account, so that Draw can lower it and put the old
// value back after a failed write. Other currencies have no field here and give null.
int* BalanceField(AccountRecord& account, CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins: return &account.Coins;
        case CurrencyType::Gems: return &account.Gems;
        case CurrencyType::HeroExp: return &account.HeroExp;
        default: return nullptr;
    }
}

}  // namespace

// [SECTION] the pools

const std::vector<std::unique_ptr<TavernCardPool>>& TavernCardPool::cardPoolsConfig() { return PoolsSlot(); }
// This index and the next rely on the order in MakePools; swapping the entries there would swap
// the pools everywhere.
TavernCardPool& TavernCardPool::CommonCardPool() { return *PoolsSlot()[0]; }
TavernCardPool& TavernCardPool::SuperCardPool() { return *PoolsSlot()[1]; }

bool TavernCardPool::HasFreeChance() { return DrawCardManager::Instance().IsHasFreeChance(cardPoolType()); }

bool TavernCardPool::CanBeDraw() { return CheckPayment(commonDrawNum(), true).refusal == DrawRefusal::None; }

int TavernCardPool::scrollCount() {
    auto item = AccountRecord::Instance().GetBagStore().GetBagItem(scrollId());
    return item ? std::max(0, item->Count) : 0;
}

int TavernCardPool::CurrencyBalance() const { return AccountRecord::Instance().GetCurrencyBalance(currencyType()); }

std::string TavernCardPool::currencyIcon() const { return std::string(EnumToText(currencyType())); }

std::string TavernCardPool::scrollIcon() {
    auto row = DatabaseHelper::Instance().GetStoreItem(scrollId());
    return row ? row->Name : std::string();
}

DrawCardInitContext TavernCardPool::GetDrawCardInitContext(int price, int drawTimes) {
    DrawCardInitContext context;
    context.price = price;
    // Half the price, with halves rounded away from zero: 5 gives 2.5 and so 3.
    context.salePrice = static_cast<int>(std::lround(price * 0.5));
    context.drawTimes = drawTimes;
    context.currencyIcon = currencyIcon();
    context.scrollIcon = scrollIcon();
    return context;
}

DrawCardButtonRefreshContext TavernCardPool::GetDrawCardButtonRefreshContext(int drawTimes) {
    DrawCardButtonRefreshContext context;
    context.scrollCount = scrollCount();
    // Only the single draw can be paid with a free chance, so the button for the larger draw never
    // shows one.
    context.hasFreeChance = drawTimes == commonDrawNum() && HasFreeChance();
    return context;
}

TenCardDialogContext TavernCardPool::GetConnectDialogContext(const std::vector<Hero>& summonHeroes,
                                                             std::function<void()> openAgainAction) {
    TenCardDialogContext context;
    context.summonResults = summonHeroes;
    context.price = connectDrawPrice();
    context.drawTimes = connectDrawNum();
    context.scrollCount = scrollCount();
    context.isCanOpenAgain = CurrencyBalance() >= connectDrawPrice();
    context.currencyIcon = currencyIcon();
    context.scrollIcon = scrollIcon();
    context.onOpenAgainCallback = std::move(openAgainAction);
    return context;
}

bool TavernCardPool::AddFreeCount(int count) { return DrawCardManager::Instance().AddFreeCount(cardPoolType(), count); }
bool TavernCardPool::ReduceFreeCount(int count) { return DrawCardManager::Instance().ReduceFreeCount(cardPoolType(), count); }

// [SECTION] payment

DrawCheck TavernCardPool::CheckPayment(int drawTimes, bool allowFreeChance) {
    DrawCheck check;
    // The order is the payment priority: a free chance goes before scrolls, and scrolls before
    // currency. Scrolls must cover the whole draw, since payments are not mixed: 9 scrolls do not
    // help a draw of 10, which then costs the full price.
    if (allowFreeChance && HasFreeChance()) {
        check.payment = DrawPayment::FreeChance;
        return check;
    }
    if (scrollCount() >= drawTimes) {
        check.payment = DrawPayment::Scrolls;
        return check;
    }
    const int price = drawTimes == commonDrawNum() ? commonDrawPrice() : connectDrawPrice();
    // A price of -1 marks a draw that is not sold for currency. It has to be caught before the
    // balance test, which any balance from -1 up would pass.
    if (price == -1) {
        check.refusal = DrawRefusal::NotEnoughScroll;
        return check;
    }
    if (CurrencyBalance() < price) {
        check.refusal = DrawRefusal::NotEnoughCurrency;
        return check;
    }
    check.payment = DrawPayment::Currency;
    check.price = price;
    return check;
}

DrawCheck TavernCardPool::CheckCommonDraw() { return CheckPayment(commonDrawNum(), true); }

DrawCheck TavernCardPool::CheckConnectDraw(bool isAgainOpen) {
    DrawCheck check = CheckPayment(connectDrawNum(), false);
    // Only spending currency asks for confirmation, and a repeat draw skips it. ConnectDrawCard
    // passes true, so the question has to be asked before it is called.
    check.needsConfirm = check.payment == DrawPayment::Currency && !isAgainOpen;
    return check;
}

DrawOutcome TavernCardPool::CommonDrawCard() { return Draw(CheckCommonDraw(), commonDrawNum(), true); }

DrawOutcome TavernCardPool::ConnectDrawCard() { return Draw(CheckConnectDraw(true), connectDrawNum(), false); }

DrawOutcome TavernCardPool::UnDeductionDraw() {
    // With no payment and no refusal set, Draw takes nothing but still inserts the hero and
    // records a single draw.
    DrawCheck free;
    free.payment = DrawPayment::None;
    return Draw(free, commonDrawNum(), true);
}

DrawOutcome TavernCardPool::Draw(const DrawCheck& check, int drawTimes, bool single) {
    DrawOutcome outcome;
    outcome.payment = check.payment;
    if (check.refusal != DrawRefusal::None) {
        outcome.refusal = check.refusal;
        return outcome;
    }
    SummonPlan plan = single ? GetCommonSummonResults() : GetConnectSummonResults();
    // Checked before anything is written. The ten-draw plans always ask for 10 heroes, so
    // connectDrawNum must be 10 as well, or each such draw would end here.
    if (plan.heroes.size() != static_cast<std::size_t>(drawTimes)) {
        LOG_ERROR("draw refused: the hero table has no hero to draw");
        outcome.refusal = DrawRefusal::NoHero;
        return outcome;
    }

    DatabaseHelper& helper = DatabaseHelper::Instance();
    DbConnection* db = helper.Connection();
    if (!db || !db->IsOpen()) {
        outcome.refusal = DrawRefusal::WriteRefused;
        return outcome;
    }
    AccountRecord& account = AccountRecord::Instance();
    HeroStore& store = account.GetHeroStore();
    DrawCardAnalytic& row = DrawCardManager::Instance().GetAnalytic(cardPoolType());
    // The record calls below work on the row in memory as well as in the database. A rollback
    // undoes only the database, so this copy and the old balance are needed to restore the rest.
    const DrawCardAnalytic rowBefore = row;
    int* balance = BalanceField(account, currencyType());
    const int balanceBefore = balance ? *balance : 0;

    std::vector<HeroData> inserted;
    Transaction tx(*db);
    // Each later step runs only while ok is still true, so the first failure stops all further
    // writes and leads to the single rollback branch.
    bool ok = tx.Active();
    switch (check.payment) {
        case DrawPayment::FreeChance: ok = ok && DrawCardRecord::AddFreeCount(row, -1); break;
        case DrawPayment::Scrolls: ok = ok && account.GetBagStore().ReduceItem(scrollId(), drawTimes); break;
        case DrawPayment::Currency:
            if (ok && balance) {
                *balance = ReduceToZero(*balance, check.price);
                ok = account.Update();
            }
            break;
        case DrawPayment::None: break;
    }
    ok = ok && store.InsertHeroes(plan.heroes, inserted);
    ok = ok && (single ? DrawCardRecord::CommonDrawCard(row) : DrawCardRecord::ConnectDrawCard(row));
    ok = ok && tx.Commit();
    if (!ok) {
        // A failed begin leaves no active transaction to roll back, but the values in memory are
        // restored in either case.
        if (tx.Active()) tx.Rollback();
        row = rowBefore;
        if (balance) *balance = balanceBefore;
        LOG_ERROR("draw refused: the database refused a write (", db->LastError(), ")");
        outcome.refusal = DrawRefusal::WriteRefused;
        return outcome;
    }

    // Committed: what follows may announce and move on.
    if (check.payment == DrawPayment::Currency)
        EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::UPDATE_CURRENCY);
    // Only now does the store take over the new heroes, so a refused draw leaves none of them in
    // it. InsertHeroes has already read plan.heroes, which is why the list can be moved out next.
    outcome.heroes = store.AdoptHeroes(std::move(inserted));
    outcome.summonResults = std::move(plan.heroes);
    // Marked after the commit, as is the first-recruit preference below: a refused draw leaves
    // both unused, and the next attempt gets the same treatment.
    if (plan.guideHero) {
        if (IRecruitGuide* guide = engine::Services::Find<IRecruitGuide>()) guide->MarkGuideHeroGiven();
    }
    if (plan.firstRecruit) CPlayerPrefs::SetBool(SuperCardPool::kFirstRecruitPref, true);
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::RecruitHero);
    if (single) {
        AnalyticHelper::Report(AnalyticHelper::DRAW_CARD, AnalyticHelper::Fill(AnalyticHelper::DRAW_COMMON_FORMAT, PoolName(cardPoolType())),
                               std::to_string(outcome.summonResults.front().Id));
    } else {
        std::string label;
        // Builds a list such as "12,7,7" in draw order, with repeats kept.
        for (const Hero& hero : outcome.summonResults) label += (label.empty() ? "" : ",") + std::to_string(hero.Id);
        AnalyticHelper::Report(AnalyticHelper::DRAW_CARD, AnalyticHelper::Fill(AnalyticHelper::DRAW_CONNECT_FORMAT, PoolName(cardPoolType())),
                               label);
    }
    return outcome;
}

// [SECTION] messages

DrawMessage TavernCardPool::RefusalMessage(DrawRefusal refusal) const {
    switch (refusal) {
        case DrawRefusal::NotEnoughScroll: return {"Not enough scroll", "Not enough scroll, please get more!", "OK"};
        case DrawRefusal::NotEnoughCurrency: {
            const std::string name = LowerCurrencyName(currencyType());
            return {"Not enough " + name, "Not enough " + name + ", get more?", "Purchase " + name};
        }
        // Refusals that the player cannot settle by getting more, such as NoHero or WriteRefused,
        // give an empty message.
        default: return {};
    }
}

DrawMessage TavernCardPool::ConfirmMessage(int price) const {
    const std::string pack = cardPoolType() == CardPoolType::Super ? "Super Cards Pack" : "Cards Pack";
    return {"Purchased",
            "Do you wish to purchase " + pack + " (x10 cards) with " + std::to_string(price) + " " + LowerCurrencyName(currencyType()) + "?",
            "OK"};
}

std::string TavernCardPool::ProbabilityText(float weight) {
    // std::to_chars ignores the locale: the point is always '.', no grouping for these weights.
    char buffer[64];
    // The buffer fits every float: the largest has 39 digits before the point, plus the point and
    // two decimals. to_chars writes no terminating zero, so the string is built from the returned
    // end pointer. 70 becomes "70.00%".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(weight), std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr) + "%";
}

// [SECTION] pool rules

bool CommonCardPool::TryAutoFreeChance() {
    return DrawCardRecord::TryAutoFreeChance(DrawCardManager::Instance().GetAnalytic(cardPoolType()), engine::Services::Get<IServerTimestampSource>().GetServerTimestamp());
}

bool CommonCardPool::CanBeDraw() {
    // Asking this pool whether it can be drawn may itself grant the day's free chance, so the call
    // is more than a query.
    TryAutoFreeChance();
    return TavernCardPool::CanBeDraw();
}

std::vector<Hero> TavernCardPool::PlanCommonSummon(bool& guideHero) {
    // Plans a single draw without payment or any write. An ordinary roll still advances the Meta
    // stream, so a later real draw rolls anew and need not give the same hero.
    SummonPlan plan = GetCommonSummonResults();
    guideHero = plan.guideHero;
    return std::move(plan.heroes);
}

TavernCardPool::SummonPlan CommonCardPool::GetCommonSummonResults() {
    SummonPlan plan;
    int heroId = 0;
    IRecruitGuide* guide = engine::Services::Find<IRecruitGuide>();
    // A hero named by the guide replaces the roll altogether. If its id has no row in the hero
    // table, the draw falls back to the normal roll.
    if (guide && guide->NextGuideHero(heroId)) {
        if (auto row = DatabaseHelper::Instance().GetHeroById(heroId)) {
            plan.heroes.push_back(*row);
            plan.guideHero = true;
            return plan;
        }
    }
    plan.heroes = SummonCalculator::Summon(1, heroProbabilities());
    return plan;
}

TavernCardPool::SummonPlan CommonCardPool::GetConnectSummonResults() {
    SummonPlan plan;
    plan.heroes = SummonCalculator::Summon(10, heroProbabilities());
    return plan;
}

TavernCardPool::SummonPlan SuperCardPool::GetCommonSummonResults() {
    SummonPlan plan;
    if (!CPlayerPrefs::GetBool(kFirstRecruitPref, false)) {
        // Set for the first single draw whichever way it ends. If the picked hero is already
        // owned, an ordinary roll follows, and the special pick is still used up once that draw
        // commits.
        plan.firstRecruit = true;
        std::vector<Hero> first = SummonCalculator::SummonSpecifyQuality(1, HeroQuality::Elite, AttributeType::Intelligence);
        if (!first.empty() && !AccountRecord::Instance().GetHeroStore().IsHaveHero(first.front().Id)) {
            plan.heroes = std::move(first);
            return plan;
        }
    }
    plan.heroes = SummonCalculator::Summon(1, heroProbabilities());
    return plan;
}

TavernCardPool::SummonPlan SuperCardPool::GetConnectSummonResults() {
    SummonPlan plan;
    plan.heroes = SummonCalculator::Summon(10, heroProbabilities());
    // Planning runs before Draw records the draw, so the count is still 0 during the first
    // ten-draw.
    const bool firstTenDraw = DrawCardManager::Instance().GetAnalytic(cardPoolType()).connectDrawCardCount == 0;
    const bool noElite = std::all_of(plan.heroes.begin(), plan.heroes.end(), [](const Hero& hero) {
        return static_cast<int>(hero.Quality) < static_cast<int>(HeroQuality::Elite);
    });
    if (firstTenDraw && noElite && !plan.heroes.empty()) {
        std::vector<Hero> elite = SummonCalculator::SummonSpecifyQuality(1, HeroQuality::Elite, AttributeType::None);
        if (!elite.empty()) {
            // The last hero is replaced rather than one added, which keeps the count at the 10
            // that Draw checks for.
            plan.heroes.pop_back();
            plan.heroes.push_back(elite.front());
        }
    }
    return plan;
}

// [SECTION] opening and the ten-card fill

int TavernOpeningPool() {
    const auto& pools = TavernCardPool::cardPoolsConfig();
    // The last drawable pool wins: with both drawable the result is 1, the super pool, and with
    // none it stays 0. Asking every pool also lets the common pool grant its daily free chance.
    int index = 0;
    for (std::size_t i = 0; i < pools.size(); ++i)
        if (pools[i]->CanBeDraw()) index = static_cast<int>(i);  // every pool is asked: none is skipped
    return index;
}

std::vector<Hero> FillTenCardResults(std::vector<Hero> results, std::size_t cardCount) {
    if (results.empty()) return results;
    const std::size_t drawn = results.size();
    std::vector<std::size_t> unused;
    // Pads by repeating drawn heroes, using each one once per round before any comes again. With 3
    // drawn and 10 cards, two full rounds add 6 and one more pick adds the seventh, so each hero
    // appears 3 or 4 times. The Presentation stream is used, so padding does not shift later
    // recruits.
    while (results.size() < cardCount) {
        if (unused.empty())
            for (std::size_t i = 0; i < drawn; ++i) unused.push_back(i);  // distinct ones ran out: repeat
        const int pick = engine::Random::Presentation().Range(0, static_cast<int>(unused.size()));
        results.push_back(results[unused[static_cast<std::size_t>(pick)]]);
        // Indices stay below the drawn count, so a padded copy is never itself the source of
        // another.
        unused.erase(unused.begin() + pick);
    }
    return results;
}
