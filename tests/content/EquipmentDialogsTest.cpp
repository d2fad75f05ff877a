// The equipment dialogs from their templates in the booted game, driven by taps: a hero's empty slot
// opens the selection and gear fills it; a filled slot opens the details, whose enhance dialog
// auto-selects material to the next grade and confirms in one write; change takes another hero's
// item; remove frees the slot; a refused write changes nothing and says so; and opened without a hero
// the details only show the item.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "data/DatabaseHelper.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EnhanceMaterialItem.h"
#include "meta/equipment/EquipmentAttrList.h"
#include "meta/equipment/EquipmentDetailsDialog.h"
#include "meta/equipment/EquipmentEnhanceDialog.h"
#include "meta/equipment/EquipmentOptItem.h"
#include "meta/equipment/SelectEquipmentDialog.h"
#include "meta/heroes/HeroDetailDialog.h"
#include "meta/heroes/HeroEquipmentItem.h"
#include "tests/content/HeroDialogsTestBase.h"
#include "ui/lang/LocalizedText.h"

namespace {

using herotest::HeroDialogsTest;
using herotest::STARTING_HERO;

// Own() and the assertions rely on these ids: the expected points, names and attribute texts below
// follow from the yields, costs and stats noted here, so a change in the equipment data has to be
// carried through to them.
constexpr int CRUDE_AXE = 1;   // weapon, quality Crude (cannot be enhanced; yields 5), Atk 14, PhysicalResist 0.5
constexpr int COMMON_AXE = 13; // weapon, quality Common (costs 20/40/80; yields 10)
constexpr int CRUDE_PLATE = 4; // armour of the same attribute

// The helpers come in three groups: Own, Stored and Column set up and read database rows behind
// the dialogs' backs, OpenHero, Showing and TapNamed drive the dialogs, and the rest measure and
// scroll lists in screen pixels.
class EquipmentDialogsTest : public HeroDialogsTest {
protected:
    // Inserts one item and returns the Id that the insert left in data. A wearer of 0 means the
    // item is free, and a failed insert marks the test failed but still returns.
    static int Own(int equipmentId, int wearer = 0, int lv = 0) {
        EquipmentData data;
        data.EquipmentId = equipmentId;
        data.HeroDataId = wearer;
        data.Lv = lv;
        EXPECT_TRUE(DatabaseHelper::Instance().InsertItem(data));
        return data.Id;
    }
    // Gives -1 for a missing row, a failed query or a value that is not an integer. The tests lean
    // on this: Column("Id", id) being -1 is how they tell that an item was consumed.
    static int Stored(const std::string& sql) {
        const std::optional<SqlValue> value = DatabaseHelper::Instance().Connection()->QueryScalar(sql);
        return value && std::holds_alternative<int64_t>(*value) ? static_cast<int>(std::get<int64_t>(*value)) : -1;
    }
    // The column name is pasted into the SQL as it stands, so pass a plain column name.
    static int Column(const char* column, int id) {
        return Stored(std::string("SELECT ") + column + " FROM EquipmentData WHERE Id=" + std::to_string(id));
    }
    // The 40 frames let the dialog finish opening before a test taps in it; the same wait follows
    // the other taps that open or close a dialog.
    HeroDetailDialog* OpenHero(const std::shared_ptr<HeroData>& hero) {
        HeroDetailDialog* dialog = HeroDetailDialog::ShowDialog(hero->Id);
        Frames(40);
        return dialog;
    }
    template <class D>
    static D* Showing() {
        // Null both when no dialog of that name is showing and when the one showing is of another
        // type, so callers assert on the result before using it.
        return dynamic_cast<D*>(Dialog<>::GetShowingDialog(D::NAME));
    }
    // The search starts at the given dialog's own object, so a button of the same name in another
    // open dialog is not hit. A missing name fails the test but returns from this helper only; the
    // calling test runs on.
    void TapNamed(Dialog<>& dialog, const std::string& name) {
        engine::SceneObject* object = Find(*dialog.GetSceneObject(), name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
        Frames(40);
    }
    // The scroll view a list's rows hang in (the content's parent), or null.
    static engine::ScrollRect* ScrollOf(const engine::Transform& listContent) {
        const engine::SceneObject* view = listContent.GetSceneObject()->Parent();
        return view ? view->GetComponent<engine::ScrollRect>() : nullptr;
    }
    // An object's rect on the screen: lower left and upper right corners.
    static std::pair<glm::vec2, glm::vec2> ScreenBox(const engine::SceneObject& object) {
        // Ensure takes a mutable object, hence the cast. Corners 0 and 2 are diagonal opposites,
        // and the min and max below put them in order, so the first point is the lower left
        // whatever the order they come in.
        const auto corners = engine::RectTransform::Ensure(const_cast<engine::SceneObject*>(&object))->WorldCorners();
        const glm::vec2 a = engine::RectTransform::WorldToScreenPoint(nullptr, corners[0]);
        const glm::vec2 b = engine::RectTransform::WorldToScreenPoint(nullptr, corners[2]);
        return {glm::min(a, b), glm::max(a, b)};
    }
    // Compares heights only, since the lists scroll vertically. Half a pixel of slack at each edge
    // keeps rounding from turning a row that just fits into one that does not.
    static bool Within(const engine::SceneObject& object, const engine::SceneObject& view) {
        const auto [lo, hi] = ScreenBox(object);
        const auto [viewLo, viewHi] = ScreenBox(view);
        return lo.y >= viewLo.y - 0.5f && hi.y <= viewHi.y + 0.5f;
    }
    // Presses a bare screen point rather than an object, so a test can aim at where a clipped row
    // would be. Down and up go into separate frames so that the game sees a press and then a
    // release.
    void PressAt(glm::vec2 point) {
        input.Push(engine::InputEvent::TouchDown(0, point));
        Frames(1);
        input.Push(engine::InputEvent::TouchUp(0, point));
        Frames(1);
    }
    // Drags upwards through the middle of the view over a few frames, then lets the list settle.
    void DragUp(const engine::SceneObject& view) {
        const auto [lo, hi] = ScreenBox(view);
        // Screen y counts from the bottom, so going from 20% to 80% of the height moves the finger
        // up and brings later rows in. For a view from y 100 to 500 that is 180 to 420, in eight
        // moves of 30.
        const glm::vec2 from((lo.x + hi.x) / 2.f, lo.y + (hi.y - lo.y) * 0.2f);
        const glm::vec2 to(from.x, lo.y + (hi.y - lo.y) * 0.8f);
        input.Push(engine::InputEvent::TouchDown(0, from));
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
            input.Push(engine::InputEvent::TouchMove(0, from + (to - from) * (float(i) / 8.f)));
            Frames(1);
        }
        input.Push(engine::InputEvent::TouchUp(0, to));
        Frames(90);
    }
    // Drags until `row` lies wholly inside the view (a few drags at most); true when it does.
    bool ScrollUntilShown(const engine::SceneObject& row, const engine::SceneObject& view) {
        // Each drag covers 60% of the view's height, so six of them move the finger 3.6 view
        // heights in total. It only drags upwards: a row above the view is never reached. The row
        // is measured again after the last drag.
        for (int i = 0; i < 6 && !Within(row, view); ++i) DragUp(view);
        return Within(row, view);
    }
};

TEST_F(EquipmentDialogsTest, GearFromTheEmptySlotThenEnhanceWithAutoSelectAndConfirm) {
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 1);
    ASSERT_TRUE(hero);
    const int axe = Own(COMMON_AXE);
    const int crude[] = {Own(CRUDE_AXE), Own(CRUDE_AXE), Own(CRUDE_AXE)};
    // Two identical common axes: one gets worn and the other stays as enhance material. The test
    // does not assume which of them the list puts first.
    const int spare = Own(COMMON_AXE);
    engine::Ref<HeroDetailDialog> detail(OpenHero(hero));
    ASSERT_TRUE(detail);
    const std::string atkBare = detail->atkText->GetText();

