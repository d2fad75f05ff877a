// The shop page and the currency counters on the real home and battle scenes, driven by taps through
// the engine's input path: coin packs paid in gems (one write, a tip when short, nothing changed when
// the write is refused), gem packs only through the purchase flow (declined on the desktop), the gem
// flight on a confirmed purchase, and the counters' counting on the fixed 1/60 s step.
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/DatabaseHelper.h"
#include "data/db/DbConnection.h"
#include "data/records/AccountRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "meta/home/HomePage.h"
#include "meta/shop/AnimationCollector.h"
#include "meta/shop/CurrencyCanvas.h"
#include "meta/shop/NotEnoughGoodsDialog.h"
#include "engine/ui/Button.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/ShopPage.h"
#include "platform/purchase/PaymentController.h"
#include "tests/content/CoinFlights.h"
#include "tests/content/TapUncovered.h"
#include "tests/content/HomeScreen.h"
#include "tests/engine/TempFolder.h"
#include "ui/anim/CoinCollectionAnim.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/scene/SceneMag.h"
#include "ui/scene/Scenes.h"
#include "ui/tabs/TabBar.h"
#include "ui/tabs/TabBarController.h"
#include "ui/tabs/TabButton.h"

namespace {

// At this step frame counts read as times: 12 frames are 0.2 s, 60 are one second, 150 are 2.5 s
// and 200 about 3.3 s. The waits in the tests below are chosen on that basis, so changing the step
// changes what they prove.
constexpr float STEP = 1.f / 60.f;

// Every test boots the home scene anew, in its own folder and with its own input queue. The
// account record, the event dispatcher and the scene roots are process-wide, so what a test hangs
// on them must be taken off again before it returns.
class ShopPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body but still run TearDown, so the
        // shutdown must also cope with a boot that stopped half way.
        ASSERT_TRUE(homescreen::BootToHome(folder.Path(), input, 30));
    }
    void TearDown() override {
        homescreen::Shutdown();
    }
    // Static, so that Tap can hand it to the tap helper as a plain function and the helper can run
    // the engine by itself.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    void Tap(engine::SceneObject& object, int settle = 40) {
        taptest::TapUncovered(input, object, Frames, settle);
    }
    // Taps the shop tab and waits for the page; its packs in grid order (coins, then gems).
    std::vector<ShopItem*> OpenShop() {
        // ASSERT macros work only in functions returning void, so a missing bar is recorded with
        // EXPECT and answered with an empty list. Callers that need the packs assert on the size
        // of nine, which stops them in that case.
        auto* bar = engine::FindFirstObjectOfType<TabBar>();
        EXPECT_NE(bar, nullptr);
        if (bar == nullptr) return {};
        // Button 0 belongs to page 0, the shop; the check after the tap makes sure the bar has
        // really selected it before the packs are collected.
        Tap(*bar->tabButtons[0]->GetSceneObject(), 60);
        EXPECT_EQ(TabBarController::Instance()->GetSelectPage(), 0);
        return Packs();
    }
    // The pointers are borrowed from the page's grids and are good only while the page lives.
    // Without a page the list is empty, which is no failure in itself.
    static std::vector<ShopItem*> Packs() {
        std::vector<ShopItem*> packs;
        auto* page = engine::FindFirstObjectOfType<ShopPage>();
        if (page == nullptr) return packs;
        for (ShopGridLayout* grid : page->GetSceneObject()->GetComponentsInChildren<ShopGridLayout>(true)) {
            for (const auto& item : grid->items) packs.push_back(item.Get());
        }
        return packs;
    }
    // Type and index are both needed, since coin packs and gem packs each count from 0. The result
    // is null when nothing matches; tests that dereference it directly have asserted the nine
    // packs first.
    static ShopItem* Pack(const std::vector<ShopItem*>& packs, ShopType type, int index) {
        for (ShopItem* item : packs) {
            if (item->itemData.type == type && item->itemData.index == index) return item;
        }
        return nullptr;
    }
    // No dialog, no text object and an empty text all come back as an empty string, so comparing
    // with "" means that no message is to be read.
    static std::string ToastText() {
        auto* tip = engine::FindFirstObjectOfType<TipsDialog>();
        return tip != nullptr && tip->tipsTxt ? tip->tipsTxt->GetText() : std::string();
    }
    // Counts lines, not occurrences: a line holding the text twice adds one. The match is a plain
    // substring search anywhere in the line. A log that does not exist yet gives 0, because the
    // first read fails.
    int Reports(const std::string& what) const {
        std::ifstream file(folder.Path() + "/analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(file, line);) n += line.find(what) != std::string::npos ? 1 : 0;
        return n;
    }
    // Searches every root object, so it works the same on the home and the battle scene. If
    // several counters show the same currency, the first in root order is returned.
    static CurrencyCanvas* Counter(CurrencyType type) {
        for (engine::SceneObject* root : engine::SceneObject::Roots()) {
            for (CurrencyCanvas* c : root->GetComponentsInChildren<CurrencyCanvas>(true)) {
                if (c->currencyType == type) return c;
            }
        }
        return nullptr;
    }
    // The placeholder can't be mistaken for an amount, so a missing counter fails a text
    // comparison with a readable message instead of a crash.
    static std::string Shown(CurrencyType type) {
        CurrencyCanvas* c = Counter(type);
        return c != nullptr && c->uiText ? c->uiText->GetText() : std::string("(none)");
    }
    // Sets both balances with a single write and then announces the change by hand. The ASSERT
    // leaves only this helper when the write fails; the calling test goes on with its next line.
    // Tests that count events add their listener after this call, so the announcement sent here
    // isn't counted.
    static void SetBalances(int coins, int gems) {
        AccountRecord& account = AccountRecord::Instance();
        account.SetCoins(coins);
        account.SetGems(gems);
        ASSERT_TRUE(account.Update());
        EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::UPDATE_CURRENCY);
        // A counter needs 0.2 s of delay and 2 s of counting, 132 frames in all, so 200 leave a
        // margin.
        Frames(200);  // every counter has caught up
    }

    // TearDown runs before members are destroyed, so the folder object is still alive while the
    // services booted on it shut down.
    engine::testing::TempFolder folder{"shop-page"};
    engine::QueueInputSource input;
};

