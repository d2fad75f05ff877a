// The configuration list played through synthetic input: a row puts its hero on the first empty slot
// in key order (slot 0 for an empty line-up), a row of a hero on the board takes it off, a reserved
// slot is passed over and a tenth hero gets nothing.

#include <gtest/gtest.h>

#include <any>

#include "battle/board/BoardReservation.h"
#include "battle/selection/BattleConfigItem.h"
#include "battle/selection/BattleConfigScrollview.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/battle/scene/FormationTestScene.h"

namespace {

// The key joins the registration, the list's heroCardItem and the removal in TearDown, so all
// three must use the same one.
constexpr const char* ROW = "Tests/ConfigRow";

class BattleConfigScrollviewTest : public FormationTestScene {
protected:
    void SetUp() override {
        FormationTestScene::SetUp();
        engine::TemplateRegistry::Register(ROW, [](engine::SceneObject& root) {
            // The row gets a fixed size here because the list's layout leaves child sizes alone.
            engine::RectTransform::Ensure(&root)->SetSizeDelta({600.f, 90.f});
            auto* image = root.AddComponent<engine::Image>();
            root.AddComponent<engine::Button>()->SetTargetGraphic(image);
            auto* row = root.AddComponent<BattleConfigItem>();
            engine::SceneObject* flag = engine::SceneObject::Create("flag", &root);
            engine::RectTransform::Ensure(flag)->SetSizeDelta({20.f, 20.f});
            // The flag is what the tests read to see whether a row shows its hero as being on the
            // board.
            row->configureFlag = engine::Ref<engine::SceneObject>(flag);
        });
    }
    void TearDown() override {
        engine::TemplateRegistry::Unregister(ROW);
        FormationTestScene::TearDown();
    }
    // A scroll view over the top of the HUD canvas with the list on it.
    BattleConfigScrollview* MakeList() {
        engine::SceneObject* view = engine::SceneObject::Create("ConfigView", canvas->GetSceneObject());
        engine::RectTransform* viewRect = engine::RectTransform::Ensure(view);
        // Anchored to the top edge with the pivot there too, so the view spans the canvas width
        // and reaches 600 down from the top.
        viewRect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        viewRect->SetPivot({0.5f, 1.f});
        viewRect->SetSizeDelta({0.f, 600.f});
        view->AddComponent<engine::Image>();
        view->AddComponent<engine::Mask>();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        engine::SceneObject* content = engine::SceneObject::Create("Content", view);
        engine::RectTransform* contentRect = engine::RectTransform::Ensure(content);
        // The content hangs from the top of the view with no height of its own; the fitter below
        // sets the height from the rows, and it grows downwards.
        contentRect->SetAnchors({0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1.f});
        contentRect->SetSizeDelta({0, 0});
        auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
        // The column neither resizes nor stretches its rows, so they keep 600 by 90 and a new one
        // starts every 98 units (90 plus the spacing of 8).
        column->SetChildControlHeight(false);
        column->SetChildControlWidth(false);
        column->SetChildForceExpandHeight(false);
        column->SetChildForceExpandWidth(false);
        column->SetChildAlignment(engine::TextAnchor::UpperCenter);
        column->SetSpacing(8);
        // Two rows make 90 + 8 + 90 = 188, well inside the view of 600, so both can be tapped
        // without scrolling.
        content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(contentRect);
        auto* list = view->AddComponent<BattleConfigScrollview>();
        list->allHeroesScrollView = engine::Ref<engine::ScrollRect>(scroll);
        // The list is given the template's name, not an object, so the template has to be
        // registered before LoadData makes rows.
        list->heroCardItem = ROW;
        return list;
    }
    // Searches the rows anew on every call, so callers hold no pointer to a row across a tap.
    // Returns null if no row carries the record.
    BattleConfigItem* RowOf(BattleConfigScrollview& list, int recordId) {
        for (BattleConfigItem* row : list.GetSceneObject()->GetComponentsInChildren<BattleConfigItem>()) {
            // The pointer form of any_cast gives null for a row with no data or data of another
            // type, where the reference form would throw.
            const auto* data = std::any_cast<std::shared_ptr<HeroData>>(&row->Data());
            if (data != nullptr && *data && (*data)->Id == recordId) return row;
        }
        return nullptr;
    }
    // The assertion leaves just this helper when the row is missing: the test is marked as failed
    // but goes on after the call.
    void TapRow(BattleConfigScrollview& list, int recordId) {
        BattleConfigItem* row = RowOf(list, recordId);
        ASSERT_NE(row, nullptr) << "a row for record " << recordId;
        Tap(ScreenOfRect(*dynamic_cast<engine::RectTransform*>(&row->GetTransform())));
    }
    std::shared_ptr<HeroData> Collect(int heroId, int lv) {
        return AccountRecord::Instance().GetHeroStore().AddDefaultQualityHero(heroId, lv);
    }
};

}  // namespace