    Tap(*detail->heroEquipmentItemWp->addBtn);
    Frames(40);
    // A Ref tests false once its dialog is gone, which is what the later EXPECT_FALSE(select)
    // reads; a raw pointer would be left dangling by the close.
    engine::Ref<SelectEquipmentDialog> select(Showing<SelectEquipmentDialog>());
    ASSERT_TRUE(select);
    EXPECT_EQ(select->currentEquipmentName->GetText(), "None");
    ASSERT_EQ(select->equipmentItems.size(), 5u) << "every free axe of the hero's attribute";
    EXPECT_FALSE(detail->heroContainer->GetSceneObject()->ActiveSelf()) << "the model hides under the selection";
    EquipmentOptItem* first = select->equipmentItems[0].Get();
    EXPECT_EQ(first->nameTxt->GetText(), "Common Axe") << "highest quality first";
    Tap(*first->gearBtn);
    Frames(40);
    EXPECT_FALSE(select) << "closed after the gear";
    // An empty slot gives 0 here, so the next check fails instead of the test reading through an
    // empty value.
    const int worn = detail->heroEquipmentItemWp->equipmentData ? detail->heroEquipmentItemWp->equipmentData->Id : 0;
    EXPECT_TRUE(worn == axe || worn == spare);
    EXPECT_EQ(Column("HeroDataId", worn), hero->Id);
    EXPECT_EQ(detail->heroEquipmentItemWp->nameTxt->GetText(), "Common Axe");
    EXPECT_GT(std::stoi(detail->atkText->GetText()), std::stoi(atkBare)) << "the stats follow the gear";
    EXPECT_TRUE(detail->heroContainer->GetSceneObject()->ActiveSelf());
    // The common axe that was not geared; it must turn up among the materials and be consumed by
    // the confirm.
    const int material = worn == axe ? spare : axe;