TEST_F(ShopPageTest, ThePacksShowTheirAmountsAndLocaleFreePrices) {
    const std::vector<ShopItem*> packs = OpenShop();
    ASSERT_EQ(packs.size(), 9u) << "3 coin packs and 6 gem packs; the box grid has none";
    // The price column is text for both kinds: a gem amount for coin packs, a dollar price for gem
    // packs.
    struct Row {
        ShopType type;
        int index;
        const char* count;
        const char* price;
        const char* icon;
    };
    const Row rows[] = {
        {ShopType::Coins, 0, "5000", "100", "Sprites/Shop/coin_pack_0"},
        {ShopType::Coins, 1, "60000", "1000", "Sprites/Shop/coin_pack_1"},
        {ShopType::Coins, 2, "750000", "10000", "Sprites/Shop/coin_pack_2"},
        {ShopType::Gems, 0, "80", "$ 0.99", "Sprites/Shop/gem_pack_0"},
        {ShopType::Gems, 1, "500", "$ 4.99", "Sprites/Shop/gem_pack_1"},
        {ShopType::Gems, 2, "1200", "$ 9.99", "Sprites/Shop/gem_pack_2"},
        {ShopType::Gems, 3, "2500", "$ 19.99", "Sprites/Shop/gem_pack_3"},
        {ShopType::Gems, 4, "6500", "$ 49.99", "Sprites/Shop/gem_pack_4"},
        {ShopType::Gems, 5, "14000", "$ 99.99", "Sprites/Shop/gem_pack_5"},
    };
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a decimal comma where the machine has it: the labels must not care
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.type) << "/" << row.index);
        ShopItem* item = Pack(packs, row.type, row.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->count->GetText(), row.count);
        const bool coins = row.type == ShopType::Coins;
        // Each item carries both price labels and shows one according to its type.
        engine::Text* shown = coins ? item->gemPrice.Get() : item->price.Get();
        engine::Text* hidden = coins ? item->price.Get() : item->gemPrice.Get();
        EXPECT_EQ(shown->GetText(), row.price);
        // The visible label must be active together with all its parents. The hidden one is asked
        // for its own switch only, so it can't pass merely because some parent happens to be off.
        EXPECT_TRUE(shown->GetSceneObject()->ActiveInHierarchy());
        EXPECT_FALSE(hidden->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(item->icon->Sprite(), row.icon);
        // The page was opened before the locale changed, so this fresh call is the one certain to
        // format the price under the new locale. "$ 0.99" must not turn into "$ 0,99".
        ShopItemData copy = item->itemData;
        EXPECT_EQ(copy.PriceLabel(), row.price);
    }
    // The locale belongs to the whole process; "C" is the one a program starts with.
    std::setlocale(LC_ALL, "C");
}

