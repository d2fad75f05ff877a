// The merge dialogs from their templates in the booted game, driven by taps: pick a hero, add two
// copies, merge; the highest level stays with one more star (and the board place of a consumed copy),
// the others go with their levels' coins refunded, the result dialog shows the gains, and closing it
// clears the slots. Wrong picks and a hero at its star cap change nothing.
#include "meta/heroes/MergeCardDialog.h"

#include <algorithm>

#include "battle/scene/BoardSeams.h"
#include "battle/unit/AscensionRules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/heroes/MergeCardCell.h"
#include "meta/heroes/MergeCardItem.h"
#include "meta/heroes/MergeCardSuccessDialog.h"
#include "meta/heroes/HeroListPage.h"
#include "meta/home/HomeController.h"
#include "meta/home/RanhornEntry.h"
#include "tests/content/HeroDialogsTestBase.h"

namespace {

using herotest::HeroDialogsTest;
using herotest::STARTING_HERO;

// The helpers find cards and heroes by record pointer rather than by hero id or level, so copies
// that look alike on screen can still be told apart.
class MergeCardDialogTest : public HeroDialogsTest {
protected:
    // The merge dialog opened as the home screen's merge button does.
    MergeCardDialog* OpenFromHome() {
        auto* home = engine::FindFirstObjectOfType<HomeController>();
        EXPECT_NE(home, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so a missing home
        // controller is recorded above and null goes back to the caller, which has to check the
        // result before using it.
        if (home == nullptr) return nullptr;
        home->OnMergeCardClick();
        Frames(40);
        return engine::FindFirstObjectOfType<MergeCardDialog>();
    }
    static MergeCardCell* CellOf(MergeCardDialog& dialog, const std::shared_ptr<HeroData>& hero) {
        for (const auto& cell : dialog.cells) {
            // Comparing shared pointers separates two copies of the same hero, level and star.
            // Inactive cells are passed over, so null means that no card is showing for the
            // record.
            if (cell && cell->GetSceneObject()->ActiveSelf() && cell->dataSource == hero) return cell.Get();
        }
        return nullptr;
    }
    // The cell is looked up again on each tap, so no cell pointer is kept across a refresh of the
    // list. A failed ASSERT leaves only this helper, and the test itself runs on.
    void TapCard(MergeCardDialog& dialog, const std::shared_ptr<HeroData>& hero) {
        MergeCardCell* cell = CellOf(dialog, hero);
        ASSERT_NE(cell, nullptr) << "no card for record " << hero->Id;
        Tap(*cell->GetSceneObject());
    }
    static bool Owned(const std::shared_ptr<HeroData>& hero) {
        const auto& all = Store().collectedHeroes;
        return std::find(all.begin(), all.end(), hero) != all.end();
    }
    // The expected refund is read from the game's own cost table, so the coin checks follow the
    // data instead of fixed amounts.
    static int RefundOf(int level) { return DatabaseHelper::Instance().GetCurrentLevelHeroUpgradeTotalCost(level).Coins; }
};

TEST_F(MergeCardDialogTest, ThreeCopiesMergeIntoTheFirstHighestWithItsBoardPlaceAndTheirCoinsBack) {
    std::shared_ptr<HeroData> low = AddHero(STARTING_HERO, 10);
    std::shared_ptr<HeroData> first25 = AddHero(STARTING_HERO, 25);
    std::shared_ptr<HeroData> second25 = AddHero(STARTING_HERO, 25);
    std::shared_ptr<HeroData> other = AddHero(1, 5);
    ASSERT_TRUE(low && first25 && second25 && other);
    // The loop walks a copy because removing entries from the list being iterated would invalidate
    // its iterators. The copied shared pointers also keep each entry alive while its raw pointer
    // is in use. With the board emptied, place 4 can only belong to the copy seated next.
    for (const auto& info : std::vector<std::shared_ptr<FightHeroInfo>>(Store().fightHeroInfos)) Store().RemoveFightHero(info.get());
    // The seated copy is one that the merge will consume, so the place has to pass to another hero
    // for the later check to hold.
    ASSERT_TRUE(Store().UpdateFightHero(4, second25->Id));
    SetCoins(1000);

    engine::Ref<MergeCardDialog> dialog(OpenFromHome());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->mergeButton->Interactable());
    for (const auto& copy : {low, first25, second25}) {
        ASSERT_NE(CellOf(*dialog, copy), nullptr);
        EXPECT_TRUE(CellOf(*dialog, copy)->badge->ActiveSelf()) << "three copies at one star can ascend";
    }
    EXPECT_FALSE(CellOf(*dialog, other)->badge->ActiveSelf());