    Tap(*detail->heroEquipmentItemWp->GetSceneObject());
    Frames(40);
    engine::Ref<EquipmentDetailsDialog> details(Showing<EquipmentDetailsDialog>());
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->btnGroup->ActiveSelf());
    EXPECT_TRUE(details->enhanceBtn->ActiveSelf());
    TapNamed(*details, "enhanceBtn");
    engine::Ref<EquipmentEnhanceDialog> enhance(Showing<EquipmentEnhanceDialog>());
    ASSERT_TRUE(enhance);
    EXPECT_TRUE(details) << "the details stay open under the enhance dialog";
    EXPECT_EQ(enhance->gradeTxt->GetText(), "Grade:0");
    EXPECT_EQ(enhance->pointsTxt->GetText(), "0/20");
    // Equal items share a row: four free axes make two rows, the three crude ones counted
    // together, with the lower quality on top.
    ASSERT_EQ(enhance->materialItems.size(), 2u) << "three crude axes and the other common axe; the worn one is not listed";
    EXPECT_EQ(enhance->materialItems[0]->nameTxt->GetText(), "Crude Axe");
    EXPECT_EQ(enhance->materialItems[0]->countTxt->GetText(), "3");
    EXPECT_EQ(enhance->materialItems[1]->qualityTxt->GetText(), "Common");

    // Grade 1 costs 20. The three crude axes give 3 x 5 = 15, which is short, so the common axe is
    // taken too: 15 + 10 = 25. That pays the 20 and carries 5 over towards grade 2, which costs
    // 40, hence "5/40".
    TapNamed(*enhance, "autoSelectBtn");
    EXPECT_EQ(enhance->materialItems[0]->selectedCount, 3);
    EXPECT_EQ(enhance->materialItems[1]->selectedCount, 1);
    EXPECT_EQ(enhance->materialItems[0]->countTxt->GetText(), "3/3");
    EXPECT_TRUE(enhance->materialItems[0]->removeBtn->ActiveSelf());
    EXPECT_EQ(enhance->pointsTxt->GetText(), "5/40");
    EXPECT_EQ(enhance->gradeFromTxt->GetText(), "Grade: 1");
    EXPECT_EQ(enhance->gradeToTxt->GetText(), "Grade: 2");
    EXPECT_FLOAT_EQ(enhance->progressBar->FillAmount(), 5.f / 40.f);
    const std::string atkBefore = detail->atkText->GetText();

    TapNamed(*enhance, "confirmBtn");
    // Up to here the selection was a preview. The confirm must store the grade and the 5 carried
    // points on the worn axe, keep its wearer and delete all four materials.
    EXPECT_EQ(Column("Lv", worn), 1);
    EXPECT_EQ(Column("RemainPoints", worn), 5);
    EXPECT_EQ(Column("HeroDataId", worn), hero->Id);
    for (int id : crude) EXPECT_EQ(Column("Id", id), -1) << "consumed";
    EXPECT_EQ(Column("Id", material), -1);
    EXPECT_TRUE(enhance->materialItems.empty()) << "the material list is built again";
    EXPECT_EQ(enhance->gradeTxt->GetText(), "Grade:1");
    ASSERT_TRUE(detail->heroEquipmentItemWp->equipmentData);
    EXPECT_EQ(detail->heroEquipmentItemWp->equipmentData->Lv, 1) << "the slot holds the enhanced item";
    // Equal attack passes as well; only a drop after the enhance fails.
    EXPECT_GE(std::stoi(detail->atkText->GetText()), std::stoi(atkBefore));

    // A confirm with nothing selected writes nothing.
    ASSERT_TRUE(DatabaseHelper::Instance().Connection()->Execute(
        "CREATE TRIGGER watch BEFORE UPDATE ON EquipmentData BEGIN SELECT RAISE(ABORT, 'unexpected write'); END"));
    TapNamed(*enhance, "confirmBtn");
    // The trigger aborts any update of EquipmentData, and a refused confirm shows a toast. An
    // empty toast therefore shows that no update was tried, which the unchanged grade alone would
    // not.
    EXPECT_EQ(ToastText(), "");
    EXPECT_EQ(Column("Lv", worn), 1);
}