// Each grid takes the grid layout of its own object, and its packs are that layout's children, placed
// in its cells: three to a row, in index order.
TEST_F(ShopPageTest, EachGridPlacesItsPacksInTheCellsOfItsOwnGridLayout) {
    OpenShop();
    auto* page = engine::FindFirstObjectOfType<ShopPage>();
    ASSERT_NE(page, nullptr);
    struct Row {
        const char* name;
        std::size_t packs;
    };
    // The box grid is listed with zero packs so that its layout is still checked and shown to have
    // no children.
    const Row rows[] = {{"CoinsGrid", 3}, {"GemsGrid", 6}, {"BoxGrid", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShopGridLayout* grid = nullptr;
        // All three grids are of the same type, so only the object's name tells them apart.
        for (ShopGridLayout* g : page->GetSceneObject()->GetComponentsInChildren<ShopGridLayout>(true)) {
            if (g->GetSceneObject()->Name() == row.name) grid = g;
        }
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->gridLayout);
        EXPECT_EQ(grid->gridLayout.Get(), grid->GetSceneObject()->GetComponent<engine::GridLayoutGroup>());
        ASSERT_EQ(grid->items.size(), row.packs);
        // Equal counts mean that nothing but the packs sits in the layout. A leftover child would
        // take a cell and push the packs out of place.
        EXPECT_EQ(grid->gridLayout->GetSceneObject()->ChildCount(), static_cast<int>(row.packs));
        // The position checks measure from the first pack, which an empty grid doesn't have.
        if (row.packs == 0) continue;
        // The distance between neighbouring cells is the cell size plus the spacing. Measuring
        // from the first pack drops the layout's padding and alignment out of the sums.
        const glm::vec2 step = grid->gridLayout->CellSize() + grid->gridLayout->Spacing();
        const glm::vec2 first = engine::RectTransform::Ensure(grid->items[0]->GetSceneObject())->AnchoredPosition();
        for (std::size_t i = 0; i < row.packs; ++i) {
            SCOPED_TRACE(i);
            ShopItem* pack = grid->items[i].Get();
            EXPECT_EQ(pack->GetSceneObject()->Parent(), grid->gridLayout->GetSceneObject());
            const glm::vec2 at = engine::RectTransform::Ensure(pack->GetSceneObject())->AnchoredPosition() - first;
            // The index gives column i % 3 and row i / 3, with y falling from row to row. Pack 4
            // is in column 1 of row 1, so it is expected at (step.x, -step.y) from pack 0.
            EXPECT_NEAR(at.x, static_cast<float>(i % 3) * step.x, 0.01f);
            EXPECT_NEAR(at.y, -static_cast<float>(i / 3) * step.y, 0.01f);
        }
    }
}

