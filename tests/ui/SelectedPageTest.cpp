/*
 * Checks that a page initialises once however often it is selected, that its object's active state
 * follows the selection, and that a button accepts a click before it has a callback. The engine is
 * reset at both ends so that no objects pass between tests.
 */
#include "ui/tabs/SelectedButton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

class CountingPage : public SelectedPage {
public:
    void InitPage() override {
        SelectedPage::InitPage();
        ++inits;
    }
    int inits = 0;
};

class PlainButton : public SelectedButton {
public:
    void Selected() override { selected = true; }
    void UnSelected() override { selected = false; }
    bool selected = false;
};

TEST(SelectedPageTest, APageInitialisesOnceAndShowsOnSelectionAndAButtonRunsItsCallback) {
    engine::Engine::Reset();
    engine::SceneObject* object = engine::SceneObject::Create("SubPage");
    auto* page = object->AddComponent<CountingPage>();
    page->UnSelected();
    EXPECT_FALSE(object->ActiveSelf());
    page->Selected();
    page->UnSelected();
    // The repeated selection is the point: initialising on each one would leave inits at 2.
    page->Selected();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(page->inits, 1);
    EXPECT_TRUE(page->isLoaded);

    auto* button = engine::SceneObject::Create("SubTab")->AddComponent<PlainButton>();
    button->OnClickEvent();  // no callback yet: nothing
    int clicks = 0;
    button->Setup([&clicks] { ++clicks; });
    button->OnClickEvent();
    EXPECT_EQ(clicks, 1);
    engine::Engine::Reset();
}

}  // namespace
