#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

class EventSystemTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        Screen::SetSize(400, 400);
        system = MakeEventSystem();
    }
    static std::vector<std::string> HitNames(glm::vec2 p) {
        Canvas::ForceUpdateCanvases();
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::RaycastAll(p)) names.push_back(hit.object->Name());
        return names;
    }
    // A 200 x 200 vertical scroll view at the screen's centre with 600 px of content pinned to its top and
    // one 180 x 80 item 50 px below the top (at 200, 250 on screen). S is the scroll view component.
    struct ScrollScene {
        Image* view;
        RectTransform* content;
        Image* item;
    };
    template <class S, class... Args>
    ScrollScene MakeScrollView(S** scroll, Args&&... args) {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("View", canvas->GetSceneObject(), {0, 0}, {200, 200});
        view->GetSceneObject()->AddComponent<Mask>();
        *scroll = view->GetSceneObject()->AddComponent<S>(std::forward<Args>(args)...);
        RectTransform* content = MakeRect("Content", view->GetSceneObject(), {0, 0}, {200, 600});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        content->SetAnchoredPosition({0, 0});
        (*scroll)->SetContent(content);
        (*scroll)->SetHorizontal(false);
        (*scroll)->SetInertia(false);
        Image* item = MakeImage("Item", content->GetSceneObject(), {0, -50}, {180, 80});
        item->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        return {view, content, item};
    }
    EventSystem* system = nullptr;
};

// Records which handlers ran, in order, into a shared log.
class Spy : public Component,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerClickHandler,
            public IPointerEnterHandler,
            public IPointerExitHandler {
public:
    explicit Spy(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }

private:
    void Add(const char* what) { log_->push_back(GetSceneObject()->Name() + ":" + what); }
    std::vector<std::string>* log_;
};

// A scroll view that logs the drag handlers it receives, then scrolls as usual.
class SpyScrollRect : public ScrollRect {
public:
    explicit SpyScrollRect(std::vector<std::string>* log) : log_(log) {}
    void OnInitializePotentialDrag(PointerEventData& e) override {
        log_->push_back("potential");
        ScrollRect::OnInitializePotentialDrag(e);
    }
    void OnBeginDrag(PointerEventData& e) override {
        log_->push_back("begin");
        ScrollRect::OnBeginDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
        log_->push_back("drag");
        ScrollRect::OnDrag(e);
    }
    void OnEndDrag(PointerEventData& e) override {
        log_->push_back("end");
        ScrollRect::OnEndDrag(e);
    }

private:
    std::vector<std::string>* log_;
};

TEST_F(EventSystemTest, RaycastsFollowCanvasSortingAndSiblingOrder) {
    // Back canvas (order 0): two overlapping siblings; front canvas (order 5) created first; a nested canvas
    // that overrides sorting to -1 sits behind everything although it is a child of the front canvas.
    Canvas* front = MakeCanvas("Front", 5);
    MakeImage("FrontPanel", front->GetSceneObject(), {0, 0}, {100, 100});
    Canvas* back = MakeCanvas("Back", 0);
    MakeImage("Lower", back->GetSceneObject(), {0, 0}, {300, 300});
    MakeImage("Upper", back->GetSceneObject(), {0, 0}, {200, 200});
    SceneObject* nestedObject = MakeRect("NestedCanvas", front->GetSceneObject(), {0, 0}, {400, 400})->GetSceneObject();
    Canvas* nested = nestedObject->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(-1);
    MakeImage("Underlay", nestedObject, {0, 0}, {400, 400});
    MakeImage("NotATarget", front->GetSceneObject(), {0, 0}, {100, 100})->SetRaycastTarget(false);

    EXPECT_EQ(HitNames({200, 200}), (std::vector<std::string>{"FrontPanel", "Upper", "Lower", "Underlay"}));
    EXPECT_EQ(HitNames({200 + 120, 200}), (std::vector<std::string>{"Lower", "Underlay"}));

    // Sorting layers come before orders: put the back canvas on "UI".
    back->SetSortingLayerName("UI");
    EXPECT_EQ(HitNames({200, 200}), (std::vector<std::string>{"Upper", "Lower", "FrontPanel", "Underlay"}));
    // A disabled canvas hides its whole tree from pointers.
    back->SetEnabled(false);
    EXPECT_EQ(HitNames({200, 200}), (std::vector<std::string>{"FrontPanel", "Underlay"}));
}

