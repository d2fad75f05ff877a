// The heroes tab of the home screen, played through the input path: the collection best first (star,
// then level, then hero id), rebuilt on every selection; a press on a card opens its detail dialog and
// its closing reloads only the collection; the illustrations of every hero, grouped by quality, with
// the heroes not owned locked; and what the page draws, checked by the pixels of a headless screenshot.
#include "meta/heroes/HeroListPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "content/PlayScript.h"
#include "content/home/HeroListPageTemplate.h"
#include "data/DatabaseHelper.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "foundation/game/GameHelper.h"
#include "foundation/ostrel/StartupHook.h"
#include "meta/heroes/HeroSpriteManager.h"
#include "meta/heroes/HeroDetailDialog.h"
#include "meta/heroes/HeroListTabButton.h"
#include "meta/heroes/MergeCardDialog.h"
#include "meta/home/TabPosition.h"
#include "tests/content/TapUncovered.h"
#include "tests/engine/TempFolder.h"
#include "ui/cards/HeroCardItem.h"
#include "ui/cards/IllustrationItem.h"
#include "ui/cards/PortraitsCardList.h"
#include "ui/dialog/Dialog.h"
#include "ui/scene/SceneMag.h"
#include "ui/tabs/TabBar.h"
#include "tests/content/PlayQuietly.h"

namespace {

// The same step goes to SetFixedStep and to each Tick, so frame counts read as game time:
// Frames(60) is one second and Frames(40) about two thirds of one.
constexpr float STEP = 1.f / 60.f;

// Boots the whole game for each test. Googletest makes a new fixture object per test, so the
// folder and the input queue start fresh and heroes added by one test are not seen by the next.
class HeroListPageTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, yet TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true, STEP);
        engine::Input::Attach(&input);
        Ostrel::StartupHook::Run();
        LaunchScene::Load();
        // Gives the launch up to 600 frames, ten seconds of game time, and leaves as soon as the
        // home scene is current. The name and the root are both tested, since the tests need the
        // scene's objects and not just its name.
        for (int i = 0; i < 600 && !(SceneMag::CurrentName() == Scenes::Home && SceneMag::CurrentRoot() != nullptr); ++i) Frames(1);
        ASSERT_EQ(SceneMag::CurrentName(), Scenes::Home);
        Frames(40);
    }
    void TearDown() override {
        // Input was attached to a member of this fixture, so it is reset here, while that member
        // still exists.
        GameServices::Shutdown();
        engine::Input::Reset();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    // A press and release on the object's centre, through the input queue; the point must not be
    // covered by anything else.
    void Tap(engine::SceneObject& object) {
        // Frames is handed over so that the shared helper advances the game by this file's step
        // between press and release.
        taptest::TapUncovered(input, object, Frames);
    }
    // The button holding the only visible text that contains `text`.
    void TapText(const std::string& text) {
        // Exactly one hit is required: with none, or with two, it would be unclear what to press.
        // The ASSERT leaves only this function, so a caller runs on after a failure and has to
        // check what it gets next.
        const auto hits = engine::UiQuery::VisibleTexts(text);
        ASSERT_EQ(hits.size(), 1u) << "\"" << text << "\"";
        engine::SceneObject* object = hits.front().object;
        // Climbs from the text to the nearest object with a Button, beginning with the text's own
        // object. If no ancestor has one, the text's object itself is tapped.
        for (engine::SceneObject* p = object; p != nullptr; p = p->Parent()) {
            if (p->GetComponent<engine::Button>() != nullptr) {
                object = p;
                break;
            }
        }
        Tap(*object);
    }
    HeroListPage* OpenHeroes() {
        TapText("Heroes");
        Frames(40);
        // Null when no page is found, for instance after a failed tap, so the tests assert on the
        // result before using it.
        return engine::FindFirstObjectOfType<HeroListPage>();
    }
    // Away to the home tab and back: the page is selected again.
    static void Reselect() {
        // The collection grid is rebuilt on selection and not when the store changes, so a test
        // that adds heroes straight to the store calls this before it looks at the cards.
        TabBar::GotoPage(int(TabPosition::Home));
        Frames(40);
        TabBar::GotoPage(int(TabPosition::Heroes));
        Frames(40);
    }
    static HeroStore& Store() { return AccountRecord::Instance().GetHeroStore(); }
    // The result can be null, or a cell of another type than expected, so the tests check it, or
    // the cast of it, before use.
    static HeroCardCell* CardAt(HeroCardList& list, int index) { return list.GetItem(index); }
    static std::vector<int> RecordIds(const HeroCardList& list) {
        std::vector<int> ids;
        // These are ids of records, not hero ids: Id names one owned copy, while HeroId names the
        // hero in the tables.
        for (const auto& model : list.GetDataList()) ids.push_back(model->Id);
        return ids;
    }

    // Both members outlive TearDown, so the folder is still there while the services shut down.
    engine::testing::TempFolder folder{"hero-list"};
    engine::QueueInputSource input;
};

}  // namespace

