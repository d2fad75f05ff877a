// The slider of a status bar frame by frame at 1/60 s: the fill drops or grows at once keeping its left
// end, the trailing layer follows over 1.5 s of game time, values are clamped (an empty maximum draws
// an empty fill), nothing moves before Setup, and Hide fades every layer together.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "tests/skills/bars/BarsTestScene.h"

namespace {

using barscene::LeftEdge;
using barscene::Share;

class HeroStateSliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::Engine::SetFixedStep(true, barscene::STEP);
        engine::TweenManager::AttachToEngine();
        root = engine::SceneObject::Create("Root");
        slider = barscene::MakeSlider(*root, "Hp", true);
        engine::Engine::Tick(0.f);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.f);
        engine::ProcessState::ResetAll();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(0.f);
    }
    engine::SpriteRenderer* Fill() const { return slider->spriteRenderer.Get(); }
    engine::SpriteRenderer* Deep() const { return slider->deepRenderer.Get(); }

    engine::SceneObject* root = nullptr;
    Bars::HeroStateSlider* slider = nullptr;
};

TEST_F(HeroStateSliderTest, AHitOfThirtyOnAFullHundredDropsTheFillAtOnceAndTrailsOverOneAndAHalfSeconds) {
    slider->Setup(100.f, 100.f);
    Frames(1);
    EXPECT_FLOAT_EQ(Share(Fill()), 1.f);
    EXPECT_FLOAT_EQ(Fill()->GetTransform().LocalPosition().x, 0.f);

    slider->Reduce(30.f);
    EXPECT_FLOAT_EQ(slider->currentValue, 70.f);
    EXPECT_NEAR(Share(Fill()), 0.7f, 1e-5f) << "the fill drops at once";
    EXPECT_NEAR(LeftEdge(Fill()), -barscene::WIDTH * 0.5f, 1e-5f) << "its left end stays";
    EXPECT_NEAR(Share(Deep()), 1.f, 1e-5f) << "the trailing layer starts at the old value";
    EXPECT_EQ(Fill()->Size().y, barscene::HEIGHT);

    float last = Share(Deep());
    bool between = false;
    for (int frame = 1; frame <= 89; ++frame) {  // 1.5 s is 90 frames
        Frames(1);
        SCOPED_TRACE(frame);
        const float now = Share(Deep());
        EXPECT_LE(now, last + 1e-6f) << "the trailing layer only shrinks";
        EXPECT_GE(now, 0.7f - 1e-5f);
        EXPECT_NEAR(LeftEdge(Deep()), -barscene::WIDTH * 0.5f, 1e-5f);
        EXPECT_NEAR(Share(Fill()), 0.7f, 1e-5f) << "the fill holds";
        between = between || (now > 0.71f && now < 0.99f);
        last = now;
    }
    EXPECT_TRUE(between) << "the trailing layer passes through the values in between";
    EXPECT_GT(Share(Deep()), 0.7f + 1e-5f) << "still trailing one frame before 1.5 s (the ease slows at the end)";
    Frames(2);
    EXPECT_NEAR(Share(Deep()), 0.7f, 1e-5f) << "at the fill after 1.5 s";
}

