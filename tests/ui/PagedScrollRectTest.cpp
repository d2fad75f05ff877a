/*
 * Drags a horizontal pager and scrolls it by code, checking where its content comes to rest and
 * which page indices it announces. MakePager builds the pages, and page i rests at content x =
 * -400 * i. Drag plays a whole gesture and waits for the slide to end, while announced collects
 * the page events sent through the global dispatcher. The last tests nest a vertical list in a
 * page to see which of the two takes a drag.
 */
#include "ui/scroll/PagedScrollRect.h"

#include <gtest/gtest.h>

#include "ListTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "ui/scroll/OneDirectionScrollRect.h"

namespace {

// A 400 x 300 pager at the centre of a 400 x 400 screen over `pages` pages of 400 each.
class PagedScrollRectTest : public uitest::ListTestScene {
protected:
    void SetUp() override {
        ListTestScene::SetUp();
        // The dispatcher is global, so listeners from elsewhere are dropped before the test adds
        // its own.
        Reg::EventDispatcher.RemoveAllEventListeners();
        Reg::EventDispatcher.AddEventListener(
            AppEventType::PAGE_INDEX_CHANGED,
            EventListener::FromFunction([this](AppEvent& e) { announced.push_back(e.GetValue<int>()); }), 0);
    }
    void TearDown() override {
        // The listener captures this fixture and must be gone before the fixture is, or a later
        // event would call into a dead object.
        Reg::EventDispatcher.RemoveAllEventListeners();
        ListTestScene::TearDown();
    }

    PagedScrollRect* MakePager(int pages) {
        engine::RectTransform* view = MakeRect("Pager", canvas->GetSceneObject(), {0, 0}, {400, 300});
        view->GetSceneObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
        pagerScroll = view->GetSceneObject()->AddComponent<engine::ScrollRect>();
        pagerScroll->SetVertical(false);
        // Without inertia the content stops where the drag leaves it, so any later movement comes
        // from the pager's slide.
        pagerScroll->SetInertia(false);
        pagerContent = engine::RectTransform::Ensure(engine::SceneObject::Create("Pages", view->GetSceneObject()));
        // Anchors and pivot sit on the left edge, so x is 0 on page 0 and falls by 400 for each
        // page to the right.
        pagerContent->SetAnchors({0, 0}, {0, 1});
        pagerContent->SetPivot({0, 0.5f});
        pagerContent->SetSizeDelta({400.f * pages, 0});
        pagerContent->SetAnchoredPosition({0, 0});
        auto* row = pagerContent->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetChildControlWidth(false);
        row->SetChildForceExpandWidth(false);
        for (int i = 0; i < pages; ++i) {
            engine::RectTransform* page = MakeRect("Page" + std::to_string(i), pagerContent->GetSceneObject(), {0, 0}, {400, 300});
            page->GetSceneObject()->AddComponent<engine::Image>()->SetColor({0.1f * i, 0.2f, 0.3f, 1});
        }
        pagerScroll->SetContent(pagerContent);
        // The pager is added last, when the scroll rect already has its content and the pages are
        // in place.
        PagedScrollRect* pager = view->GetSceneObject()->AddComponent<PagedScrollRect>();
        pager->ScrollToPage(0, false);
        Frame();
        // Drops whatever building the pager announced, so a test sees only its own events.
        announced.clear();
        return pager;
    }

    // A drag from the centre by dx over `frames` frames, then released; then frames for the slide.
    void Drag(float dx, int frames, float dy = 0.f) {
        const glm::vec2 from{200, 200};
        Press(from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            Move(from + glm::vec2(dx, dy) * (float(i) / float(frames)));
            Frame();
        }
        Release(from + glm::vec2(dx, dy));
        for (int i = 0; i < 30; ++i) Frame();
    }

    float ContentX() const { return pagerContent->AnchoredPosition().x; }

