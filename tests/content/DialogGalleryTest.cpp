// The dialog gallery: every "Dialogs/" template opened and drawn headless through the SDL renderer in a
// Latin, a CJK and an Arabic language, written to PNG (build/.../gallery/<Name>_<lang>.png), and checked
// by its pixels: every label drew glyphs (its box changes when the label is hidden) and a band around
// the screen stays empty (nothing of the dialog lies at or past the edge).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/guide/CommonGuideDialog.h"
#include "battle/result/GameEndDialog.h"
#include "battle/unit/BattleHero.h"
#include "content/GameServices.h"
#include "meta/bag/BagDialog.h"
#include "content/dialogs/DialogTemplates.h"
#include "data/DatabaseHelper.h"
#include "data/db/DataService.h"
#include "data/db/DatabaseServices.h"
#include "data/db/DatabaseStartup.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/SystemLocale.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EquipmentDetailsDialog.h"
#include "meta/equipment/EquipmentEnhanceDialog.h"
#include "meta/equipment/SelectEquipmentDialog.h"
#include "meta/heroes/HeroDetailDialog.h"
#include "meta/heroes/MergeCardSuccessDialog.h"
#include "meta/tavern/CardDialog.h"
#include "meta/tavern/TenCardDialog.h"
#include "tests/engine/TempFolder.h"
#include "ui/UiBuilder.h"
#include "ui/dialog/CommonMsgDialog.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LanguageManager.h"
#include "ui/lang/LocalizedText.h"

namespace fs = std::filesystem;

