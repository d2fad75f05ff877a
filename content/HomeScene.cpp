/*
 * Registers the templates of the home screen: five pages, each under its own path, and the scene
 * that holds them. BuildCanvas lays out a row of empty page containers in a masked pager and gives
 * the TabBarController each container with the path of its page, while the page builders run apart
 * from it, when their templates are made. BuildTabBar then adds the strip of tabs and hands it to
 * the same controller. Containers, paths, titles and tabs are matched by index alone, in the order
 * of TabPosition, so these lists have to change together.
 */
#include "content/HomeScene.h"

#include <string>

#include "content/bag/BagContent.h"
#include "content/home/BoxesHomeParts.h"
#include "content/home/HeroListPageTemplate.h"
#include "content/home/IdleHomeParts.h"
#include "content/home/QuestHomeParts.h"
#include "content/heroes/HeroHomeParts.h"
#include "content/shop/ShopContent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "meta/home/HomeController.h"
#include "meta/home/HomePage.h"
#include "meta/home/RanhornEntry.h"
#include "meta/home/TabPosition.h"
#include "ui/UiBuilder.h"
#include "ui/lang/LocalizedText.h"
#include "ui/scene/Scenes.h"
#include "ui/scroll/PagedScrollRect.h"
#include "ui/tabs/TabBar.h"
#include "ui/tabs/TabBarController.h"
#include "ui/tabs/TabButton.h"

