#pragma once
// [SECTION] TavernCardPool
// The tavern's two card pools: the common pool (coins, a daily free draw) and the super pool (gems).
// Each offers a single draw and a ten-draw, paid by a free chance (single draws only), else the pool's
// scrolls, else its currency.
//
// A draw is one transaction: the free chance, scrolls or currency, the new heroes and the pool's counters
// land together or not at all. The heroes are drawn before anything is paid, so a draw that yields no
// hero is refused without cost; the events (currency, new card, recruit), the guide's step, the first
// recruit mark and analytics follow the commit. A refusal changes nothing and names its message; the
// screens show it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/DrawCardAnalytic.h"
#include "data/records/HeroData.h"
#include "data/tables/Hero.h"
#include "foundation/game/GameEnums.h"
#include "meta/tavern/SummonCalculator.h"
#include "ui/dialog/DialogContext.h"

// An empty component class the pool screens hang on.
class BaseCardPool {};

// The static set-up of one draw button.
struct DrawCardInitContext {
    int price = 0;
    int salePrice = 0;
    int drawTimes = 0;
    std::string currencyIcon;  // sprite names
    std::string scrollIcon;
};

// The live state of one draw button.
struct DrawCardButtonRefreshContext {
    int scrollCount = 0;
    bool hasFreeChance = false;
    bool isPurchasedSale = false;
};

// What the ten-draw result screen is built from (after the draw was paid and recorded).
struct TenCardDialogContext : DialogContext {
    int price = 0;
    int scrollCount = 0;
    int drawTimes = 10;
    bool isCanOpenAgain = false;
    std::function<void()> onOpenAgainCallback;
    std::vector<Hero> summonResults;
    std::string currencyIcon;
    std::string scrollIcon;
};

enum class DrawPayment { None, FreeChance, Scrolls, Currency };
enum class DrawRefusal { None, NotEnoughScroll, NotEnoughCurrency, NoHero, WriteRefused };

// The message a refusal shows (title, text, button), in the system's own words.
struct DrawMessage {
    std::string title;
    std::string message;
    std::string button;
};

// How a draw would be paid now, before anything is drawn.
struct DrawCheck {
    DrawRefusal refusal = DrawRefusal::None;
    DrawPayment payment = DrawPayment::None;
    int price = 0;  // the currency a Currency payment takes
    bool needsConfirm = false;  // a ten-draw paid in currency asks first (not when opened again)
};

struct DrawOutcome {
    DrawRefusal refusal = DrawRefusal::None;
    DrawPayment payment = DrawPayment::None;
    std::vector<Hero> summonResults;                  // draw order
    std::vector<std::shared_ptr<HeroData>> heroes;  // the new records, same order
    bool Ok() const { return refusal == DrawRefusal::None; }
};

class TavernCardPool {
public:
    virtual ~TavernCardPool() = default;

    // The two pools, common then super, made on first use; they join the process reset.
    static const std::vector<std::unique_ptr<TavernCardPool>>& cardPoolsConfig();
    static TavernCardPool& CommonCardPool();
    static TavernCardPool& SuperCardPool();

    virtual std::string ProducesTitle() const = 0;
    virtual int commonDrawPrice() const = 0;
    virtual int connectDrawPrice() const = 0;
    virtual CurrencyType currencyType() const = 0;
    virtual CardPoolType cardPoolType() const = 0;
    virtual int scrollId() const = 0;
    virtual const HeroProbabilities& heroProbabilities() const = 0;
    virtual int commonDrawNum() const { return 1; }
    virtual int connectDrawNum() const { return 10; }

    bool HasFreeChance();
    virtual bool CanBeDraw();
    int scrollCount();
    int CurrencyBalance() const;
    std::string currencyIcon() const;
    std::string scrollIcon();

    DrawCardInitContext GetDrawCardInitContext(int price, int drawTimes);
    DrawCardButtonRefreshContext GetDrawCardButtonRefreshContext(int drawTimes);
    TenCardDialogContext GetConnectDialogContext(const std::vector<Hero>& summonHeroes, std::function<void()> openAgainAction);

