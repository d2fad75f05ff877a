// The developer's board dialog over a real battle scene with the shipped data: it places the chosen
// hero, quality and level on a slot through its drop-downs, level field and buttons (synthetic
// input), refuses a level outside 1..cap with "input error !", and the developer shortcuts open it.

#include "content/devtools/TestBattleDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/LevelData.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/HeroBase.h"
#include "content/GameServices.h"
#include "content/devtools/DevShortcuts.h"
#include "data/DatabaseHelper.h"
#include "data/db/DbConnection.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "data/records/UserTables.h"
#include "data/tables/Hero.h"
#include "data/tables/ImportCsv.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "meta/quest/QuestManager.h"
#include "tests/content/BattleSceneOnScreen.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/TipsDialog.h"

namespace {

// Fixture that drives the dialog as a player would. Every tap and key press goes through the input
// queue and is handled by ticking the engine, so a test must let frames pass before it looks at a
// result. Each test gets its own folder, database and battle scene, while the account record,
// level data and database helper are process-wide singletons or statics that SetUp and TearDown
// must reset.
class TestBattleDialogTest : public ::testing::Test {
protected:
    // The order matters: the helper is pointed at the connection before the account record is
    // reset, the tables exist before the CSV import fills them, and the static caches are cleared
    // after it so that rows read earlier are not reused. The level data is set before the scene is
    // shown. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}, &error)) << error;
        engine::Engine::SetFixedStep(true);
        engine::Input::Attach(&input);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ASSERT_TRUE(db.Open(folder.Path() + "/dev.db", "dev-test-key"));
        DatabaseHelper::UseConnection(&db);
        AccountRecord::ResetInstance();
        ASSERT_TRUE(UserTables().CreateUserTables(db));
        ASSERT_TRUE(ImportCsv().ImportDataFromCsv(db));
        DatabaseHelper::Instance().ClearStaticCaches();
        LevelManager::Instance().LoadConfig();
        LevelManager::currentLevelData = std::make_shared<LevelData>();
        ASSERT_NE(ShowBattleScene(), nullptr);
        // The manager is looked up only after the new scene has run for a few frames.
        Frames(5);
        manager = BattleManager::CachedInstance();
        ASSERT_NE(manager, nullptr);
    }
    // Takes apart what SetUp attached. The input source and the connection are members of this
    // fixture, so the global pointers to them must be dropped before they are destroyed; the
    // helper lets go of the connection before it closes.
    void TearDown() override {
        engine::Input::Detach();
        LevelManager::currentLevelData.reset();
        GameServices::Shutdown();
        DatabaseHelper::UseConnection(nullptr);
        db.Close();
    }

