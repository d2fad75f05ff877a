/*
 * Checks that a long list shows its rows with a handful of recycled items. The handler keeps a
 * placeholder per row, which gives the content its full length, and puts items only into the
 * placeholders in view. Most tests build a list with MakeList, scroll it, and compare Shown with
 * the rows that the offset should bring into view. The journal tells a reused item from a new one:
 * both log Setup, but only a new one logs Initialize.
 */
#include "ui/list/RecyclableListHandler.h"

#include <gtest/gtest.h>

#include <memory>

#include "ListTestScene.h"
#include "engine/core/Log.h"

namespace {

using uitest::Journal;
using uitest::RowJournal;
using uitest::TestRow;

class RecyclableListHandlerTest : public uitest::ListTestScene {
protected:
    using Handler = RecyclableListHandler<int>;

    // Callbacks have to be set before Setup, which makes the first items, so tests that need them
    // build the handler themselves. The frame lets the layout settle before rows are checked.
    std::unique_ptr<Handler> MakeList(int count) {
        auto handler = std::make_unique<Handler>(Numbers(count), uitest::kRowTemplate, content, scroll);
        handler->Setup();
        Frame();
        return handler;
    }

    // The rows that hold an item, and a check that each shows its own data and the run is unbroken.
    static std::vector<int> Shown(const Handler& list) {
        std::vector<int> rows;
        for (int i = 0; i < list.PlaceholderCount(); ++i) {
            if (auto* item = dynamic_cast<TestRow*>(list.ItemIn(i))) {
                rows.push_back(i);
                EXPECT_EQ(item->shown, list.DataObjects()[std::size_t(i)]) << "row " << i;
                EXPECT_EQ(item->Index(), i);
            }
        }
        // The index checks are left out for an empty list, whose top and bottom index are both 0
        // although no row shows.
        if (!rows.empty()) {
            EXPECT_EQ(rows.front(), list.TopItemIndex());
            EXPECT_EQ(rows.back(), list.BottomItemIndex());
            EXPECT_EQ(rows.back() - rows.front() + 1, int(rows.size())) << "the shown rows are one run";
        }
        return rows;
    }
    static Journal TakeJournal() {
        Journal out;
        // The swap empties the shared journal, so the next call returns only what was logged since
        // this one.
        out.swap(RowJournal());
        return out;
    }
};

TEST_F(RecyclableListHandlerTest, AHundredRowsShowFiveItemsAndAScrollByARowMovesOne) {
    std::unique_ptr<Handler> list = MakeList(100);
    EXPECT_EQ(list->PlaceholderCount(), 100);
    EXPECT_NEAR(content->Size().y, 2000.f, 0.01f) << "the content has its full length";
    // A view of 100 over rows of 20 shows exactly 5.
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->ItemsMade(), 5);
    TakeJournal();

    ScrollTo(20);  // one row down
    EXPECT_EQ(Shown(*list), (std::vector<int>{1, 2, 3, 4, 5}));
    // The item leaves row 0 before row 5 is filled, so that same item can be used again and the
    // count of items made stays at 5.
    EXPECT_EQ(TakeJournal(), (Journal{"Removed 0", "Setup 5"})) << "row 0's item went back and came in at row 5";
    EXPECT_EQ(list->ItemsMade(), 5);

    ScrollTo(30);  // half a row more: six rows show in part
    // The view now covers 30 to 130. Row 1 (20 to 40) and row 6 (120 to 140) are cut by its edges
    // but still need items, so a sixth is made.
    EXPECT_EQ(Shown(*list), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ScrollTo(10);
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list->ItemsMade(), 6) << "items are made only up to what shows at once";
}

