// Board slots in the formation phase: merging two equal heroes, a merge refused at the level cap, the
// merge highlight while dragging, and the refresh on UPDATE_HERO_DATA.

#include "data/DatabaseHelper.h"
#include "data/records/AccountRecordIterator.h"
#include "engine/core/SceneObject.h"
#include "battle/services/PlaceholderStatusBar.h"
#include "foundation/events/AppEvent.h"
#include "tests/battle/manager/BattleTestScene.h"

namespace {

// The slot's level label, recording the level it is given each time (0 for an empty slot).
class RecordingLabel : public PlaceholderStatusBar {
public:
    // The base Setup is not called: the calls are only logged in order, so a test can check both
    // how often the slot set its label and with which level.
    void Setup(const HeroData* heroData) override { levels.push_back(heroData != nullptr ? heroData->Lv : 0); }
    std::vector<int> levels;
};

class HeroPlaceholderTest : public BattleTestScene {
protected:
    // Goes through the cached BattleManager on each call, so Load must have run first. The tests
    // own their heroes before Load, which then fills the slots from them.
    HeroPlaceholder* Slot(int i) { return BattleManager::CachedInstance()->Slot(BattleHeroCamp::Self, i); }
    // Hangs the label under the slot's own object and links it by hand. It is attached after Load,
    // so its history starts empty and holds only what the test itself causes.
    RecordingLabel* GiveLabel(HeroPlaceholder* slot) {
        engine::SceneObject* object = engine::SceneObject::Create("LevelLabel", slot->GetSceneObject());
        auto* label = object->AddComponent<RecordingLabel>();
        slot->placeholderStatusBar = engine::Ref<PlaceholderStatusBar>(label);
        return label;
    }
    // Asks the account's store by record id, so it tells whether the hero itself is gone and not
    // just whether it has left the board.
    bool HasRecord(int recordId) {
        return AccountRecord::Instance().GetHeroStore().GetHeroDataByRecordID(recordId) != nullptr;
    }
};

}  // namespace

TEST_F(HeroPlaceholderTest, MergingTwoEqualSoldierHeroesConsumesTheDraggedOneAndGrowsTheTarget) {
    // The arguments act as hero id, level and board position: the merge below takes the target
    // from level 3 to 4, and the store finds it at position 1.
    std::shared_ptr<HeroData> dragged = Own(12, 3, 0);
    std::shared_ptr<HeroData> target = Own(12, 3, 1);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    // This hero fields several units in one slot, and their number depends on the level: seven at
    // level 3, nine at level 4.
    ASSERT_EQ(Slot(0)->heroBaseList.size(), 7u);
    ASSERT_EQ(Slot(1)->heroBaseList.size(), 7u);
    const int coinsBefore = AccountRecord::Instance().Coins;
    // The cost is looked up by the level reached, 4, not by the level left, 3. It is read before
    // the merge so the coin check does not rest on a fixed price.
    const std::optional<UpgradeHeroCost> cost = DatabaseHelper::Instance().GetUpgradeCost(4);
    ASSERT_TRUE(cost);

    Slot(0)->BeginDrag();  // the drag copy exists, the container is hidden
    ASSERT_TRUE(Slot(1)->CanMerged(Slot(0)));
    Slot(1)->MergeHero(*Slot(0));
    Slot(0)->CloseSelectState();
    engine::Engine::Tick(STEP);  // destroyed units are freed at the end of the frame

    EXPECT_EQ(target->Lv, 4);
    EXPECT_EQ(AccountRecord::Instance().Coins, coinsBefore - cost->Coins);
    EXPECT_FALSE(HasRecord(dragged->Id));
    EXPECT_TRUE(HasRecord(target->Id));
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // The fight position of the consumed hero is free again, while the merged hero stays where the
    // target stood, under the target's record id.
    EXPECT_EQ(store.GetFightHeroInfoByPosition(0), nullptr);
    ASSERT_NE(store.GetFightHeroInfoByPosition(1), nullptr);
    EXPECT_EQ(store.GetFightHeroInfoByPosition(1)->Id, target->Id);

    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_EQ(Slot(0)->heroContainer->ChildCount(), 0);
    ASSERT_EQ(Slot(1)->heroBaseList.size(), 9u);
    // The list and the container are counted separately: nine children mean the seven old unit
    // objects are really gone, not merely dropped from the list. This holds only after the Tick
    // above.
    EXPECT_EQ(Slot(1)->heroContainer->ChildCount(), 9);
    // The conductor keeps only live units: the nine of the rebuilt slot.
    EXPECT_EQ(manager->heroes.size(), 9u);
    EXPECT_EQ(Live(manager->heroes).size(), 9u);
    // Comparing the record pointers shows that no surviving unit still hangs on the consumed hero.
    for (HeroBase* unit : Live(manager->heroes)) EXPECT_EQ(unit->heroData.get(), target.get());
}

