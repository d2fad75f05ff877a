// The bag on the real home page, driven by taps through the engine's input path: the bag button opens
// it, the tabs filter the rows (a kind without rows shows nothing), equipment groups by kind and grade,
// a misc row opens its details, and the developer's test item appears after a rebuild.
#include "meta/bag/BagDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/DatabaseHelper.h"
#include "data/db/DbConnection.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "meta/equipment/EquipmentDetailsDialog.h"
#include "meta/home/HomePage.h"
#include "tests/content/TapUncovered.h"
#include "tests/content/HomeScreen.h"
#include "tests/engine/TempFolder.h"
#include "ui/scene/SceneMag.h"
#include "ui/scene/Scenes.h"

namespace {

// Each test writes its own rows into an emptied database, opens the bag by tapping the home page's
// button, and compares what the list shows with those rows. Taps go through the queued input and
// the engine is ticked by hand, so nothing on screen changes until frames are run. The tests
// insert their rows before opening the bag, so that the list is built from them. The last test
// goes beyond texts: it renders the page offscreen and reads the colours back.
constexpr float STEP = 1.f / 60.f;

class BagDialogTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, though TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(homescreen::BootToHome(folder.Path(), input, 30));
        db = DatabaseHelper::Instance().Connection();
        ASSERT_NE(db, nullptr);
        // Both tables are emptied so that exact row counts and orders can be expected, whatever
        // the boot has saved.
        ASSERT_TRUE(db->Execute("DELETE FROM StoreItemData") && db->Execute("DELETE FROM EquipmentData"));
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the folder and the input source
        // still exist during the shutdown.
        homescreen::Shutdown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    void Tap(engine::SceneObject& object) {
        taptest::TapUncovered(input, object, Frames, 30);
    }
    // Returns null when the button is missing or no bag appears, so callers assert on the result.
    // The check inside is an EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    BagDialog* OpenBag() {
        engine::Transform* found = HomePage::Current()->GetSceneObject()->GetTransform().Find("bagBtn");
        engine::SceneObject* button = found != nullptr ? found->GetSceneObject() : nullptr;
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        Tap(*button);
        return engine::FindFirstObjectOfType<BagDialog>();
    }
    // name:count of each visible row, in list order.
    static std::vector<std::string> Rows(const BagDialog& bag) {
        std::vector<std::string> out;
        for (BagStoreItemUI* row : bag.VisibleRows()) out.push_back(row->nameTxt->GetText() + ":" + row->countTxt->GetText());
        return out;
    }
    // Each copy is a separate database row with its own Id, which is what gives the bag something
    // to group. A wearer of 0 means the item is free. A failed insert ends only this helper, not
    // the test that called it.
    void Equip(int equipmentId, int lv, int wearer, int copies = 1) {
        for (int i = 0; i < copies; ++i) {
            ASSERT_TRUE(db->Execute("INSERT INTO EquipmentData(EquipmentId, Lv, HeroDataId, RemainPoints) VALUES(" +
                                    std::to_string(equipmentId) + "," + std::to_string(lv) + "," + std::to_string(wearer) + ",0)"));
        }
    }

    engine::testing::TempFolder folder{"bag-dialog"};
    engine::QueueInputSource input;
    DbConnection* db = nullptr;
};

TEST_F(BagDialogTest, AnEmptyBagShowsNothingOnEveryTab) {
    BagDialog* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->tabButtons.size(), 3u);
    EXPECT_EQ(bag->selectedTabButton.Get(), bag->tabButtons[2].Get()) << "All first";
    // The bag opens on tab 2, so going 0, 1, 2 makes each tap a real change of selection. Without
    // the selection check, tabs that ignore taps would pass too, since the list is empty either
    // way.
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(i);
        Tap(*bag->tabButtons[static_cast<std::size_t>(i)]->GetSceneObject());
        EXPECT_TRUE(Rows(*bag).empty());
        EXPECT_EQ(bag->selectedTabButton.Get(), bag->tabButtons[static_cast<std::size_t>(i)].Get());
    }
}

