// The offline reward dialog from the home page's button, driven by taps: it offers what the rules
// give for the time away, a collect pays what it shows at the click once (a tap during the close pays
// nothing more) and empties the idle chest; without a server time the offer stays.
#include "meta/offline/OfflineRewardDialog.h"

#include <cmath>

#include "data/records/OfflineRewardsManager.h"
#include "meta/idle/IdleBattleController.h"
#include "tests/content/TimedRewardsScreen.h"
#include "ui/anim/CoinCollectionAnim.h"

namespace {

using namespace timedrewards;

class OfflineRewardDialogTest : public TimedRewardsScreen {
protected:
    // The record as a claim `away` seconds ago left it, with no remainders.
    void AwayFor(int away) {
        OfflineRewardsManager& record = OfflineRewardsManager::Instance();
        record.lastClaimTimestamp = Now() - away;
        record.offlineEarnCoinRem = 0.f;
        record.offlineEarnHeroExpRem = 0.f;
        ASSERT_TRUE(record.Update());
    }
    OfflineRewardDialog* Open() {
        Tap(Under(Home(), "offlineBtn"));
        Frames(40);
        return Showing<OfflineRewardDialog>();
    }
    static long long Expected(float perSecond, int seconds) { return static_cast<long long>(perSecond * static_cast<float>(seconds)); }
};

TEST_F(OfflineRewardDialogTest, ACollectPaysWhatTheDialogShowsAtTheClickOnceAndEmptiesTheChest) {
    AwayFor(3 * 3600);
    IdleBattleController* idle = IdleBattleController::Instance();
    ASSERT_NE(idle, nullptr);
    idle->RefreshTreasureState();
    EXPECT_EQ(idle->GetIdleTreasureState(), 2) << "three hours collected";

    OfflineRewardDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const OfflineRewardsManager& record = OfflineRewardsManager::Instance();
    const float coinsPerSecond = record.SecondsCoins(), expPerSecond = record.SecondsHeroExp();
    EXPECT_EQ(dialog->coinsText->GetText(), std::to_string(Expected(coinsPerSecond, 3 * 3600)));
    EXPECT_EQ(dialog->gemsText->GetText(), std::to_string(Expected(expPerSecond, 3 * 3600)));
    EXPECT_EQ(dialog->coinRewardMin->GetText(), "+" + std::to_string(std::lround(coinsPerSecond * 60.f)) + "/m");

    // An hour passes with the dialog open: the collect pays for four hours; a second press in the
    // same frame, while the dialog goes, pays nothing more.
    wall->AdvanceSeconds(3600);
    const int coins = AccountRecord::Instance().Coins, heroExp = AccountRecord::Instance().HeroExp;
    dialog->OnCollectClick();
    const long long paid = Expected(coinsPerSecond, 4 * 3600);
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + paid);
    EXPECT_EQ(AccountRecord::Instance().HeroExp, heroExp + Expected(expPerSecond, 4 * 3600));
    EXPECT_EQ(record.lastClaimTimestamp, Now());
    EXPECT_EQ(idle->GetIdleTreasureState(), 0);
    EXPECT_TRUE(dialog->Collected());
    dialog->OnCollectClick();
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + paid);
    Frames(60);
    EXPECT_EQ(Showing<OfflineRewardDialog>(), nullptr);

    // Back at once: nothing new. Two hours later a tap on the button collects them.
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->coinsText->GetText(), "0");
    dialog->Close();
    Frames(60);
    wall->AdvanceSeconds(2 * 3600);
    idle->RefreshTreasureState();
    EXPECT_EQ(idle->GetIdleTreasureState(), 1) << "two hours collected";
    const float carried = record.offlineEarnCoinRem;
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Tap(Under(dialog->frameImage->GetSceneObject(), "collectBtn"));
    EXPECT_NE(engine::FindFirstObjectOfType<CoinCollectionAnim>(), nullptr) << "the paid coins fly to their counter";
    Frames(60);
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + paid + static_cast<long long>(carried + coinsPerSecond * 7200.f));
    EXPECT_EQ(idle->GetIdleTreasureState(), 0);
    EXPECT_EQ(Showing<OfflineRewardDialog>(), nullptr);
}

TEST_F(OfflineRewardDialogTest, WithoutServerTimeTheCollectSaysSoAndTheOfferStays) {
    AwayFor(13 * 3600);
    OfflineRewardDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const long long capped = Expected(OfflineRewardsManager::Instance().SecondsCoins(), OfflineRewardsManager::maxCoinsTime);
    EXPECT_EQ(dialog->coinsText->GetText(), std::to_string(capped)) << "twelve hours at most";
    const int coins = AccountRecord::Instance().Coins;
    server.synced = false;
    Tap(Under(dialog->frameImage->GetSceneObject(), "collectBtn"));
    EXPECT_EQ(LastTip(), OfflineRewardDialog::NO_SERVER_TIME);
    EXPECT_EQ(AccountRecord::Instance().Coins, coins);
    EXPECT_FALSE(dialog->IsClosing());
    server.synced = true;
    Frames(150);  // the toast goes
    Tap(Under(dialog->frameImage->GetSceneObject(), "collectBtn"));
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + capped);
}

}  // namespace