TEST_F(HeroStateSliderTest, ValuesAreClampedAndAnEmptyMaximumDrawsAnEmptyFill) {
    struct Row {
        const char* name;
        float current, max, change;  // change > 0 adds, < 0 reduces, 0 only sets up
        float value, share;
    };
    const Row rows[] = {
        {"heal above the maximum shows a full bar", 90.f, 100.f, 50.f, 100.f, 1.f},
        {"a hit larger than the value empties it", 40.f, 100.f, -150.f, 0.f, 0.f},
        {"a set-up above the maximum", 150.f, 100.f, 0.f, 100.f, 1.f},
        {"a set-up below zero", -5.f, 100.f, 0.f, 0.f, 0.f},
        {"a quarter", 100.f, 400.f, 0.f, 100.f, 0.25f},
        {"maximum 0", 0.f, 0.f, 0.f, 0.f, 0.f},
        {"maximum 0, then a heal", 0.f, 0.f, 25.f, 0.f, 0.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        slider->Setup(row.current, row.max);
        if (row.change > 0.f) slider->Add(row.change);
        if (row.change < 0.f) slider->Reduce(-row.change);
        Frames(100);  // the trailing layer settles
        EXPECT_FLOAT_EQ(slider->currentValue, row.value);
        for (engine::SpriteRenderer* layer : {Fill(), Deep()}) {
            EXPECT_TRUE(std::isfinite(layer->Size().x));
            EXPECT_TRUE(std::isfinite(layer->GetTransform().LocalPosition().x));
            EXPECT_NEAR(Share(layer), row.share, 1e-5f);
            EXPECT_NEAR(LeftEdge(layer), -barscene::WIDTH * 0.5f, 1e-5f);
        }
    }
}

TEST_F(HeroStateSliderTest, BeforeSetupChangesAreIgnored) {
    slider->Add(10.f);
    slider->Reduce(30.f);
    slider->SetMaxValue(50.f, 20.f);
    EXPECT_FALSE(slider->isEnable);
    EXPECT_EQ(slider->currentValue, 0.f);
    EXPECT_EQ(slider->maxValue, 0.f);
    EXPECT_FLOAT_EQ(Share(Fill()), 1.f) << "the template's size is left alone";
}

TEST_F(HeroStateSliderTest, SetupDrawsTheTrailingLayerAboveTheBackgroundAndTheFillAboveBoth) {
    slider->Setup(10.f, 10.f);
    EXPECT_EQ(slider->deepRenderer->SortingOrder(), 8);
    EXPECT_EQ(slider->spriteRenderer->SortingOrder(), 9);
    Bars::HeroStateSlider* plain = barscene::MakeSlider(*root, "Energy", false);
    engine::Engine::Tick(0.f);
    plain->Setup(0.f, 10.f);
    EXPECT_EQ(plain->spriteRenderer->SortingOrder(), 8) << "one step above the background without trailing layer";
}

TEST_F(HeroStateSliderTest, AChangeReplacesTheRunningTrailFromTheValueBeforeIt) {
    slider->Setup(100.f, 100.f);
    slider->Reduce(30.f);
    Frames(30);  // half a second into the first trail
    slider->Reduce(30.f);
    EXPECT_NEAR(Share(Fill()), 0.4f, 1e-5f);
    EXPECT_NEAR(Share(Deep()), 0.7f, 1e-5f) << "the new trail starts from the previous value";
    Frames(88);
    EXPECT_GT(Share(Deep()), 0.4f + 1e-4f) << "it runs its own 1.5 s, not the rest of the first one";
    Frames(3);
    EXPECT_NEAR(Share(Deep()), 0.4f, 1e-5f);

    slider->Add(50.f);  // a heal: the fill jumps over the trailing layer
    EXPECT_NEAR(Share(Fill()), 0.9f, 1e-5f);
    Frames(91);
    EXPECT_NEAR(Share(Deep()), 0.9f, 1e-5f);
}

TEST_F(HeroStateSliderTest, TheTrailStandsStillWhileTheTimeScaleIsZero) {
    slider->Setup(100.f, 100.f);
    slider->Reduce(50.f);
    Frames(15);
    const float held = Share(Deep());
    engine::Time::SetTimeScale(0.f);
    Frames(300);
    EXPECT_FLOAT_EQ(Share(Deep()), held);
    engine::Time::SetTimeScale(1.f);
    Frames(80);
    EXPECT_NEAR(Share(Deep()), 0.5f, 1e-5f);
}

TEST_F(HeroStateSliderTest, HideFadesEveryLayerTogetherInPointNineSeconds) {
    slider->Setup(100.f, 100.f);
    slider->Reduce(40.f);
    slider->Hide();
    Frames(27);  // 0.45 s
    for (const auto& layer : {slider->bgSpriteRenderer, slider->deepRenderer, slider->spriteRenderer}) {
        EXPECT_GT(layer->Color().a, 0.05f);
        EXPECT_LT(layer->Color().a, 0.95f);
        EXPECT_FLOAT_EQ(layer->Color().a, slider->bgSpriteRenderer->Color().a) << "together";
    }
    Frames(28);
    for (const auto& layer : {slider->bgSpriteRenderer, slider->deepRenderer, slider->spriteRenderer}) {
        EXPECT_FLOAT_EQ(layer->Color().a, 0.f);
    }
}

}  // namespace