TEST_F(ShopPageTest, CoinPacksPayInGemsInOneWriteOrShowTheTip) {
    // The tip flag also decides the other expectations: with a tip there is no event and no
    // flight, without one there is exactly one event and some new flight.
    struct Row {
        int gems;
        int pack;
        int gemsAfter;
        int coinsAdded;
        bool tip;
    };
    // Pack 1 costs 1000, so 1500 gems leave 500 and the coins go from 1000 to 61000. The last row
    // is one gem short of pack 2's 10000.
    const Row rows[] = {
        {100, 0, 0, 5000, false},      // exactly the price
        {99, 0, 99, 0, true},          // one short: the tip and nothing else
        {1500, 1, 500, 60000, false},
        {9999, 2, 9999, 0, true},
    };
    const std::vector<ShopItem*> packs = OpenShop();
    ASSERT_EQ(packs.size(), 9u);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.gems << " gems, pack " << row.pack);
        SetBalances(1000, row.gems);
        Frames(150);  // no toast left from the row before
        int events = 0;
        // The listener is kept in a variable because removal needs the same one again. It refers
        // to this row's counter, so it has to be gone before the row ends.
        const EventListener count = EventListener::FromFunction([&events](AppEvent&) { ++events; });
        Reg::EventDispatcher.AddEventListener(AppEventType::UPDATE_CURRENCY, count, -1);
        // Compared with the count after the tap, so only flights started by this purchase matter.
        const int flightsBefore = CoinFlights(true);
        Tap(*Pack(packs, ShopType::Coins, row.pack)->GetSceneObject(), 10);
        Reg::EventDispatcher.RemoveEventListener(AppEventType::UPDATE_CURRENCY, count);
        AccountRecord& account = AccountRecord::Instance();
        EXPECT_EQ(account.Gems, row.gemsAfter);
        EXPECT_EQ(account.Coins, 1000 + row.coinsAdded);
        EXPECT_EQ(events, row.tip ? 0 : 1) << "one announcement per purchase";
        EXPECT_EQ(ToastText(), row.tip ? "Insufficient diamonds" : "");
        EXPECT_EQ(CoinFlights(true) > flightsBefore, !row.tip) << "coins fly only when bought";
        // The checks above read the record in memory. After the reset the instance is fetched anew
        // for both checks, and the earlier reference is no longer used.
        AccountRecord::ResetInstance();  // what the save holds
        EXPECT_EQ(AccountRecord::Instance().Gems, row.gemsAfter);
        EXPECT_EQ(AccountRecord::Instance().Coins, 1000 + row.coinsAdded);
    }
}

