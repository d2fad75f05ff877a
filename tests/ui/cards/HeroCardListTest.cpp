// The hero card grids: four columns whose row pitch takes the grid's spacing, cards made only for the
// rows near the view and handed on as the rows scroll, a press on a card reporting the record it shows,
// the portrait grid's quality groups, and the pictures a card takes from the sprite registry.
#include "ui/cards/HeroCardList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/game/GameHelper.h"
#include "tests/ui/TweenedUiTestScene.h"
#include "ui/cards/HeroCardContainer.h"
#include "ui/cards/PortraitsCardList.h"

namespace {

// Registry keys shared by SetUp, TearDown and MakeList; a list finds its slot and card templates
// only through these strings.
constexpr const char* kSlot = "Tests/HeroCardSlot";
constexpr const char* kCard = "Tests/HeroCard";

// A card that shows its record through the base and counts its bindings; its button runs the click.
class TestCard : public HeroCardCell {
public:
    void SetData(const Model& dataSource) override {
        HeroCardCell::SetData(dataSource);
        ++bindings;
    }
    int bindings = 0;
};

// Sprites named after what was asked, so a test reads which lookup a picture came from.
class NamedSprites : public IHeroSpriteSource {
public:
    // The shared sprite carries nothing but the name of its lookup, so comparing an Image's
    // Sprite() with a string shows which request filled it.
    static Sprite Named(const std::string& name) { return std::make_shared<SharedSprite>(SharedSprite{name}); }
    // Hero 404 is the one id that gets a null sprite, which lets a test reach the missing-picture
    // case; hero 7 gives "head/7".
    Sprite GetHeroCardHeadById(int heroId) override { return heroId == 404 ? nullptr : Named("head/" + std::to_string(heroId)); }
    // The three quality lookups differ only in prefix and end in the enum's number: Mythic is 5,
    // so it gives "plate/5", "frame/5" and "card/5".
    Sprite GetNameBgSprite(HeroQuality q) override { return Named("plate/" + std::to_string(int(q))); }
    Sprite GetCardFrameBgSprite(HeroQuality q) override { return Named("frame/" + std::to_string(int(q))); }
    Sprite GetCardBgSprite(HeroQuality q) override { return Named("card/" + std::to_string(int(q))); }
    Sprite GetFactionSprite(int faction) override { return Named("faction/" + std::to_string(faction)); }
};

// Hero is left unset, so a test that needs a faction has to attach a hero row itself.
std::shared_ptr<HeroData> Record(int id, HeroQuality quality, int heroId = 1) {
    auto record = std::make_shared<HeroData>();
    record->Id = id;
    record->HeroId = heroId;
    record->Lv = 1;
    record->Star = 1;
    record->Quality = quality;
    return record;
}

class HeroCardListTest : public uitest::TweenedUiTestScene {
protected:
    void SetUp() override {
        TweenedUiTestScene::SetUp();
        engine::Screen::SetSize(1000, 1000);
        // The service only borrows the fixture's member, so `sprites` has to stay alive until
        // TearDown uninstalls it.
        engine::Services::InstallBorrowed<IHeroSpriteSource>(&sprites);
        engine::TemplateRegistry::Register(kSlot, [](engine::SceneObject& root) {
            engine::RectTransform::Ensure(&root);
            root.AddComponent<HeroCardContainer>();
        });
        engine::TemplateRegistry::Register(kCard, [](engine::SceneObject& root) {
            // The card is as large as a grid cell. Its height of 280 plus the grid's spacing of 20
            // gives the row pitch of 300 that the scroll positions are based on.
            engine::RectTransform::Ensure(&root)->SetSizeDelta({200, 280});
            // The root image has two jobs: it is the card's background picture and the surface on
            // which the button receives its press.
            auto* image = root.AddComponent<engine::Image>();
            auto* card = root.AddComponent<TestCard>();
            card->bgImage = image;
            // The listener captures a Ref instead of the raw pointer, because a Ref tests false
            // once its card is destroyed and the press is then dropped.
            const engine::Ref<TestCard> ref(card);
            root.AddComponent<engine::Button>()->OnClick().AddPersistentListener(engine::BindableEvent::Listener::FromFunction([ref] {
                if (ref) ref->OnClickEvent();
            }));
            for (const char* name : {"bgFrame", "nameBg", "heroImg", "factionImg"}) {
                engine::SceneObject* child = engine::SceneObject::Create(name, &root);
                engine::RectTransform::Ensure(child)->SetSizeDelta({20, 20});
                auto* picture = child->AddComponent<engine::Image>();
                // The child pictures lie over the root image; as raycast targets they could catch
                // a press meant for the button.
                picture->SetRaycastTarget(false);
                // A std::string makes the comparisons below compare text instead of pointers. The
                // chain ends in factionImg without testing for it, so a fifth name added to the
                // loop would overwrite that field.
                const std::string n = name;
                (n == "bgFrame" ? card->bgFrame : n == "nameBg" ? card->nameBg : n == "heroImg" ? card->heroImg : card->factionImg) = picture;
            }
        });
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        engine::TemplateRegistry::Unregister(kSlot);
        engine::TemplateRegistry::Unregister(kCard);
        // This has to happen while the fixture still exists, since the registry holds a pointer to
        // its `sprites` member.
        engine::Services::Uninstall<IHeroSpriteSource>();
        TweenedUiTestScene::TearDown();
    }

