// Tween shortcuts of the UI widgets: each moves its value and dies with its widget.
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {

// Puts one 100 by 50 image on a canvas and steps the shared tween manager by hand, so no engine
// tick is involved. The manager is reached through Main() and lives on between tests; without
// clearing it, a tween left by one test would be stepped in the next.
class UiTweensTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        TweenManager::Main().Clear();
        canvas = MakeCanvas("Canvas");
        image = MakeImage("Image", canvas->GetSceneObject(), {0, 0}, {100, 50});
    }
    void TearDown() override {
        // Cleared before the scene is reset, so that no tween is left pointing at a widget that
        // goes away.
        TweenManager::Main().Clear();
        UiTestScene::TearDown();
    }
    // Halfway and at the end of a linear one-second tween.
    void Half() { TweenManager::Main().Step(0.5f, 0.5f); }

    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

// The rows run in order on the same widgets, and a row may start where an earlier one ended. The
// first leaves the position at (100, -40), so the x row goes from 100 to 0, reads 50 halfway and
// still shows -40 for y. Moving or removing a row changes the expected halves of those after it.
TEST_F(UiTweensTest, EachShortcutMovesItsValueLinearlyToTheEnd) {
    RectTransform& rect = *image->GetRectTransform();
    auto* group = image->GetSceneObject()->AddComponent<CanvasGroup>();
    auto* element = image->GetSceneObject()->AddComponent<LayoutElement>();
    // Known starting values make the halves predictable: preferred size goes from 10 by 20 to 30
    // by 40, so it reads 20 by 30 halfway.
    element->SetPreferredWidth(10.f);
    element->SetPreferredHeight(20.f);
    element->SetMinWidth(0.f);
    element->SetMinHeight(0.f);
    element->SetFlexibleWidth(0.f);
    element->SetFlexibleHeight(0.f);
    image->SetColor({1.f, 0.f, 0.f, 1.f});

    struct Row {
        const char* name;
        // A function rather than a finished tween, so the tween is created only when its row runs,
        // after the earlier rows have moved the value.
        std::function<Tween()> make;
        // Each value is widened to four components with zeros in the unused ones, so one loop can
        // compare positions, sizes, alphas and colours.
        std::function<glm::vec4()> read;
        glm::vec4 half;
        glm::vec4 end;
    };
    const Row rows[] = {
        {"anchored position", [&] { return UiTweens::AnchorPos(rect, {100.f, -40.f}, 1.f); },
         [&] { return glm::vec4(rect.AnchoredPosition(), 0, 0); }, {50.f, -20.f, 0, 0}, {100.f, -40.f, 0, 0}},
        {"anchored x", [&] { return UiTweens::AnchorPosX(rect, 0.f, 1.f); },
         [&] { return glm::vec4(rect.AnchoredPosition(), 0, 0); }, {50.f, -40.f, 0, 0}, {0.f, -40.f, 0, 0}},
        {"anchored y", [&] { return UiTweens::AnchorPosY(rect, 0.f, 1.f); },
         [&] { return glm::vec4(rect.AnchoredPosition(), 0, 0); }, {0.f, -20.f, 0, 0}, {0.f, 0.f, 0, 0}},
        {"size", [&] { return UiTweens::SizeDelta(rect, {200.f, 150.f}, 1.f); },
         [&] { return glm::vec4(rect.SizeDelta(), 0, 0); }, {150.f, 100.f, 0, 0}, {200.f, 150.f, 0, 0}},
        {"group alpha", [&] { return UiTweens::Fade(*group, 0.f, 1.f); },
         [&] { return glm::vec4(group->Alpha(), 0, 0, 0); }, {0.5f, 0, 0, 0}, {0.f, 0, 0, 0}},
        {"graphic colour", [&] { return UiTweens::Color(*image, {0.f, 1.f, 0.f, 1.f}, 1.f); },
         [&] { return image->Color(); }, {0.5f, 0.5f, 0.f, 1.f}, {0.f, 1.f, 0.f, 1.f}},
        {"graphic alpha keeps the colour", [&] { return UiTweens::Fade(*image, 0.f, 1.f); },
         [&] { return image->Color(); }, {0.f, 1.f, 0.f, 0.5f}, {0.f, 1.f, 0.f, 0.f}},
        {"preferred size", [&] { return UiTweens::PreferredSize(*element, {30.f, 40.f}, 1.f); },
         [&] { return glm::vec4(element->PreferredWidth(), element->PreferredHeight(), 0, 0); }, {20.f, 30.f, 0, 0},
         {30.f, 40.f, 0, 0}},
        {"min size", [&] { return UiTweens::MinSize(*element, {8.f, 4.f}, 1.f); },
         [&] { return glm::vec4(element->MinWidth(), element->MinHeight(), 0, 0); }, {4.f, 2.f, 0, 0}, {8.f, 4.f, 0, 0}},
        {"flexible size", [&] { return UiTweens::FlexibleSize(*element, {1.f, 2.f}, 1.f); },
         [&] { return glm::vec4(element->FlexibleWidth(), element->FlexibleHeight(), 0, 0); }, {0.5f, 1.f, 0, 0},
         {1.f, 2.f, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Linear easing is asked for explicitly; only then does half the time mean half the
        // distance.
        Tween tween = row.make().SetEase(Ease::Linear);
        Half();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(row.read()[i], row.half[i], 1e-4f);
        // The second half-second reaches the full duration, so the end value must be in place and
        // the tween finished.
        Half();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(row.read()[i], row.end[i], 1e-4f);
        EXPECT_FALSE(tween.IsActive()) << "done and killed";
    }
}

// The two tweens have different targets, the group and the rect. Killing by rect therefore counts
// one, and the fade is left to be ended by destroying the object.
TEST_F(UiTweensTest, ATweenDiesWithItsWidgetAndIsReachedByIt) {
    auto* group = image->GetSceneObject()->AddComponent<CanvasGroup>();
    Tween fade = UiTweens::Fade(*group, 0.f, 1.f);
    Tween move = UiTweens::AnchorPos(*image->GetRectTransform(), {10.f, 10.f}, 1.f);
    EXPECT_TRUE(Tweens::IsTweening(group));
    EXPECT_EQ(Tweens::Kill(image->GetRectTransform()), 1);
    EXPECT_FALSE(move.IsActive());
    SceneObject::Destroy(image->GetSceneObject());
    Half();  // must not touch the destroyed group
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace engine