    // The level 10 copy is picked first on purpose: the picked hero fills slot 0 but is not the
    // one kept, since the merge keeps the highest level.
    TapCard(*dialog, low);
    EXPECT_EQ(MergeCardDialog::currentSelectCard(), low);
    EXPECT_TRUE(dialog->materialList[0]->isFilled);
    EXPECT_TRUE(CellOf(*dialog, other)->Locked->ActiveSelf()) << "another hero cannot join";
    EXPECT_TRUE(CellOf(*dialog, low)->configureFlag->ActiveSelf());

    // A locked card still takes the tap; it answers with a toast and leaves slot 1 empty.
    TapCard(*dialog, other);
    EXPECT_EQ(ToastText(), "You can't use this to ascend your heroes");
    EXPECT_EQ(MergeCardDialog::currentSelectList()[1], nullptr);

    TapCard(*dialog, first25);
    EXPECT_EQ(MergeCardDialog::currentSelectList()[1], first25);
    TapCard(*dialog, first25);  // again: its slot empties
    EXPECT_EQ(MergeCardDialog::currentSelectList()[1], nullptr);
    EXPECT_FALSE(dialog->materialList[1]->isFilled);
    EXPECT_FALSE(dialog->mergeButton->Interactable());
    // The slots now hold levels 10, 25 and 25 in that order. The tie at 25 goes to the earlier
    // slot, so first25 is kept and the other two are consumed.
    TapCard(*dialog, first25);
    TapCard(*dialog, second25);
    EXPECT_EQ(MergeCardDialog::currentSelectList()[2], second25);
    EXPECT_TRUE(CellOf(*dialog, second25)->configureFlag->ActiveSelf());
    EXPECT_TRUE(dialog->mergeButton->Interactable());

    // The merge raises the star on this same record, so the old value has to be read before the
    // tap.
    const int starBefore = first25->Star;
    Tap(*dialog->mergeButton->GetSceneObject());
    Frames(40);
    EXPECT_EQ(first25->Star, starBefore + 1) << "the first level-25 copy in slot order stays";
    EXPECT_TRUE(Owned(first25));
    EXPECT_FALSE(Owned(low));
    EXPECT_FALSE(Owned(second25));
    // Only the consumed copies pay back: the cost of level 10 for low and of level 25 for
    // second25, on top of the 1000 set above. The kept copy's own levels are not refunded.
    EXPECT_EQ(AccountRecord::Instance().Coins, 1000 + RefundOf(10) + RefundOf(25));
    const auto seat = std::find_if(Store().fightHeroInfos.begin(), Store().fightHeroInfos.end(),
                                   [](const auto& info) { return info->boardPosition == 4; });
    ASSERT_NE(seat, Store().fightHeroInfos.end());
    EXPECT_EQ((*seat)->Id, first25->Id) << "the kept hero takes the consumed copy's board place";

    MergeCardSuccessDialog* result = engine::FindFirstObjectOfType<MergeCardSuccessDialog>();
    ASSERT_NE(result, nullptr);
    const BattleHero& before = *result->dialogContext->battleHeroA;
    const BattleHero& after = *result->dialogContext->battleHeroB;
    // Despite their names, oldHp shows the total after the merge and newHp shows the gain. With
    // 100 before and 130 after they would read "HP:130" and "30". The gain is cut to a whole
    // number after the subtraction, so it can differ by one from the difference of two rounded
    // totals.
    EXPECT_EQ(result->oldHp->GetText(), "HP:" + std::to_string(static_cast<int>(after.MaxHp)));
    EXPECT_EQ(result->newHp->GetText(), std::to_string(static_cast<int>(after.MaxHp - before.MaxHp)));
    EXPECT_GT(after.MaxHp, before.MaxHp);
    EXPECT_EQ(MergeCardDialog::currentSelectCard(), low) << "the slots stay until the result goes";