TEST_F(ShopPageTest, ARefusedCoinPackWriteLeavesBothBalances) {
    const std::vector<ShopItem*> packs = OpenShop();
    ASSERT_EQ(packs.size(), 9u);
    SetBalances(1000, 250);
    DbConnection* db = DatabaseHelper::Instance().Connection();
    ASSERT_NE(db, nullptr);
    // The trigger aborts every update of the account table, so the purchase's write fails inside
    // SQLite. It is created after SetBalances, whose own update has to succeed.
    ASSERT_TRUE(db->Execute("CREATE TRIGGER refuse_account BEFORE UPDATE ON AccountRecord BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    int events = 0;
    const EventListener count = EventListener::FromFunction([&events](AppEvent&) { ++events; });
    Reg::EventDispatcher.AddEventListener(AppEventType::UPDATE_CURRENCY, count, -1);
    // Pack 0 costs 100 and the balance is 250, so the gems suffice and the refused write is the
    // only thing that can stop the purchase.
    Tap(*Pack(packs, ShopType::Coins, 0)->GetSceneObject(), 5);
    Reg::EventDispatcher.RemoveEventListener(AppEventType::UPDATE_CURRENCY, count);
    // Read before the reset, these values show that the record in memory did not keep the new
    // balances either. The same checks at the end read the saved ones.
    EXPECT_EQ(AccountRecord::Instance().Gems, 250);
    EXPECT_EQ(AccountRecord::Instance().Coins, 1000);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(ToastText().empty()) << "the player is told";
    EXPECT_EQ(CoinFlights(true), 0);
    ASSERT_TRUE(db->Execute("DROP TRIGGER refuse_account"));
    AccountRecord::ResetInstance();
    EXPECT_EQ(AccountRecord::Instance().Gems, 250);
    EXPECT_EQ(AccountRecord::Instance().Coins, 1000);
}

TEST_F(ShopPageTest, AGemPackIsDeclinedOnTheDesktopAndAConfirmedOneGrantsAndFliesOnce) {
    const std::vector<ShopItem*> packs = OpenShop();
    ASSERT_EQ(packs.size(), 9u);
    SetBalances(1000, 40);
    // Both listeners write to one list, so a single comparison proves which event came, how often,
    // and that the other did not.
    std::vector<std::string> events;
    const EventListener failed = EventListener::FromFunction([&events](AppEvent&) { events.push_back("failed"); });
    const EventListener succeed = EventListener::FromFunction([&events](AppEvent&) { events.push_back("succeed"); });
    Reg::EventDispatcher.AddEventListener(AppEventType::PAYMENT_FAILED, failed, -1);
    Reg::EventDispatcher.AddEventListener(AppEventType::PAYMENT_SUCCEED, succeed, -1);

    Tap(*Pack(packs, ShopType::Gems, 0)->GetSceneObject(), 10);
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_EQ(AccountRecord::Instance().Gems, 40) << "nothing granted";
    EXPECT_FALSE(ToastText().empty()) << "the decline is shown";
    EXPECT_EQ(Reports("sku_click"), 1);
    EXPECT_EQ(CoinFlights(false), 0);

    // A confirmed purchase as the host would send it.
    events.clear();
    // Lets the toast of the declined purchase run out before the second half.
    Frames(150);
    // The log still holds the report of the first tap, so the second half is judged by the
    // difference.
    const int before = Reports("sku_click");
    // The payment is opened on the controller directly, without a tap on a pack. The event list
    // expected below also proves that opening it announced no failure.
    PaymentController::Instance()->GotoPayment(PayableUnit::Create("gem_1", 0.99f, 80, PayableType::Gems, false, "", 0, 0));
    PaymentController::Instance()->PaymentSuccess("gem_1");
    // The balance tells the two cases apart: 40 + 80 is 120 when paid once, and paying twice would
    // give 200.
    PaymentController::Instance()->PaymentSuccess("gem_1");  // a repeated answer pays nothing more
    Frames(3);
    EXPECT_EQ(events, std::vector<std::string>{"succeed"});
    EXPECT_EQ(AccountRecord::Instance().Gems, 120);
    EXPECT_GT(CoinFlights(false), 0) << "the gems fly to the gem counter";
    EXPECT_EQ(Reports("sku_click") - before, 1) << "reported once, by the purchase flow";
    Frames(400);
    EXPECT_EQ(CoinFlights(false), 0) << "the flight lands and leaves nothing";
    // Both listeners hold a reference to the local list, so they must not stay registered after
    // the test returns.
    Reg::EventDispatcher.RemoveEventListener(AppEventType::PAYMENT_FAILED, failed);
    Reg::EventDispatcher.RemoveEventListener(AppEventType::PAYMENT_SUCCEED, succeed);
}

TEST_F(ShopPageTest, CountersFollowEveryChangeAndEndOnTheBalance) {
    SetBalances(1000, 500);
    ASSERT_NE(Counter(CurrencyType::HeroExp), nullptr) << "the top bar shows hero experience too";
    EXPECT_EQ(Shown(CurrencyType::Coins), "1000");
    EXPECT_EQ(Shown(CurrencyType::Gems), "500");
    AccountRecord& account = AccountRecord::Instance();

    // A drop shows after 0.2 s, at once.
    account.ReduceGems(300);
    // The two checks stand on either side of the 0.2 s delay: 11 frames are 0.183 s and 13 are
    // 0.217 s. Frame 12 falls exactly on the limit, where rounding could decide, so it isn't
    // tested. The test dispatches nothing here; the account's own change has to reach the counter.
    Frames(11);  // 0.183 s
    EXPECT_EQ(Shown(CurrencyType::Gems), "500");
    Frames(2);
    EXPECT_EQ(Shown(CurrencyType::Gems), "200");

    // A rise counts up over 2 s after the delay.
    account.AddCoins(9000);  // 10000: above 9999 it reads in thousands
    Frames(12 + 60);          // 0.2 s + 1 s: part way
    // Only the bounds are checked, so the test doesn't depend on the curve by which the number
    // rises.
    const int halfway = Counter(CurrencyType::Coins)->curAmount;
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 10000);
    // Brings the total to 134 frames, two more than the 132 that delay and count take.
    Frames(62);
    EXPECT_EQ(Counter(CurrencyType::Coins)->curAmount, 10000);
    EXPECT_EQ(Shown(CurrencyType::Coins), "10K");

    // A rise then a drop while it counts: the counter ends on the balance, not on the rise.
    account.AddCoins(50000);  // 60000
    // The drop comes about 0.5 s into a 2 s rise. The 200 frames after it outlast the rest of that
    // rise, so a count still heading for 60000 would have overwritten the 5000 by then.
    Frames(12 + 30);
    account.ReduceCoins(55000);  // 5000
    Frames(200);
    EXPECT_EQ(Counter(CurrencyType::Coins)->curAmount, 5000);
    EXPECT_EQ(Shown(CurrencyType::Coins), "5000");
    EXPECT_FALSE(Counter(CurrencyType::Coins)->IsCounting());

    // 9999 is the last amount written in full. Thousands are cut, not rounded: 12999 reads "12K".
    const struct {
        int value;
        const char* text;
    } formats[] = {{60000, "60K"}, {9999, "9999"}, {10000, "10K"}, {0, "0"}, {12999, "12K"}};
    for (const auto& row : formats) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(CurrencyCanvas::GetFormatString(row.value), row.text);
    }
}