    // How a single draw / a ten-draw would be paid now.
    DrawCheck CheckCommonDraw();
    DrawCheck CheckConnectDraw(bool isAgainOpen);
    // A paid single draw.
    DrawOutcome CommonDrawCard();
    // A paid ten-draw. The payment is tested here again, so a confirmation answered after the balance
    // dropped buys nothing.
    DrawOutcome ConnectDrawCard();
    // A single draw that costs nothing and uses no free chance.
    DrawOutcome UnDeductionDraw();
    // The heroes of one single draw as the pool gives them, nothing paid or written. `guideHero` is
    // set for a scripted recruit, whose guide moves on only once the caller has stored the hero. For
    // the common pool (the super pool's first-recruit mark is its paid draw's to write).
    std::vector<Hero> PlanCommonSummon(bool& guideHero);

    bool AddFreeCount(int count);
    bool ReduceFreeCount(int count);

    DrawMessage RefusalMessage(DrawRefusal refusal) const;
    // The ten-draw confirmation, naming the pool's currency.
    DrawMessage ConfirmMessage(int price) const;
    // "70.00%" whatever the locale.
    static std::string ProbabilityText(float weight);

protected:
    // The heroes of a draw and what follows its commit.
    struct SummonPlan {
        std::vector<Hero> heroes;
        bool guideHero = false;      // a scripted recruit: the guide moves on after the commit
        bool firstRecruit = false;   // the super pool's first single draw: marked after the commit
    };
    virtual SummonPlan GetCommonSummonResults() = 0;
    virtual SummonPlan GetConnectSummonResults() = 0;

private:
    DrawCheck CheckPayment(int drawTimes, bool allowFreeChance);
    DrawOutcome Draw(const DrawCheck& check, int drawTimes, bool single);
};

class CommonCardPool : public TavernCardPool {
public:
    std::string ProducesTitle() const override { return "Produces low heroes"; }
    int commonDrawPrice() const override { return 1500; }
    int connectDrawPrice() const override { return 27000; }
    CurrencyType currencyType() const override { return CurrencyType::Coins; }
    CardPoolType cardPoolType() const override { return CardPoolType::Common; }
    int scrollId() const override { return StoreItemKeys::LowHeroScroll; }
    const HeroProbabilities& heroProbabilities() const override { return SummonCalculator::lowHeroProbabilities(); }
    // Grants the day's free chance first (server clock; none while it is unknown).
    bool CanBeDraw() override;
    bool TryAutoFreeChance();

protected:
    SummonPlan GetCommonSummonResults() override;
    SummonPlan GetConnectSummonResults() override;
};

class SuperCardPool : public TavernCardPool {
public:
    static constexpr const char* kFirstRecruitPref = "super_first_recruit";
    std::string ProducesTitle() const override { return "Produces all heroes"; }
    int commonDrawPrice() const override { return 300; }
    int connectDrawPrice() const override { return 2700; }
    CurrencyType currencyType() const override { return CurrencyType::Gems; }
    CardPoolType cardPoolType() const override { return CardPoolType::Super; }
    int scrollId() const override { return StoreItemKeys::CommonHeroScroll; }
    const HeroProbabilities& heroProbabilities() const override { return SummonCalculator::commonHeroProbabilities(); }

protected:
    SummonPlan GetCommonSummonResults() override;
    SummonPlan GetConnectSummonResults() override;
};

// Asks every pool's CanBeDraw (so the day's grant always happens) and gives the index of the last pool
// that can be drawn, or 0 when none can.
int TavernOpeningPool();

// The ten-draw screen's cards: the results, and when fewer than cardCount, more picked at random from
// them, distinct while distinct ones are left, then repeating. Empty results stay empty.
std::vector<Hero> FillTenCardResults(std::vector<Hero> results, std::size_t cardCount);
