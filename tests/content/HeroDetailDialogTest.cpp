// The hero detail dialog from its template in the booted game, driven by taps: one tap levels up once
// and charges once; short of coins nothing changes and the tip says so; the reset refunds what the
// levels cost and lasts; stepping wraps; a second open does nothing; the reveal mode hides the controls
// and puts the hero on the board when it closes; and the model's head draws over the dialog's frame.
#include "meta/heroes/HeroDetailDialog.h"

#include <cstdlib>
#include <vector>

#include "battle/board/GenerationHeroInGame.h"
#include "data/db/DbConnection.h"
#include "engine/core/Log.h"
#include "meta/heroes/HeroDetailTips.h"
#include "meta/heroes/HeroEquipmentItem.h"
#include "meta/heroes/UpgradeCostBar.h"
#include "meta/heroes/UpgradeCostItem.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/FrameDrawing.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/ostrel/SimpleObjectPool.h"
#include "meta/heroes/UpgradeContent.h"
#include "meta/heroes/UpgradeContentCell.h"
#include "ui/buttons/LongPressButton.h"
#include "ui/dialog/ConfirmDialog.h"
#include "tests/content/HeroDialogsTestBase.h"

namespace {

using herotest::HeroDialogsTest;
using herotest::STARTING_HERO;

// Counts the events of one type during its own lifetime. The listener captures this, so a counter
// is meant as a local in a block around the action being measured.
class EventCounter {
public:
    explicit EventCounter(AppEventType type) : type_(type) {
        listener_ = EventListener::FromFunction([this](AppEvent&) { ++count; }, this);
        Reg::EventDispatcher.AddEventListener(type_, listener_, 0);
    }
    // Removing the same listener under the same type keeps the dispatcher from calling into a
    // counter that is gone.
    ~EventCounter() { Reg::EventDispatcher.RemoveEventListener(type_, listener_); }
    int count = 0;

private:
    AppEventType type_;
    EventListener listener_;
};

class HeroDetailDialogTest : public HeroDialogsTest {
protected:
    // Opens by the record's id and lets 40 frames pass before handing the dialog back. The result
    // can be null, as when a detail dialog is already open, so callers assert it before use.
    HeroDetailDialog* Open(const std::shared_ptr<HeroData>& hero) {
        HeroDetailDialog* dialog = HeroDetailDialog::ShowDialog(hero->Id);
        Frames(40);
        return dialog;
    }
    // Reads the database directly, so a test can tell a stored change from one made just in
    // memory. It gives -1 when the query yields no value; a value that is not an integer makes
    // std::get throw.
    static int StoredInt(const std::string& sql) {
        const std::optional<SqlValue> value = DatabaseHelper::Instance().Connection()->QueryScalar(sql);
        return value ? static_cast<int>(std::get<int64_t>(*value)) : -1;
    }
    // Takes the id of the HeroData record, not the kind of hero: two records of STARTING_HERO have
    // different ids.
    static int StoredLv(int recordId) { return StoredInt("SELECT Lv FROM HeroData WHERE Id=" + std::to_string(recordId)); }
    static int StoredCoins() { return StoredInt("SELECT Coins FROM AccountRecord"); }
    void TapUpgrade(HeroDetailDialog& dialog) { Tap(*dialog.upgradeBtn->GetSceneObject()); }
};

TEST_F(HeroDetailDialogTest, OneTapLevelsUpOnceChargingTheCostAndShortOfCoinsNothingChanges) {
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 1);
    ASSERT_TRUE(hero);
    SetCoins(CostOf(2));  // exactly the price: the tap leaves 0
    // The Ref turns false once the dialog is destroyed, which a raw pointer could not show.
    engine::Ref<HeroDetailDialog> dialog(Open(hero));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->lvText->GetText(), "1");
    EXPECT_EQ(dialog->btnBg->Sprite(), dialog->btnSprite[0]) << "affordable look";
    ASSERT_EQ(dialog->upgradeCostBar->costItems.size(), 1u);
    // The first number is the coins held and the second the price. Both are 70 here because the
    // account was given exactly the cost of level 2.
    EXPECT_EQ(dialog->upgradeCostBar->costItems[0]->costTxt->GetText(), "<color=white>70</color> /70");
    EXPECT_EQ(dialog->upgradeCostBar->costItems[0]->costIcon->Sprite(), "Sprites/SharedSprites/Coins")
        << "the coin icon through the composition root's sprite source";
    // Taken before the tap, because the dialog's battle hero is read again afterwards for
    // comparison.
    const float atkBefore = dialog->battleHero->Atk;
    {
        // The block limits the counter to this one tap. The later SetCoins call falls outside both
        // counting blocks, so any event it sends cannot spoil the second count.
        EventCounter currency(AppEventType::UPDATE_CURRENCY);
        TapUpgrade(*dialog);
        EXPECT_EQ(currency.count, 1) << "one charge, one currency event";
    }
    EXPECT_EQ(hero->Lv, 2);
    EXPECT_EQ(StoredLv(hero->Id), 2);
    EXPECT_EQ(AccountRecord::Instance().Coins, 0);
    EXPECT_EQ(StoredCoins(), 0);
    EXPECT_EQ(dialog->lvText->GetText(), "2");
    EXPECT_GT(dialog->battleHero->Atk, atkBefore) << "the shown stats follow the level";
    // The tap spent 70 of 70 coins, so the button must already be judging the price of level 3
    // against 0.
    EXPECT_EQ(dialog->btnBg->Sprite(), dialog->btnSprite[1]) << "0 coins: the unaffordable look";
    // An empty toast here also gives the tip at the end of the test its meaning: it must come from
    // the refused tap.
    EXPECT_TRUE(ToastText().empty());

    // The gains popup: its rows fade away and it goes back to its pool.
    UpgradeContent* popup = engine::FindFirstObjectOfType<UpgradeContent>();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->contentCells.empty());
    // One row per stat that grew, defence first, health last.
    ASSERT_EQ(popup->contentCells.size(), 3u);
    // The three checks compare the label at the start of the row and leave the amount open, so
    // they do not depend on the hero's stat values.
    EXPECT_EQ(popup->contentCells[0]->contextTxt->GetText().rfind("Defence + ", 0), 0u);
    EXPECT_EQ(popup->contentCells[1]->contextTxt->GetText().rfind("Attack + ", 0), 0u);
    EXPECT_EQ(popup->contentCells[2]->contextTxt->GetText().rfind("Health + ", 0), 0u);
    Frames(120);
    // The raw popup pointer is not used past this point, since the popup has returned to its pool;
    // the search must find no live one.
    EXPECT_EQ(engine::FindFirstObjectOfType<UpgradeContent>(), nullptr) << "back in its pool";
    EXPECT_GE(Ostrel::SimpleObjectPool<UpgradeContent>::ParkedCount(), 1u);

    // One coin short of the next level.
    SetCoins(CostOf(3) - 1);
    {
        EventCounter currency(AppEventType::UPDATE_CURRENCY);
        TapUpgrade(*dialog);
        EXPECT_EQ(currency.count, 0);
    }
    EXPECT_EQ(hero->Lv, 2);
    EXPECT_EQ(StoredLv(hero->Id), 2);
    // The balance is checked in memory and then in the database, as is the level, so a refusal
    // that still wrote one of them would show.
    EXPECT_EQ(AccountRecord::Instance().Coins, CostOf(3) - 1);
    EXPECT_EQ(StoredCoins(), CostOf(3) - 1);
    EXPECT_EQ(dialog->lvText->GetText(), "2");
    EXPECT_EQ(ToastText(), "Insufficient Coins");
}