// Both lists are scroll views: rows past the view's bottom take no taps until a drag brings them in;
// the drag itself selects nothing, and afterwards the row brought in takes its tap.
TEST_F(EquipmentDialogsTest, TheMaterialAndCandidateListsScrollByDragAndTheRowBroughtInTakesTheTap) {
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 1);
    const int axe = Own(COMMON_AXE, hero->Id);
    for (int id = 1; id <= 12; ++id) Own(id);  // twelve crude kinds: twelve material rows
    // The dialog is opened directly here, not from a hero's slot, so the test loads the stored row
    // and attaches the equipment record itself.
    EquipmentData item = *DatabaseHelper::Instance().GetEquipmentDataById(axe);
    item.Equipment = DatabaseHelper::Instance().GetEquipmentById(COMMON_AXE);
    engine::Ref<EquipmentEnhanceDialog> enhance(EquipmentEnhanceDialog::ShowDialog(hero, item));
    Frames(40);
    ASSERT_TRUE(enhance);
    ASSERT_EQ(enhance->materialItems.size(), 12u);
    engine::ScrollRect* materials = ScrollOf(*enhance->listContent);
    ASSERT_NE(materials, nullptr) << "the material list is a scroll view";
    const engine::SceneObject& materialView = *materials->GetSceneObject();
    const glm::vec2 opened = materials->Content()->AnchoredPosition();
    EXPECT_TRUE(std::isfinite(opened.x) && std::isfinite(opened.y)) << "the dialog opened from a scale of 0";
    EXPECT_NEAR(opened.y, 0.f, 0.01f) << "the list starts at its top";
    EnhanceMaterialItem* last = enhance->materialItems.back().Get();
    // An assertion rather than an expectation: if all rows fitted, the press outside the view and
    // the scrolling below would prove nothing.
    ASSERT_FALSE(Within(*last->GetSceneObject(), materialView)) << "twelve rows overflow the view";
    PressAt(*engine::UiQuery::ScreenCentre(*last->GetSceneObject()));
    EXPECT_EQ(last->selectedCount, 0) << "a row outside the view takes no tap";

    EXPECT_TRUE(ScrollUntilShown(*last->GetSceneObject(), materialView));
    // The content's y grows as the list moves up, so this shows that the drags scrolled the list
    // itself.
    EXPECT_GT(materials->Content()->AnchoredPosition().y, 100.f);
    for (const auto& row : enhance->materialItems) EXPECT_EQ(row->selectedCount, 0) << "a drag is not a tap";
    EXPECT_EQ(enhance->pointsTxt->GetText(), "0/20");
    Tap(*last->GetSceneObject());
    Frames(2);
    EXPECT_EQ(last->selectedCount, 1);
    EXPECT_EQ(enhance->pointsTxt->GetText(), "5/20");
    // Closed without a confirm, so the material selected above is not consumed. The crude axe from
    // the twelve kinds is still free and counts among the candidates below: 10 + 1 = 11.
    Dialog<>::CloseAllDialogs(false);
    Frames(2);

    // The candidates for the worn axe's slot: ten free crude axes of the hero's attribute, one row each
    // (the crude axe among the material above makes the eleventh).
    for (int i = 0; i < 10; ++i) Own(CRUDE_AXE);
    int chosen = 0;
    engine::Ref<SelectEquipmentDialog> select(SelectEquipmentDialog::ShowDialog(
        hero, EquipmentType::Weapon, item, [&chosen](const EquipmentData& data) { chosen = data.Id; }, {}));
    Frames(40);
    ASSERT_TRUE(select);
    ASSERT_EQ(select->equipmentItems.size(), 11u) << "every free crude axe; the worn one is the current item";
    engine::ScrollRect* candidates = ScrollOf(*select->listContent);
    ASSERT_NE(candidates, nullptr) << "the candidate list is a scroll view";
    const engine::SceneObject& candidateView = *candidates->GetSceneObject();
    EquipmentOptItem* bottom = select->equipmentItems.back().Get();
    ASSERT_FALSE(Within(*bottom->GetSceneObject(), candidateView));
    PressAt(*engine::UiQuery::ScreenCentre(*bottom->GetSceneObject()));
    EXPECT_TRUE(select) << "a row outside the view takes no tap";
    EXPECT_EQ(chosen, 0);

    EXPECT_TRUE(ScrollUntilShown(*bottom->GetSceneObject(), candidateView));
    EXPECT_TRUE(select) << "a drag is not a tap";
    EXPECT_EQ(chosen, 0);
    // Copied before the tap, because the tap closes the dialog and its rows go with it.
    const int bottomId = bottom->equipmentData.Id;
    // A row offers either gear or change; tap whichever is showing.
    engine::SceneObject* button = bottom->gearBtn->ActiveSelf() ? bottom->gearBtn.Get() : bottom->changeBtn.Get();
    Tap(*button);
    Frames(40);
    EXPECT_FALSE(select);
    EXPECT_EQ(chosen, bottomId);
    EXPECT_EQ(Column("HeroDataId", bottomId), hero->Id);
    EXPECT_EQ(Column("HeroDataId", axe), 0) << "the slot's previous item is free again";
}

