// The formation screen played with synthetic input: cards put heroes on the board and take them off,
// drags move, swap and merge, a press on the HUD starts no drag, a tap opens the quick-entry pop-up,
// whose buttons upgrade and recall.

#include <gtest/gtest.h>

#include "battle/board/BoardReservation.h"
#include "data/DatabaseHelper.h"
#include "tests/battle/scene/FormationTestScene.h"

namespace {

class TouchOperationDirectorTest : public FormationTestScene {
protected:
    // Asks the collection, not the line-up: a recalled hero still has its record, a hero used up
    // in a merge does not.
    bool HasRecord(int recordId) { return AccountRecord::Instance().GetHeroStore().GetHeroDataByRecordID(recordId) != nullptr; }
    // Adds a hero to the collection without giving it a board position, whereas Own also takes the
    // position.
    std::shared_ptr<HeroData> Collect(int heroId, int lv) {
        return AccountRecord::Instance().GetHeroStore().AddDefaultQualityHero(heroId, lv);
    }
};

}  // namespace

struct CardRow {
    const char* name;
    std::vector<int> used;  // own positions holding a hero before the tap
    int expected;           // where the tapped hero goes
};
// The search starts at slot 1, not 0: with nothing used the hero goes to 1, and with 0, 1 and 3
// used it goes to 2. No row has slot 0 as its target.
const CardRow CARD_ROWS[] = {
    {"empty line-up: slot 1", {}, 1},
    {"slot 0 used: slot 1", {0}, 1},
    {"0, 1 and 3 used: slot 2", {0, 1, 3}, 2},
    {"every slot but 7 used: slot 7", {0, 1, 2, 3, 4, 5, 6, 8}, 7},
};
class CardTapTest : public TouchOperationDirectorTest, public ::testing::WithParamInterface<CardRow> {};

TEST_P(CardTapTest, TappingACardPutsTheHeroOnTheFirstFreeSlotAndTappingAgainTakesItOff) {
    const CardRow& row = GetParam();
    SCOPED_TRACE(row.name);
    {
        // The used slots are filled before the scene loads, so their heroes already stand on the
        // board when the card is tapped.
        for (int p : row.used) Own(34, 1, p);
        std::shared_ptr<HeroData> fresh = Collect(23, 1);
        ASSERT_TRUE(fresh);
        BattleManager* manager = LoadFormation();
        ASSERT_NE(manager, nullptr);
        engine::Engine::Tick(STEP);
        BattleHeroSelectionItem* card = CardOf(fresh->Id);
        ASSERT_NE(card, nullptr);
        // The rows start with zero, one, three or eight heroes, so the later checks compare with
        // this count. Hero 23 brings one unit.
        const std::size_t unitsBefore = Live(manager->heroes).size();

        Tap(CardCentre(card));
        // The line-up record and the slot on the board are separate state, and both must change
        // together. A record of 0 means the position is empty.
        EXPECT_EQ(LineUpRecordAt(row.expected), fresh->Id);
        ASSERT_NE(Slot(row.expected)->heroData(), nullptr);
        EXPECT_EQ(Slot(row.expected)->heroData()->Id, fresh->Id);
        EXPECT_EQ(Live(manager->heroes).size(), unitsBefore + 1);
        EXPECT_TRUE(card->configureFlag->ActiveSelf());

        // The same card again takes the hero off at once.
        Tap(CardCentre(card));
        EXPECT_EQ(LineUpRecordAt(row.expected), 0);
        EXPECT_TRUE(Slot(row.expected)->IsEmpty());
        EXPECT_EQ(Live(manager->heroes).size(), unitsBefore);
    }
}
INSTANTIATE_TEST_SUITE_P(Targets, CardTapTest, ::testing::ValuesIn(CARD_ROWS));