    result->Close(false);
    Frames(5);
    EXPECT_EQ(MergeCardDialog::currentSelectCard(), nullptr);
    EXPECT_FALSE(dialog->materialList[0]->isFilled);
    // The dialog stays open behind the result, so its list has to be rebuilt without the consumed
    // records.
    EXPECT_EQ(dialog->models.size(), Store().collectedHeroes.size()) << "the list shows the new collection";
    EXPECT_EQ(CellOf(*dialog, low), nullptr);
}

TEST_F(MergeCardDialogTest, AHeroAtItsStarCapIsNotMergedAndNothingIsSpent) {
    ASSERT_EQ(AscensionRules::StarCap(HeroQuality::Common), 5);
    std::vector<std::shared_ptr<HeroData>> copies;
    // The last argument is the star: all three copies start at 5, the cap checked above, and
    // differ only in level.
    for (int lv : {3, 7, 5}) copies.push_back(AddHero(STARTING_HERO, lv, 5));
    for (const auto& copy : copies) ASSERT_TRUE(copy);
    ASSERT_NE(copies[0]->Quality, HeroQuality::Mythic);
    SetCoins(500);
    engine::Ref<MergeCardDialog> dialog(OpenFromHome());
    ASSERT_TRUE(dialog);
    for (const auto& copy : copies) EXPECT_FALSE(CellOf(*dialog, copy)->badge->ActiveSelf()) << "a capped group gets no badge";
    for (const auto& copy : copies) TapCard(*dialog, copy);
    // The cap does not stop the cards from being picked or the button from being enabled; the
    // refusal comes only when merge is tapped.
    ASSERT_TRUE(dialog->mergeButton->Interactable());
    Tap(*dialog->mergeButton->GetSceneObject());
    Frames(10);
    EXPECT_EQ(ToastText(), "This hero has reached its highest star");
    for (const auto& copy : copies) {
        EXPECT_TRUE(Owned(copy));
        EXPECT_EQ(copy->Star, 5);
    }
    // An unchanged balance shows that no refund was paid for copies that were not consumed.
    EXPECT_EQ(AccountRecord::Instance().Coins, 500);
    EXPECT_EQ(engine::FindFirstObjectOfType<MergeCardSuccessDialog>(), nullptr);
}

TEST_F(MergeCardDialogTest, MergeWithoutThreeCardsAsksForHeroesAndASecondOpenDoesNothing) {
    ASSERT_TRUE(AddHero(STARTING_HERO, 2));
    engine::Ref<MergeCardDialog> dialog(OpenFromHome());
    ASSERT_TRUE(dialog);
    // While one merge dialog is open, another request returns null instead of stacking a second
    // one, which the count at the end confirms.
    EXPECT_EQ(MergeCardDialog::ShowDialog(nullptr), nullptr);
    dialog->OnMergeClick();  // the button is not interactable: its handler itself refuses too
    Frames(2);
    EXPECT_EQ(ToastText(), "Add heroes to initiate ascension");
    int merges = 0;
    for (Dialog<>* open : Dialog<>::OpenDialogs()) merges += dynamic_cast<MergeCardDialog*>(open) != nullptr;
    EXPECT_EQ(merges, 1);
}


// The home page's merge button, the hub's creation circle and the heroes tab's merge button all open the
// merge dialog, by taps.
TEST_F(MergeCardDialogTest, TheHomeMergeButtonTheCreationCircleAndTheHeroesTabOpenTheMergeDialog) {
    HomePage* home = HomePage::Current();
    ASSERT_NE(home, nullptr);
    engine::SceneObject* mergeButton = Find(*home->GetSceneObject(), "homeMergeBtn");
    ASSERT_NE(mergeButton, nullptr);
    Tap(*mergeButton);
    Frames(40);
    MergeCardDialog* fromHome = engine::FindFirstObjectOfType<MergeCardDialog>();
    ASSERT_NE(fromHome, nullptr);
    // The dialog has to be closed before the next entry is tried: an open one would block the new
    // request, and the search by type would find the old one.
    fromHome->Close(false);
    Frames(5);
    ASSERT_EQ(engine::FindFirstObjectOfType<MergeCardDialog>(), nullptr);

    const std::vector<engine::UiQuery::TextHit> tabs = engine::UiQuery::VisibleTexts("Events");
    ASSERT_FALSE(tabs.empty());
    Tap(*tabs.front().object);
    Frames(90);
    RanhornPage* hub = engine::FindFirstObjectOfType<RanhornPage>();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->creationCircleEntry);
    Tap(*hub->creationCircleEntry->GetSceneObject());
    Frames(40);
    MergeCardDialog* fromHub = engine::FindFirstObjectOfType<MergeCardDialog>();
    ASSERT_NE(fromHub, nullptr) << "the creation circle is open from level 1";
    fromHub->Close(false);
    Frames(5);

    // The heroes tab's merge button.
    const std::vector<engine::UiQuery::TextHit> heroesTab = engine::UiQuery::VisibleTexts("Heroes");
    ASSERT_FALSE(heroesTab.empty());
    Tap(*heroesTab.front().object);
    Frames(90);
    HeroListPage* list = engine::FindFirstObjectOfType<HeroListPage>();
    ASSERT_NE(list, nullptr);
    engine::SceneObject* listMerge = Find(*list->GetSceneObject(), "mergeBtn");
    ASSERT_NE(listMerge, nullptr);
    Tap(*listMerge);
    Frames(40);
    EXPECT_NE(engine::FindFirstObjectOfType<MergeCardDialog>(), nullptr);
}


