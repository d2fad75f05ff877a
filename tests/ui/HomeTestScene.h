/*
 * Builds a whole home screen out of code templates, so tab tests need no asset files. OpenHome
 * registers the templates and instantiates "Tests/Home", whose builder wires pager, containers and
 * tab bar into a TabBarController; the pages are handed over only as template paths. The home
 * page's builder lays out an empty scroll view, and its PageInit later fills it with a list. Page
 * hooks write to a journal through a static pointer, which the fixture sets before each test and
 * clears first on the way out.
 */
#pragma once
// A home screen for the tab tests and the screenshot: five pages side by side in a pager over a tab bar
// of five tabs (a 1080 x 1920 canvas scaled to the screen). Page 2, the home page, shows a recyclable
// list of `rows` rows (120 units high, labelled "Row N"). Pages record their hooks.
#include <memory>
#include <string>

#include "ListTestScene.h"
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/list/RecyclableListHandler.h"
#include "foundation/Reg.h"
#include "ui/tabs/TabBarController.h"

namespace uitest {

inline constexpr const char* kHomeRow = "Tests/HomeRow";
inline constexpr float kTabBarHeight = 200.f;
// The screenshot test finds tabs by these colours with a tolerance of 0.06 per channel, so they
// must stay further apart than that. Tab and bar differ by 0.13 in green, which lets the gaps
// between tabs end a run of colour.
inline const glm::vec4 kTabColour{0.08f, 0.18f, 0.22f, 1.f};
inline const glm::vec4 kSelectedTabColour{0.95f, 0.75f, 0.20f, 1.f};
inline const glm::vec4 kBarColour{0.05f, 0.05f, 0.08f, 1.f};

class TestPage : public TabPage {
public:
    // Static because the registry builds the pages and no test can hand them a pointer. It refers
    // to the running fixture's journal and is null between tests, when Note drops its entries.
    static inline Journal* journal = nullptr;
    int index = 0;
    int rows = 0;
    std::unique_ptr<RecyclableListHandler<int>> list;
    // Set by the template builder on the home page alone, before PageInit reads them; on the other
    // pages they stay empty and `rows` stays 0.
    engine::Ref<engine::ScrollRect> listScroll;
    engine::Ref<engine::RectTransform> listContent;

