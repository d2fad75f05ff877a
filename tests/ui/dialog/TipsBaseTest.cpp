// Tip bubbles: the body kept inside its container, the arrow allowed a little past it, a body wider
// than its container, following the source, and the fade after a second.
#include "ui/dialog/TipsBase.h"

#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace uitest {
namespace {

// Checks where a tip bubble puts its body and arrow for a source near the edge, and how long it
// stays visible. Build assembles a fresh canvas with container, bubble and source item, wires the
// component while the bubble is inactive and then activates it, which sets the limits min and max.
// ShowTip then places the parts for the given source and starts the count towards the fade.
class TipsBaseTest : public UiFixture {
protected:
    // canvas > container (width x 400) > bubble > {content (bodyWidth x 120, 60 above the arrow), arrow}
    TipsBase* Build(float containerWidth, float bodyWidth) {
        engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
        UiBuilder ui = UiBuilder::CanvasRoot(*canvas);
        UiBuilder container = ui.Child("container").Size(containerWidth, 400);
        // The group starts at alpha 1, so the 0 read before the first show has to come from the
        // component's activation.
        UiBuilder bubble = container.Child("bubble").Size(containerWidth, 200).Group(1.f);
        bubble.Object().SetActive(false);
        UiBuilder body = bubble.Child("content").Size(bodyWidth, 120).Pos(0, 60).Sliced(UiBuilder::PANEL);
        UiBuilder arrow = bubble.Child("arrow").Size(30, 30).Pos(0, 0).Image(UiBuilder::DIM);
        // An x of 390 lies beyond every limit in the table of the first test, so the clamping acts
        // in each row.
        source = &ui.Child("item").Size(50, 50).Pos(390, -150).Rect();
        auto* tips = bubble.Object().AddComponent<TipsBase>();
        tips->offset = glm::vec2(0.f, 40.f);
        tips->container = engine::Ref<engine::RectTransform>(&container.Rect());
        tips->content = engine::Ref<engine::RectTransform>(&body.Rect());
        tips->arrow = engine::Ref<engine::RectTransform>(&arrow.Rect());
        tips->canvasGroup = engine::Ref<engine::CanvasGroup>(bubble.Get<engine::CanvasGroup>());
        bubble.Object().SetActive(true);  // creation: Init
        return tips;
    }
    // Set by Build and overwritten on each call, so it points to the item of the latest canvas and
    // is null before the first one.
    engine::Transform* source = nullptr;
};

TEST_F(TipsBaseTest, BodyStaysInsideItsRangeAndTheArrowMayOverhang) {
    struct Row {
        const char* name;
        float containerWidth, bodyWidth;
        float min, max, arrowX, bodyX;
    };
    // Row one: 150 - 400 = -250, and the arrow may reach 250 + 0.35 * 300 = 355. Row two: the
    // limits cross, the body goes to 0 and the arrow stops at -100 + 210 = 110. Row three: -250 +
    // 210 = -40 is still below 40, so the arrow is centred too.
    const Row rows[] = {
        // min = body/2 - container/2, max = -min; the arrow may go 35 % of the body past them.
        {"narrow body near the edge", 800.f, 300.f, -250.f, 250.f, 355.f, 250.f},
        {"body wider than its container is centred", 400.f, 600.f, 100.f, -100.f, 110.f, 0.f},
        {"no room for the arrow either", 100.f, 600.f, 250.f, -250.f, 0.f, 0.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TipsBase* tips = Build(row.containerWidth, row.bodyWidth);
        EXPECT_FLOAT_EQ(tips->min, row.min);
        EXPECT_FLOAT_EQ(tips->max, row.max);
        EXPECT_FLOAT_EQ(tips->canvasGroup->Alpha(), 0.f) << "hidden until shown";
        TipData data;
        data.parent = engine::Ref<engine::Transform>(source);
        tips->ShowTip(data);
        EXPECT_NEAR(tips->arrow->AnchoredPosition().x, row.arrowX, 1e-3f);
        EXPECT_NEAR(tips->content->AnchoredPosition().x, row.bodyX, 1e-3f);
        // When the body is wider than its container min is the larger value, for example 100
        // against -100, so the lower bound is the smaller of the two.
        EXPECT_GE(tips->content->AnchoredPosition().x, std::min(row.min, row.max) - 1e-3f);
        Frames(3);
        EXPECT_FLOAT_EQ(tips->canvasGroup->Alpha(), 1.f);
        EXPECT_EQ(tips->GetTransform().Parent(), source) << "follows the item";
        // The reset drops process-wide state between rows, so the tween manager has to be attached
        // again after it, or the next row would have nothing to run its tweens.
        engine::ProcessState::ResetAll();
        engine::TweenManager::AttachToEngine();
    }
}

TEST_F(TipsBaseTest, FadesAfterASecondAndAShowRestartsTheCount) {
    TipsBase* tips = Build(800.f, 300.f);
    TipData data;
    data.parent = engine::Ref<engine::Transform>(source);
    tips->ShowTip(data);
    RunRealSeconds(0.8f);
    tips->ShowTip(data);  // restarts
    // Now 1.6 s after the first show but only 0.8 s after the second, so a count that was not
    // restarted would have hidden the tip. The last wait ends 1.4 s after the second show, with
    // the fade done.
    RunRealSeconds(0.8f);
    EXPECT_TRUE(tips->isShowing);
    EXPECT_FLOAT_EQ(tips->canvasGroup->Alpha(), 1.f);
    RunRealSeconds(0.6f);
    EXPECT_FALSE(tips->isShowing);
    EXPECT_LT(tips->canvasGroup->Alpha(), 0.05f);
}

}  // namespace
}  // namespace uitest
