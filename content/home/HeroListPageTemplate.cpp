/*
 * Registers the templates of the hero cards and builds the hero collection page. Both card kinds
 * come from one shared recipe that differs only in what is written on the name plate and in the
 * marks laid over it. The page holds two scroll views of card grids in the same place, and two tab
 * buttons that each point at the SelectedPage of one view. Grids refer to their cells by template
 * path, so the cards are registered along with the page. In the page the order is the HeroListPage
 * component, then the grids, then the tabs, since each step uses references from the ones before.
 */
#include "content/home/HeroListPageTemplate.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "meta/heroes/HeroListPage.h"
#include "meta/heroes/HeroListTabButton.h"
#include "ui/UiBuilder.h"
#include "ui/cards/HeroCardContainer.h"
#include "ui/cards/HeroCardItem.h"
#include "ui/cards/IllustrationItem.h"
#include "ui/cards/PortraitsCardList.h"
#include "ui/tabs/SelectedButton.h"

namespace {

using T = HeroListPageTemplate;

constexpr glm::vec4 BACKDROP{0.22f, 0.2f, 0.3f, 1.f};
constexpr glm::vec4 GRID_BACK{0.12f, 0.11f, 0.17f, 1.f};
constexpr glm::vec4 UNSELECTED_TITLE{0.72f, 0.74f, 0.82f, 1.f};
constexpr int QUALITY_GROUPS = 5;
// The tab buttons start 160 below the top edge and are 110 high, so they end at 270 and leave a
// gap of 30 above the grids. Moving or resizing the tabs means changing this too.
constexpr float GRID_TOP = 300.f;  // from the page's top edge to the grids

// A text readable over the placeholder plates: a dark outline around it.
UiBuilder& Outlined(UiBuilder& node) {
    auto* outline = node.Object().AddComponent<engine::Outline>();
    outline->SetEffectColor({0.f, 0.f, 0.f, 0.9f});
    outline->SetEffectDistance({2.f, -2.f});
    return node;
}

// A child that only shows: presses go to the card under it.
UiBuilder& Passive(UiBuilder& node) {
    // Each part is looked up and tested, so the same helper takes image nodes and text nodes
    // alike.
    if (auto* image = node.Get<engine::Image>()) image->SetRaycastTarget(false);
    if (auto* text = node.Get<engine::Text>()) text->SetRaycastTarget(false);
    return node;
}

// The parts both cards share, from the back: the card background (the press), the head, the quality
// frame, the faction icon, the star badge and the name plate (returned, for what the card writes on it).
template <class TCard>
UiBuilder BuildCard(engine::SceneObject& root, TCard*& cell) {
    // The root itself is the card, so the whole card area takes the press. TCard must offer
    // OnClickEvent and every image field filled below. The component goes back through the cell
    // parameter because the return value is the plate.
    UiBuilder card(root);
    card.Size(T::CARD_WIDTH, T::CARD_HEIGHT).Sliced({});
    cell = root.AddComponent<TCard>();
    card.Out(cell->bgImage);
    const engine::Ref<TCard> ref(cell);
    // The handler holds a Ref and tests it at each press, so it does not depend on the raw cell
    // pointer staying valid.
    card.Button([ref] {
        if (ref) ref->OnClickEvent();
    });
    UiBuilder head = card.Child("heroImg").Top(26).Size(176, 176).Image();
    Passive(head).Out(cell->heroImg);
    UiBuilder frame = card.Child("bgFrame").Stretch().Sliced({});
    Passive(frame).Out(cell->bgFrame);
    // With a 230 by 300 card this is (-81, 116): the icon's centre lies 34 from the left and top
    // edges, and its half size of 26 leaves a margin of 8.
    UiBuilder faction = card.Child("factionImg").Pos(-T::CARD_WIDTH / 2 + 34, T::CARD_HEIGHT / 2 - 34).Size(52, 52).Image();
    Passive(faction).Out(cell->factionImg);
    // The plate below reaches from 12 to 70 above the bottom edge, so the badge at 78 stands 8
    // clear of it.
    UiBuilder star = card.Child("starQuality").Bottom(78).Size(24, 24).Image();
    Passive(star).Out(cell->starQuality);
    UiBuilder plate = card.Child("nameBg").Bottom(12).Size(206, 58).Sliced({});
    Passive(plate).Out(cell->nameBg);
    return plate;
}

void BuildHeroCardItem(engine::SceneObject& root) {
    HeroCardItem* cell = nullptr;
    UiBuilder plate = BuildCard(root, cell);
    UiBuilder level = plate.Child("levelText").Stretch().Text({}, 38, engine::TextAnchor::MiddleCenter, UiBuilder::WHITE);
    Passive(Outlined(level)).Out(cell->levelText);
    // A second builder on the same root, because only the plate came back from BuildCard. The
    // marks added through it come after the shared parts and so lie over them.
    UiBuilder card(root);
    UiBuilder flag = card.Child("configureFlag").TopRight(14, 14).Size(44, 44).Image("Sprites/UI/star");
    Passive(flag).Out(cell->configureFlag);
    // Centred on the head: the head spans 26 to 202 from the top and the lock 66 to 162, so both
    // have their middle at 114.
    UiBuilder lock = card.Child("Locked").Top(66).Size(96, 96).Image(T::LOCK);
    Passive(lock).Out(cell->Locked);
}

void BuildIllustrationItem(engine::SceneObject& root) {
    IllustrationItem* cell = nullptr;
    UiBuilder plate = BuildCard(root, cell);
    // A hero's name is longer than a level, so it is set at 30 where the level text uses 38.
    UiBuilder name = plate.Child("heroName").Stretch().Text({}, 30, engine::TextAnchor::MiddleCenter, UiBuilder::WHITE);
    Passive(Outlined(name)).Out(cell->heroName);
    UiBuilder lock = UiBuilder(root).Child("Locked").Top(66).Size(96, 96).Image(T::LOCK);
    Passive(lock).Out(cell->Locked);
}

// A scroll view over the grids: a masked view with a SelectedPage (its tab button shows and hides
// it), its content stacking `groups` grid contents 150 units apart.
template <class TList>
TList* BuildGrid(UiBuilder& page, const char* name, int groups, const char* cellPath, engine::Ref<engine::ScrollRect>& viewField) {
    UiBuilder view = page.Child(name).Image({}, GRID_BACK);
    engine::RectTransform& viewRect = view.Rect();
    viewRect.Stretch();
    // Offsets count from the stretched edges: the view keeps 20 free at the left, right and
    // bottom, and GRID_TOP free above for the tabs and the merge button.
    viewRect.SetOffsetMax({-20, -GRID_TOP});
    viewRect.SetOffsetMin({20, 20});
    view.Object().AddComponent<engine::Mask>();
    auto* scroll = view.Object().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    viewField = engine::Ref<engine::ScrollRect>(scroll);
    view.Object().AddComponent<SelectedPage>();

    engine::SceneObject* content = engine::SceneObject::Create("Content", &view.Object());
    engine::RectTransform* contentRect = engine::RectTransform::Ensure(content);
    // Anchored along the view's top edge with the pivot at its own top, the content takes the
    // view's width and grows downward as rows are added.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1.f});
    contentRect->SetSizeDelta({0, 0});
    contentRect->SetAnchoredPosition({0, 0});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(groups > 1 ? PortraitsCardList::GROUP_SPACING : 0.f);
    column->SetPadding(engine::RectOffset{0, 0, 24, 24});
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    column->SetChildControlHeight(true);  // each grid as high as its rows
    column->SetChildControlWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    // The column's preferred height becomes the content's height, which gives the scroll view its
    // range. Without it the content would keep the zero height set above.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(contentRect);

    auto* list = view.Object().AddComponent<TList>();
    list->cellContainerPrefab = T::CONTAINER;
    list->cellPrefab = cellPath;
    list->scrollRect = scroll;
    // The exact width of a full row, with gaps only between cards: four columns, for example,
    // would need 4 * 230 + 3 * 24 = 992. The column does not control widths, so each group keeps
    // this value, while its height of 0 is replaced by the layout.
    const float width = HeroCardList::COLUMNS * T::CARD_WIDTH + (HeroCardList::COLUMNS - 1) * T::CARD_SPACING;
    for (int g = 0; g < groups; ++g) {
        UiBuilder group = UiBuilder(*content).Child("Group" + std::to_string(g)).Size(width, 0)
                              .Grid({T::CARD_WIDTH, T::CARD_HEIGHT}, {T::CARD_SPACING, T::CARD_SPACING}, HeroCardList::COLUMNS);
        group.Get<engine::GridLayoutGroup>()->SetChildAlignment(engine::TextAnchor::UpperLeft);  // rows fill from the left
        list->scrollContents.emplace_back(&group.Rect());
        // All groups get the same cell size, spacing and column count, so the first grid's layout
        // can stand for the rest.
        if (g == 0) list->layout = engine::Ref<engine::GridLayoutGroup>(group.Get<engine::GridLayoutGroup>());
    }
    return list;
}

HeroListTabButton* BuildTabButton(UiBuilder& page, const char* name, const char* key, float x, SelectedPage* shows) {
    // The -160 in Pos repeats the 160 in Top, so change both together. The tabs are 440 wide with
    // centres at -232 and 232, which leaves 24 between them.
    UiBuilder node = page.Child(name).Top(160).Pos(x, -160).Size(440, 110).Sliced(T::TAB_UNSELECTED);
    auto* button = node.Object().AddComponent<HeroListTabButton>();
    node.Out(button->buttonBg);
    const engine::Ref<HeroListTabButton> ref(button);
    node.Button([ref] {
        if (ref) ref->OnClickEvent();
    });
    UiBuilder title = node.Child("titleTxt").Stretch().Label(key, 40, engine::TextAnchor::MiddleCenter, UiBuilder::WHITE);
    title.Object().AddComponent<engine::Outline>();
    Passive(title).Out(button->titleTxt);
    button->selectedColor = UNSELECTED_TITLE;
    // Points at the component on the scroll view itself, which is why the grids have to be built
    // before the tabs.
    button->selectedPage = engine::Ref<SelectedPage>(shows);
    return button;
}

}  // namespace