TEST_F(HeroDetailDialogTest, ResetOfALevelTenHeroRefundsItsLevelsCoinsAndLastsAfterARestart) {
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 10);
    ASSERT_TRUE(hero);
    // Kept as a plain number because the services are shut down later in the test, and the record
    // has to be found again by id after the new boot.
    const int recordId = hero->Id;
    // A starting balance other than 0 shows that the refund is added to the coins and does not
    // replace them: 100 + 8700 = 8800.
    SetCoins(100);
    engine::Ref<HeroDetailDialog> dialog(Open(hero));
    ASSERT_TRUE(dialog);
    engine::SceneObject* reset = Find(*dialog->GetSceneObject(), "resetBtn");
    ASSERT_NE(reset, nullptr);
    Tap(*reset);
    Frames(40);
    ConfirmDialog* confirm = engine::FindFirstObjectOfType<ConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->tipsTxt->GetText(), "The hero will be level 1 and all your cost coins will be returned.");
    // The reset button just opens the confirmation; the level may change once its confirm button
    // is tapped.
    EXPECT_EQ(hero->Lv, 10) << "nothing before the confirmation";
    engine::SceneObject* yes = Find(*confirm->GetSceneObject(), "confirmBtn");
    ASSERT_NE(yes, nullptr);
    Tap(*yes);
    Frames(30);
    EXPECT_EQ(AccountRecord::Instance().Coins, 100 + 8700);
    EXPECT_EQ(StoredCoins(), 100 + 8700);
    EXPECT_EQ(hero->Lv, 1);
    EXPECT_EQ(dialog->lvText->GetText(), "1");

    // Shutting down and booting again forces the hero and the account to be loaded anew, so the
    // checks below see what was stored and not the objects changed above.
    GameServices::Shutdown();
    // A failed ASSERT inside a helper returns from that helper alone. This wrapper makes such a
    // failure end the test too.
    ASSERT_NO_FATAL_FAILURE(BootHome());
    std::shared_ptr<HeroData> reloaded = Store().GetHeroDataByRecordID(recordId);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->Lv, 1);
    EXPECT_EQ(AccountRecord::Instance().Coins, 8800);
}