TEST_F(ShopPageTest, ACounterDestroyedWhileCountingTakesItsCountWithIt) {
    SetBalances(1000, 500);
    CurrencyCanvas* coins = Counter(CurrencyType::Coins);
    ASSERT_NE(coins, nullptr);
    AccountRecord::Instance().AddCoins(5000);
    // Half a second is past the delay and well inside the 2 s count, so the counter is destroyed
    // in mid-count.
    Frames(30);
    ASSERT_TRUE(coins->IsCounting());
    // The count is registered under the counter's address. The address is kept as a plain key, so
    // it can be looked up after the counter is gone without touching the object.
    const void* key = coins;
    ASSERT_TRUE(engine::Tweens::IsTweening(key));
    // The reference turns false when its object dies, which the raw pointer could not show.
    const engine::Ref<CurrencyCanvas> ref(coins);
    engine::SceneObject::Destroy(coins->GetSceneObject());
    // Destroying takes effect at the end of a frame, so one frame has to pass before the checks.
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(engine::Tweens::IsTweening(key)) << "the count went with its counter";
    Frames(200);  // a count left behind would write through a dead counter here
}

TEST_F(ShopPageTest, ATapOnACounterInBattleLandsOnTheShopPage) {
    HomePage::Current()->OnStartClick();
    // Waits at most 600 frames, 10 s. The assertion after the loop tells an arrival from a wait
    // that ran out.
    for (int i = 0; i < 600 && SceneMag::CurrentName() != Scenes::Battle; ++i) Frames(1);
    ASSERT_EQ(SceneMag::CurrentName(), Scenes::Battle);
    Frames(30);
    CurrencyCanvas* gems = Counter(CurrencyType::Gems);
    ASSERT_NE(gems, nullptr) << "the battle shows the gem counter";
    EXPECT_NE(Counter(CurrencyType::Coins), nullptr);
    Tap(*gems->GetSceneObject(), 1);
    // Four things must hold together: the home scene, a tab bar, page 0 selected and no switch
    // under way. The bar is tested before each use because it may not exist yet while scenes
    // change. After at most 900 frames, 15 s, the checks below repeat the main conditions, since
    // the loop may also end by running out.
    for (int i = 0; i < 900 && !(SceneMag::CurrentName() == Scenes::Home && TabBarController::Instance() &&
                                 TabBarController::Instance()->GetSelectPage() == 0 && !TabBarController::Instance()->IsSwitching());
         ++i) {
        Frames(1);
    }
    ASSERT_EQ(SceneMag::CurrentName(), Scenes::Home);
    ASSERT_NE(TabBarController::Instance(), nullptr);
    EXPECT_EQ(TabBarController::Instance()->GetSelectPage(), 0);
    EXPECT_NE(engine::FindFirstObjectOfType<ShopPage>(), nullptr);
}

