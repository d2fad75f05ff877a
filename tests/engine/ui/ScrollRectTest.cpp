#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UiTestScene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A vertical list: view 200 x 200 at the screen centre, content 600 high hanging from the view's top.
class ScrollRectTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        Screen::SetSize(400, 400);
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("View", canvas->GetSceneObject(), {0, 0}, {200, 200});
        scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view->GetSceneObject(), {0, 0}, {0, 600});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().AddListener([this](glm::vec2 v) { changes.push_back(v.y); });
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Press(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        Release(to);
        Frame();
    }
    float Y() const { return content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> changes;
};

TEST_F(ScrollRectTest, ElasticContentPulledPastTheTopSpringsBack) {
    scroll->SetInertia(false);
    Drag({200, 250}, {200, 150}, 5);  // pull down by 100: past the top edge
    const float pulled = Y();
    EXPECT_LT(pulled, 0.f);
    EXPECT_GT(pulled, -100.f) << "resistance: the content moves less than the pointer past an edge";
    for (int i = 0; i < 60; ++i) Frame();  // elasticity 0.1 s: long settled after a second
    EXPECT_NEAR(Y(), 0.f, 0.5f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 1.f, 0.01f) << "back at the top";

    // Clamped: never past the edge at all.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({200, 250}, {200, 150}, 5);
    EXPECT_NEAR(Y(), 0.f, 0.01f);
    // Push up by 200 in steps of 50: the drag starts after the first step (past the threshold), so the
    // content follows the remaining 150.
    Drag({200, 150}, {200, 350}, 4);
    EXPECT_NEAR(Y(), 150.f, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.f - 150.f / 400.f, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaCarriesAFlickOnAndSlowsDown) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({200, 120}, {200, 240}, 4);  // 30 px a frame upwards; the drag follows the last 90
    const float released = Y();
    EXPECT_GT(released, 90.f) << "already carried on in the frame of the release";
    EXPECT_GT(scroll->Velocity().y, 100.f);
    Frame();
    const float afterOne = Y() - released;
    Frame();
    const float afterTwo = Y() - released - afterOne;
    EXPECT_GT(afterOne, 0.f) << "keeps moving after the release";
    EXPECT_LT(afterTwo, afterOne) << "and slows down";
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.f)) << "comes to rest";
    EXPECT_LE(Y(), 400.f + 0.01f) << "clamped at the bottom of the range";

    scroll->SetVerticalNormalizedPosition(1.f);
    EXPECT_NEAR(Y(), 0.f, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(Y(), 400.f, 0.01f);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.f)) << "setting the position stops the movement";
}

TEST_F(ScrollRectTest, ScrollEventsMoveTheContentAndClampedViewsStayInside) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(10.f);
    PointerEventData wheel;
    wheel.scrollDelta = {0.f, -3.f};  // wheel towards the player: the list moves up
    scroll->OnScroll(wheel);
    EXPECT_NEAR(Y(), 30.f, 0.01f);
    wheel.scrollDelta = {0.f, 10.f};
    scroll->OnScroll(wheel);
    EXPECT_NEAR(Y(), 0.f, 0.01f) << "clamped at the top";
    // A vertical-only view takes a sideways wheel as vertical.
    wheel.scrollDelta = {5.f, 0.f};
    scroll->OnScroll(wheel);
    EXPECT_NEAR(Y(), 50.f, 0.01f);
    EXPECT_NEAR(content->AnchoredPosition().x, 0.f, 0.01f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A dialog's frame that opens by scaling up from nothing, holding a vertical list: view 200 x 200 at the
// screen centre, content 600 high hanging from the view's top.
class ScrollRectInScaledFrameTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        TweenManager::Main().Clear();
        TweenManager::AttachToEngine();
        Screen::SetSize(400, 400);
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        frame = MakeRect("Frame", canvas->GetSceneObject(), {0, 0}, {300, 300});
        Image* view = MakeImage("View", frame->GetSceneObject(), {0, 0}, {200, 200});
        scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view->GetSceneObject(), {0, 0}, {0, 600});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().AddListener([this](glm::vec2 v) { changes.push_back(v); });
    }
    void TearDown() override {
        TweenManager::Main().Clear();
        TweenManager::DetachFromEngine();
        UiTestScene::TearDown();
    }
    static bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
    // Every notice so far carried a finite position.
    bool NoticesFinite() const {
        return std::all_of(changes.begin(), changes.end(), [](glm::vec2 v) { return Finite(v); });
    }

    RectTransform* frame = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> changes;
};

TEST_F(ScrollRectInScaledFrameTest, AViewOpeningFromNothingStaysFiniteAndScrollsByDragAfterwards) {
    struct Row {
        const char* name;
        glm::vec3 from;
    };
    const Row rows[] = {{"flat", {0.f, 0.f, 1.f}}, {"no width", {0.f, 1.f, 1.f}}, {"no height", {1.f, 0.f, 1.f}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        content->SetAnchoredPosition({0, 0});
        frame->SetLocalScale(row.from);
        changes.clear();
        for (int i = 0; i < 5; ++i) {
            Frame();
            ASSERT_TRUE(Finite(content->AnchoredPosition())) << "frame " << i << " at no size";
        }
        EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0.f)) << "a view of no size leaves its content where it is";
        // Set by the normalised position while it has no size: the range is the content's own units.
        scroll->SetVerticalNormalizedPosition(0.f);
        EXPECT_NEAR(content->AnchoredPosition().y, 400.f, 0.01f);
        scroll->SetVerticalNormalizedPosition(1.f);
        EXPECT_NEAR(content->AnchoredPosition().y, 0.f, 0.01f);

        TransformTweens::Scale(*frame, glm::vec3(1.f), 0.5f).SetEase(Ease::OutBack);
        for (int i = 0; i < 45; ++i) {
            Frame();
            ASSERT_TRUE(Finite(content->AnchoredPosition())) << "frame " << i << " of the opening";
            ASSERT_TRUE(Finite(scroll->NormalizedPosition())) << "frame " << i << " of the opening";
        }
        EXPECT_EQ(frame->LocalScale(), glm::vec3(1.f));
        EXPECT_NEAR(content->AnchoredPosition().y, 0.f, 0.01f) << "still at the top once open";
        EXPECT_TRUE(NoticesFinite());

        // Dragged up by 150 in three steps of 50: the drag starts past the threshold, so the content
        // follows the last 100 (clamped, no inertia: it stays where the pointer left it).
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        Press({200, 150});
        Frame();
        for (float y : {200.f, 250.f, 300.f}) {
            Move({200, y});
            Frame();
        }
        Release({200, 300});
        Frame();
        EXPECT_NEAR(content->AnchoredPosition().y, 100.f, 0.01f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.f - 100.f / 400.f, 1e-4f);
        EXPECT_TRUE(NoticesFinite());
        scroll->SetMovementType(ScrollRect::MovementType::Elastic);
        scroll->SetInertia(true);
    }
}

}  // namespace
}  // namespace engine