    void PageInit() override {
        Note("PageInit");
        // A repeated PageInit is noted again but keeps the list it has. Row i carries the value i,
        // so a test can tell from a row's content which index it shows.
        if (rows > 0 && !list) {
            std::vector<int> data;
            for (int i = 0; i < rows; ++i) data.push_back(i);
            list = std::make_unique<RecyclableListHandler<int>>(data, kHomeRow, listContent.Get(), listScroll.Get());
            list->Setup();
        }
    }
    void PageDidSelect() override {
        TabPage::PageDidSelect();
        Note("Select");
    }
    void PageDidUnselect() override {
        TabPage::PageDidUnselect();
        Note("Unselect");
    }
    // The entry reads "Arrived 2" for page 2, not the name of the hook.
    void PageAnimationComplete() override { Note("Arrived"); }
    void Note(const char* what) const {
        if (journal != nullptr) journal->push_back(std::string(what) + " " + std::to_string(index));
    }
};

inline void RegisterHomeTemplates(int homeRows) {
    // Rows are 1000 units wide: the 1080 of a page less the 40 the list view leaves free on each
    // side.
    RegisterRowTemplate(1000.f, 120.f, kHomeRow, 48);
    for (int i = 0; i < 5; ++i) {
        // The builder runs at instantiation, after this function has returned, so it captures the
        // index and the row count by value.
        engine::TemplateRegistry::Register("Tests/Page" + std::to_string(i), [i, homeRows](engine::SceneObject& root) {
            engine::RectTransform::Ensure(&root)->Stretch();
            root.AddComponent<engine::Image>()->SetColor({0.15f + 0.1f * float(i), 0.2f, 0.3f, 1.f});
            auto* page = root.AddComponent<TestPage>();
            page->index = i;
            if (i != TabBarController::HomePageIndex) return;
            page->rows = homeRows;
            // A scroll view over the page with a top-anchored column of placeholders.
            engine::SceneObject* view = engine::SceneObject::Create("ListView", &root);
            engine::RectTransform* viewRect = engine::RectTransform::Ensure(view);
            viewRect->Stretch();
            viewRect->SetOffsetMin({40, 40});
            viewRect->SetOffsetMax({-40, -40});
            view->AddComponent<engine::Image>()->SetColor({0.02f, 0.02f, 0.02f, 1.f});
            view->AddComponent<engine::Mask>();
            auto* scroll = view->AddComponent<engine::ScrollRect>();
            scroll->SetHorizontal(false);
            engine::SceneObject* content = engine::SceneObject::Create("Content", view);
            engine::RectTransform* contentRect = engine::RectTransform::Ensure(content);
            // Anchored and pivoted at the top, the content grows downwards, and a positive
            // anchored y scrolls towards later rows. Row i starts at i * (120 + 8), so row 500
            // comes to the top at y = 64000.
            contentRect->SetAnchors({0, 1}, {1, 1});
            contentRect->SetPivot({0.5f, 1.f});
            contentRect->SetSizeDelta({0, 0});
            auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
            // The column must not resize its children: a placeholder keeps its own height, and the
            // 128-unit step between rows depends on that.
            column->SetChildControlHeight(false);
            column->SetChildControlWidth(false);
            column->SetChildForceExpandHeight(false);
            column->SetChildForceExpandWidth(false);
            column->SetChildAlignment(engine::TextAnchor::UpperCenter);
            column->SetSpacing(8);
            // The content starts with no height of its own and takes it from the column: 1000 rows
            // give 1000 * 120 + 999 * 8 = 127992 units. Without the fitter there would be nothing
            // to scroll.
            content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
            scroll->SetContent(contentRect);
            page->listScroll = scroll;
            page->listContent = contentRect;
        });
    }
    engine::TemplateRegistry::Register("Tests/Home", [](engine::SceneObject& root) {
        UiBuilder::CanvasRoot(root);
        auto* controller = root.AddComponent<TabBarController>();
        // The pager over everything above the tab bar.
        engine::SceneObject* pagerObject = engine::SceneObject::Create("Pager", &root);
        engine::RectTransform* pagerRect = engine::RectTransform::Ensure(pagerObject);
        pagerRect->Stretch();
        // Leaves the bottom 200 units to the tab bar.
        pagerRect->SetOffsetMin({0, kTabBarHeight});
        pagerObject->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
        pagerObject->AddComponent<engine::Mask>();
        auto* pagerScroll = pagerObject->AddComponent<engine::ScrollRect>();
        pagerScroll->SetVertical(false);
        pagerScroll->SetInertia(false);
        engine::SceneObject* pages = engine::SceneObject::Create("Pages", pagerObject);
        engine::RectTransform* pagesRect = engine::RectTransform::Ensure(pages);
        // Pinned to the left edge and five pages wide (5400 units), so page i shows when the
        // content stands at x = -1080 * i.
        pagesRect->SetAnchors({0, 0}, {0, 1});
        pagesRect->SetPivot({0, 0.5f});
        pagesRect->SetSizeDelta({1080.f * 5, 0});
        auto* row = pages->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetChildControlWidth(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildControlHeight(true);
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject* container = engine::SceneObject::Create("Container" + std::to_string(i), pages);
            engine::RectTransform* rect = engine::RectTransform::Ensure(container);
            // The width counts, since the row does not control it; the height is driven by the
            // row, so 100 is just a starting value.
            rect->SetSizeDelta({1080, 100});
            // Containers, page paths and the tab buttons added further down are parallel lists:
            // entry i of each belongs to page i. The path must match the one registered in the
            // loop above.
            controller->tabPageContainers.emplace_back(rect);
            controller->tabPagePrefabs.emplace_back("Tests/Page" + std::to_string(i));
        }
        pagerScroll->SetContent(pagesRect);
        controller->pagedScrollRect = pagerObject->AddComponent<PagedScrollRect>();

        // The tab bar: five tabs in a row, the selected one wider and gold.
        engine::SceneObject* barObject = engine::SceneObject::Create("TabBar", &root);
        engine::RectTransform* barRect = engine::RectTransform::Ensure(barObject);
        barRect->SetAnchors({0, 0}, {1, 0});
        barRect->SetPivot({0.5f, 0.f});
        barRect->SetSizeDelta({0, kTabBarHeight});
        barRect->SetAnchoredPosition({0, 0});
        barObject->AddComponent<engine::Image>()->SetColor(kBarColour);
        auto* barScroll = barObject->AddComponent<engine::ScrollRect>();
        barScroll->SetVertical(false);
        engine::SceneObject* tabs = engine::SceneObject::Create("Tabs", barObject);
        engine::RectTransform* tabsRect = engine::RectTransform::Ensure(tabs);
        tabsRect->SetAnchors({0, 0}, {0, 1});
        tabsRect->SetPivot({0, 0.5f});
        tabsRect->SetSizeDelta({1080, 0});
        auto* tabRow = tabs->AddComponent<engine::HorizontalLayoutGroup>();
        tabRow->SetSpacing(4);
        // With width control on, the row sizes tabs from their LayoutElement, so a tab changes
        // width through that element and its neighbours move along. Four tabs of 190.5, four gaps
        // of 4 and a selected tab of about 302 units fill the 1080 of the canvas.
        tabRow->SetChildControlWidth(true);
        tabRow->SetChildForceExpandWidth(false);
        tabs->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        barScroll->SetContent(tabsRect);
        auto* bar = barObject->AddComponent<TabBar>();
        bar->scrollRect = barScroll;
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject* tab = engine::SceneObject::Create("Tab" + std::to_string(i), tabs);
            engine::RectTransform::Ensure(tab)->SetSizeDelta({190.5f, kTabBarHeight});
            auto* plain = tab->AddComponent<engine::Image>();
            plain->SetColor(kTabColour);
            tab->AddComponent<engine::Button>()->SetTargetGraphic(plain);
            auto* element = tab->AddComponent<engine::LayoutElement>();
            element->SetMinWidth(TabButton::UNSELECTED_WIDTH);
            element->SetMinHeight(kTabBarHeight);
            auto* button = tab->AddComponent<TabButton>();
            button->layoutElement = element;
            engine::SceneObject* bg = engine::SceneObject::Create("bg", tab);
            engine::RectTransform::Ensure(bg)->Stretch();
            auto* bgImage = bg->AddComponent<engine::Image>();
            bgImage->SetColor(kSelectedTabColour);
            // The gold image covers the whole tab and the title lies on top of it. With raycasts
            // off for both, the pointer hits the tab's own image, which is the Button's target
            // graphic.
            bgImage->SetRaycastTarget(false);
            button->bgImage = bgImage;
            engine::SceneObject* title = engine::SceneObject::Create("title", tab);
            engine::RectTransform::Ensure(title)->SetSizeDelta({180, 50});
            auto* text = title->AddComponent<engine::Text>();
            text->SetText("Tab " + std::to_string(i));
            text->SetFontSize(36);
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            text->SetRaycastTarget(false);
            title->AddComponent<engine::Shadow>();
            title->AddComponent<engine::Outline>();
            button->titleText = &title->GetTransform();
            // Comes after the layout element, the background and the title have been assigned to
            // the button.
            button->NotSelectState(0.f);  // every tab starts as not selected
            bar->tabButtons.emplace_back(button);
        }
        controller->tabBar = bar;
    });
}