    void Frames(int n) {
        // At this step 30 frames are half a second and the 40 frames in Open about two thirds,
        // which gives dialog animations time to play out.
        for (int i = 0; i < n; ++i) engine::Engine::Tick(1.f / 60.f);
    }
    static glm::vec2 Centre(const engine::SceneObject& object) {
        const auto corners = engine::RectTransform::Of(&object)->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle: (10, 20) and
        // (110, 60) give (60, 40).
        const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
        const engine::Camera* camera = nullptr;
        // The walk runs up to the root without stopping at the first canvas, so with nested
        // canvases the outermost one that is not an overlay supplies the camera. Under overlay
        // canvases alone the camera stays null.
        for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
            if (const auto* canvas = t->GetSceneObject()->GetComponent<engine::Canvas>()) {
                if (canvas->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = canvas->WorldCamera();
            }
        }
        return engine::RectTransform::WorldToScreenPoint(camera, middle);
    }
    void Tap(const engine::SceneObject& object) {
        // The point is worked out once, before the press, so the release lands on the same spot
        // even if the object moves in between. Press and release get a frame each, so that they
        // are seen as separate events.
        const glm::vec2 p = Centre(object);
        input.Push(engine::InputEvent::TouchDown(0, p));
        Frames(1);
        input.Push(engine::InputEvent::TouchUp(0, p));
        Frames(1);
    }
    void Key(engine::KeyCode key) {
        input.Push(engine::InputEvent::KeyDown(key));
        Frames(1);
        input.Push(engine::InputEvent::KeyUp(key));
        Frames(1);
    }
    // Returns a raw pointer that dangles once the dialog closes. Tests that confirm or remove
    // therefore hold it in an engine::Ref, which turns false when the dialog is destroyed.
    TestBattleDialog* Open(int index, BattleHeroCamp camp) {
        TestBattleDialog* dialog = TestBattleDialog::ShowDialog(index, camp);
        Frames(40);
        return dialog;
    }
    // The path is relative to frameImage and must exist, because the result is dereferenced
    // directly.
    static engine::SceneObject& Child(TestBattleDialog& dialog, const char* path) {
        return *dialog.frameImage->Find(path)->GetSceneObject();
    }
    // Chooses option `index` of a drop-down by tapping it open and tapping the row.
    void Choose(engine::Dropdown& dropdown, int index) {
        Tap(*dropdown.GetSceneObject());
        // An ASSERT in a helper leaves only the helper; the calling test carries on. A row index
        // past the end makes at() throw.
        ASSERT_TRUE(dropdown.IsExpanded());
        Tap(*dropdown.ItemButtons().at(static_cast<std::size_t>(index))->GetSceneObject());
        EXPECT_EQ(dropdown.Value(), index);
    }
    void TypeLevel(TestBattleDialog& dialog, const std::vector<engine::KeyCode>& keys) {
        Tap(*dialog.inputField->GetSceneObject());
        for (std::size_t i = 0; i < dialog.inputField->Text().size() + 1; ++i) Key(engine::KeyCode::Backspace);
        for (engine::KeyCode k : keys) Key(k);
        Key(engine::KeyCode::Return);
    }
    // The text must match exactly, and only open dialogs of the TipsDialog type count.
    static bool TipShows(const std::string& text) {
        for (Dialog<>* d : Dialog<>::OpenDialogs()) {
            auto* tip = dynamic_cast<TipsDialog*>(d);
            if (tip != nullptr && tip->tipsTxt && tip->tipsTxt->GetText() == text) return true;
        }
        return false;
    }
    // Gives the live units of a slot and skips references whose unit is gone. The result is empty
    // both for a slot without units and for a slot the manager does not have.
    std::vector<HeroBase*> SlotUnits(BattleHeroCamp camp, int index) const {
        std::vector<HeroBase*> out;
        if (HeroPlaceholder* slot = manager->Slot(camp, index)) {
            for (const auto& ref : slot->heroBaseList) {
                if (HeroBase* unit = ref.Get()) out.push_back(unit);
            }
        }
        return out;
    }
    static int ListedUnits(const HeroList& list) {
        // Counts live references rather than the list's size, so entries left behind by destroyed
        // units do not add to the number.
        int n = 0;
        for (const auto& ref : list) n += ref ? 1 : 0;
        return n;
    }

    // Declared before the connection so that it is destroyed after it, since the database file
    // lives in this folder.
    engine::testing::TempFolder folder{"test-battle"};
    engine::QueueInputSource input;
    DbConnection db;
    // Borrowed from the scene, not owned; set near the end of SetUp.
    BattleManager* manager = nullptr;
};

TEST_F(TestBattleDialogTest, ItListsEveryHeroAndQualityAndPlacesTheChosenOneFromTheStoredRecord) {
    engine::Ref<TestBattleDialog> dialog(Open(8, BattleHeroCamp::Self));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->heroPosition->GetText(), "Current Position : Self - 8");
    const auto& heroes = DatabaseHelper::Instance().GetAllHeroes();
    ASSERT_EQ(dialog->heroOptions.size(), heroes.size());
    ASSERT_GE(heroes.size(), 3u);
    // The options follow the order of GetAllHeroes, which is why an option index can also be used
    // to look up the hero below.
    EXPECT_EQ(dialog->heroOptions[2], heroes[2]->Name);
    EXPECT_EQ(dialog->heroQuality->Options().size(), 5u);
    EXPECT_EQ(dialog->heroQuality->Options()[3].text, "Legend");
    EXPECT_EQ(dialog->inputField->Text(), "1");

    // The count is taken before placing, so the test does not depend on how many heroes a new
    // account starts with.
    const std::size_t owned = AccountRecord::Instance().GetHeroStore().collectedHeroes.size();
    Choose(*dialog->heroType, 22);  // hero 23
    Choose(*dialog->heroQuality, 1);  // Rare
    TypeLevel(*dialog, {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2});
    EXPECT_EQ(dialog->inputField->Text(), "12");
    Tap(Child(*dialog, "btns/confirmBtn"));
    Frames(30);
    EXPECT_FALSE(dialog) << "closed";

    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    ASSERT_EQ(store.collectedHeroes.size(), owned + 1);
    // Two ids are in play: Id links the line-up entry to one stored hero, while HeroId names the
    // row in the hero table.
    const FightHeroInfo* entry = store.GetFightHeroInfoByPosition(8);
    ASSERT_NE(entry, nullptr);
    std::shared_ptr<HeroData> stored;
    for (const auto& h : store.collectedHeroes) {
        if (h->Id == entry->Id) stored = h;
    }
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->HeroId, heroes[22]->Id);
    EXPECT_EQ(stored->Quality, HeroQuality::Rare);
    EXPECT_EQ(stored->Lv, 12);
    const std::vector<HeroBase*> units = SlotUnits(BattleHeroCamp::Self, 8);
    ASSERT_FALSE(units.empty());
    // This compares pointers, so a unit holding an equal copy of the record would fail.
    for (HeroBase* unit : units) EXPECT_EQ(unit->heroData, stored) << "the units fight with the stored record";
}