TEST_F(HeroPlaceholderTest, AMergeAtTheLevelCapChangesNothingAndShowsTheDraggedUnitsAgain) {
    std::shared_ptr<HeroData> dragged = Own(34, 1, 0);
    std::shared_ptr<HeroData> target = Own(34, 1, 1);
    // The cap is read from the rules by quality rather than written as a number. Both records are
    // raised to it before Load, so their levels stay equal and the pair still counts as mergeable.
    const int cap = AccountRecordIterator::LevelCap(static_cast<int>(target->Quality));
    dragged->Lv = cap;
    target->Lv = cap;
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    const int coinsBefore = AccountRecord::Instance().Coins;
    Slot(0)->BeginDrag();
    EXPECT_FALSE(Slot(0)->heroContainer->GetSceneObject()->ActiveSelf());
    // CanMerged compares the heroes but does not look at the cap, so it still answers true here.
    // The refusal comes inside MergeHero.
    ASSERT_TRUE(Slot(1)->CanMerged(Slot(0)));
    Slot(1)->MergeHero(*Slot(0));
    // Unlike in the successful merge, CloseSelectState is not called, so MergeHero alone must have
    // shown the dragged container again.
    engine::Engine::Tick(STEP);

    EXPECT_EQ(target->Lv, cap);
    EXPECT_EQ(AccountRecord::Instance().Coins, coinsBefore);
    EXPECT_TRUE(HasRecord(dragged->Id));
    EXPECT_TRUE(Slot(0)->heroContainer->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Slot(0)->heroBaseList.size(), 1u);
    // This hero fields one unit per slot, so two live units mean that both slots are as they were.
    EXPECT_EQ(Live(manager->heroes).size(), 2u);
}

TEST_F(HeroPlaceholderTest, DraggingHighlightsOnlyOtherSlotsWithTheSameHeroAndLevel) {
    // One slot for each case: 0 is dragged, 1 matches it, 2 has the same hero one level higher,
    // and 3 has another hero of the same level.
    Own(34, 2, 0);
    Own(34, 2, 1);
    Own(34, 3, 2);
    Own(23, 2, 3);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    Slot(0)->BeginDrag();
    ASSERT_TRUE(Slot(0)->dragObject);
    EXPECT_FALSE(Slot(0)->upgradeFx->ActiveSelf());
    EXPECT_TRUE(Slot(1)->upgradeFx->ActiveSelf());
    EXPECT_FALSE(Slot(2)->upgradeFx->ActiveSelf());
    EXPECT_FALSE(Slot(3)->upgradeFx->ActiveSelf());
    // The merge test agrees with the highlight: a different level is refused, and so is the
    // dragged slot itself.
    EXPECT_FALSE(Slot(2)->CanMerged(Slot(0)));
    EXPECT_FALSE(Slot(0)->CanMerged(Slot(0)));

    // The checks follow both calls, so they hold for the pair: the neighbour's highlight is off
    // and the drag copy is gone.
    Slot(0)->CloseMergeableFx();
    manager->CloseAllSelectState();
    EXPECT_FALSE(Slot(1)->upgradeFx->ActiveSelf());
    EXPECT_FALSE(Slot(0)->dragObject);

    // An empty slot gives a copy of its empty container and lights nothing.
    Slot(5)->BeginDrag();
    EXPECT_TRUE(Slot(5)->dragObject);
    EXPECT_FALSE(Slot(1)->upgradeFx->ActiveSelf());
}