    // A masked view `height` high over a content stacking `groups` four-column grids of 200 x 280 cells,
    // 20 apart; the list of type TList on the view.
    template <class TList>
    TList* MakeList(float height, int groups) {
        engine::RectTransform* view = MakeRect("View", canvas->GetSceneObject(), {0, 0}, {900, height});
        view->GetSceneObject()->AddComponent<engine::Image>();
        view->GetSceneObject()->AddComponent<engine::Mask>();
        scroll = view->GetSceneObject()->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        content = engine::RectTransform::Ensure(engine::SceneObject::Create("Content", view->GetSceneObject()));
        // With the anchors on the view's top edge and the pivot at the content's own top, the
        // anchored y is the distance scrolled down: 0 puts row 0 at the top of the view, and 2400
        // puts row 8 there, as 8 x 300 = 2400.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.f});
        // The anchors stretch horizontally, so a width delta of 0 means as wide as the view. The
        // height of 0 is only a start, which the size fitter below replaces.
        content->SetSizeDelta({0, 0});
        content->SetAnchoredPosition({0, 0});
        auto* column = content->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
        column->SetChildControlHeight(true);  // each grid as high as its rows
        column->SetChildControlWidth(false);
        column->SetChildForceExpandHeight(false);
        column->SetChildForceExpandWidth(false);
        // Heights travel upwards: each grid reports the height of its rows, the column adds up the
        // groups, and the fitter gives the sum to the content as the scrollable height. Ten rows
        // come to 10 x 280 + 9 x 20 = 2980, so a 500-high view can scroll as far as 2480.
        content->GetSceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
        auto* list = view->GetSceneObject()->AddComponent<TList>();
        list->cellContainerPrefab = kSlot;
        list->cellPrefab = kCard;
        list->scrollRect = scroll;
        for (int g = 0; g < groups; ++g) {
            // A width of 860 holds exactly four cells of 200 and three gaps of 20. The column
            // leaves this width alone but sets the height, so 0 will do here.
            engine::RectTransform* group = MakeRect("Group" + std::to_string(g), content->GetSceneObject(), {0, 0}, {860, 0});
            auto* grid = group->GetSceneObject()->AddComponent<engine::GridLayoutGroup>();
            grid->SetCellSize({200, 280});
            grid->SetSpacing({20, 20});
            grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
            grid->SetConstraintCount(4);
            list->scrollContents.emplace_back(group);
            // All groups get the same cell size, spacing and column count, so the first grid can
            // give the list its measurements for every group.
            if (g == 0) list->layout = grid;
        }
        return list;
    }
    // Yields null both when the index has no live card and when the card is not a TestCard, so
    // callers test the result before using it.
    static TestCard* CardOf(HeroCardList& list, int index) { return dynamic_cast<TestCard*>(list.GetItem(index)); }
    // Pending layout is settled first, as the corners could otherwise still describe where the
    // card was before a load or scroll. Corners 0 and 2 lie diagonally opposite, so their mean is
    // the centre.
    void Tap(engine::SceneObject& object) {
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = engine::RectTransform::Of(&object)->WorldCorners();
        const glm::vec2 centre{(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
        Press(centre);
        // The frame between press and release lets the event system take in the press before the
        // release arrives; a click needs both on the same object.
        Frame();
        Release(centre);
        Frame();
    }

    NamedSprites sprites;
    engine::Canvas* canvas = nullptr;
    // `scroll` and `content` belong to the view made by the latest MakeList call, and each call
    // overwrites them.
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

}  // namespace

TEST_F(HeroCardListTest, CardsAreMadeForTheRowsInViewHandedOnAsTheyScrollAndReportTheirRecord) {
    HeroCardList* list = MakeList<HeroCardList>(500, 1);
    std::vector<HeroCardCell::Model> models;
    // Index i carries Id 100 + i, so a tap's report can be traced to its card: card 5 must report
    // 105 and card 39 must report 139.
    for (int i = 0; i < 40; ++i) models.push_back(Record(100 + i, HeroQuality::Rare, 1 + i));
    std::map<int, int> initialised;  // record id -> times the init callback saw it on the card showing it
    list->Setup(nullptr, [&initialised](HeroCardCell& cell, const HeroCardCell::Model& model) {
        // Only a cell that already holds the model is counted, so the totals also prove that the
        // record is bound before the callback runs.
        if (cell.heroData == model) ++initialised[model->Id];
    });
    list->SetupModels(models);
    list->LoadCells(true);
    Frame();

    EXPECT_FLOAT_EQ(list->CellHeight(), 300.f) << "the cell's height plus the grid's spacing";
    EXPECT_FLOAT_EQ(list->CellWidth(), 220.f);
    EXPECT_EQ(list->CellColumnCount(), 4);
    // Ten rows of 300; a 500-high view shows rows 0 and 1, and row 2 is kept ready below.
    EXPECT_EQ(list->LiveCellCount(), 12);
    const int made = list->CellsMade();
    // The map gains an entry only for a record that was seen, so equal sizes mean that as many
    // different records were initialised as there are live cards.
    EXPECT_EQ(initialised.size(), std::size_t(list->LiveCellCount()));
    ASSERT_NE(CardOf(*list, 0), nullptr);
    EXPECT_EQ(CardOf(*list, 0)->heroData, models[0]) << "the record itself, not a copy";
    EXPECT_EQ(CardOf(*list, 39), nullptr) << "no card for a row far below the view";
    // Forty models make 0 to 39 the valid indices; one step past either end must give null.
    EXPECT_EQ(list->GetItem(40), nullptr);
    EXPECT_EQ(list->GetItem(-1), nullptr);

    // The click action is wired on binding, and reads onItemClick when pressed: set after the load.
    std::vector<int> clicked;
    list->onItemClick = [&clicked](const HeroCardCell::Model& model) { clicked.push_back(model->Id); };
    // Card 5 is in row 1, which spans 300 to 580 below the content's top. Its centre at 440 is
    // inside the 500-high view, so the mask does not cut off the tap.
    Tap(*CardOf(*list, 5)->GetSceneObject());
    EXPECT_EQ(clicked, std::vector<int>{105});

    // To the bottom: the rows that left hand their cards to the rows that came; none are made.
    content->SetAnchoredPosition({0, 2400.f});  // rows 8 and 9 in view, row 7 kept ready above
    Frame();
    // Rows 7 to 9 need 3 x 4 = 12 cards, as many as rows 0 to 2 did, so the cards already made are
    // enough.
    EXPECT_EQ(list->CellsMade(), made) << "cards recycled, not made";
    EXPECT_EQ(CardOf(*list, 0), nullptr);
    TestCard* last = CardOf(*list, 39);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->heroData, models[39]);
    // A recycled card goes through the init callback again for its new record, and exactly once.
    EXPECT_EQ(initialised[139], 1);
    // Row 9 spans 2700 to 2980 in the content. Scrolled by 2400 its centre is again 440 below the
    // view's top, so it can be tapped.
    Tap(*last->GetSceneObject());
    EXPECT_EQ(clicked, (std::vector<int>{105, 139})) << "a handed-on card reports its new record";

    // Without an item action a press does nothing.
    list->onItemClick = nullptr;
    Tap(*last->GetSceneObject());
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(HeroCardListTest, PortraitsGroupByQualityHighestFirstInTheirOwnGridsApart) {
    using Q = HeroQuality;
    // `given` is the input order, `order` the sorted one, and `groups` the length of each run of
    // equal quality in `order`: Mythic, Mythic, Rare, Common makes 2, 1, 1.
    struct Row {
        std::vector<Q> given;
        std::vector<Q> order;
        std::vector<int> groups;
    };
    const std::vector<Row> rows = {
        {{Q::Mythic, Q::Common, Q::Mythic, Q::Rare}, {Q::Mythic, Q::Mythic, Q::Rare, Q::Common}, {2, 1, 1}},
        {{Q::Common}, {Q::Common}, {1}},
        {{Q::Rare, Q::Rare, Q::Legend, Q::Common, Q::Elite, Q::Legend},
         {Q::Legend, Q::Legend, Q::Elite, Q::Rare, Q::Rare, Q::Common},
         {2, 1, 2, 1}},
        {{Q::Elite, Q::Elite, Q::Elite}, {Q::Elite, Q::Elite, Q::Elite}, {3}},
    };
    int view = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(view));
        // No row has more than four groups, so at least one of the five grids is left over to be
        // hidden. No group has more than four cards, so each is one row high: four groups with 150
        // between them take 4 x 280 + 3 x 150 = 1570, and the 4000-high view keeps every card
        // live.
        PortraitsCardList* list = MakeList<PortraitsCardList>(4000, 5);
        ++view;
        std::vector<HeroCardCell::Model> models;
        for (std::size_t i = 0; i < row.given.size(); ++i) models.push_back(Record(int(i) + 1, row.given[i]));
        list->SetupModels(models);
        list->LoadCells(true);
        Frame();

        std::vector<Q> order;
        // Card indices follow this sorted order and not the order in which the models were given.
        for (const auto& model : list->GetDataList()) order.push_back(model->Quality);
        EXPECT_EQ(order, row.order);
        EXPECT_EQ(list->GroupSizes(), row.groups);
        EXPECT_FLOAT_EQ(list->GroupSpacing(), 150.f);
        // Each card sits in the grid of its group; the grids past the groups are hidden.
        int index = 0;
        for (std::size_t g = 0; g < row.groups.size(); ++g) {
            // `index` runs on across the groups while k restarts in each: with sizes 2, 1, 1 the
            // third group's only card has index 3. The containers form one flat list in the same
            // order.
            for (int k = 0; k < row.groups[g]; ++k, ++index) {
                HeroCardContainer* slot = list->CellContainers()[std::size_t(index)].Get();
                ASSERT_NE(slot, nullptr);
                EXPECT_EQ(slot->GetSceneObject()->Parent(), list->scrollContents[g]->GetSceneObject()) << "card " << index;
                ASSERT_NE(CardOf(*list, index), nullptr);
                EXPECT_EQ(CardOf(*list, index)->heroData->Quality, row.order[std::size_t(index)]);
            }
        }
        for (std::size_t g = 0; g < list->scrollContents.size(); ++g) {
            EXPECT_EQ(list->scrollContents[g]->GetSceneObject()->ActiveSelf(), g < row.groups.size()) << "group " << g;
        }
        // Each row builds a new view under the same canvas, so the old one is removed first.
        // `scroll` and `content` must not be used again until the next MakeList call sets them.
        engine::SceneObject::Destroy(list->GetSceneObject());
        Frame();
    }
}

TEST_F(HeroCardListTest, ACardTakesItsPicturesByTheRecordsQualityHeroAndFaction) {
    // The four records fill a single row of four columns, so every card is live without scrolling.
    HeroCardList* list = MakeList<HeroCardList>(600, 1);
    struct Row {
        HeroQuality quality;
        int heroId;
        bool heroRow;  // a hero-table row (with its faction) attached
        const char* frame;
        const char* head;
        const char* faction;
    };
    const std::vector<Row> rows = {
        {HeroQuality::Common, 7, true, "frame/1", "head/7", "faction/3"},
        {HeroQuality::Mythic, 12, true, "frame/5", "head/12", "faction/3"},
        {HeroQuality::Elite, 404, true, "frame/3", "", "faction/3"},  // no head for this hero
        {HeroQuality::Rare, 9, false, "frame/2", "head/9", ""},       // no hero row: no faction
    };
    std::vector<HeroCardCell::Model> models;
    for (const Row& row : rows) {
        auto record = Record(int(models.size()) + 1, row.quality, row.heroId);
        // The hero row is attached before the load, because a card takes its pictures while its
        // record is being bound.
        if (row.heroRow) {
            record->Hero = std::make_shared<Hero>();
            // The sprite source is asked by the faction's number; Elves is 3, hence the expected
            // "faction/3".
            record->Hero->Faction = Faction::Elves;
        }
        models.push_back(record);
    }
    list->SetupModels(models);
    list->LoadCells(true);
    Frame();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].frame);
        TestCard* card = CardOf(*list, int(i));
        ASSERT_NE(card, nullptr);
        const std::string q = std::to_string(int(rows[i].quality));
        EXPECT_EQ(card->bgFrame->Sprite(), rows[i].frame);
        EXPECT_EQ(card->bgImage->Sprite(), "card/" + q);
        EXPECT_EQ(card->nameBg->Sprite(), "plate/" + q);
        EXPECT_EQ(card->heroImg->Sprite(), rows[i].head);
        EXPECT_EQ(card->factionImg->Sprite(), rows[i].faction);
    }
    // A null record clears the pictures.
    CardOf(*list, 0)->SetData(nullptr);
    EXPECT_EQ(CardOf(*list, 0)->bgFrame->Sprite(), "");
    EXPECT_EQ(CardOf(*list, 0)->heroImg->Sprite(), "");
}