TEST_F(BagDialogTest, TabsFilterTheRowsAndEquipmentGroupsByKindAndGrade) {
    ASSERT_TRUE(db->Execute("INSERT INTO StoreItemData(Id, Count) VALUES(1, 50), (6, 3), (555, 9), (7, 1)"));
    Equip(1, 0, 0, 3);  // three free Crude Axes at grade 0
    Equip(1, 2, 0);     // one at grade 2
    Equip(4, 0, 3);     // worn: never listed
    BagDialog* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->tabButtons.size(), 3u);
    // The two axe groups share a name, and the row text carries no grade, so the counts tell them
    // apart: the single axe of grade 2 comes before the three of grade 0.
    const std::vector<std::string> all = {"Hero Scroll:3", "Low Hero Scroll:1", "Crude Axe:1", "Crude Axe:3"};
    EXPECT_EQ(Rows(*bag), all) << "everything shows at first (coins and the unknown item 555 are not listed)";
    struct Row {
        int tab;
        const char* label;
        std::vector<std::string> rows;
    };
    // The order covers narrowing from All, swapping one kind for the other, widening again, and
    // coming back to a tab already used.
    const Row rows[] = {
        {0, "Misc", {"Hero Scroll:3", "Low Hero Scroll:1"}},
        {1, "Equipment", {"Crude Axe:1", "Crude Axe:3"}},  // highest grade first
        {2, "All", all},
        {1, "Equipment", {"Crude Axe:1", "Crude Axe:3"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        BagTabButton* tab = bag->tabButtons[static_cast<std::size_t>(row.tab)].Get();
        EXPECT_EQ(tab->tabTypeName->GetText(), row.label);
        Tap(*tab->GetSceneObject());
        EXPECT_EQ(Rows(*bag), row.rows);
        // All marks are checked, not just the tapped one, so a previous tab that stays marked is
        // caught.
        for (std::size_t i = 0; i < bag->tabButtons.size(); ++i) {
            EXPECT_EQ(bag->tabButtons[i]->selectedMark->ActiveSelf(), static_cast<int>(i) == row.tab) << "tab " << i;
        }
    }
}

TEST_F(BagDialogTest, AKindWithoutRowsShowsNothingWhileTheOtherHasRows) {
    Equip(2, 1, 0, 2);
    BagDialog* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    Tap(*bag->tabButtons[0]->GetSceneObject());
    EXPECT_TRUE(Rows(*bag).empty()) << "no misc rows: the Misc tab hides the equipment too";
    Tap(*bag->tabButtons[1]->GetSceneObject());
    EXPECT_EQ(Rows(*bag), std::vector<std::string>{"Crude Staff:2"});
}

TEST_F(BagDialogTest, AMiscRowOpensItsDetails) {
    ASSERT_TRUE(db->Execute("INSERT INTO StoreItemData(Id, Count) VALUES(6, 12)"));
    BagDialog* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    const std::vector<BagStoreItemUI*> shown = bag->VisibleRows();
    ASSERT_EQ(shown.size(), 1u);
    Tap(*shown[0]->GetSceneObject());
    auto* detail = engine::FindFirstObjectOfType<MiscDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->titleTxt->GetText(), "Hero Scroll");
    EXPECT_EQ(detail->subTitleTxt->GetText(), "Consumable");
    EXPECT_EQ(detail->quantityTxt->GetText(), "12");
    EXPECT_EQ(detail->miscIcon->Sprite(), "Sprites/SharedSprites/HeroScroll");
}

TEST_F(BagDialogTest, AnEquipmentRowOpensTheDetailsOfItsFirstItemWithoutAHero) {
    Equip(2, 1, 0, 2);
    BagDialog* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    const std::vector<BagStoreItemUI*> shown = bag->VisibleRows();
    ASSERT_EQ(shown.size(), 1u);
    auto* row = dynamic_cast<BagEquipmentItem*>(shown[0]);
    ASSERT_NE(row, nullptr);
    Tap(*row->GetSceneObject());
    auto* detail = engine::FindFirstObjectOfType<EquipmentDetailsDialog>();
    ASSERT_NE(detail, nullptr);
    // The row stands for two saved items of the same kind and grade, so only the Id shows which of
    // them was opened.
    EXPECT_EQ(detail->equipmentData.Id, row->equipmentDataList.front().Id);
    EXPECT_EQ(detail->equipmentData.EquipmentId, 2);
}