TEST_F(RecyclableListHandlerTest, AFlingThroughTheEventSystemAndAJumpRefillFromTheFirstVisibleRow) {
    std::unique_ptr<Handler> list = MakeList(100);
    // A quick upward drag through the event system, then release: inertia carries the list on.
    Press({200, 180});
    Frame();
    for (int i = 1; i <= 4; ++i) {
        Move({200, 180 + 40.f * i});
        Frame();
    }
    Release({200, 340});
    for (int i = 0; i < 90; ++i) Frame();
    const float offset = content->AnchoredPosition().y;
    // The pointer itself moved only 340 - 180 = 160, so anything above 200 must come from inertia.
    EXPECT_GT(offset, 200.f) << "the fling carried past the drag";
    const std::vector<int> shown = Shown(*list);
    ASSERT_FALSE(shown.empty());
    // The first row in view is the offset divided by the row height, rounded down: an offset of
    // 250 gives row 12.
    EXPECT_EQ(shown.front(), int(offset / 20.f));
    EXPECT_LE(list->ItemsMade(), 6);

    // One change far past what shows: every item goes back and the run starts again where the view is.
    scroll->StopMovement();
    ScrollTo(20.f * 50);
    EXPECT_EQ(Shown(*list), (std::vector<int>{50, 51, 52, 53, 54}));
    ScrollTo(20.f * 10);
    EXPECT_EQ(Shown(*list), (std::vector<int>{10, 11, 12, 13, 14})) << "and back up";
    EXPECT_LE(list->ItemsMade(), 6);
    // Pooled and live items together stay within the number made, so a jump does not count an item
    // twice.
    EXPECT_LE(list->PooledItemCount() + list->LiveItemCount(), 6);
}

TEST_F(RecyclableListHandlerTest, ShorterLongerAndEmptyDataReuseTheRows) {
    std::unique_ptr<Handler> list = MakeList(100);
    list->UpdateDataObjects(Numbers(3, 500));
    EXPECT_EQ(list->PlaceholderCount(), 100) << "placeholders never shrink";
    int active = 0;
    for (int i = 0; i < 100; ++i) active += list->Placeholder(i)->GetSceneObject()->ActiveSelf() ? 1 : 0;
    // Surplus placeholders are switched off within the update itself, before any frame has run.
    EXPECT_EQ(active, 3);
    Frame();
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->ItemsMade(), 5) << "the items were reused";
    // Inactive placeholders take no space in the layout: 3 x 20 = 60, although 100 of them exist.
    EXPECT_NEAR(content->Size().y, 60.f, 0.01f);

    list->UpdateDataObjects(Numbers(150, 1000));
    EXPECT_EQ(list->PlaceholderCount(), 150);
    Frame();
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3, 4}));

    // With no data, both indices fall back to 0, and neither a refresh nor a scroll may try to
    // fill row 0.
    list->UpdateDataObjects({});
    Frame();
    EXPECT_TRUE(Shown(*list).empty());
    EXPECT_EQ(list->TopItemIndex(), 0);
    EXPECT_EQ(list->BottomItemIndex(), 0);
    list->Refresh();  // nothing to bind
    ScrollTo(5);
    EXPECT_TRUE(Shown(*list).empty());
}

TEST_F(RecyclableListHandlerTest, NewItemsAreCreatedInitialisedAndSetUpReusedOnesOnlySetUp) {
    std::vector<std::string> created;
    auto list = std::make_unique<Handler>(Numbers(100, 100), uitest::kRowTemplate, content, scroll);
    // Logs to the row journal as well, so the order of the callback and the item's own hooks can
    // be checked in one list.
    list->SetOnListItemCreated([&created](RecyclableListItem<int>* item) {
        created.push_back("Created");
        RowJournal().push_back("Created");
        EXPECT_NE(item, nullptr);
    });
    list->Setup();
    Frame();
    EXPECT_EQ(created.size(), 5u);
    Journal first = TakeJournal();
    ASSERT_GE(first.size(), 3u);
    // The first three entries belong to one new item: the creation callback runs first, then
    // Initialize, then Setup.
    EXPECT_EQ((Journal{first[0], first[1], first[2]}), (Journal{"Created", "Initialize 100", "Setup 100"}));

    ScrollTo(40);
    // An offset of 40 hides rows 0 and 1 and brings in rows 5 and 6. Both items are taken back
    // before either is set up again, and neither logs Initialize.
    EXPECT_EQ(TakeJournal(), (Journal{"Removed 100", "Removed 101", "Setup 105", "Setup 106"}));

    // Refresh binds only what shows again.
    list->Refresh();
    EXPECT_EQ(TakeJournal(), (Journal{"Setup 102", "Setup 103", "Setup 104", "Setup 105", "Setup 106"}));
}