TEST_F(TouchOperationDirectorTest, ACardAddsNothingWhenNoSlotIsFreeOrTheLastOneIsBeingFlownTo) {
    // Slots 0 to 7 are taken, which leaves 8 as the one candidate; the reservation below then
    // takes that away as well.
    for (int p = 0; p < 8; ++p) Own(34, 1, p);
    std::shared_ptr<HeroData> fresh = Collect(23, 1);
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    engine::Engine::Tick(STEP);
    BoardReservation::Reserve(8);  // an arriving hero flies to the one free slot
    // Counts the whole list, not just the live units, so any entry the tap added would show.
    const std::size_t before = manager->heroes.size();
    Tap(CardCentre(CardOf(fresh->Id)));
    EXPECT_EQ(AccountRecord::Instance().GetHeroStore().GetConfigStatus(fresh->Id, fresh->HeroId), 0);
    EXPECT_TRUE(Slot(8)->IsEmpty());
    EXPECT_EQ(manager->heroes.size(), before);
    // A full board must not make the card stack a second unit on an occupied slot.
    for (int p = 0; p < 8; ++p) EXPECT_EQ(Slot(p)->heroBaseList.size(), 1u) << "slot " << p;
}

TEST_F(TouchOperationDirectorTest, DraggingAHeroOntoAnEmptySlotMovesItsUnitsAndItsLineUpEntry) {
    std::shared_ptr<HeroData> hero = Own(12, 1, 0);  // a soldier-type hero: several units
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    const std::size_t units = Slot(0)->heroBaseList.size();
    // With a single unit the size checks below could not tell a whole group that moved from one
    // unit that moved, so the test stops here if the hero has just one.
    ASSERT_GT(units, 1u);

    Drag(ScreenOfSlot(0), ScreenOfSlot(4));
    EXPECT_EQ(LineUpRecordAt(4), hero->Id);
    EXPECT_EQ(LineUpRecordAt(0), 0);
    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_EQ(Slot(4)->heroBaseList.size(), units);
    // A finished drag leaves the units visible in the target slot and clears both the slot's drag
    // object and the director's placeholder.
    EXPECT_TRUE(Slot(4)->heroContainer->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Slot(0)->dragObject);
    EXPECT_FALSE(director->sourcePlaceHolder);

    // A drop far from every slot puts the hero back where it was.
    const glm::vec3 farAway = Slot(4)->GetTransform().Position() + glm::vec3(0.f, 0.f, 40.f);
    Drag(ScreenOfSlot(4), ScreenOf(farAway));
    EXPECT_EQ(LineUpRecordAt(4), hero->Id);
    EXPECT_EQ(Slot(4)->heroBaseList.size(), units);
    // A failed drop has to show the container again, otherwise the line-up would be right while
    // the hero stayed invisible.
    EXPECT_TRUE(Slot(4)->heroContainer->GetSceneObject()->ActiveSelf());
}

TEST_F(TouchOperationDirectorTest, DraggingOntoAnotherHeroSwapsTheTwoSlots) {
    // Two different heroes, so the drop cannot be a merge; two equal ones would take the path that
    // MergeDragTest covers.
    std::shared_ptr<HeroData> a = Own(34, 1, 0);
    std::shared_ptr<HeroData> b = Own(23, 1, 1);
    ASSERT_NE(LoadFormation(), nullptr);
    Drag(ScreenOfSlot(0), ScreenOfSlot(1));
    EXPECT_EQ(LineUpRecordAt(0), b->Id);
    EXPECT_EQ(LineUpRecordAt(1), a->Id);
    EXPECT_EQ(Slot(0)->heroData()->Id, b->Id);
    EXPECT_EQ(Slot(1)->heroData()->Id, a->Id);
}

// One drop of a hero onto its equal. At most one obstacle is set in a row, so a refusal can be put
// down to that obstacle alone.
struct MergeRow {
    const char* name;
    bool atCap;
    bool noCoins;
    bool merges;
};
const MergeRow MERGE_ROWS[] = {
    {"coins enough below the cap: merged", false, false, true},
    {"at the level cap: both stay", true, false, false},
    {"short of coins: both stay", false, true, false},
};
class MergeDragTest : public TouchOperationDirectorTest, public ::testing::WithParamInterface<MergeRow> {};

