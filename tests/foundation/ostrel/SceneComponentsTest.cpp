// The utility library's small scene components: the camera sizer, the safe-area fitter, the constant
// rotation, the start-up hook and the tween recipes.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "OstrelSceneTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ostrel/AdjustSafeArea.h"
#include "foundation/ostrel/AnimationEncapsulation.h"
#include "foundation/ostrel/ResizeCamera.h"
#include "foundation/ostrel/RotationAnimation3D.h"
#include "foundation/ostrel/StartupHook.h"

namespace {

class SceneComponentsTest : public ostreltest::OstrelSceneTest {};

TEST_F(SceneComponentsTest, ResizeCameraFitsTheScreenShapeWithinItsBounds) {
    struct Case {
        // A bound of -1 means no bound on that side.
        float minSize, maxSize, expected;
    };
    // The screen's width to height is 0.5, so the size becomes 9.6 x 0.5625 / 0.5 = 10.8: a
    // narrower screen needs a larger view to keep the same width visible. The other two cases
    // clamp it to 10 and 11.
    engine::Screen::SetSize(1080, 2160);
    for (const Case& c : {Case{-1, -1, 10.8f}, Case{-1, 10, 10.f}, Case{11, -1, 11.f}}) {
        SCOPED_TRACE(c.expected);
        engine::SceneObject* object = engine::SceneObject::Create("Camera");
        // Held inactive until the bounds are set, because the size is worked out on activation.
        object->SetActive(false);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        auto* sizer = object->AddComponent<Ostrel::ResizeCamera>();
        sizer->minSize = c.minSize;
        sizer->maxSize = c.maxSize;
        object->SetActive(true);
        EXPECT_NEAR(camera->OrthographicSize(), c.expected, 1e-4f);
    }
    EXPECT_NEAR(Ostrel::ResizeCamera::SizeFor(9.6f, 0.5625f, -1, -1), 9.6f, 1e-5f) << "the 9:16 reference";
}

TEST_F(SceneComponentsTest, AdjustSafeAreaFollowsANotchAndLeavesAFullScreenAlone) {
    engine::Screen::SetSize(1000, 2000);
    engine::SceneObject* full = engine::SceneObject::Create("Full");
    engine::RectTransform* fullRect = engine::RectTransform::Ensure(full);
    fullRect->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    full->AddComponent<Ostrel::AdjustSafeArea>();
    EXPECT_EQ(fullRect->AnchorMin(), glm::vec2(0.2f, 0.2f));

    // Given as x, y, width, height: the lower anchor is 100 / 2000 = 0.05 and the upper one (100 +
    // 1800) / 2000 = 0.95. It is set before the component is added, which reads it then.
    engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    engine::SceneObject* notched = engine::SceneObject::Create("Notched");
    engine::RectTransform* rect = engine::RectTransform::Ensure(notched);
    notched->AddComponent<Ostrel::AdjustSafeArea>();
    EXPECT_NEAR(rect->AnchorMin().y, 0.05f, 1e-5f);
    EXPECT_NEAR(rect->AnchorMax().y, 0.95f, 1e-5f);
    EXPECT_EQ(rect->AnchorMin().x, 0.f);
    EXPECT_EQ(rect->AnchorMax().x, 1.f);
    engine::SceneObject::Create("Plain")->AddComponent<Ostrel::AdjustSafeArea>();  // no rect: nothing happens
}

TEST_F(SceneComponentsTest, RotationTurnsOnRealTimeAndCatchesUpAfterAStop) {
    engine::SceneObject* object = engine::SceneObject::Create("Spinner");
    auto* spin = object->AddComponent<Ostrel::RotationAnimation3D>();
    spin->z = 1.f;  // -75 degrees per second about z
    // A frame's turn is 1.25 degrees, more than the 0.5 allowed below, so this opening frame
    // starts the component without turning it.
    Frame();
    // At scale 0 game time stands still; one real second still turns the object 75 degrees, from
    // 360 to 285.
    engine::Time::SetTimeScale(0.f);
    Wait(1.f);
    engine::Time::SetTimeScale(1.f);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 360.f - 75.f, 0.5f) << "turns while paused";
    spin->StopAnim();
    Wait(0.4f);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 285.f, 0.5f);
    // The stopped time is not skipped, so the next frame turns 75 x (0.4 + 0.0167) = 31.25 degrees
    // at once, to 253.75.
    spin->StartAnim();
    Frame();
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 285.f - 75.f * (0.4f + 1.f / 60.f), 0.5f)
        << "the first turn covers the stopped time";
}

TEST_F(SceneComponentsTest, TheStartUpHookInstantiatesTheBootstrapOnce) {
    // The hook acts once per run, so the process state is reset here and again after the call
    // without a template, to let the next Run count as a first one.
    engine::ProcessState::ResetAll();
    EXPECT_EQ(Ostrel::StartupHook::Run(), nullptr) << "no template: nothing, no error";
    engine::ProcessState::ResetAll();
    engine::TemplateRegistry::Register(Ostrel::StartupHook::BOOTSTRAP_PATH, [](engine::SceneObject&) {});
    engine::SceneObject* first = Ostrel::StartupHook::Run();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->DontDestroyOnLoad());
    EXPECT_EQ(Ostrel::StartupHook::Run(), nullptr) << "once per run";
    engine::TemplateRegistry::Unregister(Ostrel::StartupHook::BOOTSTRAP_PATH);
    engine::ProcessState::ResetAll();
}

TEST_F(SceneComponentsTest, RecipesShakeCallBackHalfwayPulseForeverAndFollowTheCurve) {
    engine::SceneObject* object = engine::SceneObject::Create("Item");
    engine::Transform& t = object->GetTransform();
    int completions = 0;
    float completedAt = -1.f;
    // The callback holds references to locals, so the sequence has to finish before the test ends;
    // it is inactive after the waits below.
    engine::Sequence shake = Ostrel::AnimationEncapsulation::DoShake(t, [&] {
        ++completions;
        completedAt = float(engine::Time::ScaledTime());
    }, 1.f, 1.f);
    // 0.6 s is past the halfway callback and short of the end; the next wait brings 1.1 s, past
    // 1.02 s, with no second call.
    Wait(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt, 0.5f, 0.02f);
    EXPECT_TRUE(shake.IsPlaying()) << "the shake lasts 1.02 s";
    Wait(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_NEAR(t.LocalScale().x, 1.f, 1e-4f);

    engine::Sequence pulse = Ostrel::AnimationEncapsulation::ButtonAnimationShack(t, 1.f);
    Wait(0.1f);
    EXPECT_GT(t.LocalScale().x, 1.05f);
    Wait(5.f);
    EXPECT_TRUE(pulse.IsPlaying()) << "forever";
    // The pulse does not end by itself and would go on scaling the object that the path moves
    // next.
    pulse.Kill();

    engine::LogCapture log;
    EXPECT_FALSE(Ostrel::AnimationEncapsulation::DoBezierPath(t, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1.f, false).IsActive());
    EXPECT_TRUE(log.Contains("needs four points", engine::LogLevel::Error));
    Ostrel::AnimationEncapsulation::DoBezierPath(t, {{0, 0, 0}, {0, 2, 0}, {0, 2, 0}, {4, 0, 0}}, 1.f, true);
    Wait(0.5f);
    EXPECT_GT(t.Position().y, 0.5f);
    // 1.1 s in all, past the 1 s path, so the object rests on the end point.
    Wait(0.6f);
    EXPECT_LT(glm::distance(t.Position(), glm::vec3(4, 0, 0)), 1e-3f);
}

}  // namespace