TEST_F(TestBattleDialogTest, ALevelOutsideOneToTheCapIsAnInputErrorAndMakesNoUnit) {
    struct Case {
        const char* text;
        int level;  // -1: an input error
    };
    // Both ends of the range are accepted: with a cap of 40, 40 passes and 41 does not. The whole
    // text has to be a number, so "4x" is refused rather than read as 4.
    const std::vector<Case> cases = {{"abc", -1}, {"0", -1}, {"-3", -1}, {"41", -1}, {"", -1},
                                     {"4x", -1},  {"40", 40}, {"1", 1},  {"17", 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TestBattleDialog::ParseLevel(c.text, 40), c.level);
    }
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    const std::size_t owned = store.collectedHeroes.size();
    engine::Ref<TestBattleDialog> dialog(Open(5, BattleHeroCamp::Self));
    ASSERT_TRUE(dialog);
    dialog->inputField->SetText("abc");
    Tap(Child(*dialog, "btns/confirmBtn"));
    EXPECT_TRUE(TipShows("input error !"));
    EXPECT_TRUE(SlotUnits(BattleHeroCamp::Self, 5).empty()) << "no unit on the board";
    // The error stops only the unit. The hero still joins the collection and takes position 5 in
    // the line-up, with level 1 in place of the unreadable text.
    ASSERT_EQ(store.collectedHeroes.size(), owned + 1) << "the hero is still stored";
    const FightHeroInfo* entry = store.GetFightHeroInfoByPosition(5);
    ASSERT_NE(entry, nullptr);
    for (const auto& h : store.collectedHeroes) {
        if (h->Id == entry->Id) {
            EXPECT_EQ(h->Lv, 1) << "at level 1";
        }
    }
}