TEST_F(EquipmentDialogsTest, ARefusedEnhanceKeepsMaterialsAndGradeAndSaysSo) {
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 1);
    const int axe = Own(COMMON_AXE, hero->Id);
    const int spare = Own(COMMON_AXE);
    EquipmentData item = *DatabaseHelper::Instance().GetEquipmentDataById(axe);
    item.Equipment = DatabaseHelper::Instance().GetEquipmentById(COMMON_AXE);
    engine::Ref<EquipmentEnhanceDialog> enhance(EquipmentEnhanceDialog::ShowDialog(hero, item));
    Frames(40);
    ASSERT_TRUE(enhance);
    ASSERT_EQ(enhance->materialItems.size(), 1u);
    Tap(*enhance->materialItems[0]->GetSceneObject());
    Frames(2);
    EXPECT_EQ(enhance->pointsTxt->GetText(), "10/20");
    // From here every delete of an item aborts, so the confirm fails at consuming the material.
    ASSERT_TRUE(DatabaseHelper::Instance().Connection()->Execute(
        "CREATE TRIGGER refuse BEFORE DELETE ON EquipmentData BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    TapNamed(*enhance, "confirmBtn");
    EXPECT_EQ(ToastText(), LocalizedText::Text("equipment_write_failed"));
    EXPECT_EQ(enhance->equipmentData.Lv, 0);
    EXPECT_EQ(enhance->equipmentData.RemainPoints, 0);
    // The check that shows the write is all or nothing: the 10 selected points do not reach the
    // cost of 20, so the grade would stay 0 even if the axe's update had been kept, but
    // RemainPoints would then read 10.
    EXPECT_EQ(Column("RemainPoints", axe), 0);
    EXPECT_EQ(Column("Id", spare), spare);
    EXPECT_EQ(enhance->materialItems[0]->selectedCount, 1) << "the selection stays for another try";
}

TEST_F(EquipmentDialogsTest, ChangeTakesAnotherHerosWeaponAndRemoveFreesTheSlot) {
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 1);
    std::shared_ptr<HeroData> other = AddHero(STARTING_HERO, 1);
    const int mine = Own(CRUDE_AXE, hero->Id);
    // Worn in another slot; it must stay on the hero when the weapon is changed.
    const int plate = Own(CRUDE_PLATE, hero->Id);
    // Stored at grade 2, so that the checks after the change and after the removal can see whether
    // the grade is kept.
    const int theirs = Own(COMMON_AXE, other->Id, 2);
    engine::Ref<HeroDetailDialog> detail(OpenHero(hero));
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->heroEquipmentItemWp->equipmentData);

    Tap(*detail->heroEquipmentItemWp->GetSceneObject());
    Frames(40);
    engine::Ref<EquipmentDetailsDialog> details(Showing<EquipmentDetailsDialog>());
    ASSERT_TRUE(details);
    EXPECT_FALSE(details->enhanceBtn->ActiveSelf()) << "a crude item cannot be enhanced";
    EXPECT_EQ(details->attrName->GetText(), "Weapon");
    EXPECT_EQ(EquipmentAttrList::Texts(details->attrListGroup.Get()), (std::vector<std::string>{"ATK:14", "PhysicalResist:0.5"}));
    TapNamed(*details, "changeBtn");
    engine::Ref<SelectEquipmentDialog> select(Showing<SelectEquipmentDialog>());
    ASSERT_TRUE(select);
    EXPECT_EQ(select->currentEquipmentName->GetText(), "Crude Axe");
    // Only the other hero's axe is left: the hero's own axe is the current item and the plate is
    // no weapon.
    ASSERT_EQ(select->equipmentItems.size(), 1u) << "the current item is not listed";
    EquipmentOptItem* row = select->equipmentItems[0].Get();
    EXPECT_TRUE(row->equippedBy->ActiveSelf());
    EXPECT_EQ(row->equippedByHeroText->GetText(), "Equipped by " + other->Hero->Name);
    EXPECT_FALSE(row->gearBtn->ActiveSelf());
    Tap(*row->changeBtn);
    Frames(40);
    EXPECT_FALSE(select);
    EXPECT_FALSE(details) << "the change path closes the details too";
    EXPECT_EQ(Column("HeroDataId", theirs), hero->Id);
    EXPECT_EQ(Column("HeroDataId", mine), 0);
    EXPECT_EQ(Column("HeroDataId", plate), hero->Id);
    EXPECT_EQ(Column("Lv", theirs), 2) << "the grade travels with the item";
    // The change is no swap: the hero's old axe becomes free and the other hero is left with
    // nothing.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM EquipmentData WHERE HeroDataId=" + std::to_string(other->Id)), 0);
    ASSERT_TRUE(detail->heroEquipmentItemWp->equipmentData);
    EXPECT_EQ(detail->heroEquipmentItemWp->equipmentData->Id, theirs);

    Tap(*detail->heroEquipmentItemWp->GetSceneObject());
    Frames(40);
    // The earlier details dialog closed with the change, so the Ref is pointed at the newly opened
    // one.
    details = engine::Ref<EquipmentDetailsDialog>(Showing<EquipmentDetailsDialog>());
    ASSERT_TRUE(details);
    TapNamed(*details, "removeBtn");
    EXPECT_FALSE(details);
    EXPECT_FALSE(detail->heroEquipmentItemWp->equipmentData);
    EXPECT_TRUE(detail->heroEquipmentItemWp->addBtn->ActiveSelf());
    EXPECT_EQ(Column("HeroDataId", theirs), 0);
    EXPECT_EQ(Column("Lv", theirs), 2);
}