void HeroListPageTemplate::RegisterCards() {
    engine::TemplateRegistry::Register(CONTAINER, [](engine::SceneObject& root) {
        engine::RectTransform::Ensure(&root)->SetSizeDelta({CARD_WIDTH, CARD_HEIGHT});
        root.AddComponent<HeroCardContainer>();
    });
    engine::TemplateRegistry::Register(HERO_CARD, BuildHeroCardItem);
    engine::TemplateRegistry::Register(ILLUSTRATION_CARD, BuildIllustrationItem);
}

// The merge button and both BuildGrid calls use the HeroListPage component, so it is added before
// them. BuildGrid also writes the page's scroll view fields through its last parameter.
void HeroListPageTemplate::BuildPage(engine::SceneObject& root) {
    UiBuilder page(root);
    page.Stretch().Image({}, BACKDROP);
    auto* heroes = root.AddComponent<HeroListPage>();
    const engine::Ref<HeroListPage> ref(heroes);
    page.Child("mergeBtn").TopRight(40, 40).Size(200, 96).Sliced(UiBuilder::BUTTON_BLUE)
        .Button([ref] {
            if (ref) ref->OnMergeClick();
        })
        .Children([](UiBuilder& b) { Passive(b.Child("label").Stretch().Label("hero_list_merge", 34, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT)); });

    HeroCardList* collected = BuildGrid<HeroCardList>(page, "allHeroesScrollView", 1, HERO_CARD, heroes->allHeroesScrollView);
    PortraitsCardList* illustrations =
        BuildGrid<PortraitsCardList>(page, "allIllustrationScrollView", QUALITY_GROUPS, ILLUSTRATION_CARD, heroes->allIllustrationScrollView);
    heroes->collectedHeroList = engine::Ref<HeroCardList>(collected);
    // Kept as a HeroCardList like the collected one, so the page can handle both lists through the
    // same type.
    heroes->illustrationHeroList = engine::Ref<HeroCardList>(illustrations);

    // The order matters: the selected sprite comes first, the unselected one second.
    heroes->heroListTabButtonSprite = {TAB_SELECTED, TAB_UNSELECTED};
    SelectedPage* collectedPage = collected->GetSceneObject()->GetComponent<SelectedPage>();
    SelectedPage* illustrationPage = illustrations->GetSceneObject()->GetComponent<SelectedPage>();
    // The collected tab is entry 0 and the illustrations tab entry 1; code that picks tabs by
    // index relies on this order.
    heroes->heroListTabButtons.emplace_back(BuildTabButton(page, "tabCollected", "hero_list_collected", -232, collectedPage));
    heroes->heroListTabButtons.emplace_back(BuildTabButton(page, "tabIllustrations", "hero_list_illustrations", 232, illustrationPage));
}

void HeroListPageTemplate::Register(const char* pagePath) {
    RegisterCards();
    engine::TemplateRegistry::Register(pagePath, BuildPage);
}