TEST_F(RecyclableListHandlerTest, AResetWhileScrolledAwayFillsFromTheFirstVisibleRow) {
    std::unique_ptr<Handler> list = MakeList(100);
    ScrollTo(20.f * 40);
    list->UpdateDataObjects(Numbers(100, 7));
    // New data does not move the scroll offset: 800 / 20 = 40 is still the first row. No frame
    // runs after the update, so the items are in place when it returns.
    EXPECT_EQ(Shown(*list), (std::vector<int>{40, 41, 42, 43, 44}));
    // Row 40 now holds 7 + 40 = 47.
    EXPECT_EQ(dynamic_cast<TestRow*>(list->ItemIn(40))->shown, 47);
}

TEST_F(RecyclableListHandlerTest, ClicksReachTheCallbackWithTheRowsData) {
    // The data starts at 300, so a callback that passed on the row's index would give 2 instead of
    // 302.
    auto list = std::make_unique<Handler>(Numbers(100, 300), uitest::kRowTemplate, content, scroll);
    std::vector<int> clicked;
    list->SetOnListItemClicked([&clicked](const int& value) { clicked.push_back(value); });
    list->Setup();
    Frame();
    // Row 2 spans y 190..210 on screen (the view's top is at 250).
    Press({200, 200});
    Frame();
    Release({200, 200});
    Frame();
    EXPECT_EQ(clicked, (std::vector<int>{302}));

    // Without a callback a click says so and does nothing else.
    BuildScrollView(canvas->GetSceneObject(), {200, 100});
    // scroll and content now belong to the second view, so this list does not mix its rows with
    // those of the first.
    auto plain = std::make_unique<Handler>(Numbers(5), uitest::kRowTemplate, content, scroll);
    plain->Setup();
    Frame();
    engine::LogCapture log;
    auto* row = dynamic_cast<TestRow*>(plain->ItemIn(0));
    ASSERT_NE(row, nullptr);
    // Calls the handler of the click directly, so no pointer events are needed.
    row->HandleClick();
    EXPECT_TRUE(log.Contains("[ClickableListItem] OnListItemClicked has not been set on object", engine::LogLevel::Warning));
}

// The screen that owns the list dies; the scroll view lives on and keeps scrolling.
TEST_F(RecyclableListHandlerTest, AListWhoseOwnerDiedStopsListening) {
    // Holds the list as a screen component would, so destroying the screen's object also destroys
    // the handler.
    class Owner : public engine::Component {
    public:
        std::unique_ptr<RecyclableListHandler<int>> list;
    };
    // The screen has no tie to the canvas, so the scroll view outlives it.
    engine::SceneObject* screen = engine::SceneObject::Create("Screen");
    auto* owner = screen->AddComponent<Owner>();
    owner->list = std::make_unique<Handler>(Numbers(100), uitest::kRowTemplate, content, scroll);
    owner->list->Setup();
    Frame();
    EXPECT_EQ(scroll->OnValueChanged().ListenerCount(), 1);
    engine::SceneObject::Destroy(screen);
    Frame();  // freed at the end of the frame
    // Nothing in the test removes the listener by hand; the handler has to do so when it is
    // destroyed.
    EXPECT_EQ(scroll->OnValueChanged().ListenerCount(), 0);
    ScrollTo(200);
    ScrollTo(400);  // under the sanitizers a listener left behind would read freed memory here
}

}  // namespace