TEST_F(BagDialogTest, TheTestItemIsSavedFreeAtGradeZeroAndListedAfterTheRebuild) {
    ASSERT_TRUE(db->Execute("INSERT INTO StoreItemData(Id, Count) VALUES(7, 2)"));
    BagDialog* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->VisibleRows().size(), 1u);
    bag->TestAddEquipment();
    Frames(2);
    const std::vector<EquipmentData> free = DatabaseHelper::Instance().GetUserEquipmentDataUnused(true);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].Lv, 0);
    EXPECT_EQ(free[0].HeroDataId, 0);
    EXPECT_EQ(free[0].RemainPoints, 0);
    // Had the rebuild kept the old misc row beside the new one, there would be three rows here.
    const std::vector<std::string> rows = Rows(*bag);
    ASSERT_EQ(rows.size(), 2u) << "misc and the new item, nothing left over from before";
    EXPECT_EQ(rows[0], "Low Hero Scroll:2");
    // The expected name is read from the saved item, so the test does not depend on which
    // equipment was added.
    EXPECT_EQ(rows[1], free[0].Equipment->Name + ":1");
}

TEST_F(BagDialogTest, ThePictureShowsBlueMiscRowsThenGreyEquipmentRows) {
    ASSERT_TRUE(db->Execute("INSERT INTO StoreItemData(Id, Count) VALUES(6, 3), (7, 1)"));
    Equip(1, 0, 0, 2);
    Equip(5, 1, 0);
    BagDialog* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    engine::SpriteManifest::Reload();
    ASSERT_TRUE(engine::SdlFonts::Init());
    // The real font measurer goes in before the canvases are updated, so the layout uses the same
    // fonts as the drawing. The previous one is kept to be put back at the end.
    auto previous = engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen(540, 960, &error);
    ASSERT_NE(renderer, nullptr) << error;
    engine::DrawList list;
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas::BuildDrawList(list);
    renderer->Clear({0.f, 0.f, 0.f, 1.f});
    renderer->Draw(list);
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
    // The picture is saved before the colours are checked, so a colour mismatch still leaves an
    // image to look at.
    const std::filesystem::path out = std::filesystem::path(IDLEHERO_BINARY_DIR) / "gallery";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(renderer->SavePng((out / "BagDialog_rows.png").string(), &error)) << error;

    // A point near the right end of each row, below its texts.
    auto colourAt = [&](BagStoreItemUI& row) {
        const glm::vec2 centre = engine::UiQuery::ScreenCentre(*row.GetSceneObject()).value_or(glm::vec2(-1000.f));
        const int x = static_cast<int>(centre.x) + 95;
        // Screen y grows upwards but pixel rows run downwards, hence the flip. A centre at (270,
        // 600) gives x = 365 and y = 960 - 600 + 25 = 385, a point 25 pixels below the centre.
        const int y = 960 - static_cast<int>(centre.y) + 25;
        const std::size_t i = (static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)) * 4;
        return glm::ivec3(rgba[i], rgba[i + 1], rgba[i + 2]);
    };
    const std::vector<BagStoreItemUI*> rows = bag->VisibleRows();
    ASSERT_EQ(rows.size(), 4u) << "two misc rows and two equipment groups";
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        const glm::ivec3 c = colourAt(*rows[k]);
        if (k < 2) {
            EXPECT_GT(c.b, c.r + 60) << "a misc row is blue";
        } else {
            EXPECT_LT(std::abs(c.r - c.b), 30) << "an equipment row is grey";
            // Black also has equal red and blue, so this keeps the cleared background from passing
            // as a grey row.
            EXPECT_GT(c.r, 60);
        }
    }
    // The renderer and the font measurer are let go before the fonts they were used with are shut
    // down.
    renderer.reset();
    engine::TextMetrics::Set(std::move(previous));
    engine::SdlFonts::Shutdown();
}

}  // namespace