// Three copies at 2 stars can ascend, two at 1 star cannot; picking a 1-star copy locks the others.
TEST_F(MergeCardDialogTest, OnlyAGroupOfThreeShowsTheBadgeAndAPickLocksOtherStars) {
    std::vector<std::shared_ptr<HeroData>> twoStars, oneStar;
    // Copies of the starting hero would join the one already owned and upset the group sizes of
    // three and two that the badge checks rely on.
    constexpr int HERO = 1;  // not the starting hero, whom the save holds already
    for (int lv : {4, 6, 8}) twoStars.push_back(AddHero(HERO, lv, 2));
    for (int lv : {3, 5}) oneStar.push_back(AddHero(HERO, lv, 1));
    engine::Ref<MergeCardDialog> dialog(OpenFromHome());
    ASSERT_TRUE(dialog);
    // Copies of one star and level come first when there are three or more; here every value differs,
    // so the list runs highest first: the 2-star copies, then the 1-star ones.
    ASSERT_GE(dialog->models.size(), 5u);
    // The 2-star copies were added at levels 4, 6 and 8, so highest first puts level 8 at index 0
    // and level 4 at index 2.
    EXPECT_EQ(dialog->models[0], twoStars[2]);
    EXPECT_EQ(dialog->models[2], twoStars[0]);
    // The badge goes by hero and star, not level: levels 4, 6 and 8 still form a group of three.
    for (const auto& hero : twoStars) EXPECT_TRUE(CellOf(*dialog, hero)->badge->ActiveSelf());
    for (const auto& hero : oneStar) EXPECT_FALSE(CellOf(*dialog, hero)->badge->ActiveSelf());

    TapCard(*dialog, oneStar[0]);
    for (const auto& hero : twoStars) EXPECT_TRUE(CellOf(*dialog, hero)->Locked->ActiveSelf());
    EXPECT_FALSE(CellOf(*dialog, oneStar[1])->Locked->ActiveSelf()) << "a copy may join";
    EXPECT_FALSE(CellOf(*dialog, oneStar[1])->configureFlag->ActiveSelf()) << "not added yet";
    TapCard(*dialog, oneStar[0]);  // the picked hero again: all slots clear
    EXPECT_EQ(MergeCardDialog::currentSelectCard(), nullptr);
    for (const auto& slot : dialog->materialList) EXPECT_FALSE(slot->GetSceneObject()->ActiveSelf());
    for (const auto& hero : twoStars) EXPECT_FALSE(CellOf(*dialog, hero)->Locked->ActiveSelf());
}

// The battle's ascension button reaches the merge dialog through its seam; closing runs its action.
TEST_F(MergeCardDialogTest, TheBattlesAscensionScreenIsTheMergeDialogAndItsCloseRunsTheAction) {
    int closed = 0;
    // The action holds a reference to the local counter, so the dialog has to close before this
    // test returns. The zero check below shows that opening alone does not run it.
    engine::Services::Get<IAscensionScreen>().Show([&closed] { ++closed; });
    Frames(40);
    MergeCardDialog* dialog = engine::FindFirstObjectOfType<MergeCardDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(closed, 0);
    Tap(*Find(*dialog->GetSceneObject(), "closeBtn"));
    Frames(40);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::FindFirstObjectOfType<MergeCardDialog>(), nullptr);
}

// A plain TEST is enough because the sort is static and works on bare records, without the booted
// game.
TEST(MergeCardDialogSortTest, GroupsOfThreeOrMoreComeFirstThenTheOthersHighestFirst) {
    const auto hero = [](int heroId, int lv, int star) {
        auto h = std::make_shared<HeroData>();
        h->HeroId = heroId;
        h->Lv = lv;
        h->Star = star;
        return h;
    };
    auto a1 = hero(5, 10, 1), a2 = hero(5, 10, 1), a3 = hero(5, 10, 1);  // three equal: first
    // This hero beats the group of three in both level and star, yet has to come after it, which
    // shows that grouping outranks strength.
    auto top = hero(9, 50, 3);
    // Two equal copies are one short of a group, so they are sorted with the rest: level 50, then
    // the two at 20, then level 1.
    auto b1 = hero(7, 20, 1), b2 = hero(7, 20, 1);
    auto low = hero(1, 1, 1);
    const MergeCardDialog::HeroList sorted = MergeCardDialog::SortDataList({low, a1, b1, top, a2, b2, a3});
    // The lists are compared by pointer, so the order among equals counts too: a1, a2, a3 and b1,
    // b2 have to keep the order they had in the mixed input.
    EXPECT_EQ(sorted, (MergeCardDialog::HeroList{a1, a2, a3, top, b1, b2, low}));
    EXPECT_TRUE(MergeCardDialog::SortDataList({}).empty());
}

}  // namespace