TEST_F(EquipmentDialogsTest, WithoutAHeroTheDetailsOnlyShowTheItem) {
    const int axe = Own(COMMON_AXE);
    EquipmentData item = *DatabaseHelper::Instance().GetEquipmentDataById(axe);
    item.Equipment = DatabaseHelper::Instance().GetEquipmentById(COMMON_AXE);
    // A null hero and empty callbacks: the dialog must cope with having no one to act for.
    engine::Ref<EquipmentDetailsDialog> details(EquipmentDetailsDialog::ShowDialog(item, nullptr, {}, {}, {}));
    Frames(40);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->name->GetText(), "Common Axe");
    EXPECT_EQ(details->attrName->GetText(), "Weapon");
    EXPECT_FALSE(details->btnGroup->ActiveSelf());
    EXPECT_EQ(EquipmentAttrList::Texts(details->attrListGroup.Get()), (std::vector<std::string>{"ATK:22", "PhysicalResist:1"}));
    // Called directly, since the button group is hidden and no tap could reach the button. The
    // item was free from the start, so the dialog staying open is what shows that the call did
    // nothing.
    details->OnRemoveBtnClick();
    EXPECT_EQ(Column("HeroDataId", axe), 0);
    EXPECT_TRUE(details) << "nothing to remove from";
}

}  // namespace