TEST_F(EventSystemTest, CanvasGroupDecidesWhetherTheTopPanelTakesTheClick) {
    std::vector<std::string> log;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* backButton = MakeImage("BackButton", canvas->GetSceneObject(), {0, 0}, {200, 200});
    backButton->GetSceneObject()->AddComponent<Spy>(&log);
    Image* dialog = MakeImage("Dialog", canvas->GetSceneObject(), {0, 0}, {300, 300});
    Image* okButton = MakeImage("OkButton", dialog->GetSceneObject(), {0, 0}, {50, 50});
    okButton->GetSceneObject()->AddComponent<Spy>(&log);
    auto* group = dialog->GetSceneObject()->AddComponent<CanvasGroup>();

    struct Row {
        const char* name;
        float alpha;
        bool blocks;
        glm::vec2 where;
        std::vector<std::string> expected;
        bool overUi;
    };
    const Row rows[] = {
        {"blocking group, on the button", 1.f, true, {200, 200}, {"OkButton:enter", "OkButton:down", "OkButton:up", "OkButton:click", "OkButton:exit"}, true},
        {"blocking group off the button: the dialog swallows it", 1.f, true, {280, 280}, {}, true},
        {"invisible but blocking still swallows", 0.f, true, {280, 280}, {}, true},
        {"group lets pointers through", 1.f, false, {200, 200}, {"BackButton:enter", "BackButton:down", "BackButton:up", "BackButton:click", "BackButton:exit"}, true},
        {"through the group and past everything", 1.f, false, {390, 390}, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log.clear();
        group->SetAlpha(row.alpha);
        group->SetBlocksRaycasts(row.blocks);
        Press(row.where);
        Frame();
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(), row.overUi);
        Release(row.where);
        Frame();
        EXPECT_EQ(log, row.expected);
    }
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverTheSameReceiverAndBubblesToIt) {
    std::vector<std::string> log;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* button = MakeImage("Button", canvas->GetSceneObject(), {-100, 0}, {100, 100});
    auto* clickable = button->GetSceneObject()->AddComponent<Button>();
    int clicks = 0;
    clickable->OnClick().AddListener([&] { ++clicks; });
    Image* icon = MakeImage("Icon", button->GetSceneObject(), {0, 0}, {40, 40});  // no handler: bubbles up
    (void)icon;
    Image* other = MakeImage("Other", canvas->GetSceneObject(), {100, 0}, {100, 100});
    other->GetSceneObject()->AddComponent<Spy>(&log);

    Press({100, 200});  // on the icon
    Frame();
    EXPECT_EQ(clickable->CurrentState(), Selectable::SelectionState::Pressed);
    Release({100, 200});
    Frame();
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released over another receiver: no click anywhere.
    Press({100, 200});
    Frame();
    Move({300, 200});
    Frame();
    Release({300, 200});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Other:enter", "Other:exit"}));

    // Not interactable (through a canvas group above): no click, the state shows disabled.
    canvas->GetSceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Press({100, 200});
    Frame();
    Release({100, 200});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickable->CurrentState(), Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndBubblesFromAChildToTheScrollView) {
    std::vector<std::string> log;
    SpyScrollRect* scroll = nullptr;
    const ScrollScene scene = MakeScrollView(&scroll, &log);
    RectTransform* content = scene.content;
    auto* itemButton = scene.item->GetSceneObject()->AddComponent<Button>();
    int clicks = 0;
    itemButton->OnClick().AddListener([&] { ++clicks; });
    system->SetPixelDragThreshold(10);

    // The item is at the top of the view: 300 - 50 = 250 on screen.
    Press({200, 250});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"potential"}));
    Move({200, 257});  // 7 px: still a press
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"potential"}));
    EXPECT_EQ(itemButton->CurrentState(), Selectable::SelectionState::Pressed);
    Move({200, 270});  // 20 px: the drag begins on the scroll view, the item's press is let go
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"potential", "begin", "drag"}));
    EXPECT_EQ(itemButton->CurrentState(), Selectable::SelectionState::Highlighted);
    Move({200, 330});
    Frame();
    Release({200, 330});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"potential", "begin", "drag", "drag", "end"}));
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
    // The content followed the pointer from where the drag began (y 270 -> 330 = 60 up).
    EXPECT_NEAR(content->AnchoredPosition().y, 60.f, 0.01f);
    EXPECT_NEAR(content->AnchoredPosition().x, 0.f, 0.01f) << "horizontal scrolling is off";

    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.f - 60.f / 400.f, 1e-4f);

    // Back to the top; a tap on the item is still a click.
    scroll->SetVerticalNormalizedPosition(1.f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.f, 0.01f);
    log.clear();
    Press({200, 250});
    Frame();
    Release({200, 250});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"potential"}));
}

TEST_F(EventSystemTest, WheelScrollsTheViewUnderTheMouseThroughItsChildren) {
    ScrollRect* scroll = nullptr;
    RectTransform* content = MakeScrollView(&scroll).content;
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(10.f);

    // Two wheel steps towards the player over the item, in one frame: they add up and reach the view.
    input.Push(InputEvent::PointerMove({200, 250}));
    input.Push(InputEvent::Scroll({0, -1}));
    input.Push(InputEvent::Scroll({0, -1}));
    Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 20.f, 0.01f);
    Frame();  // no wheel this frame: nothing moves
    EXPECT_NEAR(content->AnchoredPosition().y, 20.f, 0.01f);

    // A wheel turned away from any graphic scrolls nothing.
    input.Push(InputEvent::PointerMove({10, 10}));
    input.Push(InputEvent::Scroll({0, -5}));
    Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 20.f, 0.01f);
}

}  // namespace
}  // namespace engine
