// The colour, transparency, fitting, outline, sprite, canvas-scaling and pointer helpers over the
// engine's UI widgets.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ostrel/CorvaUtil.h"
#include "foundation/ostrel/ScreenHelper.h"
#include "foundation/util/CorvaUtil.h"
#include "foundation/util/ScreenHelper.h"

namespace {

using engine::SceneObject;

// Starts each test with an empty engine and a freshly loaded sprite manifest, and undoes
// afterwards what tests may have changed in input, screen and the two screen helpers.
class CorvaUtilWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::SetRoot({});
        engine::SpriteManifest::Reload();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Engine::Reset();
        engine::Screen::Reset();
        // The two helpers have separate resets, and clearing one does not stand in for the other.
        ScreenHelper::ResetForTests();
        Ostrel::ScreenHelper::ResetForTests();
    }
    // The rect is made sure of before the image is added. Without a parent the object becomes a
    // root of the scene.
    static engine::Image* MakeImage(SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create("image", parent);
        engine::RectTransform::Ensure(object);
        return object->AddComponent<engine::Image>();
    }
};

TEST_F(CorvaUtilWidgets, AlphaAndColourOfImagesTextsAndWholeObjects) {
    engine::Image* image = MakeImage();
    auto* text = SceneObject::Create("text")->AddComponent<engine::Text>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    text->SetColor({0.8f, 0.6f, 0.4f, 1.f});
    CorvaUtil::SetAlpha(image, 0.5f);
    Ostrel::CorvaUtil::SetAlpha(text, 0.25f);
    EXPECT_EQ(image->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(text->Color(), glm::vec4(0.8f, 0.6f, 0.4f, 0.25f));
    // The third argument replaces the alpha of the colour, so 0.75 is kept and not 1.
    Ostrel::CorvaUtil::SetColor(image, {1.f, 0.f, 0.f, 1.f}, 0.75f);
    EXPECT_EQ(image->Color(), glm::vec4(1.f, 0.f, 0.f, 0.75f));

    SceneObject* panel = SceneObject::Create("panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // Given a whole object, the helper sets the alpha of its canvas group rather than a colour. An
    // object without a group is left as it is and an error is logged.
    CorvaUtil::SetAlpha(panel, 0.3f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
    engine::LogCapture log;
    CorvaUtil::SetAlpha(SceneObject::Create("bare"), 0.3f);
    EXPECT_TRUE(log.Contains("has no canvas group", engine::LogLevel::Error));
    // Null targets are ignored.
    CorvaUtil::SetAlpha(static_cast<engine::Image*>(nullptr), 1.f);
    CorvaUtil::SetColor(static_cast<engine::Text*>(nullptr), "#fff", 1.f);
}

TEST_F(CorvaUtilWidgets, HexColourTextIsHtmlNotationAndBlackWhenItDoesNotParse) {
    // A short form doubles each digit, so #f80 means FF8800 and green is 136. The alpha digits of
    // #00FF0080 are read but not used: 80 would be 128 / 255, slightly more than the 0.5 expected.
    // Names may be in mixed case. A missing '#', a wrong number of digits or a letter outside hex
    // gives black, still with the requested alpha.
    const struct {
        const char* text;
        glm::vec4 rgb;  // alpha is the one given
    } rows[] = {
        {"#FF8000", {1.f, 128.f / 255.f, 0.f, 0.5f}},
        {"#f80", {1.f, 136.f / 255.f, 0.f, 0.5f}},
        {"#00FF0080", {0.f, 1.f, 0.f, 0.5f}},
        {"red", {1.f, 0.f, 0.f, 0.5f}},
        {"Navy", {0.f, 0.f, 128.f / 255.f, 0.5f}},
        {"FF8000", {0.f, 0.f, 0.f, 0.5f}},
        {"#12345", {0.f, 0.f, 0.f, 0.5f}},
        {"#GG0000", {0.f, 0.f, 0.f, 0.5f}},
        {"", {0.f, 0.f, 0.f, 0.5f}},
    };
    engine::Image* image = MakeImage();
    auto* text = SceneObject::Create("text")->AddComponent<engine::Text>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Grey before every row, so that black can only come from the call itself and not from the
        // row before.
        image->SetColor(glm::vec4(0.3f));
        CorvaUtil::SetColor(image, row.text, 0.5f);
        Ostrel::CorvaUtil::SetColor(text, row.text, 0.5f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(image->Color()[i], row.rgb[i], 1e-6f);
            EXPECT_NEAR(text->Color()[i], row.rgb[i], 1e-6f);
        }
    }
}

// The native ratio is 160 / 64 = 2.5. In an 80 by 80 target the width is used up first and the
// height is 80 / 2.5 = 32. In 400 by 32 the height is used up first and the width is 32 * 2.5 =
// 80.
TEST_F(CorvaUtilWidgets, AspectFitKeepsTheNativeRatioInsideTheTarget) {
    engine::Image* image = MakeImage();
    image->SetSprite("Sprites/UI/button_green");  // 160 x 64
    CorvaUtil::AspectFitSize(image, 80.f, 80.f);  // wider than the target: the width decides
    EXPECT_EQ(engine::RectTransform::Of(image->GetSceneObject())->SizeDelta(), glm::vec2(80.f, 32.f));
    CorvaUtil::AspectFitSize(image, 400.f, 32.f);  // narrower: the height decides
    EXPECT_EQ(engine::RectTransform::Of(image->GetSceneObject())->SizeDelta(), glm::vec2(80.f, 32.f));
}

// m is the larger of the two offsets without their signs. Above 2 the first outline is set to (2,
// -2), and one more is added for each k from 0 while k < m - 2: for m = 4 that is k = 0 and 1. At
// 2 or below the outline keeps its own offset.
TEST_F(CorvaUtilWidgets, ThickOutlinesBecomeSeveralThinOnes) {
    const struct {
        glm::vec2 offset;
        glm::vec2 first;
        std::size_t outlines;
    } rows[] = {
        {{4.f, -3.f}, {2.f, -2.f}, 3},   // m = 4: two added
        {{2.f, -2.f}, {2.f, -2.f}, 1},   // m = 2: none
        {{1.f, -1.f}, {1.f, -1.f}, 1},
        {{-2.5f, 0.f}, {2.f, -2.f}, 2},  // m = 2.5: one (k = 0 < 0.5)
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.offset.x);
        SceneObject* object = SceneObject::Create("label");
        auto* text = object->AddComponent<engine::Text>();
        auto* outline = object->AddComponent<engine::Outline>();
        outline->SetEffectDistance(row.offset);
        outline->SetEffectColor({0.f, 0.f, 1.f, 1.f});
        CorvaUtil::AdjustOutline(text);
        // Collected after the adjustment; the first entry is the outline the test added, the rest
        // were added by the helper.
        const auto outlines = object->GetComponents<engine::Outline>();
        ASSERT_EQ(outlines.size(), row.outlines);
        EXPECT_EQ(outlines[0]->EffectDistance(), row.first);
        // Added outlines have a fixed distance of (1, -1) and take over the colour of the first.
        for (std::size_t i = 1; i < outlines.size(); ++i) {
            EXPECT_EQ(outlines[i]->EffectDistance(), glm::vec2(1.f, -1.f));
            EXPECT_EQ(outlines[i]->EffectColor(), glm::vec4(0.f, 0.f, 1.f, 1.f));
        }
    }
    // A text without an outline gets none.
    auto* plain = SceneObject::Create("plain")->AddComponent<engine::Text>();
    CorvaUtil::AdjustOutline(plain);
    EXPECT_TRUE(plain->GetSceneObject()->GetComponents<engine::Outline>().empty());
}

TEST_F(CorvaUtilWidgets, AnImageResourceBecomesASpriteOfTheWholePicture) {
    auto sprite = Ostrel::CorvaUtil::LoadTexture2DToSprite("Sprites/UI/star", true);
    ASSERT_TRUE(sprite.has_value());
    // The size is that of the picture in pixels, the pivot is its centre, and 100 pixels make a
    // unit.
    EXPECT_EQ(sprite->size, glm::vec2(32.f, 32.f));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100.f);
    EXPECT_TRUE(engine::SpriteManifest::Find("Sprites/UI/star").has_value());
    engine::LogCapture log;
    // No value comes back for a missing resource, for a path that leaves the resource root, or for
    // a resource that is not a picture.
    EXPECT_FALSE(CorvaUtil::LoadTexture2DToSprite("Sprites/UI/nothing", true).has_value());
    EXPECT_FALSE(CorvaUtil::LoadTexture2DToSprite("../outside", true).has_value());
    EXPECT_FALSE(CorvaUtil::LoadTexture2DToSprite("CSV/HeroRoster", false).has_value()) << "no picture";
}