TEST_F(BattleConfigScrollviewTest, ARowPutsItsHeroOnTheFirstEmptySlotAndTakesItOffAgain) {
    // The line-up is cleared entry by entry, because the slot expected from the first tap depends
    // on it being empty.
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    while (!store.fightHeroInfos.empty()) store.RemoveFightHero(store.fightHeroInfos.front().get());
    std::shared_ptr<HeroData> first = Collect(34, 5);
    std::shared_ptr<HeroData> second = Collect(23, 1);
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    BattleConfigScrollview* list = MakeList();
    list->LoadData();
    engine::Engine::Tick(STEP);
    // Reads the store's own list, so the order by level (5 before 1) is checked there and not just
    // in the rows.
    EXPECT_EQ(store.collectedHeroes.front(), first) << "highest level first";

    TapRow(*list, first->Id);
    EXPECT_EQ(LineUpRecordAt(0), first->Id) << "an empty line-up starts at slot 0 here";
    ASSERT_NE(Slot(0)->heroData(), nullptr);
    EXPECT_TRUE(RowOf(*list, first->Id)->configureFlag->ActiveSelf());

    BoardReservation::Reserve(1);  // a hero flies to slot 1
    // Slot 0 is taken and 1 is reserved, so the search has to go on to 2.
    TapRow(*list, second->Id);
    EXPECT_EQ(LineUpRecordAt(1), 0);
    EXPECT_EQ(LineUpRecordAt(2), second->Id);

    TapRow(*list, first->Id);
    EXPECT_EQ(LineUpRecordAt(0), 0);
    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_FALSE(RowOf(*list, first->Id)->configureFlag->ActiveSelf());
    // Taking the first hero off leaves the second one's unit on slot 2 alone.
    EXPECT_EQ(Live(manager->heroes).size(), 1u);
}

TEST_F(BattleConfigScrollviewTest, ATenthHeroGetsNoSlot) {
    // Fills slots 0 to 8, the whole own side, so there is no slot left to find.
    for (int p = 0; p < 9; ++p) Own(34, 1, p);
    std::shared_ptr<HeroData> tenth = Collect(23, 1);
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    BattleConfigScrollview* list = MakeList();
    list->LoadData();
    engine::Engine::Tick(STEP);
    // Calls the handler directly instead of tapping: ten rows need 10 * 90 + 9 * 8 = 972, more
    // than the view's 600, so the row could lie out of reach of a tap.
    list->OnItemClick(tenth);
    EXPECT_EQ(AccountRecord::Instance().GetHeroStore().GetConfigStatus(tenth->Id, tenth->HeroId), 0);
    EXPECT_EQ(AccountRecord::Instance().GetHeroStore().fightHeroInfos.size(), 9u);
    // The refused hero must not be stacked on an occupied slot either.
    for (int p = 0; p < 9; ++p) EXPECT_EQ(Slot(p)->heroBaseList.size(), 1u) << "slot " << p;
}