// Must name each path that RegisterHomeTemplates adds, or a builder with an old row count would
// stay in the registry. TearDown also calls it for tests that never opened a home.
inline void UnregisterHomeTemplates() {
    for (int i = 0; i < 5; ++i) engine::TemplateRegistry::Unregister("Tests/Page" + std::to_string(i));
    engine::TemplateRegistry::Unregister("Tests/Home");
    engine::TemplateRegistry::Unregister(kHomeRow);
}

class HomeTestScene : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Half of 1080 x 1920 on both axes, so one canvas unit is exactly half a pixel and the
        // 200-unit tab bar is 100 pixels high.
        engine::Screen::SetSize(540, 960);
        RowJournal().clear();
        TestPage::journal = &journal;
        // The dispatcher is global; listeners left by an earlier test would otherwise still react
        // to this one's events.
        Reg::EventDispatcher.RemoveAllEventListeners();
    }
    void TearDown() override {
        // Cleared before the base class tears down, so a page hook that runs during the teardown
        // writes nothing.
        TestPage::journal = nullptr;
        UnregisterHomeTemplates();
        UiFixture::TearDown();
    }
    // `rows` is fixed when the templates are registered, so it has to be passed here and not set
    // afterwards; 0 gives a home page without a list. Returns null when the template yields no
    // object or no controller.
    TabBarController* OpenHome(int rows) {
        RegisterHomeTemplates(rows);
        engine::SceneObject* home = engine::SceneObject::Instantiate("Tests/Home");
        return home != nullptr ? home->GetComponent<TabBarController>() : nullptr;
    }
    // Rounds to whole frames at 60 per second: 0.5 s is 30 frames.
    void Seconds(float seconds) { Frames(int(seconds * 60.f + 0.5f)); }
    TestPage* PageOf(TabBarController* home, int i) { return dynamic_cast<TestPage*>(home->Page(i)); }
    // The screen pixel at the centre of tab i (the canvas is scaled by 0.5).
    glm::vec2 TabCentre(TabBarController* home, int i) {
        engine::RectTransform* rect = engine::RectTransform::Of(home->tabBar->tabButtons[std::size_t(i)]->GetSceneObject());
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre. They are read on
        // each call because a tab's place shifts with the width of the selected one.
        const auto corners = rect->WorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
};

}  // namespace uitest