TEST_F(HeroDetailDialogTest, StepsWrapOverTheCollectionAndASecondOpenDoesNothing) {
    ASSERT_TRUE(AddHero(STARTING_HERO, 3));
    ASSERT_TRUE(AddHero(1, 4));
    // A copy, so the indexes used below keep meaning the same heroes whatever happens to the
    // store's list.
    const std::vector<std::shared_ptr<HeroData>> collected = Store().collectedHeroes;
    // Three heroes are needed to tell the steps apart. With two, the hero before the last would
    // also be the first, and a wrong wrap could pass.
    ASSERT_GE(collected.size(), 3u);
    const int last = static_cast<int>(collected.size()) - 1;
    engine::Ref<HeroDetailDialog> dialog(Open(collected[last]));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentIndex, last);
    EXPECT_EQ(HeroDetailDialog::ShowDialog(collected[0]->Id), nullptr) << "one detail dialog at a time";
    Frames(5);
    int shown = 0;
    // Adds 1 for an open dialog that is a HeroDetailDialog and 0 for another kind, so dialogs of
    // other types do not disturb the count.
    for (Dialog<>* open : Dialog<>::OpenDialogs()) shown += dynamic_cast<HeroDetailDialog*>(open) != nullptr;
    EXPECT_EQ(shown, 1);

    // With three heroes, opened at index 2, right gives 0, left gives 2 again and a second left
    // gives 1: both wraps and one ordinary step.
    Tap(*dialog->rightBtn);
    EXPECT_EQ(dialog->heroData, collected[0]) << "right from the last shows the first";
    EXPECT_EQ(dialog->lvText->GetText(), std::to_string(collected[0]->Lv));
    Tap(*dialog->leftBtn);
    EXPECT_EQ(dialog->heroData, collected[last]) << "left from the first shows the last";
    Tap(*dialog->leftBtn);
    EXPECT_EQ(dialog->heroData, collected[last - 1]);
    EXPECT_EQ(dialog->heroContainer->ChildCount(), 1) << "one model, the stepped-to hero's";
    // The handler is called directly so that no frame passes between the steps. From the hero
    // before the last, the two steps go to the last and then wrap to the first.
    dialog->OnRightClick();  // two steps within one frame still leave one model
    dialog->OnRightClick();
    Frames(1);
    EXPECT_EQ(dialog->heroContainer->ChildCount(), 1);
    // Counting one child is not enough, as it could be a leftover; it must be the model the dialog
    // now refers to.
    EXPECT_EQ(dialog->heroContainer->GetChild(0), &dialog->heroBase->GetTransform());

    // The soldier flag explains itself.
    Tap(*dialog->soliderFlag->GetSceneObject());
    Frames(3);
    EXPECT_TRUE(dialog->heroDetailTips->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(dialog->heroDetailTips->tipContextTxt->GetText(),
              "This hero excels at leading " + dialog->soliderNameText->GetText());
    // Without this, an empty soldier name would still satisfy the comparison above, because the
    // expected text is built from the same label.
    EXPECT_FALSE(dialog->soliderNameText->GetText().empty());
}