namespace {

// Boots the game services in a temporary folder, opens dialogs with sample data and compares the
// pixels they leave on an offscreen renderer. Open chooses the arguments for a template name, the
// engine is ticked until the animations are over, and Render returns a Picture. BandMarks judges
// one picture by its edges, while Differences compares two pictures inside the Box of a label that
// is disabled in the second. OwnedHero opens the game database on first use and GearSample builds
// on it, so both keep their results in the fixture for the rest of the test. A last test plants a
// bad dialog to show that the measures react.
constexpr int WIDTH = 540;  // half the reference resolution: the canvases scale by 0.5
constexpr int HEIGHT = 960;
constexpr int BAND = 12;  // pixels along each edge that no dialog may draw into

struct Picture {
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    // Returns signed channels, so that two pixels can be subtracted and the result passed to abs.
    // There is no range check; callers keep x and y inside the picture.
    glm::ivec4 At(int x, int y) const {  // y counts rows from the top
        // Four bytes a pixel, row after row: in a picture 540 wide, x 3 and y 2 give (2 * 540 + 3)
        // * 4 = 4332.
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

class DialogGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}, &error)) << error;
        engine::Engine::SetFixedStep(true);
        engine::Screen::SetSize(WIDTH, HEIGHT);
        engine::SpriteManifest::Reload();
        ASSERT_TRUE(engine::SdlFonts::Init());
        // The measurer in place before is kept, because TearDown has to put it back before it
        // shuts the fonts down.
        previousMeasurer = engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
        renderer = engine::SdlRenderer::CreateOffscreen(WIDTH, HEIGHT, &error);
        ASSERT_NE(renderer, nullptr) << error;
        out = fs::path(IDLEHERO_BINARY_DIR) / "gallery";
        fs::create_directories(out);
    }
    void TearDown() override {
        // Releases in roughly the reverse order of SetUp, with the renderer going while the fonts
        // are still up.
        renderer.reset();
        engine::TextMetrics::Set(std::move(previousMeasurer));
        engine::SdlFonts::Shutdown();
        engine::Screen::Reset();
        GameServices::Shutdown();
        // The helper was given the address of the connection inside the data service, so it has to
        // let go before the service is released on the next line.
        DatabaseHelper::UseConnection(nullptr);
        database.reset();
    }

    Picture Render() {
        engine::DrawList list;
        // Callers toggle a label and render without a tick in between, so the canvases are brought
        // up to date here before the draw list is built.
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas::BuildDrawList(list);
        // Every picture starts from the same colour, so two of them differ just by what was drawn.
        renderer->Clear({0.2f, 0.3f, 0.25f, 1.f});
        renderer->Draw(list);
        Picture p;
        EXPECT_TRUE(renderer->ReadPixels(p.rgba, p.w, p.h));
        return p;
    }

    // Opens a dialog the way the game does, with texts from the language for those that take them.
    Dialog<>* Open(const std::string& name) {
        // Dialogs that need arguments are matched by name first; any other name falls through to
        // the plain DialogUtil call at the end. A new dialog that needs data wants a branch here.
        if (name == TipsDialog::NAME) return TipsDialog::ShowDialog(LocalizedText::Text("network_error"));
        if (name == ConfirmDialog::NAME) return ConfirmDialog::ShowDialog(LocalizedText::Text("network_error"), nullptr);
        if (name == CommonMsgDialog::NAME) {
            return CommonMsgDialog::ShowDialog(LocalizedText::Text("not_enough_goods_title"),
                                               LocalizedText::Text("network_error"), LocalizedText::Text("common_ok"),
                                               nullptr, nullptr);
        }
        if (name == HeroDetailDialog::NAME) return HeroDetailDialog::ShowDialog(OwnedHero(), false, nullptr, false);
        if (name == MergeCardSuccessDialog::NAME) {
            std::shared_ptr<HeroData> hero = OwnedHero();
            // Without a hero there is nothing to copy; the null result makes the test's ASSERT_NE
            // fail instead of crashing here.
            if (!hero) return nullptr;
            // Works on a copy, so raising the star leaves the hero in the collection as it was for
            // the dialogs opened later.
            auto ascended = std::make_shared<HeroData>(*hero);
            ++ascended->Star;
            return MergeCardSuccessDialog::ShowDialog(BattleHero(hero), BattleHero(ascended), nullptr);
        }
        if (name == GameEndDialog::NAME) {
            return GameEndDialog::ShowDialog(true, {RewardContext(StoreItemKeys::Coins, 120, StoreType::Currency)});
        }
        if (name == CommonGuideDialog::NAME) {
            return CommonGuideDialog::ShowDialog(glm::vec3(0.f), nullptr, LocalizedText::Text("guide_recruit_more"), nullptr);
        }
        if (name == CardDialog::NAME) return CardDialog::ShowDialog(std::make_shared<HeroData>(SampleHero(7)), nullptr);
        if (name == TenCardDialog::NAME) {
            auto context = std::make_shared<TenCardDialogContext>();
            for (int i = 1; i <= 10; ++i) context->summonResults.push_back(*SampleHero(i).Hero);
            context->price = 27000;
            return TenCardDialog::ShowDialog(context);
        }
        if (name == EquipmentDetailsDialog::NAME) return EquipmentDetailsDialog::ShowDialog(GearSample(), OwnedHero(), {}, {}, {});
        if (name == EquipmentEnhanceDialog::NAME) return EquipmentEnhanceDialog::ShowDialog(OwnedHero(), GearSample());
        if (name == SelectEquipmentDialog::NAME) {
            const EquipmentData worn = GearSample();
            return SelectEquipmentDialog::ShowDialog(OwnedHero(), EquipmentType::Weapon, worn, {}, {});
        }
        if (name == MiscDetailDialog::NAME) {
            StoreItem scroll;
            scroll.Id = 6;
            scroll.Name = "Hero Scroll";
            scroll.MiscType = MiscType::Consumable;
            scroll.StoreType = StoreType::Misc;
            return MiscDetailDialog::ShowDialog(scroll, StoreItemData(6, 12));
        }
        return DialogUtil::ShowDialog(name);
    }
    // Items on the game database for the equipment dialogs: "Common Axe" worn by the owned hero, and
    // two free axes to list as material and candidates. Returns the worn one.
    EquipmentData GearSample() {
        std::shared_ptr<HeroData> hero = OwnedHero();
        // The items are inserted once per test. Several dialogs in three languages ask for the
        // sample, and each call would otherwise add three more axes to the database.
        if (!gear) {
            // The first item is worn by the hero and the other two carry 0 for no wearer. If there
            // is no hero, all three are free.
            for (int wearer : {hero ? hero->Id : 0, 0, 0}) {
                EquipmentData item;
                item.EquipmentId = 13;
                item.HeroDataId = wearer;
                EXPECT_TRUE(DatabaseHelper::Instance().InsertItem(item));
                if (!gear) gear = item;
            }
        }
        // The caller gets a copy with its Equipment looked up anew, and the stored item stays
        // unchanged.
        EquipmentData sample = gear.value_or(EquipmentData{});
        sample.Equipment = DatabaseHelper::Instance().GetEquipmentById(sample.EquipmentId);
        return sample;
    }
    // A drawn hero as the result dialogs show it (the gallery has no game database).
    static HeroData SampleHero(int id) {
        HeroData data;
        data.HeroId = id;
        // Spreads the ids over the values 1 to 5: id 4 gives 5, id 5 gives 1 and id 7 gives 3.
        data.Quality = static_cast<HeroQuality>(1 + id % 5);
        data.Hero = std::make_shared<Hero>();
        data.Hero->Id = id;
        data.Hero->Name = "Hero " + std::to_string(id);
        data.Hero->Quality = data.Quality;
        return data;
    }
    // Seconds a dialog's reveal plays before it is drawn.
    static float RevealSeconds(const std::string& name) {
        if (name == TenCardDialog::NAME) return 5.f;
        if (name == CardDialog::NAME) return 1.5f;
        return 0.f;
    }

    // A hero of the collection for the hero dialogs, on the game database (opened the first time).
    std::shared_ptr<HeroData> OwnedHero() {
        if (!database) {
            DatabaseStartup startup(engine::Services::Get<IDatabaseServices>().Services());
            // Step does the work, so the body is empty. The loop ends on success and on failure
            // alike, and the expectation below tells the two apart.
            while (startup.Step() == DatabaseStartup::Status::Running) {
            }
            EXPECT_EQ(startup.GetStatus(), DatabaseStartup::Status::Loaded) << startup.Failure();
            database = startup.Service();
            if (database) DatabaseHelper::UseConnection(&database->connection);
            DatabaseHelper::Instance().ClearStaticCaches();
        }
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        // Adds a hero just when the collection is empty, so repeated calls return the same front
        // hero and the sample axe stays with its wearer.
        if (store.collectedHeroes.empty()) store.AddDefaultQualityHero(34, 1);
        return store.collectedHeroes.empty() ? nullptr : store.collectedHeroes.front();
    }

    static std::vector<engine::Text*> Labels(Dialog<>& dialog) {
        return dialog.GetSceneObject()->GetComponentsInChildren<engine::Text>();
    }

    // The label's rect in pixel rows from the top, clipped to the screen.
    static glm::ivec4 Box(const engine::Text& label) {
        // Two opposite corners are enough, and taking min and max of them below makes their order
        // irrelevant. Rounding outward keeps partly covered pixels in the box.
        const auto corners = label.GetRectTransform()->WorldCorners();
        const glm::vec2 a = engine::RectTransform::WorldToScreenPoint(nullptr, corners[0]);
        const glm::vec2 b = engine::RectTransform::WorldToScreenPoint(nullptr, corners[2]);
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x))));
        const int x1 = std::min(WIDTH - 1, static_cast<int>(std::ceil(std::max(a.x, b.x))));
        // Screen points count y from the bottom and Picture rows from the top, so the larger y
        // gives the smaller row: 900 becomes 960 - 900 = 60. A label wholly off the screen yields
        // an empty box; one from x 600 to 700 gets x0 600 and x1 539, and Differences then counts
        // nothing.
        const int y0 = std::max(0, HEIGHT - static_cast<int>(std::ceil(std::max(a.y, b.y))));
        const int y1 = std::min(HEIGHT - 1, HEIGHT - static_cast<int>(std::floor(std::min(a.y, b.y))));
        return {x0, y0, x1, y1};
    }

    static int Differences(const Picture& a, const Picture& b, glm::ivec4 box) {
        int n = 0;
        // The box holds its far corner in z and w, and both ends are included, which is why Box
        // clips to WIDTH - 1 and HEIGHT - 1.
        for (int y = box.y; y <= box.w; ++y) {
            for (int x = box.x; x <= box.z; ++x) {
                const glm::ivec4 d = glm::abs(a.At(x, y) - b.At(x, y));
                // Sums the red, green and blue differences and ignores alpha. A sum of 30 is still
                // taken as equal, 31 counts as one changed pixel.
                n += (d.r + d.g + d.b) > 30 ? 1 : 0;
            }
        }
        return n;
    }

    // Pixels of the edge band that differ from the top-left corner.
    static int BandMarks(const Picture& p) {
        // The reference is read from the picture and not from the clear colour, so a dimmed
        // background that covers the whole screen evenly leaves no marks.
        const glm::ivec4 ground = p.At(0, 0);
        int n = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                // Skips the inside, columns 12 to 527 and rows 12 to 947. The limit of 6 below is
                // tighter than in Differences, so even a faint edge shows.
                if (x >= BAND && x < WIDTH - BAND && y >= BAND && y < HEIGHT - BAND) continue;
                const glm::ivec4 d = glm::abs(p.At(x, y) - ground);
                n += (d.r + d.g + d.b) > 6 ? 1 : 0;
            }
        }
        return n;
    }

    // Declared first and therefore destroyed last, after the database and the other members.
    engine::testing::TempFolder folder{"gallery"};
    std::shared_ptr<DataService> database;  // the game database, once a hero dialog needed it
    std::optional<EquipmentData> gear;      // the worn sample item, once an equipment dialog needed it
    std::unique_ptr<engine::ITextMeasurer> previousMeasurer;
    std::unique_ptr<engine::SdlRenderer> renderer;
    fs::path out;
};