namespace {

constexpr float WIDTH = UiBuilder::REFERENCE.x;
// Alpha 0: the page still has a full-size image, but what lies behind it stays visible.
constexpr glm::vec4 SEE_THROUGH{0.f, 0.f, 0.f, 0.f};
constexpr glm::vec4 TAB_COLOUR{0.08f, 0.18f, 0.22f, 1.f};
constexpr glm::vec4 SELECTED_TAB_COLOUR{0.95f, 0.75f, 0.20f, 1.f};
constexpr glm::vec4 BAR_COLOUR{0.05f, 0.05f, 0.08f, 1.f};
constexpr glm::vec4 LOCK_COLOUR{0.1f, 0.1f, 0.1f, 0.7f};

// Read in two ways: by loop index in BuildCanvas and by TabPosition in Register. The order must
// therefore follow the enum's values, or a page is registered under another tab's path.
const char* const kPagePaths[HomeScene::PAGES] = {"Pages/ShopPage", "Pages/HeroesPage", "Pages/HomePage",
                                                  "Pages/EventsPage", "Pages/PvpPage"};
// Language keys in the order of kPagePaths; entry i is the title of the tab for page i.
const char* const kTabKeys[HomeScene::PAGES] = {"tab_shop", "tab_heroes", "tab_home", "tab_events", "tab_pvp"};

// Stretches the root over its parent and gives it a background, then returns the builder so that
// the caller can go on adding children to the same root.
UiBuilder PageRoot(engine::SceneObject& root, glm::vec4 colour) {
    UiBuilder page(root);
    page.Stretch().Image({}, colour);
    return page;
}

void BuildHomePage(engine::SceneObject& root) {
    UiBuilder pageNode = PageRoot(root, SEE_THROUGH);  // the idle field shows through
    // Added before the children, since the chain below writes the level text and the start button
    // straight into its fields.
    HomePage* page = root.AddComponent<HomePage>();
    // The button callbacks keep this reference instead of the plain pointer and test it first, so
    // a press that comes after the page is destroyed does nothing.
    const engine::Ref<HomePage> pageRef(page);
    pageNode.Child("levelText").Top(320).Size(800, 90).Text({}, 56, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT)
        .Out(page->levelText);
    pageNode.Child("startBtn").Bottom(220).Size(420, 150).Sliced(UiBuilder::BUTTON_GREEN)
        .Button([pageRef] {
            if (pageRef) pageRef->OnStartClick();
        })
        .Out(page->startBtn)
        .Children([](UiBuilder& b) { b.Child("label").Stretch().Label("home_start", 56, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
    pageNode.Child("settingBtn").TopRight(40, 40).Size(120, 120).Sliced(UiBuilder::BUTTON_BLUE)
        .Button([pageRef] {
            if (pageRef) pageRef->OnSettingClick();
        })
        .Children([](UiBuilder& b) { b.Child("label").Stretch().Label("setting_title", 22, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
    HeroHomeParts::AddToHomePage(pageNode);
    BoxesHomeParts::Build(root);
    QuestHomeParts::Build(pageNode);
    BagContent::AddBagButton(pageNode);
}

void BuildEventsPage(engine::SceneObject& root) {
    UiBuilder pageNode = PageRoot(root, {0.2f, 0.22f, 0.34f, 1.f});
    RanhornPage* page = root.AddComponent<RanhornPage>();
    struct EntryLook {
        const char* name;
        RanhornEntryType type;
        const char* key;
        const char* picture;  // under Sprites/Hub/
        float x, y;
        // Points at the page's own field for this entry, so one loop can fill four differently
        // named fields.
        engine::Ref<RanhornEntry>* field;
    };
    // Two columns 480 apart with boxes 420 wide leave a gap of 60; two rows 500 apart with boxes
    // 380 high leave 120.
    const EntryLook entries[] = {
        {"creationCircleEntry", RanhornEntryType::CreationCircle, "hub_creation_circle", "CreationCircle", -240, 300, &page->creationCircleEntry},
        {"altarEntry", RanhornEntryType::Altar, "hub_altar", "Altar", 240, 300, &page->altarEntry},
        {"tavernEntry", RanhornEntryType::Tavern, "hub_tavern", "Tavern", -240, -200, &page->tavernEntry},
        {"guildEntry", RanhornEntryType::Guild, "hub_guild", "Guild", 240, -200, &page->guildEntry},
    };
    for (const EntryLook& look : entries) {
        UiBuilder entryNode = pageNode.Child(look.name).Pos(look.x, look.y).Size(420, 380).Sliced(UiBuilder::PANEL);
        RanhornEntry* entry = entryNode.Object().AddComponent<RanhornEntry>();
        entry->entryType = look.type;
        *look.field = engine::Ref<RanhornEntry>(entry);
        const engine::Ref<RanhornEntry> ref(entry);
        entryNode.Button([ref] {
            if (ref) ref->OnEnterEntry();
        });
        entryNode.Child("title").Bottom(30).Size(400, 70).Label(look.key, 40);
        // The icon takes no presses, so a tap on it reaches the button of the entry around it.
        entryNode.Child("icon").Pos(-150, 120).Size(96, 96).Image(std::string("Sprites/Hub/") + look.picture).Get<engine::Image>()->SetRaycastTarget(false);
        engine::Ref<engine::Image> lock;
        entryNode.Child("lockImg").Top(40).Size(140, 160).Image(HeroListPageTemplate::LOCK, LOCK_COLOUR).Out(lock);
        // The lock covers part of the entry but lets presses through: a tap on it still calls
        // OnEnterEntry, and what a locked entry does is decided there.
        if (lock) lock->SetRaycastTarget(false);
        entry->lockImg = lock;
        if (look.type == RanhornEntryType::Tavern) BoxesHomeParts::AddRecruitDot(entryNode.Object());
    }
}

void BuildTabBar(engine::SceneObject& root, TabBarController& controller) {
    UiBuilder bar = UiBuilder(root).Child("TabBar");
    engine::RectTransform& barRect = bar.Rect();
    // Anchored to both bottom corners, so the width delta of 0 means as wide as the canvas, and
    // the height is the fixed TAB_BAR_HEIGHT.
    barRect.SetAnchors({0, 0}, {1, 0});
    barRect.SetPivot({0.5f, 0.f});
    barRect.SetSizeDelta({0, HomeScene::TAB_BAR_HEIGHT});
    barRect.SetAnchoredPosition({0, 0});
    bar.Image({}, BAR_COLOUR);
    auto* barScroll = bar.Object().AddComponent<engine::ScrollRect>();
    barScroll->SetVertical(false);
    engine::SceneObject* tabs = engine::SceneObject::Create("Tabs", &bar.Object());
    engine::RectTransform* tabsRect = engine::RectTransform::Ensure(tabs);
    // Held at the left edge over the bar's full height. With the pivot on the left too, a change
    // of width moves only the right end.
    tabsRect->SetAnchors({0, 0}, {0, 1});
    tabsRect->SetPivot({0, 0.5f});
    tabsRect->SetSizeDelta({WIDTH, 0});
    auto* tabRow = tabs->AddComponent<engine::HorizontalLayoutGroup>();
    tabRow->SetSpacing(4);
    // The row takes each tab's width from its LayoutElement and does not share out spare room, so
    // a tab's width is changed through that element.
    tabRow->SetChildControlWidth(true);
    tabRow->SetChildForceExpandWidth(false);
    // Replaces the starting width of WIDTH by what the tabs and their spacing need, which is the
    // width the scroll rect then works with.
    tabs->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    barScroll->SetContent(tabsRect);
    auto* tabBar = bar.Object().AddComponent<TabBar>();
    tabBar->scrollRect = barScroll;
    for (int i = 0; i < HomeScene::PAGES; ++i) {
        engine::SceneObject* tab = engine::SceneObject::Create("Tab" + std::to_string(i), tabs);
        engine::RectTransform::Ensure(tab)->SetSizeDelta({TabButton::UNSELECTED_WIDTH, HomeScene::TAB_BAR_HEIGHT});
        auto* plain = tab->AddComponent<engine::Image>();
        plain->SetColor(TAB_COLOUR);
        // The plain image is the button's graphic and receives the press. The highlight and the
        // title above it are set to ignore presses so that they do not take it away.
        tab->AddComponent<engine::Button>()->SetTargetGraphic(plain);
        auto* element = tab->AddComponent<engine::LayoutElement>();
        element->SetMinWidth(TabButton::UNSELECTED_WIDTH);
        element->SetMinHeight(HomeScene::TAB_BAR_HEIGHT);
        auto* button = tab->AddComponent<TabButton>();
        button->layoutElement = element;
        engine::SceneObject* bg = engine::SceneObject::Create("bg", tab);
        engine::RectTransform::Ensure(bg)->Stretch();
        auto* bgImage = bg->AddComponent<engine::Image>();
        bgImage->SetColor(SELECTED_TAB_COLOUR);
        bgImage->SetRaycastTarget(false);
        button->bgImage = bgImage;
        UiBuilder title = UiBuilder(*tab).Child("title").Size(180, 50).Label(kTabKeys[i], 36, engine::TextAnchor::MiddleCenter, UiBuilder::WHITE);
        if (auto* text = title.Get<engine::Text>()) text->SetRaycastTarget(false);
        title.Object().AddComponent<engine::Shadow>();
        title.Object().AddComponent<engine::Outline>();
        button->titleText = &title.Object().GetTransform();
        // Puts the tab into its unselected look. It comes after the layout element, highlight and
        // title are assigned, so the call finds a complete tab.
        button->NotSelectState(0.f);
        // Added in page order, so tabButtons[i] belongs to tabPageContainers[i].
        tabBar->tabButtons.emplace_back(button);
    }
    controller.tabBar = tabBar;
}

void BuildCanvas(engine::SceneObject& part) {
    UiBuilder::CanvasRoot(part);
    auto* controller = part.AddComponent<TabBarController>();
    engine::SceneObject* pagerObject = engine::SceneObject::Create("Pager", &part);
    engine::RectTransform* pagerRect = engine::RectTransform::Ensure(pagerObject);
    pagerRect->Stretch();
    // Lifts the lower edge by the height of the tab bar, so pages end where the bar begins.
    pagerRect->SetOffsetMin({0, HomeScene::TAB_BAR_HEIGHT});
    pagerObject->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
    pagerObject->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);  // clips only: the idle field shows
    auto* pagerScroll = pagerObject->AddComponent<engine::ScrollRect>();
    pagerScroll->SetVertical(false);
    // Without inertia the row does not glide on by itself once a drag ends.
    pagerScroll->SetInertia(false);
    engine::SceneObject* pages = engine::SceneObject::Create("Pages", pagerObject);
    engine::RectTransform* pagesRect = engine::RectTransform::Ensure(pages);
    pagesRect->SetAnchors({0, 0}, {0, 1});
    pagesRect->SetPivot({0, 0.5f});
    // Wide enough for all pages side by side: a reference width of 1000 would give 5000.
    pagesRect->SetSizeDelta({WIDTH * HomeScene::PAGES, 0});
    auto* row = pages->AddComponent<engine::HorizontalLayoutGroup>();
    // Widths stay as set on the containers, one page each, while the row sets their heights; the
    // 100 given below is only a starting value.
    row->SetChildControlWidth(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildControlHeight(true);
    for (int i = 0; i < HomeScene::PAGES; ++i) {
        engine::SceneObject* container = engine::SceneObject::Create("Container" + std::to_string(i), pages);
        engine::RectTransform* rect = engine::RectTransform::Ensure(container);
        rect->SetSizeDelta({WIDTH, 100});
        // Both lists grow in the same step, which keeps a container and the path of its page at
        // one index. The container itself stays empty here.
        controller->tabPageContainers.emplace_back(rect);
        controller->tabPagePrefabs.emplace_back(kPagePaths[i]);
    }
    pagerScroll->SetContent(pagesRect);
    controller->pagedScrollRect = pagerObject->AddComponent<PagedScrollRect>();
    // Built after the pager, as a later child of the canvas, and given the controller whose tabBar
    // it sets.
    BuildTabBar(part, *controller);
    ShopContent::BuildHomeTopBar(part, *controller);
}

}  // namespace

// An index outside the pages gives an empty string, not null: 4 is the last valid one, -1 and 5
// both give "".
const char* HomeScene::PagePath(int index) { return index >= 0 && index < PAGES ? kPagePaths[index] : ""; }

void HomeScene::Register() {
    engine::TemplateRegistry::Register(kPagePaths[int(TabPosition::Shop)], [](engine::SceneObject& root) {
        PageRoot(root, {0.3f, 0.24f, 0.18f, 1.f});
        root.AddComponent<TabPage>();
    });
    HeroListPageTemplate::Register(kPagePaths[int(TabPosition::Heroes)]);
    engine::TemplateRegistry::Register(kPagePaths[int(TabPosition::Home)], BuildHomePage);
    engine::TemplateRegistry::Register(kPagePaths[int(TabPosition::Events)], BuildEventsPage);
    engine::TemplateRegistry::Register(kPagePaths[int(TabPosition::Pvp)], [](engine::SceneObject& root) {
        PageRoot(root, {0.3f, 0.18f, 0.2f, 1.f});
        root.AddComponent<PvpPage>();
    });
    // The root gets its HomeController from the first function; the idle field and the canvas are
    // named parts with builders of their own, the field listed ahead of the canvas that lets it
    // show through.
    engine::TemplateRegistry::RegisterParts(
        Scenes::Home, [](engine::SceneObject& root) { root.AddComponent<HomeController>(); },
        {{IdleHomeParts::PART, IdleHomeParts::Build}, {"Canvas", BuildCanvas}});
}