TEST_F(HeroDetailDialogTest, RevealModeHidesTheControlsAndClosingPutsTheHeroOnTheFirstFreePosition) {
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 1);
    ASSERT_TRUE(hero);
    std::vector<std::string> order;
    // The callback looks for the hero among the fighting heroes at the moment it runs and records
    // the answer, which is how the order of placing and calling back becomes visible. The lambda
    // refers to locals of the test, so they must live until the dialog has closed.
    auto* dialog = HeroDetailDialog::ShowDialog(hero, false, [&] {
        const bool placed = std::any_of(Store().fightHeroInfos.begin(), Store().fightHeroInfos.end(),
                                        [&](const auto& info) { return info->Id == hero->Id; });
        order.push_back(placed ? "callback after placing" : "callback before placing");
    }, true);
    ASSERT_NE(dialog, nullptr);
    // Made while the dialog is alive; after the confirmation it is what shows that the dialog is
    // gone.
    const engine::Ref<HeroDetailDialog> ref(dialog);
    Frames(1);
    // The controls must be hidden from the first frame on, before the reveal itself has begun.
    for (engine::SceneObject* hidden : {dialog->leftBtn.Get(), dialog->rightBtn.Get(), dialog->closeBtn.Get(),
                                        dialog->infoContainer.Get(), dialog->upgradeBtn->GetSceneObject()}) {
        EXPECT_FALSE(hidden->ActiveSelf()) << hidden->Name();
    }
    EXPECT_FALSE(dialog->heroBase->ActiveSelf()) << "the model drops in after 0.25 s";
    // The waits are chosen around the two delays. After 21 frames in all the model is out but the
    // banner is not yet; after 81 the banner shows and the model has landed.
    Frames(20);
    EXPECT_TRUE(dialog->heroBase->ActiveSelf());
    EXPECT_FALSE(dialog->newHero->GetSceneObject()->ActiveSelf()) << "the banner comes at 0.65 s";
    Frames(60);
    EXPECT_TRUE(dialog->newHero->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(dialog->heroBase->GetTransform().LocalPosition().y, 0.f, 0.01f) << "landed";

    // The free position must be computed before the dialog closes. Closing puts the hero on it, so
    // the same question asked later would no longer describe the place the hero was given.
    const int expected = GenerationHeroInGame(hero).CalculateEmptyHolder();
    ASSERT_GE(expected, 0);
    Frames(60);
    Tap(*Find(*dialog->newHeroConfirmButton->GetSceneObject(), "confirmBtn"));
    Frames(40);
    EXPECT_FALSE(ref);
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(order, std::vector<std::string>{"callback after placing"});
    const auto placed = std::find_if(Store().fightHeroInfos.begin(), Store().fightHeroInfos.end(),
                                     [&](const auto& info) { return info->Id == hero->Id; });
    // Has to be fatal, since the next line reads through the iterator.
    ASSERT_NE(placed, Store().fightHeroInfos.end());
    EXPECT_EQ((*placed)->boardPosition, expected);
}