TEST_F(TestBattleDialogTest, AnOccupiedSlotIsClearedFirstAndTheEnemySideTouchesNoRecord) {
    // Both rounds use slot 2, first with option 22 and then with option 24, so the second
    // placement meets an occupied slot.
    for (int round = 0; round < 2; ++round) {
        engine::Ref<TestBattleDialog> dialog(Open(2, BattleHeroCamp::Self));
        ASSERT_TRUE(dialog);
        dialog->heroType->SetValue(round == 0 ? 22 : 24);
        dialog->inputField->SetText("3");
        Tap(Child(*dialog, "btns/confirmBtn"));
        Frames(2);
    }
    const std::vector<HeroBase*> units = SlotUnits(BattleHeroCamp::Self, 2);
    ASSERT_FALSE(units.empty());
    const int second = DatabaseHelper::Instance().GetAllHeroes()[24]->Id;
    for (HeroBase* unit : units) EXPECT_EQ(unit->heroData->HeroId, second) << "only the second hero stands there";
    int onSlot = 0;
    // The manager keeps its own list beside the slot's. Equal counts show that no unit of the
    // first hero lingers in it.
    for (const auto& ref : manager->heroes) {
        if (ref && ref->PosIndex() == 2) ++onSlot;
    }
    EXPECT_EQ(onSlot, static_cast<int>(units.size())) << "the first hero's units left the conductor's list";

    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // Measured after both own-side placements, so any later change could only come from the enemy
    // dialog.
    const std::size_t owned = store.collectedHeroes.size();
    const std::size_t lineUp = store.fightHeroInfos.size();
    engine::Ref<TestBattleDialog> enemy(Open(4, BattleHeroCamp::Enemy));
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->heroPosition->GetText(), "Current Position : Enemy - 4");
    enemy->inputField->SetText("7");
    Tap(Child(*enemy, "btns/confirmBtn"));
    EXPECT_FALSE(SlotUnits(BattleHeroCamp::Enemy, 4).empty());
    EXPECT_EQ(store.collectedHeroes.size(), owned);
    EXPECT_EQ(store.fightHeroInfos.size(), lineUp);
    // Checked above zero before the removal, so that the zero afterwards shows the button did
    // something.
    const int enemies = ListedUnits(manager->enemies);
    EXPECT_GT(enemies, 0);

    // Remove: the enemy slot's units; the own slot's units and its line-up entry.
    engine::Ref<TestBattleDialog> remove(Open(4, BattleHeroCamp::Enemy));
    Tap(Child(*remove, "btns/removeBtn"));
    Frames(2);
    EXPECT_TRUE(SlotUnits(BattleHeroCamp::Enemy, 4).empty());
    EXPECT_EQ(ListedUnits(manager->enemies), 0);
    engine::Ref<TestBattleDialog> removeOwn(Open(2, BattleHeroCamp::Self));
    Tap(Child(*removeOwn, "btns/removeBtn"));
    Frames(2);
    EXPECT_TRUE(SlotUnits(BattleHeroCamp::Self, 2).empty());
    // On the own side, removal must also free the line-up position, not just clear the board.
    EXPECT_EQ(store.GetFightHeroInfoByPosition(2), nullptr);
}

TEST_F(TestBattleDialogTest, TheShortcutsOpenTheDialogAddHeroExperienceAndWinTheLevel) {
    engine::SceneObject::Create("DevTools")->AddComponent<DevShortcuts>();
    const int exp = AccountRecord::Instance().HeroExp;
    const int level = AccountRecord::Instance().CurrentLevel;
    Key(engine::KeyCode::H);
    EXPECT_EQ(AccountRecord::Instance().HeroExp, exp + DevShortcuts::HERO_EXP);
    Key(engine::KeyCode::W);
    EXPECT_EQ(AccountRecord::Instance().CurrentLevel, level + 1);
    Key(engine::KeyCode::T);
    auto* dialog = dynamic_cast<TestBattleDialog*>(Dialog<>::GetShowingDialog(TestBattleDialog::NAME));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialogContext->index, DevShortcuts::TEST_SLOT);
    EXPECT_EQ(dialog->dialogContext->battleHeroCamp, BattleHeroCamp::Self);
    Key(engine::KeyCode::D);
    EXPECT_NE(Dialog<>::GetShowingDialog("OpenChestDialog"), nullptr);

    // A: 3 more on a stage or chapter quest; L: each current quest's progress in the error log.
    auto progress = [] {
        // Sums the progress of both quest types, so the check holds whichever quest the key
        // advances: 2 and 1 give 3 before, and a step of 3 must give 6.
        int sum = 0;
        for (const QuestPtr& q : QuestManager::Instance().CurrentCampaignQuests()) {
            if (q && (q->QuestType == QuestType::CompleteStage || q->QuestType == QuestType::CompleteChapter)) sum += q->Progress;
        }
        return sum;
    };
    // Read after the W key, so progress earned by winning the level is already included.
    const int before = progress();
    Key(engine::KeyCode::A);
    EXPECT_EQ(progress(), before + DevShortcuts::QUEST_STEP);
    engine::LogCapture log;
    Key(engine::KeyCode::L);
    ASSERT_FALSE(QuestManager::Instance().CurrentCampaignQuests().empty());
    const QuestPtr& first = QuestManager::Instance().CurrentCampaignQuests().front();
    // The expected text is built from the quest's current values, for example "3 / 10", and must
    // be logged at error level.
    EXPECT_TRUE(log.Contains(std::to_string(first->Progress) + " / " + std::to_string(first->Target), engine::LogLevel::Error));
}

}  // namespace