TEST_F(HeroPlaceholderTest, AHeroChangeRefreshesTheFirstUnitOfEverySlotWithThatHero) {
    std::shared_ptr<HeroData> changed = Own(34, 1, 0);
    Own(34, 1, 1);
    Own(23, 1, 2);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    // The sheets' addresses are kept only for comparison. A refresh replaces the sheet, so a new
    // address shows that the unit was refreshed.
    const BattleHero* before[3] = {Slot(0)->heroBase()->battleHero.get(), Slot(1)->heroBase()->battleHero.get(),
                                   Slot(2)->heroBase()->battleHero.get()};
    const float hpBefore = Slot(0)->heroBase()->MaxHP();
    // The level is written before the event goes out, because the refresh builds the new sheet
    // from the record as it stands then.
    changed->Lv = 10;
    AppEvent evt = AppEvent::Create(AppEventType::UPDATE_HERO_DATA, changed.get());
    Reg::EventDispatcher.DispatchEvent(&evt);
    EXPECT_NE(Slot(0)->heroBase()->battleHero.get(), before[0]);
    // Slot 1 holds a different record of the same hero whose level did not change, yet it is
    // refreshed too: slots are matched by hero, not by record. Slot 2 has another hero and keeps
    // its sheet.
    EXPECT_NE(Slot(1)->heroBase()->battleHero.get(), before[1]);
    EXPECT_EQ(Slot(2)->heroBase()->battleHero.get(), before[2]);
    EXPECT_GT(Slot(0)->heroBase()->MaxHP(), hpBefore);
}

// The level label is given the slot's hero whenever it changes (a swap, an emptied slot, a changed
// record) and is hidden for good at the battle start.
TEST_F(HeroPlaceholderTest, TheLevelLabelFollowsTheSlotsHeroUntilTheBattleStarts) {
    Own(34, 7, 0);
    std::shared_ptr<HeroData> other = Own(23, 3, 1);
    ASSERT_NE(Load(), nullptr);
    RecordingLabel* first = GiveLabel(Slot(0));
    RecordingLabel* second = GiveLabel(Slot(1));
    // Both unit lists are copied before the swap, since the first SetHeroBaseList replaces slot
    // 0's list and its old units could no longer be read from there.
    std::vector<HeroBase*> firstUnits, secondUnits;
    for (const auto& ref : Slot(0)->heroBaseList) firstUnits.push_back(ref.Get());
    for (const auto& ref : Slot(1)->heroBaseList) secondUnits.push_back(ref.Get());

    Slot(0)->SetHeroBaseList(secondUnits);  // a swap
    Slot(1)->SetHeroBaseList(firstUnits);
    EXPECT_EQ(first->levels, std::vector<int>{3});
    EXPECT_EQ(second->levels, std::vector<int>{7});

    // After the swap this hero stands in slot 0, so the event must reach the first label. The
    // second label's history, checked further down, shows no extra entry from it.
    other->Lv = 4;  // the record changed elsewhere
    AppEvent evt = AppEvent::Create(AppEventType::UPDATE_HERO_DATA, other.get());
    Reg::EventDispatcher.DispatchEvent(&evt);
    EXPECT_EQ(first->levels, (std::vector<int>{3, 4}));

    // Emptying a slot takes both steps, first the battle list and then the units. Together they
    // give the label a single 0.
    Slot(1)->RemoveHeroesFromBattleHeroList();
    Slot(1)->RemoveBattleHeroEntity();
    EXPECT_EQ(second->levels, (std::vector<int>{7, 0})) << "an emptied slot hides its label";

    // Switched on by hand, so that finding it inactive afterwards can only come from StartBattle.
    first->GetSceneObject()->SetActive(true);
    Slot(0)->StartBattle();
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    Slot(0)->SetHeroBaseList(secondUnits);
    EXPECT_EQ(first->levels, (std::vector<int>{3, 4})) << "no label after the start";
}