// Equip takes the best free item of the hero's attribute per slot, never another hero's; remove-all
// frees them; the shown stats follow both.
TEST_F(HeroDetailDialogTest, EquipAndRemoveAllChangeTheSlotsAndTheShownStats) {
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 1);
    // The second hero is of the same kind, so its axe would suit the first hero as well. Just the
    // wearer tells the two axes apart.
    std::shared_ptr<HeroData> other = AddHero(STARTING_HERO, 1);
    ASSERT_TRUE(hero && other);
    // The items below are chosen for attribute 1. If the hero's attribute changed, the
    // expectations about the axe and the staff would lose their basis, so the test stops here.
    ASSERT_EQ(hero->Hero->AttributeType, AttributeType(1));
    const auto item = [](int equipmentId, int wearer) {
        EquipmentData data;
        data.EquipmentId = equipmentId;
        data.HeroDataId = wearer;
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // lambda that returns an int. The insert fills in the new record's id, which is returned.
        EXPECT_TRUE(DatabaseHelper::Instance().InsertItem(data));
        return data.Id;
    };
    const int othersAxe = item(1, other->Id);  // "Crude Axe": a weapon of attribute 1
    item(2, 0);                                // "Crude Staff": attribute 2, not for this hero
    // A wearer of 0 marks an item as free. This is the one item that has both the right attribute
    // and no wearer.
    const int freeAxe = item(1, 0);
    engine::Ref<HeroDetailDialog> dialog(Open(hero));
    ASSERT_TRUE(dialog);
    // The attack without equipment is kept as text, so that after removing everything the label
    // can be compared exactly.
    const std::string atkBare = dialog->atkText->GetText();
    EXPECT_FALSE(dialog->heroEquipmentItemWp->equipmentData.has_value());
    EXPECT_TRUE(dialog->heroEquipmentItemWp->addBtn->ActiveSelf());

    Tap(*Find(*dialog->GetSceneObject(), "equipBtn"));
    ASSERT_TRUE(dialog->heroEquipmentItemWp->equipmentData.has_value());
    EXPECT_EQ(dialog->heroEquipmentItemWp->equipmentData->Id, freeAxe);
    EXPECT_EQ(dialog->heroEquipmentItemWp->nameTxt->GetText(), "Crude Axe");
    EXPECT_FALSE(dialog->heroEquipmentItemWp->addBtn->ActiveSelf());
    EXPECT_FALSE(dialog->heroEquipmentItemArm->equipmentData.has_value()) << "no armour of its attribute";
    // The three queries cover the three items: the other hero's axe stays where it was, the staff
    // stays free, and the free axe now carries this hero's record id.
    EXPECT_EQ(StoredInt("SELECT HeroDataId FROM EquipmentData WHERE Id=" + std::to_string(othersAxe)), other->Id);
    EXPECT_EQ(StoredInt("SELECT HeroDataId FROM EquipmentData WHERE EquipmentId=2"), 0);
    EXPECT_EQ(StoredInt("SELECT HeroDataId FROM EquipmentData WHERE Id=" + std::to_string(freeAxe)), hero->Id);
    // Compared as numbers, because as text "9" would rank above "10".
    EXPECT_GT(std::stoi(dialog->atkText->GetText()), std::stoi(atkBare)) << "the shown attack counts the axe";

    Tap(*Find(*dialog->GetSceneObject(), "removeBtn"));
    EXPECT_FALSE(dialog->heroEquipmentItemWp->equipmentData.has_value());
    EXPECT_EQ(StoredInt("SELECT HeroDataId FROM EquipmentData WHERE Id=" + std::to_string(freeAxe)), 0);
    // Removing all must free this hero's items and leave the other hero's axe alone.
    EXPECT_EQ(StoredInt("SELECT HeroDataId FROM EquipmentData WHERE Id=" + std::to_string(othersAxe)), other->Id);
    EXPECT_EQ(dialog->atkText->GetText(), atkBare);
}