TEST_F(HeroListPageTest, TheHeroesTabShowsTheStartingHeroAndACardOpensItsDetailWhoseCloseReloadsTheCollection) {
    // A named object, so the capture lasts to the end of the test body; an unnamed temporary would
    // end on this line.
    engine::LogCapture quiet;
    ASSERT_EQ(Store().collectedHeroes.size(), 1u) << "a fresh save holds the starting hero";
    const std::shared_ptr<HeroData> starter = Store().collectedHeroes.front();
    HeroListPage* page = OpenHeroes();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->collectedHeroList && page->illustrationHeroList);
    EXPECT_TRUE(page->allHeroesScrollView->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(page->allIllustrationScrollView->GetSceneObject()->ActiveInHierarchy());
    // The page was just selected, so the grid holds the store's single record.
    EXPECT_EQ(RecordIds(*page->collectedHeroList), std::vector<int>{starter->Id});

    auto* card = dynamic_cast<HeroCardItem*>(CardAt(*page->collectedHeroList, 0));
    ASSERT_NE(card, nullptr);
    // Shared pointers compare by address: the card holds the store's own record, not a copy with
    // equal fields.
    EXPECT_EQ(card->heroData, starter);
    // The level text carries a colour tag chosen by quality, so the tags are stripped to compare
    // the level alone.
    EXPECT_EQ(engine::UiQuery::StripTags(card->levelText->GetText()), "Lv.1");
    EXPECT_FALSE(card->Locked->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(card->configureFlag->GetSceneObject()->ActiveSelf());

    // A copy of the list, as auto drops any reference. It keeps what the list held before the
    // dialog opened, for the comparison after it closes.
    const auto illustrationsBefore = page->illustrationHeroList->GetDataList();
    Tap(*card->GetSceneObject());
    Frames(40);
    auto* detail = engine::FindFirstObjectOfType<HeroDetailDialog>();
    ASSERT_NE(detail, nullptr) << "the card opened the detail dialog";
    ASSERT_NE(detail->dialogContext, nullptr);
    EXPECT_EQ(detail->dialogContext->heroData, starter);
    EXPECT_FALSE(detail->dialogContext->isNewHeroShow);

    // A level-up while the dialog is open shows once it closes; the illustrations are not rebuilt.
    ASSERT_TRUE(Store().UpgradeHero(*starter));
    // The record is already at level 2, but the card wrote its text when it was given its data and
    // nothing has reloaded it yet. This shows that the change seen below comes from the closing.
    EXPECT_EQ(engine::UiQuery::StripTags(card->levelText->GetText()), "Lv.1");
    Dialog<>::CloseDialog("HeroDetailDialog");
    // One second for the dialog to close and the page to reload.
    Frames(60);
    EXPECT_FALSE(Dialog<>::CheckDialogShowing("HeroDetailDialog"));
    // The cell is fetched again, because the reload may have put another object in this place. The
    // earlier card pointer is not used after the close.
    HeroCardCell* shown = CardAt(*page->collectedHeroList, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(engine::UiQuery::StripTags(shown->levelText->GetText()), "Lv.2");
    const auto& illustrationsAfter = page->illustrationHeroList->GetDataList();
    // Asserted first, so that a list that became empty stops the test before front() is called on
    // it.
    ASSERT_EQ(illustrationsAfter.size(), illustrationsBefore.size());
    // Compares the models themselves, not their contents: rebuilt models would have equal values
    // but would be other objects.
    EXPECT_EQ(illustrationsAfter.front(), illustrationsBefore.front()) << "the same models: only the collection reloaded";

    // The button is looked up by its object path, and a single match is required before it is
    // tapped.
    const auto merge = engine::UiQuery::FindByPath("HeroesPage/mergeBtn");
    ASSERT_EQ(merge.size(), 1u);
    Tap(*merge.front());
    Frames(40);
    EXPECT_NE(engine::FindFirstObjectOfType<MergeCardDialog>(), nullptr) << "the merge button opens the merge dialog";
}

TEST_F(HeroListPageTest, TheCollectionIsOrderedByStarThenLevelThenHeroIdAndNewHeroesShowOnReselection) {
    engine::LogCapture quiet;
    HeroListPage* page = OpenHeroes();
    ASSERT_NE(page, nullptr);
    const int starter = Store().collectedHeroes.front()->Id;
    // The expected order relies on these two values: the starting hero comes last because hero 30
    // has the same star but a higher level.
    ASSERT_EQ(Store().collectedHeroes.front()->Lv, 1);
    ASSERT_EQ(Store().collectedHeroes.front()->Star, 1);
    struct Row {
        int heroId, lv, star;
    };
    // In the order added; the expected order is by star, then level, then hero id, highest first.
    const std::vector<Row> rows = {{5, 3, 2}, {30, 50, 1}, {9, 3, 2}, {3, 1, 3}, {2, 10, 2}};
    std::map<int, int> recordOf;  // hero id -> record id
    for (const Row& row : rows) {
        // All the added heroes get the same quality, so quality cannot be what decides their
        // order.
        std::shared_ptr<HeroData> added = Store().AddHero(row.heroId, HeroQuality::Rare, row.lv);
        ASSERT_NE(added, nullptr);
        // AddHero takes no star, so it is set on the returned record. The record is the store's
        // own, so the page sees the value when it sorts on the next selection.
        added->Star = row.star;
        recordOf[row.heroId] = added->Id;
    }
    EXPECT_EQ(page->collectedHeroList->Size(), 1) << "the grid is rebuilt when the page is selected";
    Reselect();
    // Traced: hero 3 leads with star 3 although its level is 1. Of the star 2 heroes, hero 2 at
    // level 10 comes first, then 9 before 5, both at level 3 and split by hero id. Hero 30 at
    // level 50 then beats the starting hero at level 1.
    const std::vector<int> expected = {recordOf[3], recordOf[2], recordOf[9], recordOf[5], recordOf[30], starter};
    EXPECT_EQ(RecordIds(*page->collectedHeroList), expected);
    // The grid must also agree with SortedCollection, which is called here on its own, so the two
    // cannot drift apart.
    EXPECT_EQ(RecordIds(*page->collectedHeroList), [] {
        std::vector<int> ids;
        for (const auto& model : HeroListPage::SortedCollection()) ids.push_back(model->Id);
        return ids;
    }());
    // The cards show the records in that order.
    for (int i = 0; i < int(expected.size()); ++i) {
        SCOPED_TRACE(i);
        HeroCardCell* card = CardAt(*page->collectedHeroList, i);
        ASSERT_NE(card, nullptr);
        // The list's data could be in order while its cells show something else, so each cell's
        // record is compared as well.
        EXPECT_EQ(card->heroData->Id, expected[std::size_t(i)]);
    }
    // The starting hero plus five added ones. Sorting has to work on a copy: the starting hero is
    // last on the page but still first in the store.
    EXPECT_EQ(int(Store().collectedHeroes.size()), 6) << "the store's own order is left alone";
    EXPECT_EQ(Store().collectedHeroes.front()->Id, starter);
}

TEST_F(HeroListPageTest, TheIllustrationsTabShowsEveryHeroByQualityWithTheOnesNotOwnedLocked) {
    engine::LogCapture quiet;
    HeroListPage* page = OpenHeroes();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->heroListTabButtons.size(), 2u);
    // The order of the buttons matters: index 0 is the collection, index 1 the illustrations.
    HeroListTabButton* collectedTab = page->heroListTabButtons[0].Get();
    HeroListTabButton* illustrationTab = page->heroListTabButtons[1].Get();
    EXPECT_EQ(page->selectedButton.Get(), collectedTab);
    EXPECT_EQ(collectedTab->buttonBg->Sprite(), HeroListPageTemplate::TAB_SELECTED);
    EXPECT_EQ(illustrationTab->buttonBg->Sprite(), HeroListPageTemplate::TAB_UNSELECTED);

    TapText("Illustrations");
    // Five frames are enough here, against the 40 given to a change of the home screen's own tabs.
    Frames(5);
    EXPECT_EQ(page->selectedButton.Get(), illustrationTab);
    EXPECT_FALSE(page->allHeroesScrollView->GetSceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(page->allIllustrationScrollView->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(collectedTab->buttonBg->Sprite(), HeroListPageTemplate::TAB_UNSELECTED);
    EXPECT_EQ(illustrationTab->buttonBg->Sprite(), HeroListPageTemplate::TAB_SELECTED);
    EXPECT_EQ(illustrationTab->titleTxt->Color(), glm::vec4(1.f));
    // The title with selectedColor is the one on the tab not selected; the selected tab's title is
    // plain white.
    EXPECT_EQ(collectedTab->titleTxt->Color(), collectedTab->selectedColor);
    EXPECT_FALSE(collectedTab->outlineEx->Enabled());
    EXPECT_TRUE(illustrationTab->outlineEx->Enabled());

    // Every hero of the table at level 1 and star 1 in its quality, highest quality first, grouped.
    const auto& heroes = DatabaseHelper::Instance().GetAllHeroes();
    const auto& models = page->illustrationHeroList->GetDataList();
    ASSERT_EQ(models.size(), heroes.size());
    // The table's quality for each hero id, to check each model against. at() throws for a hero
    // missing from the table, where operator[] would quietly add an entry.
    std::map<int, HeroQuality> qualityOf;
    for (const auto& hero : heroes) qualityOf[hero->Id] = hero->Quality;
    // Length of each run of equal quality, in list order. Qualities 5, 5, 4, 3, 3 would give 2, 1,
    // 2.
    std::vector<int> sizes;
    for (std::size_t i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(models[i]->HeroId);
        EXPECT_EQ(models[i]->Lv, 1);
        EXPECT_EQ(models[i]->Star, 1);
        EXPECT_EQ(models[i]->Quality, qualityOf.at(models[i]->HeroId));
        if (i > 0) {
            // Equal is allowed, since heroes of one quality stand side by side; only a rise in
            // quality breaks the order.
            EXPECT_GE(int(models[i - 1]->Quality), int(models[i]->Quality));
        }
        // The first model, or a change of quality, opens a new group at zero. This comes before
        // the increment, so back() has an element even for the first model.
        if (i == 0 || models[i - 1]->Quality != models[i]->Quality) sizes.push_back(0);
        ++sizes.back();
    }
    // GroupSizes belongs to the concrete list type, so the list is cast before its grouping is
    // compared with the runs counted above.
    auto* portraits = dynamic_cast<PortraitsCardList*>(page->illustrationHeroList.Get());
    ASSERT_NE(portraits, nullptr);
    EXPECT_EQ(portraits->GroupSizes(), sizes);

    // The top card: a hero not owned is locked and named "Locked".
    auto* top = dynamic_cast<IllustrationItem*>(CardAt(*page->illustrationHeroList, 0));
    ASSERT_NE(top, nullptr);
    // A precondition of the two checks below: if the first hero were owned, the expected lock and
    // name would be wrong.
    ASSERT_FALSE(Store().IsHaveHero(top->heroData->HeroId));
    EXPECT_TRUE(top->Locked->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(top->heroName->GetText(), "Locked");
}

// One card of each kind made from its template: the level text coloured by quality, the lock and the
// name by ownership, the frame and the star badge by quality and star.
TEST_F(HeroListPageTest, CardsShowLevelNameLockFrameAndStarsByTheRecord) {
    engine::LogCapture quiet;
    const std::shared_ptr<HeroData> starter = Store().collectedHeroes.front();
    int notOwned = 0;
    for (const auto& hero : DatabaseHelper::Instance().GetAllHeroes()) {
        // No break, so the last hero not owned is taken; which one does not matter. Zero means
        // none was found, and the assertion after the loop catches that.
        if (!Store().IsHaveHero(hero->Id)) notOwned = hero->Id;
    }
    ASSERT_NE(notOwned, 0);
    // A record's quality, level and star, with the opening colour tag expected around its level
    // text.
    struct Row {
        HeroQuality quality;
        int lv, star;
        const char* tag;
    };
    const std::vector<Row> rows = {
        {HeroQuality::Common, 1, 1, "<color=#FFFFFF>"}, {HeroQuality::Rare, 7, 2, "<color=#2EDDFF>"},
        {HeroQuality::Elite, 12, 3, "<color=#C681FF>"}, {HeroQuality::Legend, 30, 5, "<color=#FF9519>"},
        {HeroQuality::Mythic, 99, 7, "<color=#FFC730>"},
    };
    engine::TemplateRef<HeroCardItem> heroCard(HeroListPageTemplate::HERO_CARD);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        HeroCardItem* card = heroCard.Instantiate();
        ASSERT_NE(card, nullptr);
        // This record exists only for the card and is never added to the store. It reuses the
        // starting hero's id, so the portrait stays the same while quality, level and star change
        // from row to row.
        auto record = std::make_shared<HeroData>(starter->HeroId, row.lv, row.quality, row.star);
        card->SetData(record);
        // The raw text is compared, tag included, because here the colour is what is being tested.
        EXPECT_EQ(card->levelText->GetText(), std::string(row.tag) + "Lv." + std::to_string(row.lv) + "</color>");
        // Qualities count from 1 and the sprite names from 0, so Mythic, quality 5, uses
        // CardFrameBg_4.
        const int q = int(row.quality) - 1;
        EXPECT_EQ(card->bgFrame->Sprite(), "Sprites/Quality/CardFrameBg_" + std::to_string(q));
        EXPECT_EQ(card->bgImage->Sprite(), "Sprites/Quality/CardBg_" + std::to_string(q));
        EXPECT_EQ(card->nameBg->Sprite(), "Sprites/Quality/NameBg_" + std::to_string(q));
        // Unlike the quality sprites, the star badge uses the number unshifted: three stars give
        // Sprites/Stars/3.
        EXPECT_EQ(card->starQuality->Sprite(), "Sprites/Stars/" + std::to_string(row.star));
        EXPECT_EQ(card->heroImg->Sprite(), "Sprites/Heads/" + HeroSpriteManager::PaddedId(starter->HeroId));
        EXPECT_FALSE(card->Locked->GetSceneObject()->ActiveSelf());
        // These cards belong to no list that would clear them away, so each is destroyed before
        // the next is made.
        engine::SceneObject::Destroy(card->GetSceneObject());
    }

    engine::TemplateRef<IllustrationItem> illustration(HeroListPageTemplate::ILLUSTRATION_CARD);
    for (const int heroId : {starter->HeroId, notOwned}) {
        const bool owned = heroId == starter->HeroId;
        SCOPED_TRACE(owned ? "owned" : "not owned");
        IllustrationItem* card = illustration.Instantiate();
        ASSERT_NE(card, nullptr);
        const std::shared_ptr<Hero> hero = DatabaseHelper::Instance().GetHeroById(heroId);
        ASSERT_NE(hero, nullptr);
        // The quality comes from the hero table, with level 1 and star 1, just like the models of
        // the illustrations tab.
        card->SetData(std::make_shared<HeroData>(heroId, 1, hero->Quality, 1));
        // The card is given only a record, so it has to look the hero up by its id; the same
        // object as the database returns is expected.
        EXPECT_EQ(card->hero, hero);
        EXPECT_EQ(card->Locked->GetSceneObject()->ActiveSelf(), !owned);
        EXPECT_EQ(card->heroName->GetText(), owned ? GameHelper::GetTextByQuality(hero->Name, hero->Quality, false) : "Locked");
        EXPECT_EQ(card->bgFrame->Sprite(), "Sprites/Quality/CardFrameBg_" + std::to_string(int(hero->Quality) - 1));
        EXPECT_EQ(card->starQuality->Sprite(), "Sprites/Stars/1");
        engine::SceneObject::Destroy(card->GetSceneObject());
    }
    Frames(1);
}

namespace {

// A screenshot read back from the renderer: four bytes per pixel, rows stored from the top down. A
// width of 0 means that nothing was drawn.
struct Picture {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    // Screen pixel (origin bottom-left) as 0..255 channels.
    glm::ivec3 At(int x, int y) const {
        // Turns the y axis over, since the rows start at the top. In a picture of 100 by 50, At(3,
        // 0) reads row 49, byte (49 * 100 + 3) * 4 = 19612. Nothing is clamped, so the caller must
        // pass a point inside the picture.
        const std::size_t i = (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// Each channel has to be within the tolerance, ends included: against 150, a value of 162 passes
// and 163 does not. The rim colours below differ by far more than that in some channel, so one
// pixel cannot match two of them.
bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The rims of the generated quality frames, Common to Mythic (tools/sprites/generate.py).
const glm::ivec3 kQualityRim[5] = {{150, 150, 150}, {70, 160, 90}, {70, 120, 220}, {170, 80, 210}, {235, 150, 40}};
// The colour expected at the centre of a lock; it is near none of the rims.
const glm::ivec3 kLockBody{235, 235, 240};

// Draws the current canvases off screen at the screen's size, keeps a PNG to look at and returns
// the pixels for the checks. ASSERT cannot be used in a function that returns a value, so a
// missing renderer is recorded by EXPECT and gives an empty picture.
Picture Draw(const std::string& png) {
    Picture picture;
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height(), &error);
    EXPECT_NE(renderer, nullptr) << error;
    if (!renderer) return picture;
    engine::DrawList list;
    // Brings the canvases up to date before the list is built, so the picture shows the present
    // state of the page.
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas::BuildDrawList(list);
    // Opaque black matches none of the colours looked for, so a spot where nothing was drawn fails
    // its check.
    renderer->Clear({0, 0, 0, 1});
    renderer->Draw(list);
    EXPECT_TRUE(renderer->SavePng(std::string(IDLEHERO_BINARY_DIR) + "/" + png, &error)) << error;
    EXPECT_TRUE(renderer->ReadPixels(picture.rgba, picture.width, picture.height));
    return picture;
}

// The rect of an image on screen: left, bottom, right, top.
glm::vec4 ScreenRect(const engine::Image& image) {
    // Two opposite corners are enough for an upright rect. In the result x and z are left and
    // right, y and w bottom and top, so the width is z - x and the middle height (y + w) / 2.
    const auto corners = engine::RectTransform::Of(image.GetSceneObject())->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

}  // namespace

// The page drawn headless: the starting hero's card in its quality's frame; on the illustrations, the
// lock over a hero not owned and none over the starting hero.
TEST_F(HeroListPageTest, TheCollectionPageDrawsQualityFramesAndLocks) {
    engine::LogCapture quiet;
    // Fonts are optional: the pixel checks look at frames and locks, not at text. The measurer is
    // set before the page opens, so the page is laid out with it.
    const bool fonts = engine::SdlFonts::Init();
    if (fonts) engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
    HeroListPage* page = OpenHeroes();
    ASSERT_NE(page, nullptr);
    HeroCardCell* card = CardAt(*page->collectedHeroList, 0);
    ASSERT_NE(card, nullptr);
    const Picture collected = Draw("hero_list_collected.png");
    // Stops here on the empty picture that Draw returns without a renderer, before a pixel is read
    // from it.
    ASSERT_GT(collected.width, 0);
    const glm::vec4 frame = ScreenRect(*card->bgFrame);
    ASSERT_GT(frame.z - frame.x, 100.f) << "the card is on screen";
    const int mid = int((frame.y + frame.w) / 2);
    // Four pixels in from the left edge at half height, where the rim runs straight.
    const glm::ivec3 rim = collected.At(int(frame.x) + 4, mid);
    const int quality = int(card->heroData->Quality);
    // Keeps the index into the five rim colours between 0 and 4.
    ASSERT_TRUE(quality >= 1 && quality <= 5);
    EXPECT_TRUE(Near(rim, kQualityRim[quality - 1])) << rim.r << "," << rim.g << "," << rim.b;
    // The mirror of the left sample. For a frame from 100 to 300 the last pixel is 299, so 104 and
    // 295 are both the fifth pixel from their edge.
    EXPECT_TRUE(Near(collected.At(int(frame.z) - 5, mid), kQualityRim[quality - 1])) << "both sides of the frame";

    // A second hero of another quality to the right of the first: its own rim.
    const int other = quality == 5 ? 1 : 5;
    int heroId = 0;
    for (const auto& hero : DatabaseHelper::Instance().GetAllHeroes()) {
        if (!Store().IsHaveHero(hero->Id)) heroId = hero->Id;
    }
    ASSERT_NE(Store().AddHero(heroId, HeroQuality(other), 1), nullptr);
    Reselect();
    const Picture two = Draw("hero_list_two.png");
    int checked = 0;
    for (int i = 0; i < 2; ++i) {
        HeroCardCell* shown = CardAt(*page->collectedHeroList, i);
        ASSERT_NE(shown, nullptr);
        const glm::vec4 r = ScreenRect(*shown->bgFrame);
        const glm::ivec3 c = two.At(int(r.x) + 4, int((r.y + r.w) / 2));
        // The expected rim comes from the record each card shows, so the check holds whichever
        // hero is sorted first.
        EXPECT_TRUE(Near(c, kQualityRim[int(shown->heroData->Quality) - 1])) << "card " << i << ": " << c.r << "," << c.g << "," << c.b;
        ++checked;
    }
    EXPECT_EQ(checked, 2);

    TapText("Illustrations");
    Frames(5);
    const Picture illustrations = Draw("hero_list_illustrations.png");
    int locked = 0, open = 0;
    for (int i = 0; i < page->illustrationHeroList->Size(); ++i) {
        auto* item = dynamic_cast<IllustrationItem*>(CardAt(*page->illustrationHeroList, i));
        // Indexes for which the list gives no illustration card are passed over.
        if (item == nullptr) continue;
        const glm::vec4 r = ScreenRect(*item->Locked);
        const glm::vec4 view = ScreenRect(*page->allIllustrationScrollView->GetSceneObject()->GetComponent<engine::Image>());
        // Only locks wholly inside the view's height are sampled. With a view from 200 to 900, a
        // lock from 180 to 220 is skipped, as part of it is cut off.
        if (r.y < view.y || r.w > view.w) continue;  // cut by the view's edge
        const glm::ivec3 centre = illustrations.At(int((r.x + r.z) / 2), int((r.y + r.w) / 2));
        if (Store().IsHaveHero(item->heroData->HeroId)) {
            EXPECT_FALSE(Near(centre, kLockBody)) << "no lock over hero " << item->heroData->HeroId;
            ++open;
        } else {
            EXPECT_TRUE(Near(centre, kLockBody)) << "the lock over hero " << item->heroData->HeroId << ": " << centre.r << ","
                                                 << centre.g << "," << centre.b;
            ++locked;
        }
    }
    // Without a minimum, the loop could skip every card and the test would pass having checked
    // nothing.
    EXPECT_GE(locked, 4) << "the first rows hold heroes not owned";
    if (fonts) {
        // The measurer was made by SdlFonts, so it is taken out of use before the fonts are shut
        // down.
        engine::TextMetrics::Set(nullptr);
        engine::SdlFonts::Shutdown();
    }
}

// The same page through the play driver: the starting hero's card, then the illustrations' locks.
TEST_F(HeroListPageTest, APlayScriptVisitsTheCollectionAndTheIllustrations) {
    // The script begins at the "Begin" text, ahead of the home screen, so the game booted by the
    // fixture is closed first. TearDown makes the same two calls again after the play.
    GameServices::Shutdown();
    engine::Input::Reset();
    const std::string file = folder.File("heroes.play");
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before the driver reads it. Quoted targets are visible texts and the unquoted one
    // is an object path. A wait of 10f is in frames, 1s in seconds.
    std::ofstream(file) << "expect \"Begin\" within 5s\n"
                           "wait 1s\n"
                           "tap \"Heroes\"\n"
                           "expect \"Lv.1\" within 2s\n"
                           "wait 1s\n"
                           "tap \"Illustrations\"\n"
                           "expect \"Locked\" within 1s\n"
                           "tap \"Collection\"\n"
                           "wait 10f\n"
                           "tap allHeroesScrollView/Content/Group0/HeroCardContainer/HeroCardItem\n"
                           "wait 1s\n"
                           "dump\n";
    const playtest::Played played = playtest::PlayQuietly(file, folder.File("play"));
    EXPECT_EQ(played.status, 0) << played.err;
    // The script's last tap is on the card, and the dump a second later lists what is then on
    // screen.
    EXPECT_NE(played.out.find("HeroDetailDialog"), std::string::npos) << "the card opened the detail dialog";
}