TEST_F(DialogGalleryTest, EveryDialogDrawsAllItsTextsInsideTheScreenInLatinCjkAndArabic) {
    std::vector<std::string> names;
    for (const std::string& path : engine::TemplateRegistry::Paths()) {
        // rfind from position 0 matches just at the start, so this is a prefix test; the folder is
        // then cut off to leave the bare dialog name.
        if (path.rfind(DialogUtil::FOLDER, 0) == 0) names.push_back(path.substr(std::string(DialogUtil::FOLDER).size()));
    }
    EXPECT_EQ(names, DialogTemplates::Names()) << "every dialog of the game has its template";
    // Without a fixed count, an empty registry and an empty name list would agree and the loops
    // below would check nothing.
    ASSERT_EQ(names.size(), 31u);

    for (const char* lang : {"en", "zh", "ar"}) {
        // Comes before Open, which looks up its texts at the moment a dialog is shown.
        LanguageManager::Instance().SelectLang(lang);
        ASSERT_EQ(LanguageManager::Instance().CurrentLang(), lang);
        for (const std::string& name : names) {
            SCOPED_TRACE(name + " in " + lang);
            Dialog<>* dialog = Open(name);
            ASSERT_NE(dialog, nullptr);
            // Watches the dialog through the ticks below, which could close it; the raw pointer
            // would not tell.
            const engine::Ref<Dialog<>> ref(dialog);
            for (int i = 0; i < 40; ++i) engine::Engine::Tick(1.f / 60.f);  // the opening animation ends
            // Extra ticks for the two card dialogs: 5 seconds make 300 ticks and 1.5 seconds make
            // 90. The others get none.
            for (int i = 0; i < static_cast<int>(RevealSeconds(name) * 60.f); ++i) engine::Engine::Tick(1.f / 60.f);
            ASSERT_TRUE(ref) << "still open";
            // The translate flag must be down by now, with SettingDialog exempt from the check.
            EXPECT_FALSE(ref->isAnimationTranslate && name != "SettingDialog");

            const Picture shown = Render();
            std::string error;
            // Saves what the renderer holds at this moment, so it must come before the label loop
            // draws again. Being ahead of the pixel checks, it also leaves a picture to look at
            // when one of them fails.
            EXPECT_TRUE(renderer->SavePng((out / (name + "_" + lang + ".png")).string(), &error)) << error;
            EXPECT_EQ(BandMarks(shown), 0) << "something lies at the screen's edge";

            const std::vector<engine::Text*> labels = Labels(*ref);
            EXPECT_FALSE(labels.empty());
            for (engine::Text* label : labels) {
                SCOPED_TRACE(label->GetSceneObject()->Name());
                EXPECT_FALSE(label->GetText().empty()) << "a label without text";
                // One label is off at a time and is switched on again before the next turn, so
                // each hidden picture differs from the first by a single label. No tick runs in
                // between, which keeps animations from adding differences.
                label->SetEnabled(false);
                const Picture hidden = Render();
                label->SetEnabled(true);
                // Asks for at least 9 changed pixels, so a few stray ones do not pass for text.
                EXPECT_GT(Differences(shown, hidden, Box(*label)), 8) << "the label drew no glyphs";
            }
            Dialog<>::CloseAllDialogs(false);
            engine::Engine::Tick(1.f / 60.f);
        }
    }
}