// Without a cost row for the next level the bar hides and a tap changes nothing.
TEST_F(HeroDetailDialogTest, WithoutACostRowTheBarHidesAndTheLevelUpIsRefused) {
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 2);
    ASSERT_TRUE(hero);
    // Cost rows are keyed by the level to be reached. The hero is at level 2, so the row for level
    // 3 is the one that must go.
    ASSERT_TRUE(DatabaseHelper::Instance().Connection()->Execute("DELETE FROM UpgradeHeroCost WHERE Id=3"));
    // Rows deleted directly in the database may still be held in the static caches. They are
    // cleared before the dialog opens, so that it looks the cost up afresh.
    DatabaseHelper::Instance().ClearStaticCaches();
    // Plenty of coins, so the unaffordable look and the refusal can be put down to the missing row
    // and not to a shortage.
    SetCoins(100000);
    engine::Ref<HeroDetailDialog> dialog(Open(hero));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->upgradeCostBar->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(dialog->btnBg->Sprite(), dialog->btnSprite[1]);
    // Capturing starts after the dialog has opened, so the message found below comes from the tap.
    engine::LogCapture logged;
    TapUpgrade(*dialog);
    EXPECT_EQ(hero->Lv, 2);
    EXPECT_EQ(StoredLv(hero->Id), 2);
    EXPECT_EQ(AccountRecord::Instance().Coins, 100000);
    EXPECT_TRUE(logged.Contains("no upgrade cost for level 3"));
}

