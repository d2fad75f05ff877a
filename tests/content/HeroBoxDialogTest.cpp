// The box buttons of the home page and the box dialog, driven by taps: the buttons follow the save,
// a ready box is claimed once, a counting box shows its time and price, opens with a key or the shown
// price and speeds up with a time card; a box waiting for its timing answers "network_error".
#include "meta/treasure/HeroBoxDialog.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "meta/treasure/TreasureTip.h"
#include "platform/time/ServerTimeManager.h"
#include "tests/content/TimedRewardsScreen.h"
#include "ui/lang/LocalizedText.h"

namespace {

using namespace timedrewards;

// Drives the home page's box buttons and the box dialog by taps on a real home page, with boxes,
// bag items and gems set up beforehand. Super boxes show on the hero tip and common ones on the
// soldier tip; tapping a tip opens the dialog for the box it shows. Opening pays with a key, with
// gems or with nothing once the time is up, and the tests compare the account before and after to
// prove a single payment. Boxes live in the shared TreasureManager, so a test sets them before it
// opens the dialog.
class HeroBoxDialogTest : public TimedRewardsScreen {
protected:
    static engine::SceneObject* HeroTip() { return Under(Home(), "boxArea/heroTip"); }
    static engine::SceneObject* SoliderTip() { return Under(Home(), "boxArea/soliderTip"); }
    static TreasureTip* TipOf(engine::SceneObject* tip) { return tip->GetComponent<TreasureTip>(); }
    // Taps the button and lets the dialog open and learn the server time.
    HeroBoxDialog* OpenFrom(engine::SceneObject* tip) {
        Tap(Under(tip, "btnBg"));
        // The dialog shows its loading mark until a server time is known; these frames cover both
        // its opening and that answer.
        Frames(45);
        return Showing<HeroBoxDialog>();
    }
    // Paths start at the dialog's frame, so "openState/openBtn" is the button inside the frame's
    // openState group.
    static engine::SceneObject* In(HeroBoxDialog& d, std::string_view path) { return Under(d.frameImage->GetSceneObject(), path); }
    // Asks for activity in the hierarchy, so a part under a hidden group counts as off even if it
    // is itself switched on. A missing object counts as off too.
    static bool On(engine::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
    static int Gems() { return AccountRecord::Instance().Gems; }
};

TEST_F(HeroBoxDialogTest, TheButtonsFollowTheBoxesHeld) {
    // Each list keeps every value an event sent; back() is the latest state.
    std::vector<bool> hasTwo, hasAny;
    // The delegates are kept in variables because the same ones must be passed to RemoveListener
    // at the end.
    const auto two = engine::Delegate<void(bool)>::FromFunction([&](bool v) { hasTwo.push_back(v); }, &hasTwo);
    const auto any = engine::Delegate<void(bool)>::FromFunction([&](bool v) { hasAny.push_back(v); }, &hasAny);
    GameEventsCenter::IsHas2Treasure.AddListener(two);
    GameEventsCenter::IsHasTreasure.AddListener(any);

    HoldBoxes({});
    EXPECT_FALSE(HeroTip()->ActiveSelf());
    EXPECT_FALSE(SoliderTip()->ActiveSelf());
    // back() on an empty vector is undefined, so the test stops here if no event came.
    ASSERT_FALSE(hasTwo.empty());
    EXPECT_FALSE(hasTwo.back());
    EXPECT_FALSE(hasAny.back());

    // The last argument is the seconds left, and a negative one means the time has already run
    // out. One super box and three common ones give one tip without a badge and one with a 3.
    HoldBoxes({Counting(1, TreasureType::Super, 3725), Counting(2, TreasureType::Common, -5), Counting(3, TreasureType::Common, 100),
               Counting(4, TreasureType::Common, 200)});
    EXPECT_TRUE(hasTwo.back());
    EXPECT_TRUE(hasAny.back());
    engine::SceneObject* hero = HeroTip();
    engine::SceneObject* solider = SoliderTip();
    ASSERT_TRUE(hero->ActiveSelf());
    // 3725 s = 3600 + 2 * 60 + 5.
    EXPECT_EQ(TextOf(Under(hero, "btnBg/countDownTxt")), "01:02:05");
    EXPECT_FALSE(Under(hero, "countObj")->ActiveSelf()) << "one box: no badge";
    EXPECT_FALSE(Under(hero, "btnBg/openTxt")->ActiveSelf());
    EXPECT_EQ(TipOf(hero)->btnBg->Sprite(), TipOf(hero)->lockingSprite);

    // The first common box's cool-down ended while the game was closed: ready at once.
    ASSERT_TRUE(solider->ActiveSelf());
    // The two state names are easily confused: LOCKING is a box still counting down, LOCKED is one
    // ready to be claimed.
    EXPECT_EQ(TipOf(solider)->lastState, TreasureState::LOCKED);
    EXPECT_EQ(TextOf(Under(solider, "btnBg/countDownTxt")), "00:00:00");
    EXPECT_TRUE(Under(solider, "btnBg/openTxt")->ActiveSelf());
    EXPECT_EQ(TipOf(solider)->btnBg->Sprite(), TipOf(solider)->canPickSprite);
    EXPECT_TRUE(Under(solider, "countObj")->ActiveSelf());
    EXPECT_EQ(TextOf(Under(solider, "countObj/countTxt")), "3");

    // Total hours, as the dialog shows them.
    TreasureRewardModel longBox = Counting(5, TreasureType::Super, 0);
    // 100000 s of cool-down with 10000 already gone leave 90000 s, which is exactly 25 hours; the
    // display does not roll over into days.
    longBox.ColdDownTime = 100000;
    longBox.UnlockBeginTime = Now() - 10000;
    HoldBoxes({longBox});
    EXPECT_EQ(TextOf(Under(HeroTip(), "btnBg/countDownTxt")), "25:00:00");
    EXPECT_FALSE(SoliderTip()->ActiveSelf());
    EXPECT_FALSE(hasTwo.back());
    EXPECT_TRUE(hasAny.back());
    // The listeners write into local vectors, so they must be gone before the test returns.
    GameEventsCenter::IsHas2Treasure.RemoveListener(two);
    GameEventsCenter::IsHasTreasure.RemoveListener(any);
}

TEST_F(HeroBoxDialogTest, ABoxWaitingForItsTimingSaysNetworkErrorAndOpensNothing) {
    // A box straight from NewBox has no timing yet, unlike those built by Counting, so neither a
    // remaining time nor a price can be worked out.
    HoldBoxes({*TreasureGrant::NewBox(TreasureType::Super, 1)});
    ASSERT_TRUE(Under(HeroTip(), "btnBg/loadingObj")->ActiveSelf()) << "waiting: the loading mark";
    Tap(Under(HeroTip(), "btnBg"));
    Frames(2);
    EXPECT_EQ(Showing<HeroBoxDialog>(), nullptr);
    // The tap is answered by a message, so the player is not left with a dead button.
    EXPECT_EQ(LastTip(), LocalizedText::Text("network_error"));
}

TEST_F(HeroBoxDialogTest, ACountingBoxShowsItsTimeAndOpensOnceForTheShownPrice) {
    // The first box is the one the dialog handles; the second is there for the count and to take
    // its place afterwards.
    HoldBoxes({Counting(1, TreasureType::Super, 3725), Counting(2, TreasureType::Super, 9000)});
    // With no key of this kind in the bag the dialog has to ask for gems.
    SetBag(101, 0);
    SetBag(102, 5);  // the common box's keys do not open a super box
    AccountRecord::Instance().Gems = 500;
    ASSERT_TRUE(AccountRecord::Instance().Update());
    HeroBoxDialog* dialog = OpenFrom(HeroTip());
    ASSERT_NE(dialog, nullptr);
    const engine::Ref<HeroBoxDialog> ref(dialog);
    EXPECT_EQ(dialog->titleText->GetText(), LocalizedText::Text("hero_box_title"));
    EXPECT_EQ(dialog->boxIcon->Sprite(), dialog->boxType[0]);
    EXPECT_TRUE(On(dialog->boxNum->GetSceneObject())) << "two boxes of the kind";
    EXPECT_EQ(dialog->boxNum->GetText(), "2");
    EXPECT_FALSE(On(dialog->loadingObj.Get()));
    EXPECT_TRUE(On(dialog->timeObj.Get()));
    EXPECT_EQ(dialog->Time->GetText(), "01:02:05");
    // 3725 / 360 is 10.35, so 11 intervals have started, at 10 gems each.
    EXPECT_EQ(dialog->needGems->GetText(), "110") << "10 gems per started 360 s";
    EXPECT_TRUE(On(dialog->openState.Get()));
    EXPECT_FALSE(On(dialog->claimState.Get()));
    EXPECT_FALSE(On(dialog->keyOpenObjects[0].Get()));
    EXPECT_FALSE(On(dialog->adEnable.Get())) << "no time cards, no videos";

    const int gemsBefore = Gems();
    // A super box itself contains gems, so the expected balance needs both the price and the
    // reward.
    const int gemsGranted = TreasureGrant::For(TreasureType::Super)->Gems;
    Tap(In(*dialog, "openState/openBtn"));
    // From 500 gems: minus 110 for the price, plus the gems in the box.
    EXPECT_EQ(Gems(), gemsBefore - 110 + gemsGranted);
    EXPECT_EQ(TreasureManager::Instance().FindTreasure(1), nullptr);
    EXPECT_EQ(Bag(102), 6) << "the reward's key";
    Frames(60);
    EXPECT_FALSE(ref) << "closed";
    // Checked again after the closing animation, so a second payment or reward during it would
    // show.
    EXPECT_EQ(Gems(), gemsBefore - 110 + gemsGranted);
    EXPECT_EQ(TipOf(HeroTip())->lastState, TreasureState::LOCKING) << "the next box shows";
    EXPECT_NE(TreasureManager::Instance().FindTreasure(2), nullptr);
}

TEST_F(HeroBoxDialogTest, TooFewGemsForThePriceShowATipAndChangeNothing) {
    HoldBoxes({Counting(1, TreasureType::Super, 1000)});
    SetBag(101, 0);
    // 1000 s is 2.78 intervals, so three are charged and the price is 30; 29 is one gem short.
    AccountRecord::Instance().Gems = 29;
    ASSERT_TRUE(AccountRecord::Instance().Update());
    HeroBoxDialog* dialog = OpenFrom(HeroTip());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->needGems->GetText(), "30");
    Tap(In(*dialog, "openState/openBtn"));
    EXPECT_EQ(LastTip(), LocalizedText::Text("box_not_enough"));
    EXPECT_EQ(Gems(), 29);
    // A refused payment leaves the box held and the dialog open, so the player can still choose
    // another way.
    EXPECT_NE(TreasureManager::Instance().FindTreasure(1), nullptr);
    EXPECT_FALSE(dialog->IsClosing());
}

TEST_F(HeroBoxDialogTest, TheKindsKeyReplacesThePriceAndIsUsedOnce) {
    HoldBoxes({Counting(1, TreasureType::Super, 3725)});
    SetBag(101, 1);
    SetBag(102, 0);
    const int gemsBefore = Gems();
    HeroBoxDialog* dialog = OpenFrom(HeroTip());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(On(dialog->boxNum->GetSceneObject())) << "one box: no count";
    // The price is blanked and the key's objects take the place of the gem objects, so one way of
    // paying shows at a time.
    EXPECT_EQ(dialog->needGems->GetText(), "");
    EXPECT_TRUE(On(dialog->keyOpenObjects[0].Get()));
    EXPECT_FALSE(On(dialog->iapOpenObjects[0].Get()));
    EXPECT_EQ(dialog->keyCountText->GetText(), "x1");
    EXPECT_EQ(dialog->keyIconObject[0]->Sprite(), dialog->costIcon[3]);
    Tap(In(*dialog, "openState/openBtn"));
    EXPECT_EQ(Bag(101), 0);
    // The balance grows by the whole reward, which shows that the key was taken instead of the 110
    // gems and not on top of them.
    EXPECT_EQ(Gems(), gemsBefore + TreasureGrant::For(TreasureType::Super)->Gems) << "no price paid";
    EXPECT_EQ(TreasureManager::Instance().FindTreasure(1), nullptr);
}

TEST_F(HeroBoxDialogTest, AReadyBoxIsClaimedOnceAndABoxOpenedElsewhereNeverPaysTwice) {
    // The ids are deliberately out of order: the tip works through the boxes as they are held, so
    // 1 goes first, then 3, and box 2 is left for the last part of the test.
    HoldBoxes({Counting(1, TreasureType::Common, -5), Counting(3, TreasureType::Common, -5), Counting(2, TreasureType::Common, -5)});
    const TreasureGrant grant = *TreasureGrant::For(TreasureType::Common);
    const int coins = AccountRecord::Instance().Coins, heroExp = AccountRecord::Instance().HeroExp;
    HeroBoxDialog* dialog = OpenFrom(SoliderTip());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->GetText(), LocalizedText::Text("army_box_title"));
    EXPECT_TRUE(On(dialog->claimState.Get()));
    EXPECT_FALSE(On(dialog->openState.Get()));
    EXPECT_FALSE(On(dialog->timeObj.Get()));
    EXPECT_FALSE(On(dialog->adEnable.Get()));
    Tap(In(*dialog, "claimState/claimBtn"));
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + grant.Coins);
    EXPECT_EQ(AccountRecord::Instance().HeroExp, heroExp + grant.HeroExp);
    Frames(60);
    EXPECT_EQ(Showing<HeroBoxDialog>(), nullptr);

    // Two presses before the dialog goes (the second lands while it closes): one payment.
    dialog = OpenFrom(SoliderTip());
    ASSERT_NE(dialog, nullptr);
    // Called directly, with no frame in between, so the second press comes before the dialog has
    // had any time to close.
    dialog->OnClaimClick();
    EXPECT_TRUE(dialog->Spent());
    dialog->OnClaimClick();
    // Two boxes claimed so far, the first by tap and this one by two presses, make two rewards and
    // not three.
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + 2 * grant.Coins);
    Frames(60);

    // The second box, opened from its dialog after something else opened it first.
    dialog = OpenFrom(SoliderTip());
    ASSERT_NE(dialog, nullptr);
    // Opens box 2 behind the dialog's back, so the dialog still offers a claim for a box that is
    // no longer held.
    ASSERT_EQ(TreasureManager::Instance().OpenBox(2, TreasureOpening::Claim), TreasureOpenResult::Opened);
    const int coinsAfterBoth = AccountRecord::Instance().Coins;
    Tap(In(*dialog, "claimState/claimBtn"));
    // The late claim adds nothing, since the payment follows the box in the manager and not the
    // dialog's picture of it.
    EXPECT_EQ(AccountRecord::Instance().Coins, coinsAfterBoth);
    EXPECT_EQ(LastTip(), LocalizedText::Text("box_gone"));
    // Three boxes and four accepted or refused claims through dialogs end in exactly three
    // rewards.
    EXPECT_EQ(coinsAfterBoth, coins + 3 * grant.Coins);
}