TEST_F(ShopPageTest, ARewardListFliesCoinsAndHeroExperienceOnlyAndTheHeroExperienceLands) {
    // Only the coins and the hero experience should show anything. The gem entry has amount 0, and
    // the account experience and the last item have amounts but no flight.
    const std::vector<RewardContext> rewards = {RewardContext(StoreItemKeys::Coins, 500, StoreType::Currency),
                                                RewardContext(StoreItemKeys::Gems, 0, StoreType::Currency),
                                                RewardContext(StoreItemKeys::HeroExp, 20, StoreType::Currency),
                                                RewardContext(StoreItemKeys::Exp, 30, StoreType::Currency),
                                                RewardContext(6, 2, StoreType::Misc)};
    // Counts the hero experience sprites under active roots, leaving out those that belong to a
    // coin flight. Sprites that stand on the screen anyway are counted too, so results are
    // compared with the count taken beforehand.
    const auto heroExpObjects = [] {
        int n = 0;
        for (engine::SceneObject* root : engine::SceneObject::Roots()) {
            if (!root->ActiveInHierarchy()) continue;
            for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>()) {
                n += r->Sprite() == "Sprites/SharedSprites/HeroExp" && r->GetSceneObject()->GetComponentInParent<CoinCollectionAnim>() == nullptr;
            }
        }
        return n;
    };
    const int before = heroExpObjects();
    int completed = 0;
    AnimationCollector::Collect(rewards, [&completed] { ++completed; });
    Frames(3);
    EXPECT_GT(CoinFlights(true), 0) << "the coins fly";
    EXPECT_EQ(CoinFlights(false), 0) << "no gems: nothing flies";
    EXPECT_EQ(heroExpObjects(), before + 1) << "one hero-experience object; account experience and items show nothing";
    // The coins are already in the air at this point, so their start must not trigger the
    // callback.
    EXPECT_EQ(completed, 0);
    Frames(70);
    // Exactly one call for the whole list of five rewards, not one per entry.
    EXPECT_EQ(completed, 1) << "the hero experience's flight calls back when it lands";
    EXPECT_EQ(heroExpObjects(), before);
}

TEST_F(ShopPageTest, TheMissingCurrencyPromptConfirmsOnceAndClosesWithItsAction) {
    struct Row {
        PayableType type;
        const char* button;
        bool confirm;  // else the cross
    };
    const Row rows[] = {{PayableType::Coins, "Purchase coins", true},
                        {PayableType::Gems, "Purchase gems", true},
                        {PayableType::Gems, "Purchase gems", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        int confirmed = 0, closed = 0;
        // The callbacks refer to counters of this loop pass, so the dialog has to be gone before
        // the pass ends; the check on the reference proves it.
        NotEnoughGoodsDialog* dialog = NotEnoughGoodsDialog::ShowDialog(
            "Short", "Not enough to buy it", row.type, "", [&confirmed] { ++confirmed; }, [&closed] { ++closed; });
        ASSERT_NE(dialog, nullptr);
        Frames(40);
        EXPECT_EQ(dialog->title->GetText(), "Short");
        EXPECT_EQ(dialog->msg->GetText(), "Not enough to buy it");
        EXPECT_EQ(dialog->btnName->GetText(), row.button);
        const engine::Ref<NotEnoughGoodsDialog> ref(dialog);
        engine::SceneObject& target = row.confirm ? *dialog->confirmBtn->GetSceneObject() : *dialog->closeBtn->GetSceneObject();
        // The pointer is first moved onto the button. The centre is dereferenced unchecked, so the
        // button must be on the screen, which the 40 frames of opening allow for.
        input.Push(engine::InputEvent::PointerMove(*engine::UiQuery::ScreenCentre(target)));
        Tap(target, 1);
        Frames(60);
        // Exactly one of the two callbacks runs: the cross must not confirm, and confirming must
        // not also report a close.
        EXPECT_EQ(confirmed, row.confirm ? 1 : 0);
        EXPECT_EQ(closed, row.confirm ? 0 : 1);
        EXPECT_FALSE(ref) << "the dialog closed";
    }
    // Two presses in one frame (the object is freed only at the frame's end): one confirm.
    int confirmed = 0;
    NotEnoughGoodsDialog* dialog = NotEnoughGoodsDialog::ShowDialog("Short", "", PayableType::Gems, "", [&confirmed] { ++confirmed; }, nullptr);
    ASSERT_NE(dialog, nullptr);
    // Called directly, because two taps would fall in different frames. The object still exists at
    // the second call, so the dialog itself has to remember that it has already confirmed.
    dialog->OnConfirmClick();
    dialog->OnConfirmClick();
    Frames(5);
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