    engine::ScrollRect* pagerScroll = nullptr;
    engine::RectTransform* pagerContent = nullptr;
    std::vector<int> announced;
};

TEST_F(PagedScrollRectTest, DragsGoToTheNextOrPreviousPageOrSnapByFramesAndDistance) {
    PagedScrollRect* pager = MakePager(3);
    ASSERT_EQ(pager->Pages(), 3);
    EXPECT_EQ(pager->Positions(), (std::vector<glm::vec2>{{0, 0}, {-400, 0}, {-800, 0}}));

    struct Case {
        const char* name;
        float dx;
        int frames;
        float endX;
        std::vector<int> announced;
    };
    // The cases run in order on one pager, and each starts where the one before it ended, so they
    // cannot be reordered. A flick to another page announces the new index twice, a snap only
    // once. In the slow drags the nearest page wins: from -400, a drag of -150 ends near -550,
    // closer to -400, while -250 ends near -650, closer to -800.
    const std::vector<Case> cases = {
        {"a quick flick left goes to the next page", -150, 5, -400, {1, 1}},
        {"a short drag snaps back", -80, 5, -400, {1}},
        {"a slow drag (40 frames) snaps back to the nearest page", -150, 40, -400, {1}},
        {"a slow drag past half a page snaps to the page there", -250, 40, -800, {2}},
        {"a quick flick right goes back a page", 150, 5, -400, {1, 1}},
        {"a quick flick left again", -150, 5, -800, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        announced.clear();
        Drag(c.dx, c.frames);
        EXPECT_NEAR(ContentX(), c.endX, 1.f);
        EXPECT_EQ(announced, c.announced);
    }
    // On the last page a flick starts no slide and sends nothing; only the scroll rect's own bounds
    // handling would move the content (none here, so it stays where the drag left it).
    pagerScroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    announced.clear();
    // Starts at -800, so the drag alone takes the content to about -950.
    Drag(-150, 5);
    EXPECT_LT(ContentX(), -900.f) << "past the last page, and no slide brought it back";
    EXPECT_TRUE(announced.empty());
}

TEST_F(PagedScrollRectTest, ScrollToPageByCodeSendsNoEventAndRefusesPagesThatDoNotExist) {
    PagedScrollRect* pager = MakePager(3);
    bool done = false;
    // Without animation the jump and the callback both happen inside the call, so no frame is
    // needed before checking.
    pager->ScrollToPage(2, false, [&done] { done = true; });
    EXPECT_TRUE(done) << "called before returning";
    EXPECT_NEAR(ContentX(), -800, 0.5f);

    done = false;
    pager->ScrollToPage(1, true, [&done] { done = true; });
    EXPECT_FALSE(done);
    // The two runs of ten frames bracket the end of the slide: it is still going after 10 frames
    // and over after 20.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(done);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(done) << "after the quarter-second slide";
    EXPECT_NEAR(ContentX(), -400, 0.5f);
    EXPECT_TRUE(announced.empty());

    engine::LogCapture log;
    done = false;
    // The pages are 0 to 2, so 3 is the first index past the end. A refused call neither moves the
    // content nor calls the callback.
    for (int bad : {-1, 3, 99}) {
        SCOPED_TRACE(bad);
        pager->ScrollToPage(bad, false, [&done] { done = true; });
        EXPECT_FALSE(done);
        EXPECT_NEAR(ContentX(), -400, 0.5f);
    }
    EXPECT_TRUE(log.Contains("outside the 3 pages", engine::LogLevel::Error));
}

// With a single page, pages - 1 is 0, so a page step worked out from it would give infinity or
// NaN. The isfinite check fails on both.
TEST_F(PagedScrollRectTest, AOnePagePagerNeverDividesByZero) {
    PagedScrollRect* pager = MakePager(1);
    EXPECT_EQ(pager->Positions().size(), 1u);
    bool done = false;
    pager->ScrollToPage(0, true, [&done] { done = true; });
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(std::isfinite(ContentX()));
    Drag(-150, 5);
    EXPECT_NEAR(ContentX(), 0, 1.f);
    // Snapping back may announce page 0 once or not at all; both are accepted.
    EXPECT_TRUE(announced.empty() || announced == std::vector<int>{0});
}

// A vertical list on page 0: sideways drags move the pager, upright ones the list.
TEST_F(PagedScrollRectTest, OneDirectionListHandsSidewaysDragsToThePager) {
    PagedScrollRect* pager = MakePager(2);
    engine::SceneObject* page0 = pagerContent->GetSceneObject()->GetChild(0);
    // The list covers the centre of the page, where Drag presses, so it is the first to get the
    // gesture.
    engine::RectTransform* listView = MakeRect("List", page0, {0, 0}, {300, 200});
    listView->GetSceneObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 1});
    auto* list = listView->GetSceneObject()->AddComponent<OneDirectionScrollRect>();
    list->SetHorizontal(false);
    list->SetInertia(false);
    // 1000 units of rows in a view of 200 leave the list room to scroll.
    engine::RectTransform* listContent = MakeRect("Rows", listView->GetSceneObject(), {0, 0}, {300, 1000});
    listContent->SetAnchors({0.5f, 1}, {0.5f, 1});
    listContent->SetPivot({0.5f, 1});
    listContent->SetAnchoredPosition({0, 0});
    list->SetContent(listContent);
    Frame();

    Drag(0, 5, 60);  // straight up
    EXPECT_GT(listContent->AnchoredPosition().y, 30.f) << "the list scrolled";
    EXPECT_NEAR(ContentX(), 0, 0.5f) << "the pager did not";

    // Back to the top, so the next check on y measures the sideways drag alone.
    listContent->SetAnchoredPosition({0, 0});
    Frame();
    Drag(-150, 5, 20);  // mostly sideways
    EXPECT_NEAR(listContent->AnchoredPosition().y, 0, 0.5f) << "the list stayed";
    EXPECT_NEAR(ContentX(), -400, 1.f) << "the pager moved to page 1";
    // The list is not cleared between the two drags, so exactly {1, 1} also shows that the upright
    // drag announced nothing.
    EXPECT_EQ(announced, (std::vector<int>{1, 1}));
    EXPECT_EQ(pager->GetNearestPageIndex(), 1);
    EXPECT_FALSE(list->RouteToParent()) << "routing ends with the drag";
}

TEST_F(PagedScrollRectTest, ADiagonalDragStaysWithTheList) {
    MakePager(2);
    engine::SceneObject* page0 = pagerContent->GetSceneObject()->GetChild(0);
    engine::RectTransform* listView = MakeRect("List", page0, {0, 0}, {300, 200});
    listView->GetSceneObject()->AddComponent<engine::Image>();
    auto* list = listView->GetSceneObject()->AddComponent<OneDirectionScrollRect>();
    list->SetHorizontal(false);
    engine::RectTransform* listContent = MakeRect("Rows", listView->GetSceneObject(), {0, 0}, {300, 1000});
    list->SetContent(listContent);
    Frame();
    // The first step that passes the drag threshold moves as far sideways as up.
    Press({200, 200});
    Frame();
    Move({212, 212});
    Frame();
    // A tie between sideways and up counts as the list's own direction. This is checked before the
    // release, because routing is reset when a drag ends.
    EXPECT_FALSE(list->RouteToParent());
    EXPECT_TRUE(list->IsDragging());
    Release({212, 212});
    Frame();
}

}  // namespace