TEST_F(HeroBoxDialogTest, ATimeCardTakesAnHourOffAndTheHourSurvivesARestart) {
    HoldBoxes({Counting(1, TreasureType::Super, 3725)});
    SetBag(103, 2);
    HeroBoxDialog* dialog = OpenFrom(HeroTip());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(On(dialog->adEnable.Get()));
    EXPECT_TRUE(On(dialog->timeCardContainer.Get()));
    EXPECT_FALSE(On(dialog->adTimeGroup.Get()));
    EXPECT_EQ(dialog->timeCardCountText->GetText(), "x2");
    // The text counts the videos watched out of three; none has been watched yet.
    EXPECT_EQ(dialog->adTimesText->GetText(), LocalizedText::Format("treasure_ad_num", {"0"}) + "/3");
    Tap(In(*dialog, "adEnable/timeCardContainer"));
    Frames(2);
    EXPECT_EQ(Bag(103), 1);
    // 3725 - 3600 = 125 s, shown as two minutes and five seconds.
    EXPECT_EQ(dialog->Time->GetText(), "00:02:05");
    // 125 s is less than one interval, but a started one is charged in full: 10 gems instead of
    // the earlier 110.
    EXPECT_EQ(dialog->needGems->GetText(), "10");
    // Drops the manager held in memory, so the next Instance() has to build its boxes from what
    // was stored.
    TreasureManager::ResetInstance();
    const TreasureRewardModel* stored = TreasureManager::Instance().FindTreasure(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(TreasureManager::RemainingSeconds(*stored, Now()), 125);
}

TEST_F(HeroBoxDialogTest, AFailedServerTimeKeepsTheLoadingMarkAndALaterAnswerShowsTheBox) {
    HoldBoxes({Counting(1, TreasureType::Super, 3725)});
    wall->AdvanceSeconds(Ostrel::Platform::ServerTimeManager::TimestampCacheInterval + 1);  // the last answer is stale
    // Opened directly and not through OpenFrom, whose 45 frames would let the server's answer
    // arrive before the loading mark could be seen.
    HeroBoxDialog* dialog = HeroBoxDialog::ShowDialog(*TreasureManager::Instance().FindTreasure(1), 1, nullptr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->loadingObj->ActiveSelf()) << "no fresh server time: the dialog asks for one";
    // Plays a failed time request by hand; the dialog must stay in its loading state and say why.
    dialog->CollectCallBack1(false, -1);
    EXPECT_TRUE(dialog->loadingObj->ActiveSelf());
    EXPECT_EQ(LastTip(), LocalizedText::Text("network_error"));
    Frames(3);  // the host's answer to the request still under way
    EXPECT_FALSE(dialog->loadingObj->ActiveSelf());
    // The clock moved on by the cache interval plus one, 601 s in all, and 3725 - 601 = 3124 s,
    // which is 52 minutes and 4 seconds.
    EXPECT_EQ(dialog->Time->GetText(), "00:52:04");
}

// A headless picture of the dialog: the open-now button is green while the box counts down, the claim
// button yellow once it is ready, and the box is the kind's colour.
TEST_F(HeroBoxDialogTest, TheDialogsPictureShowsTheKindAndTheButtonOfItsState) {
    constexpr int W = 540, H = 960;
    engine::Screen::SetSize(W, H);
    engine::SpriteManifest::Reload();
    ASSERT_TRUE(engine::SdlFonts::Init());
    // The measurer in place before is kept, because it is shared by the whole process and has to
    // be put back at the end.
    auto previous = engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen(W, H, &error);
    ASSERT_NE(renderer, nullptr) << error;
    const std::filesystem::path out = std::filesystem::path(IDLEHERO_BINARY_DIR) / "gallery";
    // Does nothing if the folder is already there, so repeated runs can write into it.
    std::filesystem::create_directories(out);
    // Lays out the canvases before collecting the draw list, so changes made since the last frame
    // are in the picture. The target is cleared first, so no pixel is left from an earlier draw,
    // and a picture is saved when a name is given.
    auto draw = [&](const std::string& name) {
        engine::DrawList list;
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas::BuildDrawList(list);
        renderer->Clear({0.f, 0.f, 0.f, 1.f});
        renderer->Draw(list);
        if (!name.empty()) {
            EXPECT_TRUE(renderer->SavePng((out / (name + ".png")).string()));
        }
    };
    // Draws the screen and returns the colour at a fraction of the object's rectangle: fx runs
    // from left to right and fy from bottom to top, so 0.08 and 0.5 is a point near the left edge
    // at half height.
    auto pixelAt = [&](engine::SceneObject* object, float fx, float fy, const std::string& name = "") {
        draw(name);
        std::vector<unsigned char> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->ReadPixels(rgba, w, h));
        const auto corners = engine::RectTransform::Of(object)->WorldCorners();
        // Corners 0 and 2 are opposite ones, lower left and upper right, which is enough to
        // interpolate between.
        const glm::vec2 a = engine::RectTransform::WorldToScreenPoint(nullptr, corners[0]);
        const glm::vec2 b = engine::RectTransform::WorldToScreenPoint(nullptr, corners[2]);
        const int x = std::clamp(static_cast<int>(a.x + (b.x - a.x) * fx), 0, w - 1);
        // Screen points count upwards while the pixel rows start at the top, so y is flipped: with
        // h = 960 a point at 0 falls in row 959. Clamping keeps an object at the edge inside the
        // buffer.
        const int y = std::clamp(h - 1 - static_cast<int>(a.y + (b.y - a.y) * fy), 0, h - 1);
        // Rows follow one another with four bytes per pixel, of which the first three are
        // returned.
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
        return glm::ivec3(rgba[i], rgba[i + 1], rgba[i + 2]);
    };
    // The home page with both buttons: the super box counting (dark), the common box ready (bright).
    HoldBoxes({Counting(1, TreasureType::Super, 3725), Counting(2, TreasureType::Common, -5)});
    const glm::ivec3 counting = pixelAt(Under(HeroTip(), "btnBg"), 0.08f, 0.5f, "Home_boxes");
    EXPECT_GT(counting.b, counting.r) << counting.r << "," << counting.g << "," << counting.b;
    EXPECT_LT(counting.r, 120);
    const glm::ivec3 ready = pixelAt(Under(SoliderTip(), "btnBg"), 0.08f, 0.5f);
    EXPECT_GT(ready.r, 200) << ready.r << "," << ready.g << "," << ready.b;
    EXPECT_LT(ready.b, 110);

    struct Row {
        const char* name;
        TreasureRewardModel box;
        const char* button;
        // Chooses the expected colours and also the state in the saved picture's name.
        bool green;
    };
    const Row rows[] = {{"counting super box", Counting(1, TreasureType::Super, 3725), "openState/openBtn", true},
                        {"ready common box", Counting(2, TreasureType::Common, -5), "claimState/claimBtn", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Replaces the boxes of the row before, so the tapped tip belongs to this row's box.
        HoldBoxes({row.box});
        HeroBoxDialog* dialog = OpenFrom(static_cast<TreasureType>(row.box.TreasureType) == TreasureType::Super ? HeroTip() : SoliderTip());
        ASSERT_NE(dialog, nullptr);
        const glm::ivec3 button = pixelAt(In(*dialog, row.button), 0.06f, 0.5f, std::string("HeroBoxDialog_") + (row.green ? "LOCKING" : "LOCKED"));
        if (row.green) {
            // A margin of 40 over red and blue asks for a clear green, not a grey with a slight
            // tint.
            EXPECT_GT(button.g, button.r + 40) << button.r << "," << button.g << "," << button.b;
            EXPECT_GT(button.g, button.b + 40);
        } else {
            // Yellow is high red and green with little blue, so all three channels are bounded.
            EXPECT_GT(button.r, 180) << button.r << "," << button.g << "," << button.b;
            EXPECT_GT(button.g, 120);
            EXPECT_LT(button.b, 110);
        }
        const glm::ivec3 box = pixelAt(dialog->boxIcon->GetSceneObject(), 0.2f, 0.35f);
        if (row.green) {
            EXPECT_GT(box.r, box.g) << "the hero box is gold: " << box.r << "," << box.g << "," << box.b;
            EXPECT_LT(box.b, 100);
        } else {
            EXPECT_GT(box.g, box.r) << "the army box is green: " << box.r << "," << box.g << "," << box.b;
        }
        // The dialog is closed and given time to go, so the next row finds its own dialog and not
        // this one.
        dialog->OnCloseDialog();
        Frames(60);
    }
    // Torn down in reverse: the renderer goes first, then the font-based measurer is replaced, and
    // the fonts are shut down when neither needs them any more.
    renderer.reset();
    engine::TextMetrics::Set(std::move(previous));
    engine::SdlFonts::Shutdown();
    engine::Screen::Reset();
}

}  // namespace