TEST_P(MergeDragTest, DraggingOntoAnEqualHeroMergesUnlessCappedOrShortOfCoins) {
    const MergeRow& row = GetParam();
    SCOPED_TRACE(row.name);
    {
        std::shared_ptr<HeroData> dragged = Own(34, 3, 0);
        std::shared_ptr<HeroData> target = Own(34, 3, 1);
        // Both heroes are raised to the cap together. If just one were, they would no longer be
        // equal and the refusal would prove nothing about the cap.
        if (row.atCap) dragged->Lv = target->Lv = rule.cap;
        const int lv = target->Lv;
        // The coins are emptied before they are read into the variable below, so the refused row
        // expects them to stay at 0.
        if (row.noCoins) AccountRecord::Instance().Coins = 0;
        BattleManager* manager = LoadFormation();
        ASSERT_NE(manager, nullptr);
        const int coins = AccountRecord::Instance().Coins;
        // The price is that of the level to be reached: two heroes of level 3 merge into level 4
        // and pay the cost of 4. The lookup can come back empty, and a value is demanded only
        // where the merge spends it.
        const std::optional<UpgradeHeroCost> cost = DatabaseHelper::Instance().GetUpgradeCost(lv + 1);
        // Both heroes have the same kind and level, so comparing pointers is the way to be sure
        // which one will be dragged and which will receive it.
        ASSERT_EQ(Slot(0)->heroData(), dragged.get());
        ASSERT_EQ(Slot(1)->heroData(), target.get());

        Drag(ScreenOfSlot(0), ScreenOfSlot(1));
        if (row.merges) {
            ASSERT_TRUE(cost);
            // The target survives and gains one level, 3 to 4. The dragged hero loses its record,
            // its slot and its line-up entry, so one of the two units is left.
            EXPECT_EQ(target->Lv, lv + 1);
            EXPECT_EQ(AccountRecord::Instance().Coins, coins - cost->Coins);
            EXPECT_FALSE(HasRecord(dragged->Id));
            EXPECT_TRUE(Slot(0)->IsEmpty());
            EXPECT_EQ(LineUpRecordAt(0), 0);
            EXPECT_EQ(LineUpRecordAt(1), target->Id);
            EXPECT_EQ(Live(manager->heroes).size(), 1u);
        } else {
            // A refused merge does not turn into a swap: both records stay at their own positions,
            // nothing is paid and the dragged hero is shown again.
            EXPECT_EQ(target->Lv, lv);
            EXPECT_EQ(dragged->Lv, lv);
            EXPECT_EQ(AccountRecord::Instance().Coins, coins);
            EXPECT_TRUE(HasRecord(dragged->Id));
            EXPECT_EQ(LineUpRecordAt(0), dragged->Id);
            EXPECT_EQ(LineUpRecordAt(1), target->Id);
            EXPECT_TRUE(Slot(0)->heroContainer->GetSceneObject()->ActiveSelf());
            EXPECT_EQ(Live(manager->heroes).size(), 2u);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Rules, MergeDragTest, ::testing::ValuesIn(MERGE_ROWS));

TEST_F(TouchOperationDirectorTest, APressOnTheHudOrAfterTheBattleStartStartsNoDrag) {
    std::shared_ptr<HeroData> hero = Own(34, 1, 0);
    std::shared_ptr<HeroData> other = Collect(23, 1);
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    engine::Engine::Tick(STEP);
    const glm::vec2 card = CardCentre(CardOf(other->Id));
    // Press, move and release are sent one by one here, so the placeholder can be checked right
    // after the press, before any movement.
    Press(card);
    EXPECT_FALSE(director->sourcePlaceHolder);
    // Had the press started a drag, this path would end on the free slot 4 and change the line-up.
    MoveTo(ScreenOfSlot(4));
    Release(ScreenOfSlot(4));
    EXPECT_EQ(LineUpRecordAt(0), hero->Id);
    EXPECT_EQ(LineUpRecordAt(4), 0);

    manager->DoBattleStart();
    // The same gesture moves a hero before the battle, so the unchanged line-up comes from the
    // battle having started.
    Drag(ScreenOfSlot(0), ScreenOfSlot(4));
    EXPECT_EQ(LineUpRecordAt(0), hero->Id);
    EXPECT_TRUE(Slot(4)->IsEmpty());
}

TEST_F(TouchOperationDirectorTest, TappingAUnitOpensThePopUpWhoseButtonsUpgradeAndRecall) {
    std::shared_ptr<HeroData> hero = Own(34, 3, 2);
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    Tap(ScreenOfSlot(2));
    ASSERT_TRUE(entry->PanelShown());
    EXPECT_TRUE(entry->isShowing);
    EXPECT_EQ(entry->heroBase.Get(), Slot(2)->heroBase());
    // The hero is at level 3, so the pop-up must show the price of reaching 4.
    const std::optional<UpgradeHeroCost> cost = DatabaseHelper::Instance().GetUpgradeCost(4);
    ASSERT_TRUE(cost);
    EXPECT_EQ(entry->upgradeCostText->GetText(), std::to_string(cost->Coins));

    // A tap of the upgrade button: one level, paid once; the next cost shows.
    const int coins = AccountRecord::Instance().Coins;
    Tap(ScreenOfRect(*upgradeButton));
    EXPECT_EQ(hero->Lv, 4);
    EXPECT_EQ(AccountRecord::Instance().Coins, coins - cost->Coins);
    // The hero is now at level 4 and the panel is still open, so its text must have moved on to
    // the price of level 5.
    EXPECT_EQ(entry->upgradeCostText->GetText(), std::to_string(DatabaseHelper::Instance().GetUpgradeCost(5)->Coins));
    EXPECT_TRUE(entry->PanelShown());

    // Recall: the units go, the line-up entry goes, the panel closes.
    Tap(ScreenOfRect(*recallButton));
    EXPECT_FALSE(entry->PanelShown());
    EXPECT_EQ(LineUpRecordAt(2), 0);
    EXPECT_TRUE(Slot(2)->IsEmpty());
    EXPECT_TRUE(Live(manager->heroes).empty());
    // Recall takes the hero off the board but leaves it in the collection.
    EXPECT_TRUE(HasRecord(hero->Id));
}

TEST_F(TouchOperationDirectorTest, ThePopUpClosesOnATapOutsideAndWhenItsUnitIsGone) {
    Own(34, 1, 2);
    // Same kind and level as the hero on slot 2, so slot 5 can take it in later, going from level
    // 1 to 2.
    std::shared_ptr<HeroData> equal = Own(34, 1, 5);
    ASSERT_NE(LoadFormation(), nullptr);
    Tap(ScreenOfSlot(2));
    ASSERT_TRUE(entry->PanelShown());
    Tap(glm::vec2(20.f, 940.f));  // an empty corner of the field
    EXPECT_FALSE(entry->PanelShown());

    // Merged away: the pop-up's unit is destroyed, so the pop-up closes.
    Tap(ScreenOfSlot(2));
    ASSERT_TRUE(entry->PanelShown());
    // The slot the method is called on keeps its hero, and the argument's hero is used up, which
    // is the one the pop-up points at. The merge is called directly because a drag would press the
    // screen, and a press outside could close the pop-up by itself.
    Slot(5)->MergeHero(*Slot(2));
    // Leaves two frames for the unit to be destroyed and for the pop-up to notice that it is gone.
    engine::Engine::Tick(STEP);
    engine::Engine::Tick(STEP);
    EXPECT_FALSE(entry->PanelShown());
    EXPECT_EQ(equal->Lv, 2);
}

TEST_F(TouchOperationDirectorTest, APressOnASlotsColliderLightsItsEqualHeroesUntilTheRelease) {
    Own(34, 2, 0);
    Own(34, 2, 1);
    Own(34, 3, 2);
    ASSERT_NE(LoadFormation(), nullptr);
    for (int p = 0; p < 3; ++p) {
        // Gives the slots a collider for the press to hit, 11 by 11 across the board and 1 high.
        Slot(p)->GetSceneObject()->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(11.f, 1.f, 11.f));
    }
    engine::Engine::Tick(STEP);
    // There is no movement after this press: the highlight belongs to the press itself. Slot 1
    // holds the same hero at the same level 2, slot 2 holds it at level 3.
    Press(ScreenOfSlot(0));
    EXPECT_TRUE(Slot(0)->dragObject);
    EXPECT_TRUE(Slot(1)->upgradeFx->ActiveSelf()) << "the equal hero shows it can merge";
    EXPECT_FALSE(Slot(2)->upgradeFx->ActiveSelf()) << "another level does not";
    Release(ScreenOfSlot(0));
    EXPECT_FALSE(Slot(1)->upgradeFx->ActiveSelf());
    EXPECT_FALSE(Slot(0)->dragObject);
}