TEST_F(CorvaUtilWidgets, HighlyAdaptedMatchesHeightOnATabletAndWidthOtherwise) {
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad);
        // Removes the scalers of the first pass, which would otherwise still be roots in the
        // second.
        engine::Engine::Reset();
        engine::Screen::SetSize(pad ? 1536 : 1080, pad ? 2048 : 1920);
        // The size is set first and the kept answers are cleared afterwards, so the next query
        // decides from the new size.
        ScreenHelper::ResetForTests();
        Ostrel::ScreenHelper::ResetForTests();
        const float match = pad ? 1.f : 0.f;
        // The nearest scaler among the parents.
        SceneObject* dialogRoot = SceneObject::Create("DialogCanvas");
        auto* scaler = dialogRoot->AddComponent<engine::CanvasScaler>();
        // 0.5 is neither of the expected results, so an untouched scaler would fail the check.
        scaler->SetMatchWidthOrHeight(0.5f);
        engine::Image* inside = MakeImage(dialogRoot);
        ScreenHelper::HighlyAdapted(inside);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), match);
        // Without one above, every scaler on a root object.
        SceneObject* other = SceneObject::Create("OtherCanvas");
        auto* rootScaler = other->AddComponent<engine::CanvasScaler>();
        rootScaler->SetMatchWidthOrHeight(0.5f);
        // Set back to 0.5 so that the next call has to reach this scaler too, and not only the new
        // one.
        scaler->SetMatchWidthOrHeight(0.5f);
        // This image has no parent, so there is no scaler above it and the search goes to the root
        // objects.
        Ostrel::ScreenHelper::HighlyAdapted(MakeImage());
        EXPECT_EQ(rootScaler->MatchWidthOrHeight(), match);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), match);
        ScreenHelper::HighlyAdapted(nullptr);
    }
}

TEST_F(CorvaUtilWidgets, PointerOverUiIsARaycastOfTheEventSystem) {
    engine::QueueInputSource input;
    engine::Input::Reset();
    engine::Input::Attach(&input);
    engine::Engine::SetFixedStep(true);
    // Without an event system there is nothing to cast the ray, and the answer is false.
    EXPECT_FALSE(Ostrel::CorvaUtil::IsPointerOverUiObject()) << "no event system";
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Image* button = MakeImage(canvas);
    // The button reaches 100 pixels to each side of the centre and 50 up and down, so the later
    // move by 300 in both directions is clearly outside.
    engine::RectTransform::Of(button->GetSceneObject())->SetSizeDelta({200.f, 100.f});  // at the centre
    const glm::vec2 centre(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f);
    input.Push(engine::InputEvent::PointerMove(centre));
    // The pushed move sits in the queue until a tick, so each query comes after one.
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_TRUE(Ostrel::CorvaUtil::IsPointerOverUiObject());
    input.Push(engine::InputEvent::PointerMove(centre + glm::vec2(300.f, 300.f)));
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_FALSE(Ostrel::CorvaUtil::IsPointerOverUiObject());
}

}  // namespace