// The picture: the model's head is drawn where the frame is, over it; hiding the model shows the frame.
TEST_F(HeroDetailDialogTest, TheModelsHeadDrawsOverTheDialogsFrame) {
    if (!engine::SdlFonts::Init()) GTEST_SKIP() << "no fonts";
    std::shared_ptr<HeroData> hero = AddHero(STARTING_HERO, 1);
    ASSERT_TRUE(hero);
    engine::Ref<HeroDetailDialog> dialog(Open(hero));
    ASSERT_TRUE(dialog);
    engine::SpriteRenderer* head = nullptr;
    for (engine::SpriteRenderer* r : dialog->heroBase->GetComponentsInChildren<engine::SpriteRenderer>()) {
        // Picks the head by the folder its sprite is in; a find result of 0 means the name starts
        // with that path.
        if (r->Sprite().find("Sprites/Heads/") == 0) head = r;
    }
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(engine::Canvas::DrawsRenderer(*head));
    // The unit's battle status bar is not part of the model (it covered the hero's name).
    const std::function<bool(const engine::SceneObject&)> hasStatusBar = [&](const engine::SceneObject& object) {
        if (object.Name() == "StatusBar") return true;
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (hasStatusBar(*object.GetChild(i))) return true;
        }
        return false;
    };
    Frames(1);
    EXPECT_FALSE(hasStatusBar(*dialog->heroBase.Get()));

    // Draws the current frame into an offscreen renderer of the screen's size and reads its pixels
    // back. Returning nothing lets it use ASSERT, and callers wrap it so that a failure ends the
    // test. A PNG is also saved when the environment variable is set, which helps when a colour
    // check fails.
    const auto render = [&](std::vector<unsigned char>& rgba, int& w, int& h, const char* name) {
        std::unique_ptr<engine::SdlRenderer> renderer =
            engine::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height());
        ASSERT_TRUE(renderer);
        engine::DrawFrame(*renderer);
        ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
        if (const char* out = std::getenv("IDLEHERO_SCREENSHOT_DIR")) renderer->SavePng(std::string(out) + "/" + name + ".png");
    };
    // The head's centre on screen, and the frame's corners.
    const glm::vec3 centre = head->GetTransform().Position();
    engine::Canvas* canvas = dialog->GetSceneObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The head is a world object and the frame a UI rectangle. Mapping both through the canvas's
    // event camera puts them in the same screen coordinates, so they can be compared.
    const glm::vec2 at = engine::RectTransform::WorldToScreenPoint(canvas->EventCamera(), centre);
    const auto frame = engine::RectTransform::Of(dialog->frameImage->GetSceneObject())->WorldCorners();
    const glm::vec2 lo = engine::RectTransform::WorldToScreenPoint(canvas->EventCamera(), frame[0]);
    const glm::vec2 hi = engine::RectTransform::WorldToScreenPoint(canvas->EventCamera(), frame[2]);
    // The sampled point has to lie inside the frame. Outside it, the two pictures could differ
    // without saying anything about the head being drawn over the frame.
    ASSERT_GT(at.x, lo.x);
    ASSERT_LT(at.x, hi.x);
    ASSERT_GT(at.y, lo.y);
    ASSERT_LT(at.y, hi.y) << "the head stands inside the frame";

    std::vector<unsigned char> shown, hidden;
    int w = 0, h = 0;
    ASSERT_NO_FATAL_FAILURE(render(shown, w, h, "hero_detail"));
    // Hiding the model by the dialog's own handler keeps the rest of the scene in place, so the
    // second picture shows what lies behind the head. The matching close call comes after the
    // second picture.
    dialog->OnUpperDialogShow();  // the model hides as it does under an upper dialog
    ASSERT_NO_FATAL_FAILURE(render(hidden, w, h, "hero_detail_without_model"));
    dialog->OnUpperDialogClose();
    // Screen y counts up from the bottom while picture rows count down from the top, hence the
    // flip: with h = 1280, a screen y of 800 is row 479.
    const int x = static_cast<int>(at.x), y = h - 1 - static_cast<int>(at.y);
    ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h);
    // Four bytes per pixel, row by row. The cast comes first so that the product is computed as
    // size_t. For w = 720, x = 360 and y = 479 the index is (344880 + 360) * 4 = 1380960.
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
    // Three bytes are taken, red, green and blue; alpha is left out of the comparison.
    const std::vector<unsigned char> withModel(shown.begin() + i, shown.begin() + i + 3);
    const std::vector<unsigned char> frameOnly(hidden.begin() + i, hidden.begin() + i + 3);
    EXPECT_NE(withModel, frameOnly) << "the head covers the frame at its centre";
    // The face of a generated head is skin coloured (255, 224, 190); the frame's panel (235, 225, 205) is not.
    const auto skin = [](const std::vector<unsigned char>& p) {
        // Accepts red from 250, green 218 to 230 and blue 182 to 198, which leaves room for small
        // drawing differences. The panel colour fails twice: red 235 is below 250, and blue 205 is
        // 15 away from 190.
        return p[0] >= 250 && std::abs(int(p[1]) - 224) <= 6 && std::abs(int(p[2]) - 190) <= 8;
    };
    // A difference between the pictures alone could come from any part of the model, so the colour
    // is tested too. The colour values are printed because the lambda's true or false would not
    // tell what was drawn.
    EXPECT_TRUE(skin(withModel)) << int(withModel[0]) << "," << int(withModel[1]) << "," << int(withModel[2]);
    EXPECT_FALSE(skin(frameOnly)) << int(frameOnly[0]) << "," << int(frameOnly[1]) << "," << int(frameOnly[2]);
    engine::SdlFonts::Shutdown();
}

}  // namespace