TEST_F(DialogGalleryTest, TheChecksCatchADialogPastTheEdgeAndALabelWithoutGlyphs) {
    engine::TemplateRegistry::Register("Dialogs/PlantedDialog", [](engine::SceneObject& root) {
        auto* dialog = root.AddComponent<Dialog<>>();
        UiBuilder ui = UiBuilder::CanvasRoot(root);
        ui.Child("background").Stretch().Dim(0.8f).Out(dialog->background);
        // At the canvas scale of 0.5 the 1100 units become 550 pixels, 10 more than the screen is
        // wide, so the frame has to reach into the band.
        ui.Child("frameImage").Size(1100, 600).Sliced(UiBuilder::PANEL).Out(dialog->frameImage).Children([](UiBuilder& f) {
            // Three spaces are not an empty string, so the GetText check of the gallery would
            // accept this label; the pixel comparison is what catches it.
            f.Child("blank").Size(600, 100).Text("   ", 40);
        });
    });
    Dialog<>* dialog = DialogUtil::ShowDialog("PlantedDialog");
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 40; ++i) engine::Engine::Tick(1.f / 60.f);
    const Picture shown = Render();
    EXPECT_GT(BandMarks(shown), 0) << "a frame wider than the screen";
    engine::Text* blank = Labels(*dialog).at(0);
    blank->SetEnabled(false);
    const Picture hidden = Render();
    EXPECT_EQ(Differences(shown, hidden, Box(*blank)), 0) << "spaces draw nothing";
    // The registry outlives the fixture's members, and a planted template left in it would break
    // the name list and the count of 31 in the gallery test.
    engine::TemplateRegistry::Unregister("Dialogs/PlantedDialog");
}

}  // namespace
